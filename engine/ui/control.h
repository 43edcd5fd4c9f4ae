#pragma once
// Control: the base of every user interface element. A control is a canvas item with a rectangle
// placed by anchors and offsets relative to its parent control (or to the viewport when its
// parent is not a control), a minimum size that containers respect, size flags that say how a
// container shares space out, a mouse filter (stop, pass, ignore), a focus mode, a theme with
// per-control overrides, and pointer entered/left and focus notifications.
//
// Input reaches controls through the GUI input phase (GuiInput): pointer events go to the topmost
// control under the pointer, keys to the control with the focus; _gui_input receives them with
// positions in the control's own space. A control takes part only while it can process (its
// process mode, against the tree's pause flag), so menus shown over a paused game keep working
// when their process mode says so.
//
// Texts a control shows are translation keys: tr() resolves them through the current
// TranslationServer (when auto_translate is on), and _translation_changed() runs when the locale
// changes so that the control can refresh what it shows.
//
// Layout: offsets and anchors are the truth; position and size are derived whenever the parent's
// size, the anchors, offsets or minimum size change. Containers place their children in a layout
// pass just before drawing (and before pointer hit tests), GuiInput::flush_layout forces it.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/canvas_item.h"
#include "engine/text/text_style.h"
#include "engine/ui/style_box.h"

namespace zad {

class Font;
class Theme;
class Texture;
class GuiInput;

class Control : public Registered<Control, CanvasItem> {
public:
  static constexpr const char* TYPE_NAME = "Control";
  static void bind(ClassBuilder<Control>& b);

  // Size flags (a bit set): how a container places this control along one axis.
  static constexpr int SIZE_SHRINK_BEGIN = 0;
  static constexpr int SIZE_FILL = 1;
  static constexpr int SIZE_EXPAND = 2;
  static constexpr int SIZE_EXPAND_FILL = 3;
  static constexpr int SIZE_SHRINK_CENTER = 4;
  static constexpr int SIZE_SHRINK_END = 8;

  enum class MouseFilter { Stop = 0, Pass = 1, Ignore = 2 };
  enum class FocusMode { None = 0, Click = 1, All = 2 };
  enum class GrowDirection { Begin = 0, End = 1, Both = 2 };
  enum class LayoutPreset {
    TopLeft = 0,
    TopRight = 1,
    BottomLeft = 2,
    BottomRight = 3,
    CenterLeft = 4,
    CenterTop = 5,
    CenterRight = 6,
    CenterBottom = 7,
    Center = 8,
    LeftWide = 9,
    TopWide = 10,
    RightWide = 11,
    BottomWide = 12,
    VCenterWide = 13,
    HCenterWide = 14,
    FullRect = 15,
  };

  Control();
  ~Control() override;

  // --- rectangle ---
  Vector2 get_position() const { return _position; }
  void set_position(Vector2 position);
  Vector2 get_size() const { return _size; }
  void set_size(Vector2 size);
  // Position in the canvas (layer or world) this control is drawn in.
  Vector2 get_global_position() const { return get_global_transform().origin; }
  void set_global_position(Vector2 position);
  Rect2 get_global_rect() const;
  // Item space -> viewport pixels (through the canvas layer, or the camera in the world).
  Transform2D get_screen_transform() const;
  Rect2 get_screen_rect() const;
  Rect2 get_rect() const override { return {{0, 0}, _size}; }
  Transform2D get_transform() const override;

  double rotation = 0.0;
  Vector2 scale{1, 1};
  Vector2 pivot_offset;

  double get_anchor(Side side) const { return _anchors[static_cast<int>(side)]; }
  // keep_offset false: the offset changes so that the control stays where it is.
  void set_anchor(Side side, double anchor, bool keep_offset = false);
  double get_offset(Side side) const { return _offsets[static_cast<int>(side)]; }
  void set_offset(Side side, double offset);
  void set_anchors_preset(LayoutPreset preset, bool keep_offsets = false);
  // Offsets that put the control (at its current or minimum size) at the preset's place.
  void set_offsets_preset(LayoutPreset preset, double margin = 0);
  void set_anchors_and_offsets_preset(LayoutPreset preset, double margin = 0);
  GrowDirection grow_horizontal = GrowDirection::End;
  GrowDirection grow_vertical = GrowDirection::End;

