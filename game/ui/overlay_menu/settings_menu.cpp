/*
 * Connects the settings controls to audio, text speed, window mode, language, skipping and data
 * consent, and keeps the choices for later runs. _ready wires the controls first, then init reads
 * the stored values, applies them and sets the controls to match. After that each handler applies
 * its change and saves it. Most choices go to the save store's global info through store, while
 * the consent flag lives in the game context and is saved by the file service. Controls are looked
 * up by name and skipped when absent, so a layout may leave some out.
 */
#include "game/ui/overlay_menu/settings_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/input/input_event.h"
#include "engine/platform/platform.h"
#include "engine/platform/project_settings.h"
#include "engine/ui/base_button.h"
#include "engine/ui/slider.h"
#include "game/common/custom_resources/game_context.h"
#include "game/services/file.h"
#include "game/services/languages.h"
#include "game/services/services.h"
#include "game/ui/common/links.h"
#include "game/ui/overlay_menu/custom_on_off_check_box.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace zad::game {

namespace {
// The rest of the node's name is the locale: "LanguageButton_en" stands for "en".
constexpr const char* LANGUAGE_BUTTON_PREFIX = "LanguageButton_";

// What each stored setting may hold; anything else is warned about and replaced by its default.
bool is_number(const Value& v) { return v.is_number() && std::isfinite(v.as_real()); }
// There is no upper limit here; apply_volume caps the gain of larger values.
bool is_volume(const Value& v) { return is_number(v) && v.as_real() >= 0.0; }
bool is_flag(const Value& v) { return v.is_bool(); }
bool is_language(const Value& v) { return Languages::is_index(v); }
// The range check matters because init casts the stored number straight to WindowMode.
bool is_window_mode(const Value& v) {
  return v.is_int() && v.as_int() >= static_cast<int64_t>(WindowMode::Windowed) &&
         v.as_int() <= static_cast<int64_t>(WindowMode::ExclusiveFullscreen);
}

void release_focus_of(Control* control) {
  if (control && control->has_focus()) control->release_focus();
}

// Searches the whole subtree, parents before their children, so language buttons may sit inside
// nested containers.
void collect_with_prefix(Node* node, std::string_view prefix, std::vector<Node*>& out) {
  for (size_t i = 0; i < node->child_count(); ++i) {
    Node* c = node->child(i);
    if (c->name().rfind(prefix, 0) == 0) out.push_back(c);
    collect_with_prefix(c, prefix, out);
  }
}
}  // namespace

void SettingsMenu::bind(ClassBuilder<SettingsMenu>& b) {
  b.method("open", &SettingsMenu::open);
  b.method("init", &SettingsMenu::init);
  b.method("_on_text_speed_changed", &SettingsMenu::_on_text_speed_changed, {"value"});
  b.method("_on_windowed_pressed", &SettingsMenu::_on_windowed_pressed);
  b.method("_on_fullscreen_pressed", &SettingsMenu::_on_fullscreen_pressed);
  b.method("_on_language_pressed", &SettingsMenu::_on_language_pressed, {"language_id"});
  b.method("_on_skip_seen_toggled", &SettingsMenu::_on_skip_seen_toggled, {"on"});
  b.method("_on_send_data_toggled", &SettingsMenu::_on_send_data_toggled, {"on"});
  b.method("_on_privacy_policy_pressed", &SettingsMenu::_on_privacy_policy_pressed);
}

Slider* SettingsMenu::slider(const char* name) const { return dynamic_cast<Slider*>(find_child(name)); }

AudioStreamPlayer* SettingsMenu::sound(const char* name) const {
  return dynamic_cast<AudioStreamPlayer*>(find_child(name));
}

