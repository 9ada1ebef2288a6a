// The shared list routines: every object is released before it is destroyed,
// each exactly once, and removal keeps the order of the others.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/world_lists.h"

namespace {

// Records its release and its destruction as strings, so a test can compare the order of both in
// one go. The log is held by reference and has to outlive the object, whose destructor still
// writes to it.
class LoggedObject : public GameObject {
 public:
  LoggedObject(std::vector<std::string>& eventLog, char objectName) : log(eventLog), name(objectName) {}
  ~LoggedObject() override { log.push_back(std::string("delete ") + name); }
  void Release() override {
    log.push_back(std::string("release ") + name);
    GameObject::Release();
  }

  std::vector<std::string>& log;
  char name;
};

TEST(WorldListsTest, ReleaseObjectsReleasesThenDestroysEachAndEmptiesTheList) {
  std::vector<std::string> log;
  // The null entry in the middle must be skipped without ending the walk, or b's two events would
  // be missing.
  std::vector<LoggedObject*> list{new LoggedObject(log, 'a'), nullptr, new LoggedObject(log, 'b')};
  ReleaseObjects(list);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(log, (std::vector<std::string>{"release a", "delete a", "release b", "delete b"}));
}

TEST(WorldListsTest, ReleaseObjectsThroughTheBaseUsesTheOverrides) {
  std::vector<std::string> log;
  std::vector<GameObject*> list{new LoggedObject(log, 'a')};
  // The list holds base pointers, so both lines appear just when Release and the destructor are
  // dispatched virtually.
  ReleaseObjects(list);
  EXPECT_EQ(log, (std::vector<std::string>{"release a", "delete a"}));
}

TEST(WorldListsTest, RemoveObjectErasesOneEntryAndKeepsTheOrder) {
  std::vector<std::string> log;
  std::vector<LoggedObject*> list{new LoggedObject(log, 'a'), new LoggedObject(log, 'b'),
                                  new LoggedObject(log, 'c')};
  RemoveObject(list, 1);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->name, 'a');
  EXPECT_EQ(list[1]->name, 'c');
  // Compared before the final ReleaseObjects, which adds the events of a and c.
  EXPECT_EQ(log, (std::vector<std::string>{"release b", "delete b"}));
  ReleaseObjects(list);
}

}  // namespace
