/*
 * Checks that the settings menu applies stored settings when it is built, and that using a control
 * applies and stores the new value at once. A test puts values into the global info first and then
 * calls build(), because the menu reads them while the screen comes up; a second build() stands
 * for a later screen with the same menu. What was applied is read back from the audio buses, the
 * dialogue runner, the languages and the platform. The platform object is shared by the tests, so
 * the fixture resets its window mode.
 */
#include "game/ui/overlay_menu/settings_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/audio/test_sounds.h"
#include "engine/i18n/translation_server.h"
#include "engine/platform/platform.h"
#include "engine/ui/base_button.h"
#include "engine/ui/slider.h"
#include "game/services/file.h"
#include "game/services/languages.h"
#include "menus_fixture.h"
#include "narrative/saves/save_store.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

// The tests look the controls up by these names, and the ranges fit the formulas: volumes run from
// 0 to 1 with 0.5 as the neutral 0 dB, and the text speed slider is reversed, speed = 10 - value,
// so its 9 stands for the default speed 1.
constexpr const char* SETTINGS_SCENE =
    R"({"uid": "uid://settings_test", "root": {"name": "Screen", "type": "SceneManager",
  "children": [{"name": "SettingsMenu", "type": "SettingsMenu", "children": [
    {"name": "MasterSlider", "type": "HSlider", "properties": {"min_value": 0, "max_value": 1, "step": 0.05, "value": 0.5}},
    {"name": "MusicSlider", "type": "HSlider", "properties": {"min_value": 0, "max_value": 1, "step": 0.05, "value": 0.5}},
    {"name": "SfxSlider", "type": "HSlider", "properties": {"min_value": 0, "max_value": 1, "step": 0.05, "value": 0.5}},
    {"name": "VoiceSlider", "type": "HSlider", "properties": {"min_value": 0, "max_value": 1, "step": 0.05, "value": 0.5}},
    {"name": "TextSpeedSlider", "type": "HSlider", "properties": {"min_value": 0, "max_value": 10, "step": 0.1, "value": 9}},
    {"name": "SkipSeenSwitch", "type": "custom_on_off_check_box"},
    {"name": "SendDataSwitch", "type": "custom_on_off_check_box"},
    {"name": "WindowedButton", "type": "Button"},
    {"name": "FullscreenButton", "type": "Button"},
    {"name": "LanguageButton_en", "type": "Button"},
    {"name": "LanguageButton_de", "type": "Button"}]}]}})";

class SettingsMenuTest : public MenusTest {
protected:
  // Platform::current() outlives the test, so a mode left by an earlier one would otherwise be the
  // starting point here.
  SettingsMenuTest() { Platform::current().set_window_mode(WindowMode::Windowed); }
  // Also clears the command line mode that one test sets, which would otherwise win over the
  // stored mode in later tests.
  ~SettingsMenuTest() override {
    Platform::current().set_window_mode(WindowMode::Windowed);
    Platform::current().set_requested_window_mode(std::nullopt);
  }

  // Uses EXPECT because ASSERT works only in functions that return void, so the test goes on after
  // a failure. A second call replaces the screen, so the menu and its controls have to be looked
  // up again.
  SettingsMenu* build() {
    write_content("test/settings.json", SETTINGS_SCENE);
    EXPECT_TRUE(game::SceneManager::show_screen(tree, "test/settings"));
    frames(1);
    return dynamic_cast<SettingsMenu*>(tree.root()->find_child("SettingsMenu"));
  }
  Slider* slider(const char* name) { return dynamic_cast<Slider*>(tree.root()->find_child(name)); }
  BaseButton* button(const char* name) { return dynamic_cast<BaseButton*>(tree.root()->find_child(name)); }
  // Reads the saved value, not the applied one. The -1 that tests pass to as_real and as_int lies
  // outside what these settings take, so it cannot be mistaken for a stored value.
  Value stored(const char* key) { return runner->saves().global_info(key); }
  int bus(const char* name) { return audio.get_bus_index(name); }
};