// The middle of the slider is unchanged loudness: 0.5 gives gain 1 and 0 dB, 1.0 gives gain 2 and
// about +6 dB, 0.25 gives gain 0.5 and about -6 dB.
void SettingsMenu::apply_volume(std::string_view bus_name, double value) {
  AudioServer* audio = AudioServer::current();
  if (!audio) return;
  int bus = audio->get_bus_index(bus_name);
  if (bus < 0) {
    log::warning("Audio bus not found, falling back to Master.");
    // With an unknown bus name the value lands on Master and so affects everything routed through
    // it.
    bus = audio->get_bus_index("Master");
    if (bus < 0) return;
  }
  // Zero has to mute and return early, because log10(0) is negative infinity.
  if (value <= 0.0) {
    audio->set_bus_mute(bus, true);
    return;
  }
  const double gain = std::clamp(value * 2.0, 0.0, 2.0);
  audio->set_bus_volume_db(bus, 20.0 * std::log10(gain));
  // Lifts the mute that an earlier zero left behind; setting the decibels alone would keep the bus
  // silent.
  audio->set_bus_mute(bus, false);
}

// Gives the position in Languages::LANGUAGES, the index that change_locale takes, or -1 for an
// unknown locale. The match is exact, including case.
int SettingsMenu::language_index(std::string_view language_id) {
  for (size_t i = 0; i < Languages::LANGUAGES.size(); ++i) {
    if (language_id == Languages::LANGUAGES[i].locale) return static_cast<int>(i);
  }
  return -1;
}

// Does nothing without game services, so handlers can call it unchecked. The result of the write
// is ignored.
void SettingsMenu::store(const char* key, const Value& value) {
  if (has_game_services()) (void)dialogue_runner().saves().set_global_info(key, value);
}

void SettingsMenu::wire_volume(const char* name, const char* bus, const char* key) {
  if (Slider* s = slider(name)) {
    // The handler runs long after this call, so it keeps its own copies of the names instead of
    // the pointers passed in.
    const std::string bus_name = bus;
    const std::string key_name = key;
    s->value_changed.connect(this, [this, s, bus_name, key_name](double v) {
      _on_volume_changed(bus_name, key_name, v);
      release_focus_of(s);
    });
  }
}

// Plays a sample while the slider is dragged. Letting go only pauses it, so the next drag goes on
// from the same place; _visibility_changed does the real stop.
void SettingsMenu::wire_test_sound(const char* slider_name, const char* sound_name) {
  Slider* s = slider(slider_name);
  if (!s) return;
  const std::string name = sound_name;
  s->drag_started.connect(this, [this, name] {
    AudioStreamPlayer* p = sound(name.c_str());
    if (!p) return;
    if (p->stream_paused()) {
      p->set_stream_paused(false);
    } else {
      p->play();
    }
  });
  s->drag_ended.connect(this, [this, name](bool) {
    if (AudioStreamPlayer* p = sound(name.c_str())) p->set_stream_paused(true);
  });
}

