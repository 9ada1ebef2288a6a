// A body that records, when it is destroyed, whether the PhysicsWorld still
// points at it: tear-downs must take every body out of the lists first.
#pragma once

#include <memory>

#include "world/physics_world.h"

struct ProbeLog {
  const PhysicsWorld* physics = nullptr;
  int destroyed = 0;
  int destroyedWhileListed = 0;
};

class ProbeBody : public RigidbodyVolume {
 public:
  ProbeBody(ProbeLog& probeLog, const RigidbodyVolume& original) : RigidbodyVolume(original), log(probeLog) {}
  ~ProbeBody() override {
    ++log.destroyed;
    if (log.physics->Holds(this)) ++log.destroyedWhileListed;
  }

 private:
  ProbeLog& log;
};

// Swaps `body` for a probe copy that stands in the same list.
template <class Owner>
void Probe(ProbeLog& log, PhysicsWorld& physics, Owner& body, void (PhysicsWorld::*add)(RigidbodyVolume*),
           void (PhysicsWorld::*remove)(const RigidbodyVolume*)) {
  (physics.*remove)(body.get());
  body = std::make_unique<ProbeBody>(log, *body);
  (physics.*add)(body.get());
}
