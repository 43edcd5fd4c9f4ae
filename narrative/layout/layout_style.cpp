/*
 * Stores the settings shared by a style's layers and the runner they show, and applies the layers
 * found below it. The runner should be set before apply_layers(), since layers fetch it from here
 * when they attach.
 */
#include "narrative/layout/layout_style.h"

#include "narrative/layout/layout_layer.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad {

void LayoutStyle::bind(ClassBuilder<LayoutStyle>& b) {
  b.property("global_settings", &LayoutStyle::get_global_settings_value, &LayoutStyle::set_global_settings_value);
  b.method("apply_layers", &LayoutStyle::apply_layers);
}

LayoutStyle::LayoutStyle() { layer = DEFAULT_CANVAS_LAYER; }

Value LayoutStyle::global_setting(std::string_view name, const Value& fallback) const {
  // A stored null reads as unset, so the caller's fallback applies.
  const Value* v = _settings.find(name);
  return v && !v->is_null() ? *v : fallback;
}

void LayoutStyle::set_global_setting(std::string name, Value value) {
  _settings.set(std::move(name), std::move(value));
}

void LayoutStyle::set_global_settings_value(Value settings) {
  // Merges key by key: names missing from the new settings keep their old values.
  for (const auto& [name, value] : settings.as_dict()) _settings.set(name, value);
}

DialogueRunner* LayoutStyle::runner() const { return _runner.get(); }

void LayoutStyle::set_runner(DialogueRunner* runner) { _runner.reset(runner); }

std::vector<LayoutLayer*> LayoutStyle::layers() const { return find_all_of_type<LayoutLayer>(); }

void LayoutStyle::apply_layers() {
  // The list is collected in full before the first layer is applied.
  for (LayoutLayer* layer : layers()) layer->apply();
}

}  // namespace zad