void SettingsMenu::_ready() {
  wire_volume("MasterSlider", "Master", VOLUME_MASTER);
  wire_volume("MusicSlider", "Music", VOLUME_MUSIC);
  wire_volume("SfxSlider", "SFX", VOLUME_SFX);
  wire_volume("VoiceSlider", "Voice", VOLUME_VOICE);
  wire_test_sound("SfxSlider", "SfxTestSound");
  wire_test_sound("VoiceSlider", "VoiceTestSound");
  if (Slider* s = slider("TextSpeedSlider")) s->value_changed.connect(this, &SettingsMenu::_on_text_speed_changed);
  if (auto* b = dynamic_cast<BaseButton*>(find_child("WindowedButton"))) {
    b->pressed.connect(this, &SettingsMenu::_on_windowed_pressed);
  }
  if (auto* b = dynamic_cast<BaseButton*>(find_child("FullscreenButton"))) {
    b->pressed.connect(this, &SettingsMenu::_on_fullscreen_pressed);
  }
  if (auto* s = dynamic_cast<BaseButton*>(find_child("SkipSeenSwitch"))) {
    s->toggled.connect(this, &SettingsMenu::_on_skip_seen_toggled);
  }
  if (auto* s = dynamic_cast<BaseButton*>(find_child("SendDataSwitch"))) {
    s->toggled.connect(this, &SettingsMenu::_on_send_data_toggled);
  }
  std::vector<Node*> language_buttons;
  collect_with_prefix(this, LANGUAGE_BUTTON_PREFIX, language_buttons);
  // The id is captured by value for each button, since this list and its loop variables are gone
  // by the time a button is pressed.
  for (Node* n : language_buttons) {
    if (auto* b = dynamic_cast<BaseButton*>(n)) {
      const std::string id = n->name().substr(std::string_view(LANGUAGE_BUTTON_PREFIX).size());
      // Held down while its language is the one in use.
      b->set_toggle_mode(true);
      b->pressed.connect(this, [this, id] { _on_language_pressed(id); });
    }
  }
  // Any Control can serve as the link, so a left press is picked out of its raw input events.
  if (auto* link = dynamic_cast<Control*>(find_child("PrivacyPolicy"))) {
    link->gui_input.connect(this, [this](InputEvent* event) {
      auto* button = dynamic_cast<InputEventMouseButton*>(event);
      if (button && button->button == MouseButton::Left && button->pressed) _on_privacy_policy_pressed();
    });
  }
  init();
  // The menu is built hidden and stays so until open shows it.
  hide();
}

void SettingsMenu::_enter_tree() {
  // Paired with the disconnect in _exit_tree, so leaving and entering the tree again does not
  // leave two connections that would each store the mode.
  Platform::current().window_mode_toggled.connect(this, [this](WindowMode mode) { _on_window_mode_toggled(mode); });
}

void SettingsMenu::_exit_tree() { Platform::current().window_mode_toggled.disconnect(this); }

void SettingsMenu::_on_window_mode_toggled(WindowMode mode) {
  // The shortcut is the player's choice as much as the buttons are.
  const bool windowed = mode == WindowMode::Windowed;
  // The window has already changed by now, so only the buttons and the stored value follow;
  // apply_window_mode is not called.
  if (auto* b = dynamic_cast<BaseButton*>(find_child("WindowedButton"))) b->set_disabled(windowed);
  if (auto* b = dynamic_cast<BaseButton*>(find_child("FullscreenButton"))) b->set_disabled(!windowed);
  store(WINDOW_MODE, Value(static_cast<int64_t>(windowed ? WindowMode::Windowed : WindowMode::Fullscreen)));
}