  // --- minimum size and size flags ---
  Vector2 get_custom_minimum_size() const { return _custom_minimum_size; }
  void set_custom_minimum_size(Vector2 size);
  // What the control needs for its content (text, style margins, children of a container).
  virtual Vector2 _get_minimum_size() const { return {}; }
  Vector2 get_minimum_size() const { return _get_minimum_size(); }
  // The larger of the custom and content minimum, cached until update_minimum_size().
  Vector2 get_combined_minimum_size() const;
  // Call when what _get_minimum_size answers may have changed.
  void update_minimum_size();

  // How a container sizes this control; setting any of them makes the parent container sort
  // its children again.
  void set_h_size_flags(int flags);
  void set_v_size_flags(int flags);
  int get_h_size_flags() const { return _size_flags_horizontal; }
  int get_v_size_flags() const { return _size_flags_vertical; }
  void set_stretch_ratio(double ratio);
  double get_stretch_ratio() const { return _size_flags_stretch_ratio; }

  // Children drawn outside the rectangle are cut off (and not hit by the pointer there).
  bool clip_contents = false;
  bool is_clipping_children() const override { return clip_contents; }

  // --- pointer and focus ---
  MouseFilter mouse_filter = MouseFilter::Stop;
  FocusMode focus_mode = FocusMode::None;
  // Node paths (relative to this control) of the controls focus moves to; empty: nearest.
  std::array<std::string, 4> focus_neighbor;  // left, top, right, bottom
  std::string focus_next;
  std::string focus_previous;

  bool has_focus() const;
  // Whether the control can hold the focus now, beyond its focus mode (a disabled button can't).
  virtual bool can_take_focus() const { return true; }
  // Takes the keyboard focus (when the focus mode allows it and the control is in a tree).
  void grab_focus();
  void release_focus();
  // Under the pointer now (the control the pointer entered last and has not left).
  bool is_hovered() const;
  // Whether the point (in this control's space) is on the control.
  virtual bool _has_point(Vector2 point) const;
  // Receives the pointer and key events routed to this control, positions in its own space.
  virtual void _gui_input(InputEvent& event) {}
  // Marks the event being routed as used: it goes no further.
  void accept_event();

  // --- theme ---
  std::shared_ptr<Theme> get_theme() const { return _theme; }
  void set_theme(std::shared_ptr<Theme> theme);
  // Asked before the class name in the type chain ("ChoiceButton" over "Button"); setting it
  // restyles the control and its children.
  void set_theme_type_variation(std::string type);
  const std::string& get_theme_type_variation() const { return _theme_type_variation; }

  Color get_theme_color(std::string_view name, std::string_view type = {}) const;
  int get_theme_constant(std::string_view name, std::string_view type = {}) const;
  std::shared_ptr<Font> get_theme_font(std::string_view name = "font", std::string_view type = {}) const;
  int get_theme_font_size(std::string_view name = "font_size", std::string_view type = {}) const;
  std::shared_ptr<StyleBox> get_theme_stylebox(std::string_view name, std::string_view type = {}) const;
  std::shared_ptr<Texture> get_theme_icon(std::string_view name, std::string_view type = {}) const;
  bool has_theme_color(std::string_view name, std::string_view type = {}) const;
  bool has_theme_stylebox(std::string_view name, std::string_view type = {}) const;
  // Whether a font (size) item of that name is set anywhere in the chain (defaults do not count).
  bool has_theme_font(std::string_view name, std::string_view type = {}) const;
  bool has_theme_font_size(std::string_view name, std::string_view type = {}) const;
  // The text style the theme gives (font and size items of the given names).
  TextStyle theme_text_style(std::string_view font_name = "font", std::string_view size_name = "font_size") const;

