/*
 * Plays the sheep counting minigame on a small scene with known animation lengths, from the first
 * number to the hand-over at the end of a night. Helpers write the day, add the scene to the tree,
 * push key events and let time pass, and the tests then read the game's step, input, labels,
 * animations and record of completed nights. The day has to be written before the scene enters,
 * because it picks the series. Timing matters throughout: a sheep is answered after it has
 * appeared, and the next one comes when the closing animation ends.
 */
#include "game/stages/rooms/apartment/bedroom/sheep_minigame/sheep_minigame.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/animation_player.h"
#include "engine/files/image_io.h"
#include "engine/input/input_event.h"
#include "engine/input/key_names.h"
#include "engine/platform/platform.h"
#include "engine/render/texture.h"
#include "engine/resources/packed_scene.h"
#include "engine/scene2d/animated_sprite2d.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/story_test_tree.h"

namespace zad::game::sheep_minigame {
namespace {

using Lines = std::vector<std::string>;

// These repeat the animation lengths written in SCENE below and must change with them, since the
// tests work out their waits from these values.
constexpr double APPEAR = 0.5;
constexpr double JUMP = 0.5;
constexpr double WRONG = 0.4;
constexpr double SUMMON = 0.6;
constexpr double BIG_END = 0.5;

// The minigame's parts with short animations of known lengths and no pictures.
constexpr const char* SCENE = R"({
  "uid": "uid://test_sheep",
  "resources": {"frames": {"type": "SpriteFrames", "properties": {"animations": [
    {"name": "default", "frames": ["sheep/wool.png"]}, {"name": "comedic", "frames": ["sheep/wool.png"]}]}}},
  "root": {"name": "SheepMinigame", "type": "sheep_minigame",
    "properties": {"room_id": "none", "_heckle_seconds": 2.0},
    "children": [
      {"name": "SheepRig", "type": "Node2D", "children": [
        {"name": "Sheep", "type": "AnimatedSprite2D", "properties": {"sprite_frames": {"sub": "frames"}}},
        {"name": "Plate", "type": "Node2D", "children": [
          {"name": "NumberLabel", "type": "Label",
           "properties": {"position": [1400, 674], "size": [200, 123], "theme_overrides": {"font_sizes": {"font_size": 60}}}},
          {"name": "InputLabel", "type": "Label",
           "properties": {"position": [1400, 674], "size": [200, 123], "theme_overrides": {"font_sizes": {"font_size": 60}}}}
        ]}
      ]},
      {"name": "SheepAnimation", "type": "AnimationPlayer", "properties": {"animations": {
        "appear": {"length": 0.5, "tracks": []}, "jump": {"length": 0.5, "tracks": []}}}},
      {"name": "InputAnimation", "type": "AnimationPlayer", "properties": {"animations": {
        "correct_number": {"length": 0.2, "tracks": []}}}},
      {"name": "NumberAnimation", "type": "AnimationPlayer", "properties": {"animations": {
        "wrong_number": {"length": 0.4, "tracks": []}}}},
      {"name": "BigSheepAnimation", "type": "AnimationPlayer", "properties": {"animations": {
        "summon_big_sheep": {"length": 0.6, "tracks": []}, "big_sheep_end": {"length": 0.5, "tracks": []}}}},
      {"name": "DebugLayer", "type": "CanvasLayer", "children": [
        {"name": "DebugButton", "type": "Button", "properties": {"visible": false}}]}
    ]}
})";

