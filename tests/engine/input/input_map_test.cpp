/*
 * Checks how input bindings are loaded, matched, edited and named. JSON text becomes ordered
 * actions with bindings, events are matched against those bindings, and an event's own action
 * tests go through whichever map is current. Maps made current form a stack, which the tests leave
 * as they found it. Further tests cover key and button names and the text that describes an event.
 */
#include "engine/input/input_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/key_names.h"
#include "support/log_capture.h"

namespace zad {
namespace {

// SDL key codes the tests use (letters are their lower-case character).
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_RETURN = 13;
constexpr int KEY_SPACE = 32;
constexpr int KEY_A = 'a';

// The helpers return a base class pointer, so one table can mix different kinds of events.
std::unique_ptr<InputEvent> key(int code, bool pressed = true, bool echo = false) {
  auto e = std::make_unique<InputEventKey>();
  e->keycode = code;
  e->pressed = pressed;
  e->echo = echo;
  return e;
}

std::unique_ptr<InputEvent> mouse(MouseButton button, bool pressed = true) {
  auto e = std::make_unique<InputEventMouseButton>();
  e->button = button;
  e->pressed = pressed;
  return e;
}

std::unique_ptr<InputEvent> touch(int index, bool pressed = true) {
  auto e = std::make_unique<InputEventScreenTouch>();
  e->index = index;
  e->pressed = pressed;
  return e;
}

// An action event carries the action's name directly instead of a physical input.
std::unique_ptr<InputEvent> action(const std::string& name, bool pressed = true) {
  auto e = std::make_unique<InputEventAction>();
  e->action = name;
  e->pressed = pressed;
  return e;
}

using Names = std::vector<std::string>;

// The order of actions is kept as written, not sorted, and comments are accepted although strict
// JSON has none. An action may leave out its deadzone, its events, or both.
TEST(InputMapLoad, ReadsActionsInFileOrderAndAllowsComments) {
  testing::LogCapture errors;
  InputMap map;
  const char* text = R"({
    // Line comments and block comments are both fine.
    "actions": {
      "zeta": { "deadzone": 0.25, "events": [ {"key": "Escape"}, {"mouse": "wheel_down"} ] },
      /* not sorted on purpose */
      "alpha": { "events": [ {"touch": true}, {"key": "keypad 5"} ] },
      "middle": {}
    }
  })";
  EXPECT_TRUE(map.load_json(text, "order.json"));
  EXPECT_TRUE(errors.lines.empty());
  EXPECT_EQ(map.actions(), (Names{"zeta", "alpha", "middle"}));
  EXPECT_DOUBLE_EQ(map.action_deadzone("zeta"), 0.25);
  EXPECT_DOUBLE_EQ(map.action_deadzone("alpha"), InputMap::DEFAULT_DEADZONE);
  EXPECT_EQ(map.action_events("zeta"),
            (std::vector<InputBinding>{InputBinding::key(KEY_ESCAPE), InputBinding::mouse(MouseButton::WheelDown)}));
  // Key names ignore case: "keypad 5" in the text finds the same key as "Keypad 5".
  EXPECT_EQ(map.action_events("alpha"),
            (std::vector<InputBinding>{InputBinding::touch(), InputBinding::key(key_from_name("Keypad 5"))}));
  EXPECT_TRUE(map.action_events("middle").empty());
}

// A false result does not mean that nothing was loaded. The bad binding is dropped, while the
// other binding of the same action and the next action are kept.
TEST(InputMapLoad, UnknownKeyNameLogsOneLineAndTheRestLoads) {
  testing::LogCapture errors;
  InputMap map;
  const char* text = R"({ "actions": {
      "pause": { "events": [ {"key": "Escpae"}, {"mouse": "right"} ] },
      "help": { "events": [ {"key": "F1"} ] } } })";
  EXPECT_FALSE(map.load_json(text, "typo.json"));
  auto lines = errors.lines;
  ASSERT_EQ(lines.size(), 1u);
  // Events are counted from 1 in messages, so the first entry of the list is event 1.
  EXPECT_EQ(lines[0], "ERROR: input map typo.json: action \"pause\", event 1: unknown key name \"Escpae\"");
  EXPECT_EQ(map.actions(), (Names{"pause", "help"}));
  EXPECT_EQ(map.action_events("pause"), (std::vector<InputBinding>{InputBinding::mouse(MouseButton::Right)}));
  EXPECT_EQ(map.action_events("help").size(), 1u);
}

