/*
 * Turns key and text events into answers. A typing key is kept in _pending until its text arrives,
 * and the text then decides; flush settles it from the key code if the next key press or the
 * caller's end of input comes first. Editing keys, keypad digits and keys that type nothing are
 * answered at once.
 */
#include "game/stages/rooms/apartment/bedroom/sheep_minigame/sheep_key_reader.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/input/input_event.h"
#include "engine/input/key_names.h"
#include "engine/ui/typing_keys.h"

namespace zad::game::sheep_minigame {

namespace {

struct Codes {
  int backspace = key_from_name("Backspace");
  int enter = key_from_name("Return");
  int keypad_enter = key_from_name("Keypad Enter");
  std::array<int, 10> keypad{};
  // Held with a digit, these keep it from typing text.
  std::array<int, 6> modifiers{key_from_name("Left Ctrl"), key_from_name("Right Ctrl"), key_from_name("Left Alt"),
                               key_from_name("Right Alt"), key_from_name("Left GUI"),   key_from_name("Right GUI")};
  // On their own they answer nothing.
  std::array<int, 5> silent{key_from_name("Left Shift"), key_from_name("Right Shift"), key_from_name("CapsLock"),
                            key_from_name("Numlock"), key_from_name("ModeSwitch")};
  Codes() {
    for (int d = 0; d < 10; ++d) keypad[static_cast<size_t>(d)] = key_from_name("Keypad " + std::to_string(d));
  }
};

// Built on the first call, so the key names are not looked up during static initialisation.
const Codes& codes() {
  static const Codes c;
  return c;
}

template <size_t N>
bool contains(const std::array<int, N>& list, int code) {
  for (int c : list) {
    // An entry of 0 stands for no key and is skipped, so it cannot match.
    if (c != 0 && c == code) return true;
  }
  return false;
}

int keypad_digit(int keycode) {
  for (int d = 0; d < 10; ++d) {
    if (codes().keypad[static_cast<size_t>(d)] == keycode) return d;
  }
  return -1;
}

}  // namespace

SheepKey key_of_text(const std::string& text) {
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') return SheepKey::make_digit(text[0]);
  return {};
}

std::vector<SheepKey> SheepKeyReader::feed(const InputEvent& event) {
  std::vector<SheepKey> out;
  const auto* key = event.as<InputEventKey>();
  if (!key) return out;
  if (key->keycode == 0) {
    if (!key->pressed || key->text.empty()) return out;
    // The text settles the waiting key. Text marked to be swallowed ends here, because its key was
    // a repeat or a keypad digit already answered.
    if (_pending) {
      const bool swallow = _pending->swallow_text;
      _pending.reset();
      if (swallow) return out;
    }
    out.push_back(key_of_text(key->text));
    return out;
  }

  // Comes before the return for releases, since a release has to lower the count of held
  // modifiers.
  track_modifier(key->keycode, key->pressed);
  if (!key->pressed) return out;
  // The older key is settled first, which keeps the answers in the order of typing.
  if (auto earlier = flush()) out.push_back(*earlier);
  const Codes& c = codes();
  if (key->echo) {
    _pending = Pending{key->keycode, true, false};
    return out;
  }
  if (contains(c.modifiers, key->keycode) || contains(c.silent, key->keycode)) return out;
  if (key->keycode == c.backspace) {
    out.push_back({SheepKey::Kind::Backspace});
  } else if (key->keycode == c.enter || key->keycode == c.keypad_enter) {
    out.push_back({SheepKey::Kind::Enter});
  } else if (const int d = keypad_digit(key->keycode); d >= 0) {
    out.push_back(SheepKey::make_digit(static_cast<char>('0' + d)));
    _pending = Pending{key->keycode, true, false};
  } else if (is_typing_key(key->keycode)) {
    // On a layout where the 1 key types "1", the text gives digit 1; where it types "&", the text
    // gives a wrong key, whatever the code says.
    _pending = Pending{key->keycode, false, _modifiers_held > 0};
  } else {
    out.push_back({});
  }
  return out;
}

std::optional<SheepKey> SheepKeyReader::flush() {
  if (!_pending) return std::nullopt;
  const Pending pending = *_pending;
  _pending.reset();
  return resolve_without_text(pending);
}

std::optional<SheepKey> SheepKeyReader::resolve_without_text(const Pending& pending) const {
  if (pending.swallow_text) return std::nullopt;
  // Codes of the digit keys equal their characters, so code 49 without text gives '1'. The same
  // key with Ctrl held gives a wrong key.
  const bool digit = pending.keycode >= '0' && pending.keycode <= '9';
  if (digit && !pending.with_modifier) return SheepKey::make_digit(static_cast<char>(pending.keycode));
  return SheepKey{};
}

void SheepKeyReader::track_modifier(int keycode, bool pressed) {
  if (!contains(codes().modifiers, keycode)) return;
  // The count stops at 0, so a release whose press was not seen here cannot make it negative.
  _modifiers_held = pressed ? _modifiers_held + 1 : std::max(0, _modifiers_held - 1);
}

}  // namespace zad::game::sheep_minigame