// Can be called again to bring the controls back in line with the store. Invalid stored values are
// replaced by defaults, and nothing happens without game services.
void SettingsMenu::init() {
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  const SaveStore& saves = runner.saves();
  // The reset comes before any setting is read or applied, so the text speed set below is put on
  // top of a reset runner.
  runner.reset_runtime_settings();

  struct Volume {
    const char* slider;
    const char* bus;
    const char* key;
  };
  for (const Volume& v : {Volume{"MasterSlider", "Master", VOLUME_MASTER}, Volume{"MusicSlider", "Music", VOLUME_MUSIC},
                          Volume{"SfxSlider", "SFX", VOLUME_SFX}, Volume{"VoiceSlider", "Voice", VOLUME_VOICE}}) {
    const double value =
        saves.global_setting(v.key, Value(DEFAULT_VOLUME), is_volume, "a number of 0 or more").as_real(DEFAULT_VOLUME);
    // The bus is set directly rather than through the slider, so a stored volume counts even when
    // its slider is missing.
    apply_volume(v.bus, value);
    if (Slider* s = slider(v.slider)) s->set_value(value);
  }

  // A value held by the runner wins over the stored global one, which is only read when the runner
  // has none.
  Value speed_value = runner.has_setting(TEXT_SPEED)
                          ? runner.setting(TEXT_SPEED, Value(DEFAULT_TEXT_SPEED))
                          : saves.global_setting(TEXT_SPEED, Value(DEFAULT_TEXT_SPEED), is_number, "a number");
  const double speed = std::clamp(speed_value.as_real(DEFAULT_TEXT_SPEED), 0.0, MAX_TEXT_SPEED);
  runner.set_text_speed(speed);
  // The slider runs opposite to the stored number: a speed of 0 puts it at MAX_TEXT_SPEED.
  // _on_text_speed_changed does the reverse subtraction, and the two must stay in step.
  if (Slider* s = slider("TextSpeedSlider")) s->set_value(MAX_TEXT_SPEED - speed);

  const int language =
      static_cast<int>(saves.global_setting(LANGUAGE, Value(-1), is_language, Languages::EXPECTED_INDEX).as_int(-1));
  // -1 means no valid language is stored, and the current locale is then left alone.
  if (language >= 0) languages().change_locale(language, false);
  mark_active_language();

  // A mode named on the command line holds for the whole run: the window keeps what it started
  // with, or what the player switched to since, and the stored choice waits for the next run.
  const Platform& platform = Platform::current();
  const WindowMode current = platform.window_mode();
  // The current mode is the default, so a missing or invalid entry leaves the choice of mode as it
  // is.
  const int stored_mode = static_cast<int>(saves
                                               .global_setting(WINDOW_MODE, Value(static_cast<int64_t>(current)),
                                                               is_window_mode, "a window mode from 0 to 4")
                                               .as_int(0));
  const WindowMode mode = platform.requested_window_mode() ? current : static_cast<WindowMode>(stored_mode);
  apply_window_mode(mode);

  const Value skip = runner.has_setting(SKIP_SEEN_TEXT)
                         ? runner.setting(SKIP_SEEN_TEXT, Value(false))
                         : saves.global_setting(SKIP_SEEN_TEXT, Value(false), is_flag, "true or false");
  // The switch takes the same order of sources as the text speed: the runner first, then the
  // store, then off.
  if (auto* s = dynamic_cast<CustomOnOffCheckBox*>(find_child("SkipSeenSwitch"))) s->toggle(skip.as_bool(false));

  const GameContext* context = file().progress().game_context();
  if (auto* s = dynamic_cast<CustomOnOffCheckBox*>(find_child("SendDataSwitch"))) {
    // Without a game context the switch shows off, so consent is not shown as given unless it is
    // stored.
    s->toggle(context && context->send_data);
  }
}

void SettingsMenu::mark_active_language() {
  const int active = has_game_services() ? languages().current_index() : -1;
  std::vector<Node*> buttons;
  collect_with_prefix(this, LANGUAGE_BUTTON_PREFIX, buttons);
  for (Node* n : buttons) {
    auto* b = dynamic_cast<BaseButton*>(n);
    if (!b) continue;
    const std::string id = n->name().substr(std::string_view(LANGUAGE_BUTTON_PREFIX).size());
    // Setting the state without a signal keeps this marking from being taken for a press by the
    // player.
    b->set_pressed_no_signal(language_index(id) == active);
  }
}

// Catches language changes made elsewhere, so the held button follows the locale in use.
void SettingsMenu::_translation_changed() { mark_active_language(); }

void SettingsMenu::open() {
  // The consent can change after the build (the title's first start asks for it over a menu that
  // is already built), so the switch shows what is stored now, not what was stored then.
  if (has_game_services()) {
    GameContext* context = file().progress().game_context();
    if (auto* s = dynamic_cast<CustomOnOffCheckBox*>(find_child("SendDataSwitch")))
      s->toggle(context && context->send_data);
  }
  mark_active_language();
  show();
}

