#pragma once
// LayoutLayer: the base of every layer of a dialogue style (text box, choices, history, full
// background, portraits, filters). A layer is a full-screen control that lets the pointer through
// where it draws nothing. The style applies it when it is set up: apply() attaches the runner once
// (_runner_attached, where a layer connects to the runner's notifications) and then runs the
// apply hook (_apply_layer_settings, where it turns its settings into its look). A layer that is
// not ready yet is applied once it is.
//
// Settings shared by a style's layers ("font", "font_size", "font_color", "bg_color", ...) are the
// style's global settings, read with get_global_setting and a fallback. A layer's own files
// (panel styles, images) sit in its folder: the folder of its scene file, or the one set in code.
//
// Owned by its LayoutStyle; main thread.

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace zad {

class DialogueRunner;
class Font;
class LayoutStyle;

class LayoutLayer : public Registered<LayoutLayer, Control> {
public:
  static constexpr const char* TYPE_NAME = "LayoutLayer";
  static void bind(ClassBuilder<LayoutLayer>& b);

  LayoutLayer();

  void apply();
  bool is_applied() const { return _applied; }

  // The apply hook: settings -> look. Runs on every apply.
  virtual void _apply_layer_settings() {}
  // Runs once, at the first apply that finds a runner.
  virtual void _runner_attached(DialogueRunner& runner) {}

  Value get_global_setting(std::string_view name, const Value& fallback) const;
  // The global colour by name ("font_color", "bg_color"), or the fallback when it is not a colour.
  Color get_global_color(std::string_view name, const Color& fallback) const;

  // "ui/narrative/styles/textbox" for a layer made from ui/narrative/styles/textbox/layer.json.
  std::string layer_folder() const;
  void set_layer_folder(std::string folder) { _folder = std::move(folder); }
  // A file of the layer's folder by name ("" when the layer has no folder).
  std::string folder_file(std::string_view name) const;

  // The style this layer belongs to (the nearest LayoutStyle above it) and its runner.
  LayoutStyle* style() const;
  DialogueRunner* runner() const;

  // A font by content path: its faces first, the default family behind them; null for "".
  static std::shared_ptr<Font> load_font(std::string_view path);

private:
  void apply_now();

  std::string _folder;
  bool _applied = false;
  bool _apply_waiting = false;
  bool _attached = false;
};

}  // namespace zad
