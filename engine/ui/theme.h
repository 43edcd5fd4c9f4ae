#pragma once
// Theme: the look of controls by control type and item name: colours ("font_color",
// "font_hover_color"), constants ("separation"), fonts, font sizes, style boxes per state
// ("normal", "hover", "pressed", "disabled", "focus", "panel") and icons. A control asks its own
// overrides first, then the themes of itself and its ancestors, then the default theme, each time
// for its type chain (its theme type variation, then its class and base classes: CheckButton,
// Button, BaseButton, Control).
//
// Themes are resources. A theme file is {"type": "Theme", "properties": {"default_font": ...,
// "default_font_size": 28, "items": {"Button": {"colors": {"font_color": "#ffffff"},
// "constants": {...}, "fonts": {...}, "font_sizes": {...}, "styles": {"normal": {...}},
// "icons": {...}}}}}; style values are what StyleBox::from_value reads.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/resources/resource.h"

namespace zad {

class Font;
class StyleBox;
class Texture;

class Theme : public Registered<Theme, Resource> {
public:
  static constexpr const char* TYPE_NAME = "Theme";
  static void bind(ClassBuilder<Theme>& b);

  static constexpr int FALLBACK_FONT_SIZE = 28;

  // Used when no theme in the chain names a font or font size.
  std::shared_ptr<Font> default_font;
  int default_font_size = 0;  // 0: not set

  void set_color(std::string_view type, std::string_view name, const Color& c);
  void set_constant(std::string_view type, std::string_view name, int v);
  void set_font(std::string_view type, std::string_view name, std::shared_ptr<Font> f);
  void set_font_size(std::string_view type, std::string_view name, int size);
  void set_stylebox(std::string_view type, std::string_view name, std::shared_ptr<StyleBox> s);
  void set_icon(std::string_view type, std::string_view name, std::shared_ptr<Texture> t);
  void clear_color(std::string_view type, std::string_view name);
  void clear_constant(std::string_view type, std::string_view name);
  void clear_font(std::string_view type, std::string_view name);
  void clear_font_size(std::string_view type, std::string_view name);
  void clear_stylebox(std::string_view type, std::string_view name);
  void clear_icon(std::string_view type, std::string_view name);

  std::optional<Color> color(std::string_view type, std::string_view name) const;
  std::optional<int> constant(std::string_view type, std::string_view name) const;
  std::shared_ptr<Font> font(std::string_view type, std::string_view name) const;
  std::optional<int> font_size(std::string_view type, std::string_view name) const;
  // A style set to null on purpose is "has, and empty": answers true with a null `out`.
  bool stylebox(std::string_view type, std::string_view name, std::shared_ptr<StyleBox>& out) const;
  std::shared_ptr<Texture> icon(std::string_view type, std::string_view name) const;

  // Reads {"TypeName": {"colors": {...}, ...}} into this theme; false (with `error`) on the
  // first malformed entry, keeping what was read before it.
  bool read_items(const Value& items, std::string* error = nullptr);
  // Copies every item of another theme over this one's.
  void merge(const Theme& other);

  // Raised when an item changes, so that controls using the theme refresh.
  Signal<> changed;
  uint64_t revision() const { return _revision; }

  // The engine's own look, shared; what every lookup falls back to.
  static std::shared_ptr<Theme> default_theme();

private:
  void set_items_value(Value items);
  Value items_value() const { return {}; }
  void touch();
  static std::string key(std::string_view type, std::string_view name);

  std::map<std::string, Color, std::less<>> _colors;
  std::map<std::string, int, std::less<>> _constants;
  std::map<std::string, std::shared_ptr<Font>, std::less<>> _fonts;
  std::map<std::string, int, std::less<>> _font_sizes;
  std::map<std::string, std::shared_ptr<StyleBox>, std::less<>> _styles;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> _icons;
  uint64_t _revision = 0;
};

}  // namespace zad
