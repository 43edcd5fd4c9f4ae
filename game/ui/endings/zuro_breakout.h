#pragma once
// ZuroBreakout: the breakout over the title, played once after the preview was watched. The
// creature of the preview bursts out of the pipes' glass, the pipes sound their alarm and charge,
// a zap stuns it and it is dragged back; then come the wordmark, the full-screen credits, a black
// screen and the newsletter panel. The cross-run flag is saved before the last horn, so a game
// closed on the panel never replays the breakout.
//
// Its settings point at nodes of the title (relative paths): the pipes (pipes_decoration), the
// title's background animation player and glitch overlay (both may be absent) and the title's
// SceneManager, through which the panel's buttons rebuild the title. Everything else is its own
// children (names below). It is a child of the title's GameStart and hears its breakout request.

#include <string>

#include "engine/core/task.h"
#include "engine/ui/control.h"

namespace zad::game {

class ZuroBreakout : public Registered<ZuroBreakout, Control> {
public:
  static constexpr const char* TYPE_NAME = "zuro_breakout";
  static void bind(ClassBuilder<ZuroBreakout>& b);

  // Sounds.
  static constexpr const char* GLASS_TAP = "GlassTap";
  static constexpr const char* SLAM_THROUGH_GLASS = "SlamThroughGlass";
  static constexpr const char* SLIMY_LOOP = "SlimyLoop";
  static constexpr const char* CHARGING = "Charging";
  static constexpr const char* ZAP = "Zap";
  static constexpr const char* HORN = "Horn";
  static constexpr const char* TV_STATIC = "TvStatic";
  // Pictures; the overlay and the flash each have an AnimationPlayer child "AnimationPlayer".
  static constexpr const char* CREATURE = "Creature";
  static constexpr const char* GLASS_CRACKS = "GlassCracks";
  static constexpr const char* COLOR_OVERLAY = "ColorOverlay";
  static constexpr const char* WHITE_FLASH = "WhiteFlash";
  static constexpr const char* WORDMARK = "Wordmark";
  static constexpr const char* FULLSCREEN_CREDITS = "FullscreenCredits";
  static constexpr const char* BLACK_SCREEN = "BlackScreen";
  static constexpr const char* GLITCH_PICTURE = "GlitchPicture";
  // The newsletter panel and its buttons.
  static constexpr const char* NEWSLETTER_PANEL = "NewsletterPanel";
  static constexpr const char* NOT_NOW_BUTTON = "NotNowButton";
  static constexpr const char* STORE_BUTTON = "StoreButton";
  static constexpr const char* CONTINUE_BUTTON = "ContinueButton";

  // Settings.
  std::string _pipes_decoration;
  std::string _background_animation_player;
  std::string _scene_manager;
  std::string _glitch_overlay;
  std::string _breakout_music = "uid://music_breakout";
  std::string _title_screen = "ui/title/title";
  // The full game's page in the store client, and the web page when that cannot be opened.
  std::string _store_url;
  std::string _store_fallback_url;

  Task start_breakout();
  // Not now and Continue.
  Task back_to_title();
  // Opens the store page (or its fallback) and then offers Continue either way.
  void _on_store_pressed();

  bool is_running() const { return _running; }

  void _ready() override;
  void _exit_tree() override;

private:
  Node* part(const char* name) const;
  void play_sound(const char* name, double from = 0.0);
  void stop_sound(const char* name);
  void show_part(const char* name);
  // Plays and waits until it ends; no wait when the part or its sound is missing.
  Task sound_to_end(const char* name);
  Task creature_to_end(const char* animation);
  Task animation_to_end(const char* part_name, const char* animation);
  void play_creature(const char* animation);

  bool _running = false;
  bool _tearing_down = false;
  bool _leaving = false;
};

}  // namespace zad::game
