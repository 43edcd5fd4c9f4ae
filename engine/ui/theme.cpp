/*
 * Stores the look of controls in six maps, one for each kind of item, under a key joined from
 * control type and item name. Changes made through the methods raise the revision and emit
 * changed. Lookups are exact: they answer for one type and one name, and following a control's
 * type chain is left to the caller. Items given as data pass through read_items, which checks each
 * entry and hands it to the matching setter. The default theme is filled through the same setters
 * on first use and then shared.
 */
#include "engine/ui/theme.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/ui/style_box.h"
#include "engine/ui/style_box_flat.h"

namespace zad {
namespace {

// Each margin serves two opposite sides, so 20 and 10 become {20, 10, 20, 10}. Every call makes a
// new box, so editing one state's box later leaves the others alone.
std::shared_ptr<StyleBoxFlat> flat(Color bg, double radius = 0, double margin_x = 0, double margin_y = 0) {
  auto s = std::make_shared<StyleBoxFlat>();
  s->bg_color = bg;
  s->set_corner_radius_all(radius);
  s->content_margin = {margin_x, margin_y, margin_x, margin_y};
  return s;
}

std::shared_ptr<StyleBoxFlat> bordered(Color bg, Color border, double width, double radius, double margin_x,
                                       double margin_y) {
  auto s = flat(bg, radius, margin_x, margin_y);
  s->border_color = border;
  s->set_border_width_all(width);
  return s;
}

// Only a ring: the centre is not drawn, so whatever was painted under the box stays visible.
std::shared_ptr<StyleBoxFlat> outline(Color border, double width, double radius) {
  auto s = bordered({0, 0, 0, 0}, border, width, radius, 0, 0);
  s->draw_center = false;
  return s;
}

// The colours named at the top are reused across controls: a change to accent shows in switches,
// sliders, progress bars and text selections alike. A second set call with the same type and name
// would replace the first.
void build_default(Theme& t) {
  const Color text{0.88, 0.88, 0.9};
  const Color text_bright{1, 1, 1};
  const Color text_dim{0.5, 0.5, 0.55};
  const Color accent{0.42, 0.55, 1.0};
  const Color focus_ring{0.75, 0.8, 1.0};
  t.default_font_size = Theme::FALLBACK_FONT_SIZE;

  // Buttons: the button types share these through the type chain (CheckButton -> Button -> BaseButton).
  t.set_stylebox("Button", "normal", flat({0.17, 0.17, 0.21}, 6, 20, 10));
  // The states differ in brightness alone: hover (0.24) is lighter than normal (0.17), pressed
  // (0.11) is darker, and hover_pressed (0.14) lies between pressed and normal. Radius and margins
  // are the same in each, so the content does not shift when the state changes.
  t.set_stylebox("Button", "hover", flat({0.24, 0.24, 0.30}, 6, 20, 10));
  t.set_stylebox("Button", "pressed", flat({0.11, 0.11, 0.14}, 6, 20, 10));
  t.set_stylebox("Button", "hover_pressed", flat({0.14, 0.14, 0.18}, 6, 20, 10));
  t.set_stylebox("Button", "disabled", flat({0.17, 0.17, 0.21, 0.5}, 6, 20, 10));
  t.set_stylebox("Button", "focus", outline(focus_ring, 2, 6));
  t.set_color("Button", "font_color", text);
  t.set_color("Button", "font_hover_color", text_bright);
  t.set_color("Button", "font_pressed_color", text_bright);
  t.set_color("Button", "font_hover_pressed_color", text_bright);
  t.set_color("Button", "font_focus_color", text_bright);
  t.set_color("Button", "font_disabled_color", text_dim);
  t.set_color("Button", "icon_normal_color", {1, 1, 1});
  t.set_color("Button", "icon_disabled_color", {1, 1, 1, 0.4});
  t.set_constant("Button", "h_separation", 10);

  // The on/off switch: a track with a knob, beside the text.
  t.set_stylebox("CheckButton", "normal", flat({0, 0, 0, 0}, 0, 4, 4));
  // All five state boxes are set for this type, since a missing one would be taken from Button
  // with its filled background. Pressed looks like normal here because the switch colours show the
  // state.
  t.set_stylebox("CheckButton", "hover", flat({1, 1, 1, 0.06}, 6, 4, 4));
  t.set_stylebox("CheckButton", "pressed", flat({0, 0, 0, 0}, 0, 4, 4));
  t.set_stylebox("CheckButton", "hover_pressed", flat({1, 1, 1, 0.06}, 6, 4, 4));
  t.set_stylebox("CheckButton", "disabled", flat({0, 0, 0, 0}, 0, 4, 4));
  t.set_color("CheckButton", "switch_on_color", accent);
  t.set_color("CheckButton", "switch_off_color", {0.32, 0.32, 0.38});
  t.set_color("CheckButton", "knob_color", {0.95, 0.95, 0.97});
  t.set_constant("CheckButton", "switch_width", 64);
  t.set_constant("CheckButton", "switch_height", 32);

  t.set_color("OptionButton", "arrow_color", text);
  t.set_constant("OptionButton", "arrow_margin", 16);

  t.set_color("Label", "font_color", text);
  // Zero alpha: labels have no visible shadow until a theme or an override gives this a colour.
  t.set_color("Label", "font_shadow_color", {0, 0, 0, 0});
  t.set_constant("Label", "line_spacing", 2);
  t.set_color("RichTextLabel", "default_color", text);
  t.set_constant("RichTextLabel", "line_separation", 2);

  t.set_stylebox("Panel", "panel", flat({0.1, 0.1, 0.13, 0.96}, 8));
  t.set_stylebox("PanelContainer", "panel", flat({0.1, 0.1, 0.13, 0.96}, 8, 16, 16));
  t.set_stylebox("PopupPanel", "panel", bordered({0.12, 0.12, 0.16}, {0.38, 0.38, 0.46}, 2, 8, 24, 24));
  t.set_color("PopupPanel", "dim_color", {0, 0, 0, 0.45});

  // Both text fields get the same items, so they look alike; a change here reaches the two of
  // them.
  for (const char* type : {"LineEdit", "TextEdit"}) {
    t.set_stylebox(type, "normal", bordered({0.07, 0.07, 0.09}, {0.3, 0.3, 0.36}, 1, 4, 10, 8));
    t.set_stylebox(type, "focus", outline(focus_ring, 2, 4));
    t.set_stylebox(type, "read_only", bordered({0.1, 0.1, 0.12}, {0.25, 0.25, 0.3}, 1, 4, 10, 8));
    t.set_color(type, "font_color", text);
    t.set_color(type, "font_placeholder_color", text_dim);
    t.set_color(type, "font_readonly_color", text_dim);
    t.set_color(type, "caret_color", text_bright);
    // The accent at 40 percent alpha, built from its parts so that it follows a change of accent.
    t.set_color(type, "selection_color", {accent.r, accent.g, accent.b, 0.4});
    t.set_constant(type, "caret_width", 2);
  }

  for (const char* type : {"HSlider", "VSlider"}) {
    t.set_stylebox(type, "slider", flat({0.26, 0.26, 0.32}, 4, 4, 4));
    t.set_stylebox(type, "grabber_area", flat(accent, 4, 4, 4));
    // A lighter blue written out by hand, so it must be adjusted separately when accent changes.
    t.set_stylebox(type, "grabber_area_highlight", flat({0.55, 0.66, 1.0}, 4, 4, 4));
    t.set_color(type, "grabber_color", {0.95, 0.95, 0.97});
    t.set_color(type, "grabber_highlight_color", text_bright);
    t.set_constant(type, "grabber_size", 28);
  }

  t.set_stylebox("ProgressBar", "background", flat({0.16, 0.16, 0.2}, 4, 2, 2));
  t.set_stylebox("ProgressBar", "fill", flat(accent, 4));
  t.set_color("ProgressBar", "font_color", text_bright);

  t.set_constant("BoxContainer", "separation", 8);
  t.set_constant("GridContainer", "h_separation", 8);
  t.set_constant("GridContainer", "v_separation", 8);
  for (const char* side : {"margin_left", "margin_top", "margin_right", "margin_bottom"}) {
    t.set_constant("MarginContainer", side, 0);
  }
  t.set_color("ScrollContainer", "scroll_color", {1, 1, 1, 0.3});
  t.set_color("ScrollContainer", "scroll_hover_color", {1, 1, 1, 0.5});
  t.set_constant("ScrollContainer", "scroll_width", 10);
}

}  // namespace

void Theme::bind(ClassBuilder<Theme>& b) {
  b.field("default_font", &Theme::default_font);
  b.field("default_font_size", &Theme::default_font_size);
  // A property with a setter and not a plain field: assigning it runs the checks of read_items and
  // spreads the entries over the maps.
  b.property("items", &Theme::items_value, &Theme::set_items_value);
}

// Button and normal give "Button/normal". Setters, clearers and lookups all build their keys here,
// so the format can change in this one place.
std::string Theme::key(std::string_view type, std::string_view name) {
  std::string k(type);
  k += '/';
  k += name;
  return k;
}

// The revision goes up before the signal, so a listener that reads it already sees the new number.
void Theme::touch() {
  ++_revision;
  changed.emit();
}

void Theme::set_color(std::string_view type, std::string_view name, const Color& c) {
  // Adds the entry or overwrites it. The signal follows even when the new value equals the old
  // one.
  _colors[key(type, name)] = c;
  touch();
}
void Theme::set_constant(std::string_view type, std::string_view name, int v) {
  _constants[key(type, name)] = v;
  touch();
}
void Theme::set_font(std::string_view type, std::string_view name, std::shared_ptr<Font> f) {
  _fonts[key(type, name)] = std::move(f);
  touch();
}
void Theme::set_font_size(std::string_view type, std::string_view name, int size) {
  _font_sizes[key(type, name)] = size;
  touch();
}
void Theme::set_stylebox(std::string_view type, std::string_view name, std::shared_ptr<StyleBox> s) {
  // A null box is stored as an entry of its own, which is not the same as clear_stylebox: the
  // lookup still finds it.
  _styles[key(type, name)] = std::move(s);
  touch();
}
void Theme::set_icon(std::string_view type, std::string_view name, std::shared_ptr<Texture> t) {
  _icons[key(type, name)] = std::move(t);
  touch();
}

void Theme::clear_color(std::string_view type, std::string_view name) {
  // erase answers how many entries it removed, 0 or 1 here, so clearing an absent item emits
  // nothing.
  if (_colors.erase(key(type, name))) touch();
}
void Theme::clear_constant(std::string_view type, std::string_view name) {
  if (_constants.erase(key(type, name))) touch();
}
void Theme::clear_font(std::string_view type, std::string_view name) {
  if (_fonts.erase(key(type, name))) touch();
}
void Theme::clear_font_size(std::string_view type, std::string_view name) {
  if (_font_sizes.erase(key(type, name))) touch();
}
void Theme::clear_stylebox(std::string_view type, std::string_view name) {
  if (_styles.erase(key(type, name))) touch();
}
void Theme::clear_icon(std::string_view type, std::string_view name) {
  if (_icons.erase(key(type, name))) touch();
}

std::optional<Color> Theme::color(std::string_view type, std::string_view name) const {
  auto it = _colors.find(key(type, name));
  // An absent item gives nullopt and not some default colour, so the caller can tell it from a
  // stored one and look further.
  return it == _colors.end() ? std::nullopt : std::optional<Color>(it->second);
}
std::optional<int> Theme::constant(std::string_view type, std::string_view name) const {
  auto it = _constants.find(key(type, name));
  return it == _constants.end() ? std::nullopt : std::optional<int>(it->second);
}
std::shared_ptr<Font> Theme::font(std::string_view type, std::string_view name) const {
  auto it = _fonts.find(key(type, name));
  // Null means either no entry or a font stored as null; the caller cannot tell which.
  return it == _fonts.end() ? nullptr : it->second;
}
std::optional<int> Theme::font_size(std::string_view type, std::string_view name) const {
  auto it = _font_sizes.find(key(type, name));
  return it == _font_sizes.end() ? std::nullopt : std::optional<int>(it->second);
}
// The result says whether the entry exists, whatever it holds. On a miss, out is left as the
// caller had it.
bool Theme::stylebox(std::string_view type, std::string_view name, std::shared_ptr<StyleBox>& out) const {
  auto it = _styles.find(key(type, name));
  if (it == _styles.end()) return false;
  out = it->second;
  return true;
}
std::shared_ptr<Texture> Theme::icon(std::string_view type, std::string_view name) const {
  auto it = _icons.find(key(type, name));
  return it == _icons.end() ? nullptr : it->second;
}

// Items that only this theme has are kept. Fonts, boxes and icons are copied as shared pointers,
// so afterwards both themes hold the same objects and an edit inside one box shows in both.
void Theme::merge(const Theme& other) {
  for (const auto& [k, v] : other._colors) _colors[k] = v;
  for (const auto& [k, v] : other._constants) _constants[k] = v;
  for (const auto& [k, v] : other._fonts) _fonts[k] = v;
  for (const auto& [k, v] : other._font_sizes) _font_sizes[k] = v;
  for (const auto& [k, v] : other._styles) _styles[k] = v;
  for (const auto& [k, v] : other._icons) _icons[k] = v;
  if (other.default_font) default_font = other.default_font;
  // Zero means not set, so a size of 24 here survives a merge with a theme that names none.
  if (other.default_font_size > 0) default_font_size = other.default_font_size;
  // One signal for the whole merge, sent when every map is filled, so listeners do not see a
  // half-merged theme.
  touch();
}

void Theme::set_items_value(Value items) {
  std::string error;
  // A setter has no result to return, so a failed read is reported only in the log, with the
  // resource path to tell which theme it was.
  if (!read_items(items, &error)) log::error("theme " + resource_path() + ": " + error);
}

bool Theme::read_items(const Value& items, std::string* error) {
  // Stores the message if the caller asked for one and answers false, so that each check below can
  // fail in a single return.
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!items.is_dict()) return fail("items must be an object of control types");
  for (const auto& [type, kinds] : items.as_dict()) {
    if (!kinds.is_dict()) return fail(type + " must be an object");
    for (const auto& [kind, entries] : kinds.as_dict()) {
      if (!entries.is_dict()) return fail(type + "." + kind + " must be an object");
      // Every entry goes through a public setter, so reading 50 items emits changed 50 times,
      // unlike merge.
      for (const auto& [name, v] : entries.as_dict()) {
        const std::string where = type + "." + kind + "." + name;
        if (kind == "colors") {
          // Converted into a local first, so a bad value returns before the setter and the item
          // stored earlier stays as it was.
          Color c;
          if (!ValueConvert<Color>::from(v, c)) return fail(where + ": not a colour");
          set_color(type, name, c);
        } else if (kind == "constants") {
          if (!v.is_number()) return fail(where + ": not a number");
          set_constant(type, name, static_cast<int>(v.as_int(static_cast<int64_t>(v.as_real()))));
        } else if (kind == "font_sizes") {
          if (!v.is_number()) return fail(where + ": not a number");
          set_font_size(type, name, static_cast<int>(v.as_int(static_cast<int64_t>(v.as_real()))));
        } else if (kind == "fonts") {
          std::shared_ptr<Font> f;
          if (!ValueConvert<std::shared_ptr<Font>>::from(v, f)) return fail(where + ": cannot load the font");
          set_font(type, name, f);
        } else if (kind == "styles") {
          std::string why;
          auto s = StyleBox::from_value(v, &why);
          // A null value may yield no box and is then stored as a null style; any other value that
          // yields none is an error.
          if (!s && !v.is_null()) return fail(where + ": " + why);
          set_stylebox(type, name, s);
        } else if (kind == "icons") {
          std::shared_ptr<Texture> t;
          if (!ValueConvert<std::shared_ptr<Texture>>::from(v, t)) return fail(where + ": cannot load the icon");
          set_icon(type, name, t);
        } else {
          return fail(type + ": unknown item kind '" + kind + "'");
        }
      }
    }
  }
  return true;
}

std::shared_ptr<Theme> Theme::default_theme() {
  // A local static is initialised once, on the first call, even if several threads arrive
  // together. Every caller gets the same object, so an edit to it is seen by all of them.
  static std::shared_ptr<Theme> theme = [] {
    auto t = std::make_shared<Theme>();
    build_default(*t);
    t->set_resource_path("default_theme");
    return t;
  }();
  return theme;
}

}  // namespace zad
