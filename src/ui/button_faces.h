// The three faces every menu button wears, by BetterButtonElement's state
// index: normal, highlighted (pointer over it), pressed.
#pragma once

inline constexpr const char* kButtonFaces[3] = {"DrawingStuff/RectButton.dds", "DrawingStuff/RectButtonHighlight.dds",
                                                "DrawingStuff/RectButtonPressed.dds"};