// Gives each test its own story variables, content folder and services. Room changes and log lines
// are collected because the minigame reports its end and its errors through them.
class SheepMinigameTest : public testing::StoryTestTree {
protected:
  SheepMinigameTest() {
    runner->variables().set_default_tree(*Value::parse(R"({
      "current_room_name": "", "current_route": "zad", "current_music": "", "current_music_mute": false,
      "quest_state": "", "ZADRoute": {"day": 2, "is_night": true, "flashlight_active": false}})"));
    // The folder must exist before the picture is saved, and the scene's sprite frames name that
    // picture.
    std::filesystem::create_directories(content.path() / "sheep");
    EXPECT_TRUE(save_png(*Texture::filled(8, 8, {1, 1, 1, 1}), (content.path() / "sheep/wool.png").string()));
    write_content("sheep/sheep.json", SCENE);
    start_services();
    frames(1);
    add_story_timeline("zad_condition_night4_after_sheeps", "The last sheep jumps.\n");
    add_story_timeline("zad_ending_router", "The ending.\n");
    add_story_timeline("zad_sheep_heckle_night4_drop", "zad: ONE.\n");
    add_story_timeline("zad_sheep_heckle_night2_start", "zad: sheep.\n");
    events().room.change_room.connect([this](const std::string& room) { rooms.push_back(room); });
    // The tests switch these platform flags on for phone and debug play. They are reset here and
    // in the destructor so that one test's setting doesn't reach another.
    Platform::current().set_feature("mobile", false);
    Platform::current().set_debug(false);
  }
  ~SheepMinigameTest() override {
    Platform::current().set_feature("mobile", false);
    Platform::current().set_debug(false);
  }

  // Writes the day, builds the scene and puts it in the tree, which starts the night. The tree
  // owns the game; the returned pointer is borrowed. Returns null if the scene can't be loaded or
  // its root has another type.
  SheepMinigame* enter_on_day(int day) {
    EXPECT_TRUE(runner->variables().write("ZADRoute.day", Value(day)));
    auto scene = std::dynamic_pointer_cast<PackedScene>(loader.load("sheep/sheep.json"));
    EXPECT_TRUE(scene);
    std::unique_ptr<Node> node = scene ? scene->instantiate() : nullptr;
    auto* game = dynamic_cast<SheepMinigame*>(node.get());
    EXPECT_TRUE(game);
    // Ownership is still with node here, so a root of the wrong type is freed on this return. Only
    // after the check is it released and handed to the tree as the same object.
    if (!game) return nullptr;
    (void)node.release();
    root()->add_child(std::unique_ptr<Node>(game));
    return game;
  }

  // A key press as the keyboard sends it: the key, then the text it types.
  void press(const std::string& key, const std::string& typed = "") {
    auto k = std::make_unique<InputEventKey>();
    k->keycode = key_from_name(key);
    k->pressed = true;
    tree.push_input(std::move(k));
    // Keys such as Return and Backspace type nothing, so they send the key event alone.
    if (!typed.empty()) {
      auto t = std::make_unique<InputEventKey>();
      t->pressed = true;
      t->text = typed;
      tree.push_input(std::move(t));
    }
    // Lets the game work through the pushed events, so a caller can check the result at once.
    frames(1);
  }
  // Each digit gets its own press and frame. No Enter follows, because the last right digit
  // already answers.
  void type(const std::string& digits) {
    for (char c : digits) press(std::string(1, c), std::string(1, c));
  }

  AnimationPlayer* player(SheepMinigame* g, const char* path) { return g->get_node_as<AnimationPlayer>(path); }
  bool shaking(SheepMinigame* g) { return player(g, SheepMinigame::NUMBER_ANIMATION)->is_playing(); }
  // The appearance plays on the same player, so is_playing() alone couldn't tell a jump from a
  // sheep still coming on.
  bool jumping(SheepMinigame* g) {
    return player(g, SheepMinigame::SHEEP_ANIMATION)->get_current_animation() == "jump";
  }
  Label* label(SheepMinigame* g, const char* path) { return g->get_node_as<Label>(path); }
  std::string pose(SheepMinigame* g) { return g->get_node_as<AnimatedSprite2D>(SheepMinigame::SHEEP)->get_animation(); }

  // Answers the sheep on screen by typing it once it has come on, and waits for the next one.
  void answer(SheepMinigame* g) {
    // The extra 0.05 s carries the clock safely past the end of the animation, which needn't fall
    // on a frame.
    seconds(APPEAR + 0.05);
    if (g->is_big()) seconds(SUMMON);
    type(g->target_number());
    // The answered sheep stays current until its closing animation ends, so is_big() still speaks
    // of the sheep just typed. A normal one is waited for 0.55 s, after which the next has only
    // begun to appear.
    seconds((g->is_big() ? BIG_END : JUMP) + 0.05);
  }
  bool counted(int night) { return file().is_minigame_completed(completion_id(night)); }

  Lines rooms;
  testing::LogCapture log;
};

