#pragma once
// SettingsMenu: the settings submenu of the pause menu and of the title: four bus volumes, text
// speed, window mode, language, skip-seen and the data consent, with the privacy policy link.
// Every setting but the consent lives in the runner's global info store (keys below); the
// consent is GameContext.send_data. Building the menu (init, when it is ready) applies what is
// stored; each change is applied and stored at once. Controls are found by their node names.

#include <string>
#include <string_view>

#include "engine/platform/window_mode_target.h"
#include "engine/ui/control.h"

namespace zad {
class Slider;
class AudioStreamPlayer;
}  // namespace zad

namespace zad::game {

class SettingsMenu : public Registered<SettingsMenu, Control> {
public:
  static constexpr const char* TYPE_NAME = "SettingsMenu";
  static void bind(ClassBuilder<SettingsMenu>& b);

  static constexpr const char* VOLUME_MASTER = "volume_master";
  static constexpr const char* VOLUME_MUSIC = "volume_music";
  static constexpr const char* VOLUME_SFX = "volume_sfx";
  static constexpr const char* VOLUME_VOICE = "volume_voice";
  static constexpr const char* TEXT_SPEED = "text_speed";
  static constexpr const char* LANGUAGE = "language";
  static constexpr const char* WINDOW_MODE = "window_mode";
  static constexpr const char* SKIP_SEEN_TEXT = "skip_seen_text";
  static constexpr double DEFAULT_VOLUME = 0.5;
  static constexpr double DEFAULT_TEXT_SPEED = 1.0;
  static constexpr double MAX_TEXT_SPEED = 10.0;
  static constexpr const char* PRIVACY_POLICY_SETTING = "privacy_policy_url";

  void open();
  void init();

  // A volume from 0 to 1 on the named bus (Master when it does not exist): 0 or less mutes and
  // keeps the volume, else twice the value as a gain in decibels, unmuted.
  static void apply_volume(std::string_view bus_name, double value);
  // Index of a language id ("en" ... "es"); -1 for any other.
  static int language_index(std::string_view language_id);

  void _on_volume_changed(const std::string& bus, const std::string& key, double value);
  void _on_text_speed_changed(double value);
  void _on_windowed_pressed();
  void _on_fullscreen_pressed();
  void _on_language_pressed(const std::string& language_id);
  void _on_skip_seen_toggled(bool on);
  void _on_send_data_toggled(bool on);
  void _on_privacy_policy_pressed();
  // The full-screen shortcut switched the mode: the buttons follow and the choice is stored.
  void _on_window_mode_toggled(WindowMode mode);

  void _ready() override;
  void _enter_tree() override;
  void _translation_changed() override;
  void _exit_tree() override;
  void _visibility_changed() override;

private:
  void apply_window_mode(WindowMode mode);
  // The button of the language in use is held down, the others released.
  void mark_active_language();
  void store(const char* key, const Value& value);
  void wire_volume(const char* slider, const char* bus, const char* key);
  void wire_test_sound(const char* slider, const char* sound);
  Slider* slider(const char* name) const;
  AudioStreamPlayer* sound(const char* name) const;
};

}  // namespace zad::game