// The expected level is 20 * log10(2 * value): 0.5 gives 0 dB, 1.0 about +6.02 and 0.25 about
// -6.02. 3.0 is held to 1.0 and gives +6.02 as well.
TEST(SettingsVolume, GainIsTwiceTheValueInDecibelsAndZeroMutes) {
  // apply_volume is static and takes no server; it works on the one constructed here, which has to
  // exist first.
  AudioServer audio;
  const int master = audio.get_bus_index("Master");
  struct Case {
    double value;
    double db;
  };
  for (const Case& c : {Case{0.5, 0.0}, Case{1.0, 20 * std::log10(2.0)}, Case{0.25, 20 * std::log10(0.5)},
                        Case{3.0, 20 * std::log10(2.0)}}) {
    SettingsMenu::apply_volume("Master", c.value);
    EXPECT_NEAR(audio.get_bus_volume_db(master), c.db, 1e-9) << c.value;
    EXPECT_FALSE(audio.is_bus_mute(master));
  }
  SettingsMenu::apply_volume("Master", 0.25);
  // Zero has no finite decibel value, so the bus is muted and keeps the -6.02 dB from before.
  SettingsMenu::apply_volume("Master", 0.0);
  EXPECT_TRUE(audio.is_bus_mute(master));
  EXPECT_NEAR(audio.get_bus_volume_db(master), 20 * std::log10(0.5), 1e-9);  // the volume stays
  SettingsMenu::apply_volume("Master", 0.5);
  EXPECT_FALSE(audio.is_bus_mute(master));
}

TEST(SettingsVolume, AMissingBusFallsBackToMaster) {
  AudioServer audio;
  testing::LogCapture log;
  // Master has to end at +6.02 dB, which shows that the fallback sets the level and does not only
  // warn.
  SettingsMenu::apply_volume("NoSuchBus", 1.0);
  EXPECT_TRUE(log.contains("WARNING: Audio bus not found, falling back to Master."));
  EXPECT_NEAR(audio.get_bus_volume_db(audio.get_bus_index("Master")), 20 * std::log10(2.0), 1e-9);
}

TEST_F(SettingsMenuTest, NothingStoredGivesTheDefaults) {
  build();
  for (const char* name : {"Master", "Music", "SFX", "Voice"}) {
    EXPECT_NEAR(audio.get_bus_volume_db(bus(name)), 0.0, 1e-9) << name;
    EXPECT_FALSE(audio.is_bus_mute(bus(name))) << name;
  }
  EXPECT_DOUBLE_EQ(runner->text_speed(), 1.0);
  EXPECT_NEAR(slider("TextSpeedSlider")->get_value(), 9.0, 1e-9);
  EXPECT_FALSE(button("SkipSeenSwitch")->get_button_pressed());
  EXPECT_EQ(languages().current_index(), 0);
  EXPECT_EQ(Platform::current().window_mode(), WindowMode::Windowed);
}

TEST_F(SettingsMenuTest, AVolumeSliderAtZeroMutesAndMovingItUpUnmutes) {
  build();
  // set_value reaches the menu directly, so the bus and the stored value can be checked without
  // running a frame.
  slider("MusicSlider")->set_value(0.0);
  EXPECT_TRUE(audio.is_bus_mute(bus("Music")));
  EXPECT_DOUBLE_EQ(stored(SettingsMenu::VOLUME_MUSIC).as_real(-1), 0.0);
  slider("MusicSlider")->set_value(0.25);
  EXPECT_FALSE(audio.is_bus_mute(bus("Music")));
  EXPECT_NEAR(audio.get_bus_volume_db(bus("Music")), 20 * std::log10(0.5), 1e-9);
  EXPECT_DOUBLE_EQ(stored(SettingsMenu::VOLUME_MUSIC).as_real(-1), 0.25);
}

