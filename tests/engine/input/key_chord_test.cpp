/*
 * Parses chord names into key events and writes them back. Each table row compares the keycode and
 * four modifier flags with expectations, then the rewritten name with one fixed spelling:
 * "Shift+Ctrl+Left" comes back as "Ctrl+Shift+Left", because modifiers are written in a set order,
 * not the typed one.
 */
#include <gtest/gtest.h>

#include "engine/input/key_names.h"

namespace zad {
namespace {

TEST(KeyChord, NamesReadBackWithTheirModifiers) {
  struct Case {
    const char* name;
    const char* key;  // "" : unknown
    bool ctrl, shift, alt, meta;
    const char* written;
  };
  const Case cases[] = {
      {"A", "A", false, false, false, false, "A"},
      {"ctrl+a", "A", true, false, false, false, "Ctrl+A"},
      {"Shift+Ctrl+Left", "Left", true, true, false, false, "Ctrl+Shift+Left"},
      {"Control+Alt+Meta+Home", "Home", true, false, true, true, "Ctrl+Alt+Meta+Home"},
      {"Cmd+V", "V", false, false, false, true, "Meta+V"},
      // A plus that ends the name is the key; "Keypad +" is one key name.
      {"Ctrl++", "+", true, false, false, false, "Ctrl++"},
      {"Keypad +", "Keypad +", false, false, false, false, "Keypad +"},
      {"+", "+", false, false, false, false, "+"},
      {"Hyper+A", "", false, false, false, false, ""},
      {"Ctrl+", "", false, false, false, false, ""},
  };
  for (const Case& c : cases) {
    const InputEventKey k = key_chord_from_name(c.name);
    EXPECT_EQ(k.keycode, key_from_name(c.key)) << c.name;
    EXPECT_EQ(k.ctrl, c.ctrl) << c.name;
    EXPECT_EQ(k.shift, c.shift) << c.name;
    EXPECT_EQ(k.alt, c.alt) << c.name;
    EXPECT_EQ(k.meta, c.meta) << c.name;
    // A name that cannot be read gives no partial chord: "Ctrl+" expects ctrl to be false as well.
    // With keycode 0 there is no key to spell, so the name check is skipped.
    if (k.keycode != 0) {
      EXPECT_EQ(key_chord_name(k), c.written) << c.name;
    }
  }
  InputEventKey pressed = key_chord_from_name("Ctrl+Shift+Z");
  pressed.pressed = true;
  EXPECT_EQ(pressed.describe(), "key Ctrl+Shift+Z pressed");
}

}  // namespace
}  // namespace zad
