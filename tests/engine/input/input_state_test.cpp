/*
 * Checks the state that is kept between input events: held actions, mouse buttons, the pointer and
 * touch points. Real events enter through feed together with a map, while code presses and
 * releases actions directly and has those changes sent to an event sink. end_frame closes a frame,
 * clears the just pressed and just released marks and lets go of wheel notches. Many tests compare
 * all three action flags at once, so a wrong edge shows up as well as a wrong held state.
 */
#include "engine/input/input_state.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/input_map.h"

namespace zad {
namespace {

constexpr int KEY_SPACE = 32;
constexpr int KEY_ESCAPE = 27;

// These helpers return events by value, since feed takes a reference and the event is not needed
// after the call.
InputEventKey key(int code, bool pressed, bool echo = false) {
  InputEventKey e;
  e.keycode = code;
  e.pressed = pressed;
  e.echo = echo;
  return e;
}

InputEventMouseButton button(MouseButton b, bool pressed, Vector2 at = {}) {
  InputEventMouseButton e;
  e.button = b;
  e.pressed = pressed;
  e.position = at;
  return e;
}

InputEventScreenTouch finger(int index, bool pressed, Vector2 at = {}) {
  InputEventScreenTouch e;
  e.index = index;
  e.pressed = pressed;
  e.position = at;
  return e;
}

// Two actions share Space; the dialogue one also has the mouse and touch, like the game's map.
InputMap make_map() {
  // The map is handed to feed explicitly, so it does not have to be made current.
  InputMap map;
  map.add_action("advance");
  map.action_add_event("advance", InputBinding::key(KEY_SPACE));
  map.action_add_event("advance", InputBinding::mouse(MouseButton::Left));
  map.action_add_event("advance", InputBinding::touch());
  map.add_action("accept");
  map.action_add_event("accept", InputBinding::key(KEY_SPACE));
  map.add_action("zoom");
  map.action_add_event("zoom", InputBinding::mouse(MouseButton::WheelUp));
  return map;
}

// Bundles the three answers for one action so that a single comparison covers them all.
struct Flags {
  bool pressed, just_pressed, just_released;
  bool operator==(const Flags&) const = default;
};
// Lets GoogleTest print readable flags on failure. It is found through the argument's namespace,
// so it must stay in the same one as Flags.
std::ostream& operator<<(std::ostream& os, const Flags& f) {
  return os << "{pressed " << f.pressed << ", just_pressed " << f.just_pressed << ", just_released " << f.just_released
            << "}";
}
Flags flags(const InputState& s, const std::string& action) {
  return {s.is_action_pressed(action), s.is_action_just_pressed(action), s.is_action_just_released(action)};
}

// Walks one action through press, hold and release. The marks belong to changes of state, so a
// repeated press or release sets nothing new, and end_frame clears the marks without touching the
// held state.
TEST(InputStateFrames, JustPressedAndJustReleasedLastExactlyOneFrame) {
  InputState state;
  EXPECT_EQ(flags(state, "pause"), (Flags{false, false, false}));

  state.action_press("pause");
  EXPECT_EQ(flags(state, "pause"), (Flags{true, true, false}));
  // Still in the frame of the first press, so the earlier mark remains.
  state.action_press("pause");  // pressing again while held is not a new press
  EXPECT_EQ(flags(state, "pause"), (Flags{true, true, false}));
  state.end_frame();
  EXPECT_EQ(flags(state, "pause"), (Flags{true, false, false}));
  // In a later frame the same call must not bring the mark back, because the action was held all
  // along.
  state.action_press("pause");
  EXPECT_FALSE(state.is_action_just_pressed("pause"));
  state.end_frame();
  EXPECT_EQ(flags(state, "pause"), (Flags{true, false, false}));

  state.action_release("pause");
  EXPECT_EQ(flags(state, "pause"), (Flags{false, false, true}));
  state.action_release("pause");
  state.end_frame();
  EXPECT_EQ(flags(state, "pause"), (Flags{false, false, false}));
  state.action_release("pause");  // releasing what is not held is not a new release
  EXPECT_EQ(flags(state, "pause"), (Flags{false, false, false}));
}

// A quick tap leaves the action up by the time the frame is looked at. Both marks are kept, so
// code that asks once per frame still sees the tap.
TEST(InputStateFrames, TapWithinOneFrameIsBothJustPressedAndJustReleased) {
  InputState state;
  state.action_press("touch");
  state.action_release("touch");
  EXPECT_EQ(flags(state, "touch"), (Flags{false, true, true}));
  state.end_frame();
  EXPECT_EQ(flags(state, "touch"), (Flags{false, false, false}));
}

TEST(InputStateFrames, StrengthOfHeldActions) {
  InputState state;
  state.action_press("zoom_in", 0.25);
  EXPECT_DOUBLE_EQ(state.action_strength("zoom_in"), 0.25);
  state.action_release("zoom_in");
  EXPECT_DOUBLE_EQ(state.action_strength("zoom_in"), 0.0);
  // An action that was never pressed has strength 0, the same as a released one.
  EXPECT_DOUBLE_EQ(state.action_strength("never"), 0.0);
}

TEST(InputStateSink, CodePressedActionsReachTheSinkAsActionEvents) {
  InputState state;
  std::vector<std::unique_ptr<InputEvent>> delivered;
  // The sink receives ownership of the event, so it is moved into the vector to stay alive for the
  // checks below.
  state.set_event_sink([&](std::unique_ptr<InputEvent> e) {
    // The state has already changed when the event is delivered, as it has for real input.
    auto a = e->as<InputEventAction>();
    ASSERT_NE(a, nullptr);
    // Checked during delivery, not afterwards: a handler that asks the state must get the answer
    // that fits its event.
    EXPECT_EQ(state.is_action_pressed(a->action), a->pressed);
    delivered.push_back(std::move(e));
  });

  state.action_press("zoom_in", 0.5);
  state.action_release("zoom_in");
  ASSERT_EQ(delivered.size(), 2u);
  // These pointers go into events owned by the vector and remain valid as long as it does.
  auto press = delivered[0]->as<InputEventAction>();
  auto release = delivered[1]->as<InputEventAction>();
  EXPECT_EQ(press->action, "zoom_in");
  EXPECT_TRUE(press->pressed);
  EXPECT_DOUBLE_EQ(press->strength, 0.5);
  EXPECT_EQ(release->action, "zoom_in");
  EXPECT_FALSE(release->pressed);

  // Delivered events answer the action tests like real ones.
  InputMap map;
  // The action tests on events need a current map. An empty one is enough, because an action event
  // matches by its own name.
  map.make_current();
  EXPECT_TRUE(press->is_action_pressed("zoom_in"));
  EXPECT_TRUE(release->is_action_released("zoom_in"));

  // Feeding those events back (the tree feeds everything it delivers) changes nothing further
  // and sends nothing.
  state.feed(*delivered[0], map);
  // The event fed back is the press, after the release was already handled, so the action is held
  // again, but no third event is sent.
  EXPECT_EQ(delivered.size(), 2u);
  EXPECT_TRUE(state.is_action_pressed("zoom_in"));

  // Without a sink the state still changes and nothing is delivered.
  state.set_event_sink(nullptr);
  state.action_release("zoom_in");
  EXPECT_FALSE(state.is_action_pressed("zoom_in"));
  EXPECT_EQ(delivered.size(), 2u);
}

// Each action remembers which inputs hold it. It becomes pressed with the first input and released
// when the last one lets go, so changing from key to button in between causes no release.
TEST(InputStateFeed, AnActionStaysHeldWhileAnyOfItsInputsIs) {
  InputMap map = make_map();
  InputState state;
  int sent = 0;
  state.set_event_sink([&](std::unique_ptr<InputEvent>) { ++sent; });

  // One key press drives both actions bound to Space.
  state.feed(key(KEY_SPACE, true), map);
  EXPECT_EQ(flags(state, "advance"), (Flags{true, true, false}));
  EXPECT_EQ(flags(state, "accept"), (Flags{true, true, false}));
  state.end_frame();

  state.feed(button(MouseButton::Left, true, {100, 200}), map);
  EXPECT_EQ(flags(state, "advance"), (Flags{true, false, false}));  // already held by Space
  state.feed(key(KEY_SPACE, false), map);
  EXPECT_EQ(flags(state, "advance"), (Flags{true, false, false}));  // the button still holds it
  // "accept" has no other input holding it, so the same key release does end this one.
  EXPECT_EQ(flags(state, "accept"), (Flags{false, false, true}));
  state.end_frame();

  state.feed(button(MouseButton::Left, false, {100, 200}), map);
  EXPECT_EQ(flags(state, "advance"), (Flags{false, false, true}));
  EXPECT_EQ(sent, 0);  // real events are already on their way: never echoed to the sink
}

// Feeds input that must leave the actions alone: an echo without a press before it, a key and a
// button that no action uses, and a release without a press.
TEST(InputStateFeed, KeyEchoesAndUnboundInputsChangeNothing) {
  InputMap map = make_map();
  InputState state;
  state.feed(key(KEY_SPACE, true, true), map);
  EXPECT_FALSE(state.is_action_pressed("advance"));
  state.feed(key(KEY_ESCAPE, true), map);
  state.feed(button(MouseButton::Right, true), map);
  for (const std::string& a : map.actions()) EXPECT_FALSE(state.is_action_pressed(a)) << a;
  // Button state is tracked apart from the actions, so an unbound button still counts as held.
  EXPECT_TRUE(state.is_mouse_button_pressed(MouseButton::Right));

  // A release for a key never seen down must not invent a release.
  state.feed(key(KEY_SPACE, false), map);
  EXPECT_FALSE(state.is_action_just_released("advance"));
}

TEST(InputStateFeed, CodeReleaseLetsGoWhateverHoldsTheAction) {
  InputMap map = make_map();
  InputState state;
  state.feed(key(KEY_SPACE, true), map);
  // The action is now held twice, by the key and by code. One release from code has to clear both.
  state.action_press("advance");
  state.action_release("advance");
  EXPECT_FALSE(state.is_action_pressed("advance"));
  state.feed(key(KEY_SPACE, false), map);  // the key's own release later is harmless
  EXPECT_FALSE(state.is_action_pressed("advance"));
  // "accept" was not released by code; it ends here with the key's own release.
  EXPECT_FALSE(state.is_action_pressed("accept"));
}

TEST(InputStateFeed, PointerAndButtons) {
  InputMap map = make_map();
  InputState state;
  InputEventMouseMotion motion;
  motion.position = {640, 360};
  state.feed(motion, map);
  EXPECT_EQ(state.mouse_position(), (Vector2{640, 360}));

  state.feed(button(MouseButton::Middle, true, {10, 20}), map);
  // Button events carry a position as well, and it moves the pointer on press and on release.
  EXPECT_EQ(state.mouse_position(), (Vector2{10, 20}));
  EXPECT_TRUE(state.is_mouse_button_pressed(MouseButton::Middle));
  EXPECT_FALSE(state.is_mouse_button_pressed(MouseButton::Left));
  // None is not a button and does not read as held.
  EXPECT_FALSE(state.is_mouse_button_pressed(MouseButton::None));
  state.feed(button(MouseButton::Middle, false, {11, 21}), map);
  EXPECT_FALSE(state.is_mouse_button_pressed(MouseButton::Middle));
  EXPECT_EQ(state.mouse_position(), (Vector2{11, 21}));
}

// A wheel notch has no real hold, so end_frame releases it. The press is seen in its own frame and
// the release mark in the next: {1,1,0}, then {0,0,1}, then {0,0,0}.
TEST(InputStateFeed, WheelNotchesAreReleasedAtTheEndOfTheirFrame) {
  InputMap map = make_map();
  InputState state;
  state.feed(button(MouseButton::WheelUp, true), map);
  EXPECT_EQ(flags(state, "zoom"), (Flags{true, true, false}));
  EXPECT_TRUE(state.is_mouse_button_pressed(MouseButton::WheelUp));
  state.end_frame();
  EXPECT_EQ(flags(state, "zoom"), (Flags{false, false, true}));
  EXPECT_FALSE(state.is_mouse_button_pressed(MouseButton::WheelUp));
  state.feed(button(MouseButton::WheelUp, false), map);  // a platform that sends the release too
  // The mark still comes from end_frame. The late release finds nothing held and changes nothing.
  EXPECT_EQ(flags(state, "zoom"), (Flags{false, false, true}));
  state.end_frame();
  EXPECT_EQ(flags(state, "zoom"), (Flags{false, false, false}));
}

// Points are kept by finger index: a press adds one, a drag moves one that is already there, and a
// release removes it.
TEST(InputStateFeed, TouchPointsFollowTheFingers) {
  InputMap map = make_map();
  InputState state;
  state.feed(finger(0, true, {1, 1}), map);
  state.feed(finger(1, true, {2, 2}), map);
  InputEventScreenDrag drag;
  drag.index = 1;
  drag.position = {5, 6};
  state.feed(drag, map);
  drag.index = 7;  // never went down: not added
  state.feed(drag, map);
  EXPECT_EQ(state.touch_points(), (std::map<int, Vector2>{{0, {1, 1}}, {1, {5, 6}}}));
  // Both fingers hold the action through the same touch binding, yet they are counted separately,
  // so lifting one is not enough to release it.
  EXPECT_TRUE(state.is_action_pressed("advance"));

  state.feed(finger(0, false, {1, 1}), map);
  EXPECT_EQ(state.touch_points(), (std::map<int, Vector2>{{1, {5, 6}}}));
  EXPECT_TRUE(state.is_action_pressed("advance"));  // finger 1 still down
  state.feed(finger(1, false, {5, 6}), map);
  EXPECT_TRUE(state.touch_points().empty());
  EXPECT_FALSE(state.is_action_pressed("advance"));
  EXPECT_EQ(state.mouse_position(), (Vector2{}));  // touches leave the pointer alone
}

// Sets up four kinds of hold, by key, mouse button, finger and code, and expects one call to end
// them all.
TEST(InputStateFeed, ReleaseAllLetsGoOfEverything) {
  InputMap map = make_map();
  InputState state;
  state.feed(key(KEY_SPACE, true), map);
  state.feed(button(MouseButton::Left, true), map);
  state.feed(finger(0, true), map);
  state.action_press("other");
  // Clears the marks from pressing, so the flags below show the effect of release_all alone.
  state.end_frame();
  state.release_all();
  for (const char* a : {"advance", "accept", "other"}) {
    // Letting go of everything counts as a real release, so the just released mark is set for each
    // action.
    EXPECT_EQ(flags(state, a), (Flags{false, false, true})) << a;
  }
  EXPECT_FALSE(state.is_mouse_button_pressed(MouseButton::Left));
  EXPECT_TRUE(state.touch_points().empty());
}

TEST(InputStateCurrent, DestroyingAStateGivesBackThePreviousOne) {
  // May be null or a state set elsewhere; either way it has to be current again at the end.
  InputState* before = InputState::current();
  {
    InputState outer;
    outer.make_current();
    {
      InputState inner;
      inner.make_current();
      EXPECT_EQ(InputState::current(), &inner);
    }
    EXPECT_EQ(InputState::current(), &outer);
  }
  EXPECT_EQ(InputState::current(), before);
}

}  // namespace
}  // namespace zad