  void add_theme_color_override(std::string_view name, const Color& color);
  void add_theme_constant_override(std::string_view name, int value);
  void add_theme_font_override(std::string_view name, std::shared_ptr<Font> font);
  void add_theme_font_size_override(std::string_view name, int size);
  void add_theme_stylebox_override(std::string_view name, std::shared_ptr<StyleBox> style);
  void add_theme_icon_override(std::string_view name, std::shared_ptr<Texture> icon);
  void remove_theme_color_override(std::string_view name);
  void remove_theme_constant_override(std::string_view name);
  void remove_theme_font_override(std::string_view name);
  void remove_theme_font_size_override(std::string_view name);
  void remove_theme_stylebox_override(std::string_view name);
  void remove_theme_icon_override(std::string_view name);
  bool has_theme_color_override(std::string_view name) const;
  // Scene files: {"colors": {...}, "constants": {...}, "fonts": {...}, "font_sizes": {...},
  // "styles": {...}, "icons": {...}}, read like a theme's items for this control.
  void set_theme_overrides_value(Value overrides);
  Value get_theme_overrides_value() const { return {}; }

  // --- translation ---
  bool auto_translate = true;
  // The key's text in the current locale (the key itself without a server or auto_translate).
  std::string tr(std::string_view key) const;

  // --- signals ---
  Signal<> resized;
  Signal<> minimum_size_changed;
  Signal<> mouse_entered;
  Signal<> mouse_exited;
  Signal<> focus_entered;
  Signal<> focus_exited;
  Signal<> theme_changed;
  // Every event routed to the control, after _gui_input (a listener may mark it handled).
  Signal<InputEvent*> gui_input;

  // --- hooks for derived controls ---
  // The rectangle's size changed (runs before `resized` is raised).
  virtual void _resized() {}
  // Anything in the theme chain changed: cached styles and text layouts should refresh.
  virtual void _theme_changed() {}
  // The locale changed: shown translations should refresh.
  virtual void _translation_changed() {}
  // Pointer and focus state changes, before the signals are raised.
  virtual void _pointer_entered() {}
  virtual void _pointer_exited() {}
  virtual void _focus_changed() {}

  // --- used by containers and GuiInput ---
  // Sets the rectangle (in the parent's space) as a container does: anchors go to the top-left.
  void fit_in_rect(const Rect2& rect);
  // The parent control, if the parent is one.
  Control* parent_control() const;
  // Re-derives position and size from anchors and offsets (after the parent's size changed).
  void update_rect();
  // A stand-alone control (popups) is placed against the viewport whatever its parent.
  bool is_top_level() const { return _top_level; }
  void set_top_level(bool top_level);
  // Theme and translation refreshes, from GuiInput (they reach every control even when a
  // derived type overrides _notification).
  void propagate_theme_changed();
  void notify_translation_changed() { _translation_changed(); }
  void notify_pointer(bool entered);
  void notify_focus(bool entered);

  // Scene-file forms: anchors and offsets as [left, top, right, bottom], a preset by number,
  // focus neighbours as four paths.
  Value get_anchors_value() const;
  void set_anchors_value(Value v);
  Value get_offsets_value() const;
  void set_offsets_value(Value v);
  int get_layout_preset_value() const;
  void set_layout_preset_value(int preset);
  Value get_focus_neighbors_value() const;
  void set_focus_neighbors_value(Value v);
  void set_anchors_and_offsets_preset_value(int preset, double margin);

protected:
  // The rectangle of the parent (its size) or of the viewport.
  Vector2 parent_size() const;
  // Type names asked for theme items, most specific first.
  std::vector<std::string_view> theme_type_chain(std::string_view type) const;

private:
  void set_rect_internal(Vector2 position, Vector2 size);
  // Connected to this node's own tree and visibility signals, so that derived types that
  // override the Node hooks cannot lose them.
  void on_tree_entered();
  void on_tree_exiting();
  void on_visibility_changed();
  void on_theme_resource_changed();
  Theme& overrides();
  template <class F>
  bool walk_themes(std::string_view type, F&& found) const;

  int _size_flags_horizontal = SIZE_FILL;
  int _size_flags_vertical = SIZE_FILL;
  double _size_flags_stretch_ratio = 1.0;
  std::string _theme_type_variation;
  std::array<double, 4> _anchors{0, 0, 0, 0};
  std::array<double, 4> _offsets{0, 0, 0, 0};
  Vector2 _position;
  Vector2 _size;
  Vector2 _custom_minimum_size;
  mutable Vector2 _min_cache;
  mutable bool _min_valid = false;
  bool _top_level = false;
  bool _updating_rect = false;
  std::shared_ptr<Theme> _theme;
  Connection _theme_connection;
  std::shared_ptr<Theme> _overrides;
};

}  // namespace zad
