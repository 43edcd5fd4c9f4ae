#pragma once
// LayoutStyle: one look of the dialogue, made of layers (LayoutLayer descendants) on a canvas
// layer of its own above the game. It holds the global settings its layers share ("font",
// "font_size", "font_color", "bg_color", and any a game style adds) and the runner it shows.
// apply_layers() applies every layer, in tree order.
//
// Made and owned by the DialogueLayout (from a style scene, or the default style); the instance
// shown is the runner's active layout node.

#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "engine/scene2d/canvas_layer.h"

namespace zad {

class DialogueRunner;
class LayoutLayer;

class LayoutStyle : public Registered<LayoutStyle, CanvasLayer> {
public:
  static constexpr const char* TYPE_NAME = "LayoutStyle";
  static void bind(ClassBuilder<LayoutStyle>& b);

  // Above the game's own interface layers, below menus placed higher.
  static constexpr int DEFAULT_CANVAS_LAYER = 10;

  LayoutStyle();

  Value global_setting(std::string_view name, const Value& fallback) const;
  void set_global_setting(std::string name, Value value);
  const ValueDict& global_settings() const { return _settings; }
  // Scene files: "global_settings": {"font_size": 30, ...} (merged over what the style has).
  void set_global_settings_value(Value settings);
  Value get_global_settings_value() const { return Value(_settings); }

  DialogueRunner* runner() const;
  void set_runner(DialogueRunner* runner);

  std::vector<LayoutLayer*> layers() const;
  void apply_layers();

private:
  ValueDict _settings;
  Weak<DialogueRunner> _runner;
};

}  // namespace zad
