/*
 * Applies a layer's settings at the right moment and finds what it needs in the tree above it.
 * apply() runs at once or waits for ready, and apply_now() attaches the runner before the settings
 * hook. Style, runner and global settings are looked up through the parents on each call, so
 * nothing here caches them.
 */
#include "narrative/layout/layout_layer.h"

#include "engine/text/font_library.h"
#include "narrative/layout/layout_style.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad {

void LayoutLayer::bind(ClassBuilder<LayoutLayer>& b) {
  b.method("apply", &LayoutLayer::apply);
  b.property("layer_folder", &LayoutLayer::layer_folder, &LayoutLayer::set_layer_folder);
}

LayoutLayer::LayoutLayer() {
  set_anchors_and_offsets_preset(LayoutPreset::FullRect);
  mouse_filter = MouseFilter::Ignore;
}

void LayoutLayer::apply() {
  if (is_ready()) {
    apply_now();
    return;
  }
  // Repeated calls before ready share one connection, so the layer is applied once.
  if (_apply_waiting) return;
  _apply_waiting = true;
  ready.connect(
      this,
      [this] {
        _apply_waiting = false;
        apply_now();
      },
      ConnectFlags::Once);
}

void LayoutLayer::apply_now() {
  // Without a runner the flag stays false, and the next apply() tries again.
  if (!_attached) {
    if (DialogueRunner* r = runner()) {
      _attached = true;
      _runner_attached(*r);
    }
  }
  _apply_layer_settings();
  _applied = true;
}

Value LayoutLayer::get_global_setting(std::string_view name, const Value& fallback) const {
  const LayoutStyle* s = style();
  return s ? s->global_setting(name, fallback) : fallback;
}

Color LayoutLayer::get_global_color(std::string_view name, const Color& fallback) const {
  const Value v = get_global_setting(name, Value());
  Color c;
  // Text counts as a colour only when it starts with '#'; other text, such as "red", gives the
  // fallback.
  if (v.is_text()) return !v.as_text().empty() && v.as_text()[0] == '#' ? Color::from_html(v.as_text()) : fallback;
  return v.is_list() && ValueConvert<Color>::from(v, c) ? c : fallback;
}

std::string LayoutLayer::layer_folder() const {
  // A folder set in code wins over the scene's; "ui/box/layer.json" gives "ui/box", and a path
  // without a slash gives "".
  if (!_folder.empty()) return _folder;
  const std::string& scene = scene_file_path();
  const size_t slash = scene.rfind('/');
  return slash == std::string::npos ? std::string() : scene.substr(0, slash);
}

std::string LayoutLayer::folder_file(std::string_view name) const {
  const std::string folder = layer_folder();
  return folder.empty() ? std::string() : folder + "/" + std::string(name);
}

LayoutStyle* LayoutLayer::style() const {
  for (Node* n = parent(); n; n = n->parent()) {
    if (auto* s = dynamic_cast<LayoutStyle*>(n)) return s;
  }
  return nullptr;
}

DialogueRunner* LayoutLayer::runner() const {
  LayoutStyle* s = style();
  return s ? s->runner() : nullptr;
}

std::shared_ptr<Font> LayoutLayer::load_font(std::string_view path) {
  if (path.empty()) return nullptr;
  return FontLibrary::instance().family_from_file(std::string(path));
}

}  // namespace zad