// Each night's series as the player meets it: the numbers, the pose, the big sheep, then the
// hand-over, and the night counted in the progress record.
TEST_F(SheepMinigameTest, EachNightRunsItsSeriesAndHandsOver) {
  struct Night {
    int night;
    Lines sheep;  // "number", "v number" upside down, "BIG number"
    std::string room;
    std::string timeline;
  };
  // The numbers are spelled out, not computed, as the series have exceptions: night two has 67
  // where 34 + 55 would give 89. Night two ends with a room change and no timeline, while nights
  // four and seven start a timeline and change no room.
  const std::vector<Night> nights = {
      {2, {"1", "1", "2", "3", "5", "8", "13", "21", "34", "55", "v 67", "144"}, "apartment/bedroom/bedroom", "none"},
      {4,
       {"233", "377", "610", "987", "1597", "2584", "4181", "v 6765", "1", "1", "BIG 10946177112865746368542069100"},
       "",
       "zad_condition_night4_after_sheeps"},
      {7,
       {"7", "14", "21", "v 28", "v 35", "v 42", "v 49", "56", "63", "70", "77", "777", "BIG 7777777"},
       "",
       "zad_ending_router"},
  };
  for (const Night& n : nights) {
    SCOPED_TRACE(n.night);
    // All nights share one fixture, so what the previous one recorded has to go first.
    rooms.clear();
    EXPECT_FALSE(counted(n.night));
    SheepMinigame* g = enter_on_day(n.night);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->night(), n.night);
    Lines met;
    for (size_t i = 0; i < n.sheep.size(); ++i) {
      // Stops the test as soon as the steps drift apart; otherwise every later answer would be
      // typed at the wrong sheep.
      ASSERT_EQ(g->step(), static_cast<int>(i));
      // The big sheep is tested first, so its pose doesn't matter for the prefix.
      const std::string prefix = g->is_big() ? "BIG " : pose(g) == "comedic" ? "v " : "";
      met.push_back(prefix + g->target_number());
      EXPECT_EQ(label(g, SheepMinigame::NUMBER_LABEL)->get_text(), g->target_number());
      EXPECT_FALSE(g->is_finished());
      answer(g);
    }
    EXPECT_EQ(met, n.sheep);
    EXPECT_TRUE(g->is_finished());
    EXPECT_TRUE(counted(n.night));
    EXPECT_EQ(rooms, n.room.empty() ? Lines{} : Lines{n.room});
    EXPECT_EQ(current_timeline(), n.timeline);
    // One such log line is written for each sheep, so night two's twelve numbers give twelve.
    EXPECT_EQ(log.count("Iteration "), n.sheep.size());
    log.clear();
    // The closing timeline of nights four and seven is still running here and would carry over
    // into the next night.
    runner->end_timeline(true);
    root()->remove_child(g);
  }
  // Finishing three nights marks only those three.
  EXPECT_FALSE(counted(3));
}

TEST_F(SheepMinigameTest, TypingAnswersAtTheLastDigitAndAWrongDigitAtOnce) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> keys;  // key name, typed text
    bool jumps;
    bool shakes;
    std::string input;
  };
  // Night seven's third sheep carries 21.
  const std::vector<Case> cases = {
      {"2 then 1 answers without Enter", {{"2", "2"}, {"1", "1"}}, true, false, "21"},
      {"3 is wrong at once", {{"3", "3"}}, false, true, "3"},
      {"2 then 3 is wrong at the 3", {{"2", "2"}, {"3", "3"}}, false, true, "23"},
      {"Enter on nothing is wrong", {{"Return", ""}}, false, true, ""},
      {"Enter on a part is wrong", {{"2", "2"}, {"Keypad Enter", ""}}, false, true, "2"},
      {"a letter is wrong", {{"A", "a"}}, false, true, ""},
      {"Backspace takes a digit back", {{"2", "2"}, {"Backspace", ""}}, false, false, ""},
      {"a mistake taken back", {{"2", "2"}, {"Backspace", ""}, {"2", "2"}, {"1", "1"}}, true, false, "21"},
      {"keypad digits", {{"Keypad 2", "2"}, {"Keypad 1", "1"}}, true, false, "21"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SheepMinigame* g = enter_on_day(7);
    // Answers 7 and 14 to reach the 21.
    answer(g);
    answer(g);
    ASSERT_EQ(g->target_number(), "21");
    seconds(APPEAR + 0.05);
    for (const auto& [key, text] : c.keys) press(key, text);
    EXPECT_EQ(jumping(g), c.jumps);
    EXPECT_EQ(shaking(g), c.shakes);
    EXPECT_EQ(g->input_buffer(), c.input);
    EXPECT_EQ(label(g, SheepMinigame::INPUT_LABEL)->get_text(), c.input);
    // One second covers either outcome: a shake of 0.4 s or a jump of 0.5 s.
    seconds(WRONG + JUMP + 0.1);
    // The shake clears the input; a jump brings the next sheep.
    EXPECT_EQ(g->input_buffer(), "");
    // Steps count from 0, so 21 is step 2; only the jump moves on to 3.
    EXPECT_EQ(g->step(), c.jumps ? 3 : 2);
    root()->remove_child(g);
  }
}