void SettingsMenu::_on_volume_changed(const std::string& bus, const std::string& key, double value) {
  // Values are stored in the slider's 0 to 1 scale, before the doubling in apply_volume, so init
  // can put them back on the slider unchanged.
  value = std::clamp(value, 0.0, 1.0);
  apply_volume(bus, value);
  store(key.c_str(), Value(value));
}

void SettingsMenu::_on_text_speed_changed(double value) {
  // The slider value is held to at least 0.1, so the speed saved here runs from 0 up to
  // MAX_TEXT_SPEED - 0.1.
  const double speed = MAX_TEXT_SPEED - std::clamp(value, 0.1, MAX_TEXT_SPEED);
  if (has_game_services()) dialogue_runner().set_text_speed(speed);
  store(TEXT_SPEED, Value(speed));
  release_focus_of(slider("TextSpeedSlider"));
}

// Reduces every mode to two: anything but Windowed ends up as Fullscreen. The platform is only
// called when the mode differs, and the button of the mode in use is disabled. Nothing is stored
// here, so init can apply a mode for this run without overwriting the player's choice.
void SettingsMenu::apply_window_mode(WindowMode mode) {
  Platform& platform = Platform::current();
  const bool windowed = mode == WindowMode::Windowed;
  if (windowed) {
    if (platform.window_mode() != WindowMode::Windowed) platform.set_window_mode(WindowMode::Windowed);
  } else if (platform.window_mode() != WindowMode::Fullscreen) {
    platform.set_window_mode(WindowMode::Fullscreen);
  }
  if (auto* b = dynamic_cast<BaseButton*>(find_child("WindowedButton"))) b->set_disabled(windowed);
  if (auto* b = dynamic_cast<BaseButton*>(find_child("FullscreenButton"))) b->set_disabled(!windowed);
}

void SettingsMenu::_on_windowed_pressed() {
  apply_window_mode(WindowMode::Windowed);
  // Storing belongs to the press handlers, since only a player's choice should last beyond this
  // run.
  store(WINDOW_MODE, Value(static_cast<int64_t>(WindowMode::Windowed)));
}

void SettingsMenu::_on_fullscreen_pressed() {
  apply_window_mode(WindowMode::Fullscreen);
  store(WINDOW_MODE, Value(static_cast<int64_t>(WindowMode::Fullscreen)));
}

void SettingsMenu::_on_language_pressed(const std::string& language_id) {
  const int index = language_index(language_id);
  // An unknown locale changes nothing, neither the language nor the marked button.
  if (index < 0) {
    log::error("language locale id not found");
    return;
  }
  if (has_game_services()) languages().change_locale(index, true);
  // The buttons are toggles, so pressing the active one would release it; marking again holds it
  // down.
  mark_active_language();
}

// Writes the choice for later runs and also passes it to the runner, so it takes effect without
// waiting for the next init.
void SettingsMenu::_on_skip_seen_toggled(bool on) {
  store(SKIP_SEEN_TEXT, Value(on));
  if (has_game_services()) dialogue_runner().set_auto_skip_only_visited(on);
}

void SettingsMenu::_on_send_data_toggled(bool on) {
  // Consent is kept in the game context, so it bypasses store and has to be saved through the file
  // service.
  if (!has_game_services()) return;
  File& files = file();
  if (GameContext* context = files.progress().game_context()) context->send_data = on;
  (void)files.save_game_context();
}

void SettingsMenu::_on_privacy_policy_pressed() {
  // The address is read at each press, so the menu keeps no copy of the project setting.
  const std::string url = ProjectSettings::setting_text(PRIVACY_POLICY_SETTING);
  show_privacy_policy(url);
}

void SettingsMenu::_visibility_changed() {
  // This runs on showing as well as hiding, and only hiding should silence the samples, including
  // one still playing from an unfinished drag.
  if (is_visible()) return;
  if (AudioStreamPlayer* p = sound("SfxTestSound")) p->stop();
  if (AudioStreamPlayer* p = sound("VoiceTestSound")) p->stop();
}

}  // namespace zad::game
