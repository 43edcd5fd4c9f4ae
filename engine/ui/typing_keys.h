#pragma once
// Which key presses belong to a text field because they sit behind typed text. Tab, Escape and
// keys without text (arrows, function keys, which SDL codes from bit 30 up) stay with navigation
// and the game; Space and letters do not, so typing a name never reaches the game.

namespace zad {

inline bool is_typing_key(int keycode) { return keycode >= 32 && keycode < (1 << 30) && keycode != 127; }

}  // namespace zad