TEST_F(SettingsMenuTest, TextSpeedRoundTripsThroughTheSlider) {
  // Has to be stored before build(), which reads it: 3 puts the slider at 10 - 3 = 7. Moving the
  // slider to 2 then gives a speed of 8.
  ASSERT_EQ(runner->saves().set_global_info(SettingsMenu::TEXT_SPEED, Value(3.0)), SaveError::Ok);
  build();
  EXPECT_DOUBLE_EQ(runner->text_speed(), 3.0);
  EXPECT_NEAR(slider("TextSpeedSlider")->get_value(), 7.0, 1e-9);
  slider("TextSpeedSlider")->set_value(2.0);
  EXPECT_NEAR(runner->text_speed(), 8.0, 1e-9);
  EXPECT_NEAR(stored(SettingsMenu::TEXT_SPEED).as_real(-1), 8.0, 1e-9);
  // The slider's lowest end still leaves a text speed below 10.
  slider("TextSpeedSlider")->set_value(0.0);
  // 10 - 0 would be 10, so the value is held at 9.9.
  EXPECT_NEAR(stored(SettingsMenu::TEXT_SPEED).as_real(-1), 9.9, 1e-9);
  // A fresh build reads back what was stored.
  build();
  EXPECT_NEAR(runner->text_speed(), 9.9, 1e-9);
}

TEST_F(SettingsMenuTest, WindowModeButtonsSwitchStoreAndDisableTheCurrentMode) {
  build();
  EXPECT_TRUE(button("WindowedButton")->is_disabled());
  EXPECT_FALSE(button("FullscreenButton")->is_disabled());
  // The button of the mode in use is disabled, so the two swap on each press. Full screen is
  // stored as 3, windowed as 0.
  button("FullscreenButton")->activate();
  EXPECT_EQ(Platform::current().window_mode(), WindowMode::Fullscreen);
  EXPECT_EQ(stored(SettingsMenu::WINDOW_MODE).as_int(-1), 3);
  EXPECT_FALSE(button("WindowedButton")->is_disabled());
  EXPECT_TRUE(button("FullscreenButton")->is_disabled());
  button("WindowedButton")->activate();
  EXPECT_EQ(Platform::current().window_mode(), WindowMode::Windowed);
  EXPECT_EQ(stored(SettingsMenu::WINDOW_MODE).as_int(-1), 0);
}

TEST_F(SettingsMenuTest, AStoredModeOtherThanWindowedGoesFullScreen) {
  // The menu offers just two modes, so a stored 2 ends as full screen. An invalid 99, in a later
  // test, falls back to windowed instead.
  ASSERT_EQ(runner->saves().set_global_info(SettingsMenu::WINDOW_MODE, Value(2)), SaveError::Ok);  // maximised
  build();
  EXPECT_EQ(Platform::current().window_mode(), WindowMode::Fullscreen);
  EXPECT_TRUE(button("FullscreenButton")->is_disabled());
}

TEST_F(SettingsMenuTest, AModeFromTheCommandLineWinsOverTheStoredOneForTheRun) {
  ASSERT_EQ(runner->saves().set_global_info(SettingsMenu::WINDOW_MODE, Value(3)), SaveError::Ok);
  // Has to be set before build(), where it wins over the stored 3 without being written back.
  Platform::current().set_requested_window_mode(WindowMode::Windowed);
  build();
  EXPECT_EQ(Platform::current().window_mode(), WindowMode::Windowed);
  EXPECT_TRUE(button("WindowedButton")->is_disabled());
  // The stored choice is left for the next run.
  EXPECT_EQ(stored(SettingsMenu::WINDOW_MODE).as_int(-1), 3);
  // A later screen keeps what the player switched to during the run.
  button("FullscreenButton")->activate();
  // The requested Windowed must not be applied a second time, or this build would undo the
  // player's choice.
  build();
  EXPECT_EQ(Platform::current().window_mode(), WindowMode::Fullscreen);
}

