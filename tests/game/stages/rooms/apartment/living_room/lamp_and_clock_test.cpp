/*
 * Checks two living room props driven by story variables and by the runner's text signal.
 * LampLight switches its visibility on signals and remembers the state in a story variable;
 * ClockTicking decides whether to play when it is added to the tree. The tests therefore set
 * variables first, add the prop next and emit signals last.
 */
#include <gtest/gtest.h>

#include "game/stages/rooms/apartment/living_room/clock_ticking.h"
#include "game/stages/rooms/apartment/living_room/lamp_light.h"
#include "game/stages/rooms/apartment/props_test_tree.h"

namespace zad::game::living_room {
namespace {

constexpr const char* TICK = "sounds/clock_tick.wav";

class LivingRoomPropsTest : public testing::PropsTestTree {
protected:
  LivingRoomPropsTest() { write_sound(TICK, 1.0, true); }
  ClockTicking* add_clock() {
    auto clock = std::make_unique<ClockTicking>();
    clock->set_name("ClockTicking");
    // Set before the clock joins the tree, because playback may start as soon as it is added.
    clock->set("stream", Value(TICK));
    return root()->add_child(std::move(clock));
  }
};

TEST_F(LivingRoomPropsTest, TheLampLightIsDarkUntilItsSignal) {
  auto* lamp = add<LampLight>("LampLight");
  EXPECT_FALSE(lamp->is_visible());
  runner->text_signal.emit(Value("activate_living_room_lamp"));
  EXPECT_TRUE(lamp->is_visible());
  // Both props listen to the same signal, so the lamp has to ignore the clock's message.
  runner->text_signal.emit(Value("stop_clock"));
  EXPECT_TRUE(lamp->is_visible());
  runner->text_signal.emit(Value("deactivate_living_room_lamp"));
  EXPECT_FALSE(lamp->is_visible());
}

TEST_F(LivingRoomPropsTest, TheLampStaysAsTheStorySwitchedItOnTheNextVisit) {
  // Gives the lamp's variable a place in the tree, starting at false, so the true read later can
  // only come from the signal.
  runner->variables().set_default_tree(
      *Value::parse(R"({"ZADRoute": {"SceneState": {"living_room_lamp_on": false}}})"));
  auto* lamp = add<LampLight>("LampLight");
  runner->text_signal.emit(Value("activate_living_room_lamp"));
  EXPECT_EQ(runner->get_variable(LampLight::LAMP_ON), Value(true));
  lamp->queue_free();
  frames(1);
  // The room is built again: the lamp is still on.
  EXPECT_TRUE(add<LampLight>("LampLight")->is_visible());
}

TEST_F(LivingRoomPropsTest, TheClockTicksOnNightSixUnlessThePlayerWasFondOfIt) {
  // Only day 6 at night ticks, and there only "P" silences it: {6, true, ""} plays, {6, true, "P"}
  // does not. The last three rows each break one part of the time condition.
  const struct {
    int day;
    bool night;
    const char* feeling;
    bool ticks;
  } cases[] = {
      {6, true, "", true},   {6, true, "N", true}, {6, true, "A", true}, {6, true, "P", false},
      {6, false, "", false}, {5, true, "", false}, {7, true, "", false},
  };
  for (const auto& c : cases) {
    set_variable("ZADRoute.day", Value(c.day));
    set_variable("ZADRoute.is_night", Value(c.night));
    set_variable(ClockTicking::CLOCK_FEELING, Value(c.feeling));
    ClockTicking* clock = add_clock();
    EXPECT_EQ(clock->is_playing(), c.ticks) << "day " << c.day << " night " << c.night << " feeling " << c.feeling;
    // The frame lets the queued removal happen before the next case adds its own clock.
    clock->queue_free();
    frames(1);
  }
}

TEST_F(LivingRoomPropsTest, StopClockSilencesATickingClock) {
  set_variable("ZADRoute.day", Value(6));
  set_variable("ZADRoute.is_night", Value(true));
  ClockTicking* clock = add_clock();
  ASSERT_TRUE(clock->is_playing());
  runner->text_signal.emit(Value("activate_living_room_lamp"));
  // Longer than the one-second tick, so a sound that did not loop would have stopped by now.
  seconds(1.5);
  EXPECT_TRUE(clock->is_playing()) << "the tick loops";
  runner->text_signal.emit(Value("stop_clock"));
  EXPECT_FALSE(clock->is_playing());
}

}  // namespace
}  // namespace zad::game::living_room