// Broken syntax, unlike a single bad entry, leaves the map exactly as it was: "pause" is complete
// in the text but is still not added.
TEST(InputMapLoad, MalformedJsonLogsWhereAndKeepsTheMap) {
  testing::LogCapture errors;
  InputMap map;
  map.add_action("kept");
  EXPECT_FALSE(map.load_json("{ \"actions\": { \"pause\": { \"events\": [ {\"key\": \"Escape\"} ] }\n", "broken.json"));
  auto lines = errors.lines;
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("broken.json"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("malformed JSON"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("line 2"), std::string::npos) << lines[0];
  EXPECT_EQ(map.actions(), (Names{"kept"}));
}

// Each document has one mistake; it gives exactly one error line and everything else loads.
TEST(InputMapLoad, EachMistakeGivesOneErrorAndSkipsOnlyItself) {
  struct Case {
    const char* text;
    const char* expected_in_error;
    // An entry that is not an object or has an empty name is left out. With a mistake further
    // inside, the action itself stays and just the faulty part is dropped.
    Names expected_actions;
  };
  const Case cases[] = {
      {R"([1, 2])", "actions", {}},
      {R"({"actions": []})", "actions", {}},
      {R"({"actions": {"a": 3, "ok": {}}})", "\"a\" must be an object", {"ok"}},
      {R"({"actions": {"a": {"events": {"key": "A"}}, "ok": {}}})", "\"events\" must be a list", {"a", "ok"}},
      {R"({"actions": {"a": {"events": [{"key": "A", "mouse": "left"}]}, "ok": {}}})", "event 1", {"a", "ok"}},
      {R"({"actions": {"a": {"events": [{"key": "A"}, "A"]}, "ok": {}}})", "event 2", {"a", "ok"}},
      {R"({"actions": {"a": {"events": [{"key": 65}]}, "ok": {}}})", "unknown key name 65", {"a", "ok"}},
      {R"({"actions": {"a": {"events": [{"mouse": "sideways"}]}, "ok": {}}})", "sideways", {"a", "ok"}},
      {R"({"actions": {"a": {"events": [{"touch": false}]}, "ok": {}}})", "\"touch\" must be true", {"a", "ok"}},
      {R"({"actions": {"a": {"events": [{"joystick": 1}]}, "ok": {}}})", "joystick", {"a", "ok"}},
      {R"({"actions": {"a": {"deadzone": 2}, "ok": {}}})", "deadzone", {"a", "ok"}},
      {R"({"actions": {"a": {"event": []}, "ok": {}}})", "unknown field \"event\"", {"a", "ok"}},
      {R"({"actions": {"": {}, "ok": {}}})", "empty name", {"ok"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new capture and a new map for each case keep one case's error line and actions from
    // counting in the next.
    testing::LogCapture errors;
    InputMap map;
    EXPECT_FALSE(map.load_json(c.text, "case.json"));
    auto lines = errors.lines;
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match at the very start alone, so this tests for a
    // prefix.
    EXPECT_EQ(lines[0].rfind("ERROR: input map case.json: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(c.expected_in_error), std::string::npos) << lines[0];
    EXPECT_EQ(map.actions(), c.expected_actions);
  }
}

// Replacing is not merging: "pause" keeps its place at the front but loses Escape and has P as its
// single binding. "help" is not in the second text and is left alone.
TEST(InputMapLoad, LaterFileReplacesActionsInPlaceAndAppendsNewOnes) {
  testing::LogCapture errors;
  InputMap map;
  ASSERT_TRUE(map.load_json(R"({"actions": {"pause": {"events": [{"key": "Escape"}]}, "help": {}}})", "base"));
  ASSERT_TRUE(map.load_json(R"({"actions": {"extra": {}, "pause": {"events": [{"key": "P"}]}}})", "user"));
  EXPECT_EQ(map.actions(), (Names{"pause", "help", "extra"}));
  // The code for the P key is the lower-case character.
  EXPECT_EQ(map.action_events("pause"), (std::vector<InputBinding>{InputBinding::key('p')}));
}

TEST(InputMapLoad, MissingFileLogsItsPath) {
  testing::LogCapture errors;
  InputMap map;
  EXPECT_FALSE(map.load_file("/nonexistent/input_map.json"));
  auto lines = errors.lines;
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("/nonexistent/input_map.json"), std::string::npos);
}

// The shipped defaults: every name in the file must be one SDL knows, and the bindings a player
// expects must be there.
TEST(InputMapDefaults, ContentMapLoadsCleanlyWithTheExpectedBindings) {
  // ZAD_SOURCE_DIR comes from the build, so the test finds the file whatever the working directory
  // is.
  std::filesystem::path path = std::filesystem::path(ZAD_SOURCE_DIR) / "content" / "input_map.json";
  testing::LogCapture errors;
  InputMap map;
  ASSERT_TRUE(map.load_file(path.string()));
  EXPECT_TRUE(errors.lines.empty());

  struct Case {
    std::unique_ptr<InputEvent> event;
    Names actions;
  };
  // The key named "Left" is the arrow key and unrelated to the left mouse button, which has rows
  // of its own. The last row checks that an unbound key gives an empty list.
  Case cases[] = {
      {key(KEY_ESCAPE), {"pause", "ui_cancel"}},
      {key(key_from_name("F1")), {"help"}},
      {key('h'), {"help"}},
      {key(KEY_SPACE), {"narrative_default_action", "ui_accept"}},
      {key(KEY_RETURN), {"narrative_default_action", "ui_accept"}},
      {key(key_from_name("Keypad Enter")), {"narrative_default_action", "ui_accept"}},
      {mouse(MouseButton::Left), {"narrative_default_action", "touch"}},
      {touch(0), {"narrative_default_action"}},
      {key('b'), {"blink"}},
      {mouse(MouseButton::Middle), {"blink"}},
      {key('z'), {"zoom_in"}},
      {mouse(MouseButton::Right), {"zoom_in"}},
      {key('t'), {"touch"}},
      {key(key_from_name("Up")), {"ui_up"}},
      {key(key_from_name("Down")), {"ui_down"}},
      {key(key_from_name("Left")), {"ui_left"}},
      {key(key_from_name("Right")), {"ui_right"}},
      {key(key_from_name("Tab")), {"ui_focus_next"}},
      {key(KEY_A), {}},
  };
  // Taken by reference because a case owns its event through a unique_ptr and cannot be copied.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event->describe());
    // Compares the whole list, so an extra action or a different order fails as well as a missing
    // one.
    EXPECT_EQ(map.actions_for(*c.event), c.actions);
  }
}

// Matching looks at which input an event is about, not at its state, so presses, releases and
// echoes all match. A touch binding accepts any finger, here 0 and 3.
TEST(InputMapMatch, EventsMatchTheirBindingsOnly) {
  InputMap map;
  map.add_action("pause");
  map.action_add_event("pause", InputBinding::key(KEY_ESCAPE));
  map.action_add_event("pause", InputBinding::mouse(MouseButton::Right));
  map.add_action("poke");
  map.action_add_event("poke", InputBinding::touch());
  map.action_add_event("poke", InputBinding::mouse(MouseButton::Left));
  map.add_action("scroll");
  map.action_add_event("scroll", InputBinding::mouse(MouseButton::WheelUp));

  // Motion and drags match nothing, even when the motion reports a non-zero button mask.
  auto motion = std::make_unique<InputEventMouseMotion>();
  motion->button_mask = 1;
  auto drag = std::make_unique<InputEventScreenDrag>();

  struct Case {
    std::unique_ptr<InputEvent> event;
    Names actions;
  };
  // An action event matches its own name even when the map has no such action, but an empty name
  // matches nothing. Key code 0 and the button None stand for no input and match nothing either.
  Case cases[] = {
      {key(KEY_ESCAPE), {"pause"}},
      {key(KEY_ESCAPE, false), {"pause"}},       // releases match too; is_action_released tells them apart
      {key(KEY_ESCAPE, true, true), {"pause"}},  // so do echoes
      {key(KEY_SPACE), {}},
      {key(0), {}},
      {mouse(MouseButton::Right), {"pause"}},
      {mouse(MouseButton::Left), {"poke"}},
      {mouse(MouseButton::WheelUp), {"scroll"}},
      {mouse(MouseButton::WheelDown), {}},
      {mouse(MouseButton::None), {}},
      {touch(0), {"poke"}},
      {touch(3, false), {"poke"}},
      {std::move(motion), {}},
      {std::move(drag), {}},
      {action("pause"), {"pause"}},
      {action("not_in_map"), {"not_in_map"}},
      {action(""), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event->describe());
    EXPECT_EQ(map.actions_for(*c.event), c.actions);
    // Asks the same question one action at a time, so event_matches and actions_for cannot drift
    // apart. Names that are not expected must answer false.
    for (const char* name : {"pause", "poke", "scroll", "not_in_map"}) {
      bool expected = std::find(c.actions.begin(), c.actions.end(), name) != c.actions.end();
      EXPECT_EQ(map.event_matches(*c.event, name), expected) << name;
    }
  }
}

// Follows one action through its whole life. Adding reports whether the binding is now present, so
// a duplicate still returns true, whereas erasing reports whether something was removed.
TEST(InputMapEdit, AddEventFromAnEventEraseAndDuplicates) {
  InputMap map;
  EXPECT_FALSE(map.action_add_event("missing", InputBinding::key(KEY_A)));
  map.add_action("jump", 0.3);
  EXPECT_TRUE(map.action_add_event("jump", *key(KEY_A)));
  EXPECT_TRUE(map.action_add_event("jump", *key(KEY_A)));  // already there: not added twice
  // The finger index is not kept: the result equals the general touch binding.
  EXPECT_TRUE(map.action_add_event("jump", *touch(2)));
  // Motion and action events have no binding form, so they are refused and the list stays
  // unchanged.
  EXPECT_FALSE(map.action_add_event("jump", InputEventMouseMotion()));
  EXPECT_FALSE(map.action_add_event("jump", *action("jump")));
  EXPECT_EQ(map.action_events("jump"), (std::vector<InputBinding>{InputBinding::key(KEY_A), InputBinding::touch()}));

  map.add_action("jump", 0.7);  // re-adding keeps the bindings
  // The new deadzone replaces the old 0.3.
  EXPECT_DOUBLE_EQ(map.action_deadzone("jump"), 0.7);
  EXPECT_EQ(map.action_events("jump").size(), 2u);

  EXPECT_TRUE(map.action_erase_event("jump", InputBinding::touch()));
  EXPECT_FALSE(map.action_erase_event("jump", InputBinding::touch()));
  EXPECT_TRUE(map.erase_action("jump"));
  EXPECT_FALSE(map.erase_action("jump"));
  EXPECT_FALSE(map.has_action("jump"));
  // Matching against an erased action is simply false, not an error.
  EXPECT_FALSE(map.event_matches(*key(KEY_A), "jump"));
}

TEST(InputMapCurrent, WithoutAMapNothingIsAnAction) {
  // The test needs no current map at all, which it cannot force if something outside has set one.
  if (InputMap::current()) GTEST_SKIP() << "a map outside this test is current";
  EXPECT_FALSE(key(KEY_ESCAPE)->is_action("pause"));
  // Even an action event whose name is the same answers false when there is no map to ask.
  EXPECT_FALSE(action("pause")->is_action("pause"));
  EXPECT_FALSE(action("pause")->is_action_pressed("pause"));
}

TEST(InputMapCurrent, EventActionTestsGoThroughTheCurrentMap) {
  // Created before the map exists: the event stores no map and looks up the current one when it is
  // asked.
  auto esc = key(KEY_ESCAPE);
  InputMap map;
  map.add_action("pause");
  map.action_add_event("pause", InputBinding::key(KEY_ESCAPE));
  map.make_current();

  EXPECT_TRUE(esc->is_action("pause"));
  EXPECT_TRUE(esc->is_action_pressed("pause"));
  EXPECT_FALSE(esc->is_action_released("pause"));
  // This map has no "help" action, so the answer is false.
  EXPECT_FALSE(esc->is_action_pressed("help"));

  auto echo = key(KEY_ESCAPE, true, true);
  // An echo is not counted as a press unless the second argument allows it, which keeps a held key
  // from triggering an action repeatedly.
  EXPECT_FALSE(echo->is_action_pressed("pause"));
  EXPECT_TRUE(echo->is_action_pressed("pause", true));

  auto up = key(KEY_ESCAPE, false);
  EXPECT_FALSE(up->is_action_pressed("pause"));
  EXPECT_TRUE(up->is_action_released("pause"));

  EXPECT_TRUE(action("pause")->is_action_pressed("pause"));
  EXPECT_TRUE(action("pause", false)->is_action_released("pause"));
  // Motion is neither a press nor a release, so it must not be mistaken for a release.
  EXPECT_FALSE(InputEventMouseMotion().is_action_released("pause"));
}

// The current maps form a stack. Destroying a map takes it out wherever it stands, so the pointer
// returned by current() does not refer to a destroyed map.
TEST(InputMapCurrent, DestroyingAMapGivesBackThePreviousOne) {
  InputMap* before = InputMap::current();
  {
    InputMap outer;
    outer.make_current();
    {
      InputMap inner;
      inner.make_current();
      EXPECT_EQ(InputMap::current(), &inner);
      // The copy is never made current, so destroying it at the end of this block must not disturb
      // the stack either.
      InputMap copy(inner);  // a copy does not take over
      EXPECT_EQ(InputMap::current(), &inner);
    }
    EXPECT_EQ(InputMap::current(), &outer);

    // Out of order: the one below goes first, the top stays current.
    auto below = std::make_unique<InputMap>();
    auto top = std::make_unique<InputMap>();
    below->make_current();
    top->make_current();
    // The removed map lies under the current one. When top goes next, the stack must fall back to
    // outer and not to this destroyed map.
    below.reset();
    EXPECT_EQ(InputMap::current(), top.get());
    top.reset();
    EXPECT_EQ(InputMap::current(), &outer);

    // Making a map current again moves it to the top instead of stacking it twice.
    InputMap other;
    // The stack goes from outer, other to other, outer. Calling make_current on outer twice must
    // still leave a single entry, or the check after this block could find a destroyed map.
    other.make_current();
    outer.make_current();
    outer.make_current();
    EXPECT_EQ(InputMap::current(), &outer);
  }
  // Everything made current above is gone now, so the stack is back to where it started.
  EXPECT_EQ(InputMap::current(), before);
}

// Lookup ignores case, but turning a code back into a name gives one fixed spelling: "a" and "A"
// both give code 'a', which is named "A".
TEST(KeyNames, SdlNamesRoundTrip) {
  struct Case {
    const char* name;
    int code;
    const char* canonical;
  };
  const Case cases[] = {
      {"Return", KEY_RETURN, "Return"},
      {"Escape", KEY_ESCAPE, "Escape"},
      {"Space", KEY_SPACE, "Space"},
      {"Backspace", 8, "Backspace"},
      {"2", '2', "2"},
      {"A", KEY_A, "A"},
      {"a", KEY_A, "A"},
      {"escape", KEY_ESCAPE, "Escape"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(key_from_name(c.name), c.code);
    EXPECT_EQ(key_name(c.code), c.canonical);
  }
  int keypad5 = key_from_name("Keypad 5");
  EXPECT_NE(keypad5, 0);
  // The keypad digit is a different key from the 5 in the number row, so bindings can tell them
  // apart.
  EXPECT_NE(keypad5, '5');
  EXPECT_EQ(key_name(keypad5), "Keypad 5");

  // 0 is the answer for an unknown name, including incomplete ones such as "Keypad".
  for (const char* unknown : {"", "Escpae", "Keypad", "AB"}) {
    EXPECT_EQ(key_from_name(unknown), 0) << unknown;
  }
  EXPECT_EQ(key_name(0), "");
  // A view into a longer text must not read past its end.
  std::string_view part = std::string_view("Escape key").substr(0, 6);
  // The view covers the first six characters of "Escape key". Reading on to the terminating zero
  // would look up the whole text and fail.
  EXPECT_EQ(key_from_name(part), KEY_ESCAPE);
}

TEST(KeyNames, MouseButtonNamesRoundTrip) {
  for (MouseButton b :
       {MouseButton::Left, MouseButton::Right, MouseButton::Middle, MouseButton::WheelUp, MouseButton::WheelDown}) {
    EXPECT_EQ(mouse_button_from_name(mouse_button_name(b)), b);
  }
  // Mouse button names are matched in lower case exactly, unlike key names. "none" is not accepted
  // as a button, and its result is the same None that any unknown name gives.
  EXPECT_EQ(mouse_button_from_name("Left"), MouseButton::None);
  EXPECT_EQ(mouse_button_from_name("none"), MouseButton::None);
}

// Fixes the exact wording for each kind of event. Fields left unset show the defaults: the wheel
// event is not pressed and sits at (0, 0).
TEST(InputEventDescribe, ShortHumanText) {
  InputEventMouseButton click;
  click.button = MouseButton::Left;
  click.pressed = true;
  click.position = {10, 20};
  // Copies the button and pressed state, so the two texts differ just by the double click and the
  // position.
  InputEventMouseButton dbl = click;
  dbl.double_click = true;
  dbl.position = {10.5, 20};
  InputEventMouseButton wheel;
  wheel.button = MouseButton::WheelDown;
  InputEventMouseMotion motion;
  motion.position = {1920, 1080};
  motion.relative = {-3, 4};
  InputEventScreenTouch finger;
  finger.index = 1;
  finger.position = {5, 6};
  InputEventScreenDrag drag;
  drag.index = 2;
  drag.position = {7, 8};
  drag.relative = {1, 0};
  InputEventKey typed;
  typed.keycode = KEY_A;
  typed.pressed = true;
  typed.echo = true;
  typed.text = "a";
  InputEventKey unnamed;
  unnamed.keycode = 0;
  InputEventAction half;
  half.action = "zoom_in";
  half.pressed = true;
  half.strength = 0.5;
  InputEventAction up;
  up.action = "pause";

  // Points at the local events above, which live until the end of the test.
  struct Case {
    const InputEvent* event;
    const char* text;
  };
  // Whole coordinates are printed without decimals, 10 but 10.5. A key without a name is shown by
  // its code, and the strength appears for the half-pressed action.
  const Case cases[] = {
      {&click, "mouse left pressed at (10, 20)"},       {&dbl, "mouse left pressed (double click) at (10.5, 20)"},
      {&wheel, "mouse wheel_down released at (0, 0)"},  {&motion, "mouse motion to (1920, 1080) by (-3, 4)"},
      {&finger, "touch 1 released at (5, 6)"},          {&drag, "touch 2 drag to (7, 8) by (1, 0)"},
      {&typed, "key A pressed (echo) typing \"a\""},    {&unnamed, "key code 0 released"},
      {&half, "action zoom_in pressed (strength 0.5)"}, {&up, "action pause released"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.event->describe(), c.text);
}

}  // namespace
}  // namespace zad