TEST_F(SheepMinigameTest, KeysAreIgnoredWhileTheNumberShakes) {
  SheepMinigame* g = enter_on_day(7);
  seconds(APPEAR + 0.05);
  type("3");
  ASSERT_TRUE(shaking(g));
  // 7 is the right answer, so if keys were queued or read during the shake, the sheep would jump.
  type("7");
  press("Return");
  press("Backspace");
  EXPECT_EQ(g->input_buffer(), "3");
  EXPECT_FALSE(jumping(g));
  // The three presses have already used up frames of the shake, so another 0.4 s takes it past its
  // end.
  seconds(WRONG);
  EXPECT_FALSE(shaking(g));
  EXPECT_EQ(g->input_buffer(), "");
  type("7");
  EXPECT_TRUE(jumping(g));
}

TEST_F(SheepMinigameTest, AWrongDigitDuringTheAppearanceStaysUntilTheNextKey) {
  SheepMinigame* g = enter_on_day(7);
  // While the sheep is still coming on, the digit is taken into the input but no verdict is
  // played.
  type("8");
  EXPECT_FALSE(shaking(g));
  seconds(APPEAR + 0.05);
  EXPECT_EQ(g->input_buffer(), "8");
  EXPECT_EQ(label(g, SheepMinigame::INPUT_LABEL)->get_text(), "8");
  // Any next key is wrong against "8...", so it shakes and clears.
  type("7");
  EXPECT_TRUE(shaking(g));
  seconds(WRONG + 0.05);
  EXPECT_EQ(g->input_buffer(), "");
  type("7");
  EXPECT_TRUE(jumping(g));
}

TEST_F(SheepMinigameTest, TheBigSheepIsPassedAfterThreeWrongAnswersANormalSheepNever) {
  SheepMinigame* normal = enter_on_day(7);
  seconds(APPEAR + 0.05);
  // Six wrong answers are twice what passes the big sheep, yet this one stays at step 0. The
  // counter also stays at 0, as it counts mistakes on the big sheep only.
  for (int i = 0; i < 6; ++i) {
    press("Return");
    seconds(WRONG + 0.05);
  }
  EXPECT_EQ(normal->step(), 0);
  EXPECT_EQ(normal->wrong_on_big(), 0);
  root()->remove_child(normal);

  SheepMinigame* g = enter_on_day(7);
  // Twelve answers take night seven through 777, to the big sheep at step 12.
  for (int i = 0; i < 12; ++i) answer(g);
  ASSERT_TRUE(g->is_big());
  ASSERT_EQ(g->target_number(), "7777777");
  const Label* number = label(g, SheepMinigame::NUMBER_LABEL);
  // Both labels move to a new place for the big sheep. The number gets a larger font and may break
  // between any two characters, as it has no spaces to wrap at.
  EXPECT_EQ(number->get_position(), (Vector2{1168, 306}));
  EXPECT_EQ(number->get_autowrap_mode(), AutowrapMode::Arbitrary);
  EXPECT_EQ(number->get_theme_font_size(), 125);
  EXPECT_EQ(label(g, SheepMinigame::INPUT_LABEL)->get_position(), (Vector2{1168, 306}));
  seconds(SUMMON + 0.05);
  // Three sevens are a correct beginning and bring no verdict; the 8 makes 7778, which no longer
  // fits.
  type("777");
  type("8");  // the first wrong answer
  // Each shake must end before the next mistake. Keys pressed during it are ignored, so the
  // counter would fall behind.
  seconds(WRONG + 0.05);
  press("Return");
  seconds(WRONG + 0.05);
  EXPECT_EQ(g->wrong_on_big(), 2);
  EXPECT_EQ(g->step(), 12);
  press("Space", " ");
  EXPECT_EQ(g->wrong_on_big(), 3);
  // The third mistake starts the farewell animation in place of a shake, and the night then ends
  // as it would after a right answer.
  EXPECT_FALSE(shaking(g));
  EXPECT_EQ(player(g, SheepMinigame::BIG_SHEEP_ANIMATION)->get_current_animation(), "big_sheep_end");
  seconds(BIG_END + 0.05);
  EXPECT_TRUE(g->is_finished());
  EXPECT_EQ(current_timeline(), "zad_ending_router");
}

