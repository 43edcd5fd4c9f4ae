#pragma once
// SceneManager: the base of every top-level screen but the first (title, game, endings). When
// the screen is ready it starts its background music, fades in from its fade's start colour,
// listens to Events.game.change_scenes and resets the cursor. change_scenes fades the music and
// the screen out, unpauses and asks the tree to swap in the next screen at the end of the frame.
//
// A screen is addressed by a screen identifier: a scene's uid ("uid://game") or its content path
// with or without the ".json" extension ("ui/title/title"). The screen and everything under it
// (its fade, overlay menu and UI) live until the swap.

#include <memory>
#include <string>

#include "engine/audio/audio_stream.h"
#include "engine/core/node.h"
#include "engine/core/task.h"

namespace zad::game {

class ColorRectFade;

class SceneManager : public Registered<SceneManager, Node> {
public:
  static constexpr const char* TYPE_NAME = "SceneManager";
  static void bind(ClassBuilder<SceneManager>& b);

  // Settings (scene properties of the same names). The overlay menu and the fade are node paths
  // relative to this node, resolved when the screen is ready.
  std::shared_ptr<AudioStream> _background_music;
  std::string _settings_menu;
  std::string _fade;

  // Prints "Changing scene...", starts the music fade-out, waits for the fade to black, unpauses
  // and requests the swap to the screen `path`. Completes after the unpause, before the swap; a
  // newer change_scenes stops this one's fade, so this one never completes and never swaps.
  Task change_scenes(std::string path);
  // The click sound on every button below `node`.
  void _register_buttons(Node* node);
  // Nothing in the base; the game screen pauses and unpauses.
  virtual void toggle_pause() {}

  // The resolved settings (null when unset or not found).
  ColorRectFade* fade() const;
  Node* settings_menu() const;

  void _ready() override;

  // --- screen identifiers ---
  // The content path the identifier names: a uid stays as it is, a path gets ".json" when it
  // has no extension.
  static std::string screen_reference(const std::string& identifier);
  // Loads and instances the screen and asks the tree to swap it in at the end of the frame.
  // False (with the loader's error line) when the screen cannot be built.
  static bool show_screen(SceneTree& tree, const std::string& identifier);

protected:
  // The four start steps, for screens that run them from their own _ready.
  void start_screen();
  void resolve_settings();

private:
  Weak<ColorRectFade> _fade_node;
  Weak<Node> _settings_menu_node;
};

}  // namespace zad::game
