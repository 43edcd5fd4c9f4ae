/*
 * Feeds scripted keyboard and mouse events to SheepKeyReader and compares the resulting answers,
 * written out as one string. A key press and the text it types arrive as separate events, so the
 * reader has to hold a key back until its text, the next key or the end of the phase settles it.
 * play() builds the events and collects what feed() and flush() return, and describe() makes the
 * result readable.
 */
#include "game/stages/rooms/apartment/bedroom/sheep_minigame/sheep_key_reader.h"

#include <gtest/gtest.h>

#include "engine/input/input_event.h"
#include "engine/input/key_names.h"

namespace zad::game::sheep_minigame {
namespace {

using Kind = SheepKey::Kind;

// One event of a script: a key (by name, pressed or released, maybe a repeat), a typed text, a
// mouse click, or the end of the input phase.
struct Event {
  // Down, Up and Repeat carry a key code and no text, while Text carries text and no key code. The
  // reader can join the two only by their order.
  enum class Type { Down, Up, Repeat, Text, Click, EndOfPhase } type;
  std::string what;
};
Event down(std::string key) { return {Event::Type::Down, std::move(key)}; }
Event up(std::string key) { return {Event::Type::Up, std::move(key)}; }
Event repeat(std::string key) { return {Event::Type::Repeat, std::move(key)}; }
Event text(std::string t) { return {Event::Type::Text, std::move(t)}; }
Event click() { return {Event::Type::Click, ""}; }
Event end_of_phase() { return {Event::Type::EndOfPhase, ""}; }

// Joins the answers with single spaces, so two digits read as "2 1" and can't be mistaken for one
// answer "21". No answers give an empty string.
std::string describe(const std::vector<SheepKey>& keys) {
  std::string out;
  for (const SheepKey& k : keys) {
    if (!out.empty()) out += " ";
    switch (k.kind) {
      case Kind::Digit:
        out += std::string(1, k.digit);
        break;
      case Kind::Backspace:
        out += "<bs>";
        break;
      case Kind::Enter:
        out += "<enter>";
        break;
      case Kind::Wrong:
        out += "<wrong>";
        break;
    }
  }
  return out;
}

std::string play(const std::vector<Event>& events) {
  SheepKeyReader reader;
  std::vector<SheepKey> answers;
  for (const Event& e : events) {
    std::unique_ptr<InputEvent> input;
    switch (e.type) {
      case Event::Type::Down:
      case Event::Type::Up:
      case Event::Type::Repeat: {
        auto k = std::make_unique<InputEventKey>();
        k->keycode = key_from_name(e.what);
        k->pressed = e.type != Event::Type::Up;
        // Only the key event is marked as a repeat. The text that follows it looks like ordinary
        // typing, so the reader must remember that it belongs to a repeat.
        k->echo = e.type == Event::Type::Repeat;
        input = std::move(k);
        break;
      }
      case Event::Type::Text: {
        auto k = std::make_unique<InputEventKey>();
        k->pressed = true;
        k->text = e.what;
        input = std::move(k);
        break;
      }
      case Event::Type::Click: {
        auto b = std::make_unique<InputEventMouseButton>();
        b->pressed = true;
        input = std::move(b);
        break;
      }
      case Event::Type::EndOfPhase:
        if (auto k = reader.flush()) answers.push_back(*k);
        // This step has no input event, so it must not reach the feed() call below, which
        // dereferences input.
        continue;
    }
    // One event can settle an earlier key: in "3, 4, text 4" the press of 4 brings out the waiting
    // 3, and the text then brings out the 4.
    for (const SheepKey& k : reader.feed(*input)) answers.push_back(k);
  }
  // Settles a key still waiting when the script ends, so a case without an explicit end of phase
  // loses nothing.
  if (auto k = reader.flush()) answers.push_back(*k);
  return describe(answers);
}

TEST(SheepKeyReaderTest, KeyboardEventsBecomeAnswers) {
  struct Case {
    const char* name;
    std::vector<Event> events;
    std::string answers;
  };
  // Text outranks the key code: key 1 typing "&" is wrong, though the key alone would count as 1.
  // Keypad digits work the other way round: the key gives the digit and its text is dropped, so
  // "Keypad 5" with text "5" is one answer, not two.
  const std::vector<Case> cases = {
      {"a digit key with its text counts once", {down("2"), text("2"), up("2")}, "2"},
      {"two digits", {down("2"), text("2"), up("2"), down("1"), text("1"), up("1")}, "2 1"},
      {"the text decides: a layout whose digit key types a symbol", {down("1"), text("&")}, "<wrong>"},
      {"the text decides: Shift on the same layout gives the digit", {down("Left Shift"), down("1"), text("1")}, "1"},
      {"a digit key without text (pressed by code) counts at the end of the phase", {down("7"), end_of_phase()}, "7"},
      {"a digit with Ctrl held is wrong", {down("Left Ctrl"), down("2"), end_of_phase(), up("Left Ctrl")}, "<wrong>"},
      {"Ctrl let go again: digits count", {down("Left Ctrl"), up("Left Ctrl"), down("2"), end_of_phase()}, "2"},
      {"a key without text is settled by the next key", {down("3"), down("4"), text("4")}, "3 4"},
      {"typed text alone", {text("5"), text("x")}, "5 <wrong>"},
      {"more than one character of text is wrong", {text("12")}, "<wrong>"},
      {"a keypad digit gives its digit and drops its text", {down("Keypad 5"), text("5"), up("Keypad 5")}, "5"},
      {"a keypad digit without Num Lock's text", {down("Keypad 0"), end_of_phase()}, "0"},
      {"both Enter keys", {down("Return"), down("Keypad Enter")}, "<enter> <enter>"},
      {"Backspace", {down("Backspace"), up("Backspace")}, "<bs>"},
      {"letters and space are wrong", {down("A"), text("a"), down("Space"), text(" ")}, "<wrong> <wrong>"},
      {"keys without text are wrong", {down("Left"), down("F5"), down("Tab")}, "<wrong> <wrong> <wrong>"},
      {"repeats and their text count nothing",
       {down("2"), text("2"), repeat("2"), text("2"), repeat("2"), text("2")},
       "2"},
      {"a repeated Backspace counts once", {down("Backspace"), repeat("Backspace"), repeat("Backspace")}, "<bs>"},
      {"modifiers on their own and releases are silent",
       {down("Left Shift"), up("Left Shift"), down("CapsLock"), up("Return")},
       ""},
      {"pointer events are not answers", {click(), click()}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(play(c.events), c.answers) << c.name;
  }
}

}  // namespace
}  // namespace zad::game::sheep_minigame