TEST_F(SheepMinigameTest, TheLabelsFollowThePose) {
  SheepMinigame* g = enter_on_day(7);
  // Answers 7, 14 and 21; 28 is the first upside-down sheep of the night.
  for (int i = 0; i < 3; ++i) answer(g);
  ASSERT_EQ(g->target_number(), "28");
  EXPECT_EQ(pose(g), "comedic");
  for (const char* path : {SheepMinigame::NUMBER_LABEL, SheepMinigame::INPUT_LABEL}) {
    // Upside down, the labels sit 140 units further left than the 1400 given in the scene.
    EXPECT_EQ(label(g, path)->get_position(), (Vector2{1260, 674}));
    EXPECT_EQ(label(g, path)->get_size(), (Vector2{80, 123}));
  }
  // Four more answers, 28 to 49, lead to the first upright sheep again, and the labels must return
  // to their old place.
  for (int i = 0; i < 4; ++i) answer(g);
  ASSERT_EQ(g->target_number(), "56");
  EXPECT_EQ(pose(g), "default");
  EXPECT_EQ(label(g, SheepMinigame::NUMBER_LABEL)->get_position(), (Vector2{1400, 674}));
  // The width is 80 in both poses although the scene says 200, so the game sets the size itself
  // and the scene's value doesn't survive.
  EXPECT_EQ(label(g, SheepMinigame::NUMBER_LABEL)->get_size(), (Vector2{80, 123}));
}

TEST_F(SheepMinigameTest, OnAPhoneEverySheepIsAnsweredOnceItIsOnScreenAndStill) {
  // Set before the scene enters, so auto play is already on when the first sheep appears.
  Platform::current().set_feature("mobile", true);
  SheepMinigame* g = enter_on_day(4);
  EXPECT_TRUE(g->is_auto_play());
  EXPECT_FALSE(g->get_node(SheepMinigame::DEBUG_BUTTON)->is_visible());
  // The appearance takes longer than the pause, so the answer waits for its end.
  seconds(APPEAR - 0.05);
  EXPECT_FALSE(jumping(g));
  seconds(0.1);
  EXPECT_TRUE(jumping(g));
  seconds(JUMP);
  EXPECT_EQ(g->step(), 1);
  // Keys do nothing meanwhile.
  type("9");
  EXPECT_EQ(g->input_buffer(), "");
  EXPECT_FALSE(shaking(g));
  // Advances in steps of 5 frames so the loop stops soon after the big sheep arrives and the waits
  // below still fit. The guard ends it after 1000 frames if that sheep never comes.
  for (int guard = 0; guard < 200 && !g->is_big(); ++guard) frames(5);
  ASSERT_TRUE(g->is_big());
  // The big sheep too, 0.45 s after it came, once its summoning is over.
  seconds(SUMMON + 0.05);
  EXPECT_EQ(player(g, SheepMinigame::BIG_SHEEP_ANIMATION)->get_current_animation(), "big_sheep_end");
  seconds(BIG_END + 0.05);
  EXPECT_EQ(current_timeline(), "zad_condition_night4_after_sheeps");
  EXPECT_TRUE(counted(4));
}

