/*
 * Turns a glossary entry into one display string: the switch picks a list of short fragments and
 * JoinLines glues them with line breaks. Nothing is cached, so each call builds a new string that
 * the caller owns.
 */
#include "app/glossary_texts.h"

#include <initializer_list>

namespace {

std::string JoinLines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) {
    // The separator goes in front of each line after the first, so {"a", "b"} gives "a \nb" with
    // nothing trailing. The test looks at the text so far, so an empty first line would add no
    // break.
    if (!text.empty()) text += " \n";
    text += line;
  }
  return text;
}

}  // namespace

std::string GlossaryDescription(GlossaryEntry entry) {
  switch (entry) {
    case GlossaryEntry::MeleeRobots:
      // Each literal is one line on the page. Keep the commas: without one, two neighbouring
      // literals merge into a single long line and still compile.
      return JoinLines({"I don't know who designed these", "things, but they sure forgot",
                        "the brains. They just walk", "straight at you and start",
                        "pinching. Keep moving and they", "will never lay a claw on you.",
                        "Aim for the head, it pops right", "off, and if they crowd you,",
                        "give 'em a good smack."});
    case GlossaryEntry::BombRobots:
      return JoinLines({"Almost as ugly and twice as", "dumb. These little guys carry",
                        "a bomb and run right up to you", "before it goes off. Shoot them",
                        "before they get close, and", "whatever you do, don't let",
                        "them catch you in a corner.", "Bomb goes off, you go boom.", "You get what I mean?"});
    case GlossaryEntry::SpiderBoss:
      // The longest entry, at fourteen lines. The page starts it at 0.575 of the height, which at
      // 1080 leaves 459 pixels, about 32 a line.
      return JoinLines({"Y'know I actually thought", "I'd seen it all, until this",
                        "big metal spider showed up.", "It crawls in every third wave,",
                        "so be ready for it. It spits", "webs that slow you down and",
                        "poison that eats at your", "health, so keep your feet",
                        "moving and stay out of its", "line of fire. Hit it hard,",
                        "grab every pickup you can", "and don't stop shooting.",
                        "Bring that thing down, kid,", "and the drinks are on me."});
    case GlossaryEntry::FlyingDrones:
      return JoinLines({"Snipers are a pain in the butt.", "Those drones with the laser",
                        "will tag you from clear across", "the arena, so never stand",
                        "still for long. The chain-gun", "ones spray lead all day long,",
                        "and the rocket ones... well,", "just keep running. Shoot them",
                        "down fast, before they get a", "bead on you, and keep an eye",
                        "on the sky at all times.", "You feeling lucky, kid?"});
  }
  // Reached only by a value outside the enumerators, which yields an empty text.
  return {};
}
