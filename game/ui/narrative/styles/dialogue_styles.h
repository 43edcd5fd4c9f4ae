#pragma once
// The game's two dialogue styles, made in code from the game's layers, in the copper-and-dark
// look of the menus:
// - "narrator" (also the default): the text box across the bottom of the screen;
// - "zad": the creature's, its text box hanging over the marker the scene places by ZAD, with
//   its own panel, name plate and voice, and ZAD's eyes under the bed on their text signals.
// Each has, back to front: the colour-grade filter, the full background, the portraits, the text
// box, the choices and the history. A timeline picks one with `style NAME`.

#include <memory>

namespace zad {
class CommandRegistry;
class DialogueLayout;
class LayoutStyle;
}  // namespace zad

namespace zad::game {

namespace dialogue_styles {
inline constexpr const char* NARRATOR = "narrator";
inline constexpr const char* ZAD = "zad";
}  // namespace dialogue_styles

std::unique_ptr<LayoutStyle> make_narrator_style();
std::unique_ptr<LayoutStyle> make_creature_style();

// The narrator's style as the default and both by name.
void install_dialogue_styles(DialogueLayout& layout);
// The names `zad-story check` accepts in `style` lines.
void register_dialogue_style_names(CommandRegistry& registry);

}  // namespace zad::game