TEST_F(SheepMinigameTest, AutoPlayWaitsItsPauseWhenNothingMoves) {
  Platform::current().set_debug(true);
  SheepMinigame* g = enter_on_day(7);
  auto* button = g->get_node_as<Button>(SheepMinigame::DEBUG_BUTTON);
  EXPECT_TRUE(button->is_visible());
  // The sheep has now stood still for 0.2 s, so no animation delays the automatic answer.
  seconds(APPEAR + 0.2);
  button->pressed.emit();
  EXPECT_TRUE(g->is_auto_play());
  EXPECT_FALSE(button->is_visible());
  // The pause is 0.45 s and runs from the button press: nothing has happened after 0.4 s, and the
  // sheep jumps by 0.5 s. Counted from the end of the appearance, it would have run out sooner.
  seconds(0.4);
  EXPECT_FALSE(jumping(g));
  seconds(0.1);
  EXPECT_TRUE(jumping(g));
}

TEST_F(SheepMinigameTest, AnyOtherDayFallsBackToNightSevenAndLeavesForTheBedroom) {
  // These days have no series of their own. Night seven's first number is shown, but the game
  // leaves without being played.
  for (int day : {3, 1, 0}) {
    SCOPED_TRACE(day);
    rooms.clear();
    log.clear();
    SheepMinigame* g = enter_on_day(day);
    EXPECT_EQ(g->night(), 7);
    EXPECT_EQ(g->target_number(), "7");
    EXPECT_TRUE(log.contains("ERROR: NIGHT IS NOT CORRECT! USING FALLBACK."));
    // Not while the game screen is still adding the room.
    EXPECT_TRUE(rooms.empty());
    // The room change is held back until the next frame, after add_child() has returned.
    frames(1);
    EXPECT_EQ(rooms, (Lines{"apartment/bedroom/bedroom"}));
    // The right answer for the number shown, yet it is ignored, and night seven isn't counted.
    type("7");
    EXPECT_FALSE(jumping(g));
    EXPECT_FALSE(counted(7));
    root()->remove_child(g);
  }
}

TEST_F(SheepMinigameTest, AHeckleShowsWhileThePlayerTypesOnAndGoesOnItsOwn) {
  SheepMinigame* g = enter_on_day(2);
  EXPECT_EQ(current_timeline(), "zad_sheep_heckle_night2_start");
  seconds(APPEAR + 0.05);
  type("1");
  EXPECT_TRUE(jumping(g));
  EXPECT_EQ(current_timeline(), "zad_sheep_heckle_night2_start");
  // The heckle began on entering and lasts the 2 s set in the scene, so about 2.55 s have passed
  // by now. The jump is over too, which puts the game at step 1.
  seconds(2.0);
  EXPECT_EQ(current_timeline(), "none");
  EXPECT_EQ(g->step(), 1);
}

TEST_F(SheepMinigameTest, AHeckleNeverCutsTheStoryShort) {
  SheepMinigame* g = enter_on_day(4);
  // Eight answers pass 233 to 6765 and bring the sheep that starts this heckle.
  for (int i = 0; i < 8; ++i) answer(g);
  ASSERT_EQ(g->target_number(), "1");
  EXPECT_EQ(current_timeline(), "zad_sheep_heckle_night4_drop");
  // The heckle is ended by hand while its two seconds are still running. They run out during the 3
  // s wait below, when a story timeline is playing, and must leave it alone.
  runner->end_timeline(true);
  answer(g);
  ASSERT_TRUE(runner->start("zad_ending_router"));
  seconds(3.0);
  EXPECT_EQ(current_timeline(), "zad_ending_router");
}

TEST_F(SheepMinigameTest, AHeckleALoadedSlotBroughtBackGoesOnEntering) {
  // Started before the game exists, so it stands for a heckle restored from a save. Entering the
  // minigame ends it, and the night starts at its first number.
  ASSERT_TRUE(runner->start("zad_sheep_heckle_night4_drop"));
  SheepMinigame* g = enter_on_day(4);
  EXPECT_EQ(current_timeline(), "none");
  EXPECT_EQ(g->target_number(), "233");
}

}  // namespace
}  // namespace zad::game::sheep_minigame
