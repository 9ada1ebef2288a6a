// A script: a replayable session of the game.
//
// Text, one command per line; '#' starts a comment. Settings:
//   seed <n>             random seed, also the clock's start in seconds (default 1)
//   frametime <ms>       fixed length of every frame (default 16.667)
//   report <field>...    fields written by every dump and at the end
//   settings <file>      keep the options in this file (default: not kept, so
//                        a session never depends on a player's own settings)
// Timed commands start with the loop iteration they act in (0 is the first):
//   <f> key down|up <vk>            virtual-key code, e.g. 27 Escape, 76 L
//   <f> mouse move <x> <y>          cursor to a client position
//   <f> mouse warp <x> <y>          the system pointer itself to a client position
//   <f> mouse motion <dx> <dy>      relative counts, the pointer staying put
//   <f> mouse down|up left|right|middle
//   <f> mouse wheel <notches>
//   <f> pad connect | pad disconnect
//   <f> pad down|up <button>        a b x y back start leftshoulder dpup ...
//   <f> pad axis <axis> <value>     leftx lefty rightx righty (-1..1), triggers (0..1)
//   <f> focus lost|gained
//   <f> close                       the window's close button
//   <f> resize <w> <h>              the desktop resizes the window (client pixels)
//   <f> quit                        posts the quit message
//   <f> seed <n>                    starts the random draws over from n (the clock runs on)
//   <f> screenshot <file.png>       what the window shows at this frame's present
//   <f> capture-screen <xwd> <png>  converts an Xvfb frame buffer file (-fbdir) to PNG
//   <f> force-state <n>             puts the game straight into state n (0..8)
//   <f> place-player <x> <z>        stands the player at (x, 1, z), at rest (needs a game)
//   <f> spawn <kind> <x> <z>        one enemy (melee bomb laser chain rocket boss) at (x, z)
//   <f> dump                        writes the report fields as they are after the frame
//   <f> set gold|health|points|wave|countdown <n>  changes the running game (wave: the one the next
//                                   countdown starts; countdown: its seconds left)
//   <f> remove-enemies              takes every enemy out of the running game, unpaid
//   <f> hazards clear, hazard <kind> <x> <z>, option <slider> <value>
//                                   see scene_commands.h
// A number a command cannot take (a key code past 255, pixels past ±100000,
// a position that is nan or inf, ...) refuses the script with its line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScriptCommand {
  uint64_t frame = 0;
  std::vector<std::string> words;  // the command and its arguments
  int line = 0;
};

struct Script {
  uint32_t seed = 1;
  double frameSeconds = 0.016667;
  std::vector<std::string> reportFields;
  std::string settingsFile;
  std::vector<ScriptCommand> commands;  // in frame order
};

// False with a message naming the line when the text is not a valid script.
bool ParseScript(const std::string& text, Script& script, std::string& error);
// Makes the script's relative file names (screenshots, captures, the
// settings file) relative to folder instead of the working directory.
void ResolveScriptPaths(Script& script, const std::string& folder);