TEST_F(SettingsMenuTest, TheFullScreenShortcutMovesTheButtonsAndIsStored) {
  build();
  // Changes the mode without going through the menu, which still has to move its buttons and store
  // 3.
  Platform::current().toggle_window_mode();
  EXPECT_TRUE(button("FullscreenButton")->is_disabled());
  EXPECT_FALSE(button("WindowedButton")->is_disabled());
  EXPECT_EQ(stored(SettingsMenu::WINDOW_MODE).as_int(-1), 3);
  Platform::current().toggle_window_mode();
  EXPECT_TRUE(button("WindowedButton")->is_disabled());
  EXPECT_EQ(stored(SettingsMenu::WINDOW_MODE).as_int(-1), 0);
}

TEST_F(SettingsMenuTest, TheChosenLanguageIsStoredAndAppliedOnTheNextBuild) {
  // Becomes TranslationServer::current(), which is read below, so it has to live through the test.
  TranslationServer translations;
  SettingsMenu* menu = build();
  button("LanguageButton_de")->activate();
  EXPECT_EQ(stored(SettingsMenu::LANGUAGE).as_int(-1), 1);
  EXPECT_EQ(TranslationServer::current()->locale(), "de");
  // The false leaves the stored 1 alone; otherwise the next build would read 0 and stay in
  // English.
  languages().change_locale(0, false);  // as if the run had started over in English
  build();
  EXPECT_EQ(languages().current_index(), 1);
  testing::LogCapture log;
  menu = dynamic_cast<SettingsMenu*>(tree.root()->find_child("SettingsMenu"));
  // An unknown locale logs an error and changes nothing: the index stays 1.
  menu->_on_language_pressed("xx");
  EXPECT_TRUE(log.contains("ERROR: language locale id not found"));
  EXPECT_EQ(languages().current_index(), 1);
}

TEST_F(SettingsMenuTest, TheActiveLanguageIsMarkedWhateverChangedIt) {
  TranslationServer translations;
  build();
  EXPECT_TRUE(button("LanguageButton_en")->get_button_pressed());
  EXPECT_FALSE(button("LanguageButton_de")->get_button_pressed());
  button("LanguageButton_de")->activate();
  EXPECT_TRUE(button("LanguageButton_de")->get_button_pressed());
  EXPECT_FALSE(button("LanguageButton_en")->get_button_pressed());
  // Pressing the language in use keeps it marked.
  button("LanguageButton_de")->activate();
  EXPECT_TRUE(button("LanguageButton_de")->get_button_pressed());
  // Changed elsewhere (the title's first start): the menu follows.
  languages().change_locale(0, false);
  // Opening the menu is enough to bring the marks in line with the language; no new build is
  // needed.
  dynamic_cast<SettingsMenu*>(tree.root()->find_child("SettingsMenu"))->open();
  EXPECT_TRUE(button("LanguageButton_en")->get_button_pressed());
  EXPECT_FALSE(button("LanguageButton_de")->get_button_pressed());
}

