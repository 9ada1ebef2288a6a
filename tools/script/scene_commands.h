// Commands that put a running game into a situation a test needs (the
// arena's hazards, an option's value) and the report
// fields that read the hazards, the decoy and the sound gains back.
// Positions are arena units on the floor (x, z).
//
//   <f> hazards clear                    removes every barrel and mud pit
//   <f> hazard explosive|freeze|mud X Z  places one more at (X, 0, Z)
//   <f> place-enemy N X Z                robot N of the wave (release order) to (X, 2, Z), at rest
//   <f> boss-gun X Z                     the first boss onto a tree top at (X, Z), firing its gun once
//   <f> option <slider> <value>          moves an options slider (globalVolume,
//                                        effectsVolume, musicVolume, ...) to 0..1
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/application.h"

// True when the words were one of the commands above (acted on, or
// refused with a message on stderr when there is no world or no slider).
bool RunSceneCommand(Application& application, const std::vector<std::string>& words);

// The hazard, decoy and sound-gain fields, or nothing for a name they do
// not know.
std::optional<std::string> SceneField(Application& application, const std::string& name);
