#pragma once
// SheepKeyReader: turns the keyboard's events into the minigame's answers: a digit, Backspace,
// Enter (either Enter key) or a wrong key. A real key press arrives as two events, the key (code,
// no text) and then the text it typed; the text decides, so that the player's keyboard layout
// gives the digit it shows. A key without text (a digit pressed with Ctrl or Alt held, or a key
// pressed by code) is decided from its code when the next key or the end of the input phase
// shows that no text followed. Keypad digits give their digit whatever text follows; repeats,
// releases, modifier keys on their own and pointer events give nothing.
//
// Owned by the minigame; keeps only the key waiting for its text and the modifiers held.

#include <optional>
#include <string>
#include <vector>

namespace zad {
class InputEvent;
}

namespace zad::game::sheep_minigame {

struct SheepKey {
  enum class Kind { Digit, Backspace, Enter, Wrong };
  Kind kind = Kind::Wrong;
  char digit = 0;

  static SheepKey make_digit(char d) { return {Kind::Digit, d}; }
  bool operator==(const SheepKey&) const = default;
};

class SheepKeyReader {
public:
  // The answers this event completes, oldest first: at most the key that waited for its text
  // and the event's own.
  std::vector<SheepKey> feed(const InputEvent& event);
  // The input phase is over: a key still waiting for text had none.
  std::optional<SheepKey> flush();
  bool is_waiting() const { return _pending.has_value(); }

private:
  struct Pending {
    int keycode = 0;
    // Its text is dropped: a keypad digit (already answered) or a repeat.
    bool swallow_text = false;
    bool with_modifier = false;
  };
  std::optional<SheepKey> resolve_without_text(const Pending& pending) const;
  void track_modifier(int keycode, bool pressed);

  std::optional<Pending> _pending;
  int _modifiers_held = 0;
};

// The answer a typed text gives: one digit, else wrong.
SheepKey key_of_text(const std::string& text);

}  // namespace zad::game::sheep_minigame