TEST_F(SettingsMenuTest, WronglyTypedSettingsWarnOnceNamingTheKeyAndFallBack) {
  TranslationServer translations;
  // The warning is a regular expression, in which .* stands for the folder in front of
  // global_info.txt.
  struct Case {
    const char* key;
    Value stored;
    const char* warning;
  };
  const Case cases[] = {
      {SettingsMenu::VOLUME_MASTER, Value("loud"), "'volume_master' in '.*global_info.txt' is \"loud\", not a number"},
      {SettingsMenu::LANGUAGE, Value(99), "'language' in '.*global_info.txt' is 99, not a language number"},
      {SettingsMenu::WINDOW_MODE, Value(99), "'window_mode' in '.*global_info.txt' is 99, not a window mode"},
      {SettingsMenu::TEXT_SPEED, Value(true), "'text_speed' in '.*global_info.txt' is true, not a number"},
      {SettingsMenu::SKIP_SEEN_TEXT, Value("yes"),
       "'skip_seen_text' in '.*global_info.txt' is \"yes\", not true or false"},
  };
  // The wrong values are all stored before one build, so a bad setting must not keep the others
  // from being read and reported.
  for (const Case& c : cases) ASSERT_EQ(runner->saves().set_global_info(c.key, c.stored), SaveError::Ok);
  testing::LogCapture log;
  build();
  build();  // opened again: no second warning
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::regex pattern(std::string("^WARNING: \\[Narrative\\] The setting ") + c.warning);
    // Exactly one match over two builds: none would mean a silent fallback, two a repeated
    // warning.
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [&](const std::string& line) { return std::regex_search(line, pattern); }),
              1)
        << ::testing::PrintToString(log.lines);
  }
  EXPECT_NEAR(audio.get_bus_volume_db(bus("Master")), 0.0, 1e-9);  // the default volume
  EXPECT_EQ(Platform::current().window_mode(), WindowMode::Windowed);
  EXPECT_DOUBLE_EQ(runner->text_speed(), SettingsMenu::DEFAULT_TEXT_SPEED);
  EXPECT_EQ(languages().current_index(), 0);
}

TEST_F(SettingsMenuTest, SkipSeenIsStoredAndSetOnTheRunner) {
  ASSERT_EQ(runner->saves().set_global_info(SettingsMenu::SKIP_SEEN_TEXT, Value(true)), SaveError::Ok);
  build();
  EXPECT_TRUE(button("SkipSeenSwitch")->get_button_pressed());
  EXPECT_TRUE(runner->auto_skip_only_visited());
  // The press has to reach both the store and the runner. The true passed to as_bool is the
  // opposite of what is expected, so it cannot hide a wrong result.
  button("SkipSeenSwitch")->activate();
  EXPECT_FALSE(stored(SettingsMenu::SKIP_SEEN_TEXT).as_bool(true));
  EXPECT_FALSE(runner->auto_skip_only_visited());
}

TEST_F(SettingsMenuTest, TheEffectsTestSoundPlaysWhileTheSliderIsDraggedAndResumesWhereItPaused) {
  build();
  auto owned = std::make_unique<AudioStreamPlayer>();
  // The sound joins a menu that is already built, so the menu has to look for it when the drag
  // starts, not while building.
  owned->set_name("SfxTestSound");
  std::string error;
  owned->set_stream(AudioStream::from_bytes(testing::make_wav(5.0), error));
  ASSERT_TRUE(error.empty()) << error;
  AudioStreamPlayer* sound = tree.root()->find_child("SettingsMenu")->add_child(std::move(owned));
  Slider* sfx = slider("SfxSlider");
  sfx->drag_started.emit();
  frames(30);
  EXPECT_TRUE(sound->is_playing());
  sfx->drag_ended.emit(true);
  EXPECT_TRUE(sound->stream_paused());
  const double paused_at = sound->get_playback_position();
  EXPECT_GT(paused_at, 0.2);
  // Frames that pass during the pause must not move the position; a restart would begin near 0,
  // well under the 0.2 required above.
  frames(30);
  sfx->drag_started.emit();
  EXPECT_FALSE(sound->stream_paused());
  EXPECT_NEAR(sound->get_playback_position(), paused_at, 0.05);  // resumed, not started over
}

// The title's first start asks for the consent over a settings menu that is already built.
TEST_F(SettingsMenuTest, TheConsentSwitchShowsWhatIsStoredWhenTheMenuOpens) {
  file().progress().game_context()->send_data = true;
  SettingsMenu* menu = build();
  ASSERT_TRUE(button("SendDataSwitch")->get_button_pressed());
  file().progress().game_context()->send_data = false;
  menu->open();
  EXPECT_FALSE(button("SendDataSwitch")->get_button_pressed());
  // Showing the new state must not write the old true back into the context.
  EXPECT_FALSE(file().progress().game_context()->send_data);
}

}  // namespace
}  // namespace zad::game
