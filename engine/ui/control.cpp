/*
 * Works out where a control sits, how small it may be, which theme values it sees, and how it
 * takes part in focus and hover. Anchors and offsets are the stored layout: the setters change
 * them and update_rect derives _position and _size, which then affect the children. Minimum sizes
 * flow the other way, from a child up through its parent containers by update_minimum_size. Theme
 * lookups climb the parent controls, and theme changes are pushed down by propagate_theme_changed.
 * Focus and hover live in the tree's GuiInput, so they need the control to be inside a tree.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/i18n/translation_server.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/text/font.h"
#include "engine/ui/container.h"
#include "engine/ui/gui_input.h"
#include "engine/ui/theme.h"

namespace zad {
namespace {

// Anchors per preset: left, top, right, bottom.
std::array<double, 4> preset_anchors(Control::LayoutPreset p) {
  using P = Control::LayoutPreset;
  // Equal anchors on an axis hang the control from one point of its parent; 0 and 1 stretch it
  // across. set_offsets_preset reads this table again to tell the two cases apart.
  switch (p) {
    case P::TopLeft:
      return {0, 0, 0, 0};
    case P::TopRight:
      return {1, 0, 1, 0};
    case P::BottomLeft:
      return {0, 1, 0, 1};
    case P::BottomRight:
      return {1, 1, 1, 1};
    case P::CenterLeft:
      return {0, 0.5, 0, 0.5};
    case P::CenterTop:
      return {0.5, 0, 0.5, 0};
    case P::CenterRight:
      return {1, 0.5, 1, 0.5};
    case P::CenterBottom:
      return {0.5, 1, 0.5, 1};
    case P::Center:
      return {0.5, 0.5, 0.5, 0.5};
    case P::LeftWide:
      return {0, 0, 0, 1};
    case P::TopWide:
      return {0, 0, 1, 0};
    case P::RightWide:
      return {1, 0, 1, 1};
    case P::BottomWide:
      return {0, 1, 1, 1};
    case P::VCenterWide:
      return {0.5, 0, 0.5, 1};
    case P::HCenterWide:
      return {0, 0.5, 1, 0.5};
    case P::FullRect:
      return {0, 0, 1, 1};
  }
  return {0, 0, 0, 0};
}

Value side_list(const std::array<double, 4>& a) { return Value::list({a[0], a[1], a[2], a[3]}); }

}  // namespace

void Control::bind(ClassBuilder<Control>& b) {
  b.property("position", &Control::get_position, &Control::set_position);
  b.property("size", &Control::get_size, &Control::set_size);
  b.property("global_position", &Control::get_global_position, &Control::set_global_position);
  b.field("rotation", &Control::rotation);
  b.field("scale", &Control::scale);
  b.field("pivot_offset", &Control::pivot_offset);
  b.property("custom_minimum_size", &Control::get_custom_minimum_size, &Control::set_custom_minimum_size);
  b.property("size_flags_horizontal", &Control::get_h_size_flags, &Control::set_h_size_flags);
  b.property("size_flags_vertical", &Control::get_v_size_flags, &Control::set_v_size_flags);
  b.property("size_flags_stretch_ratio", &Control::get_stretch_ratio, &Control::set_stretch_ratio);
  b.field("clip_contents", &Control::clip_contents);
  b.field("mouse_filter", &Control::mouse_filter);
  b.field("focus_mode", &Control::focus_mode);
  b.field("focus_next", &Control::focus_next);
  b.field("focus_previous", &Control::focus_previous);
  b.field("auto_translate", &Control::auto_translate);
  b.field("grow_horizontal", &Control::grow_horizontal);
  b.field("grow_vertical", &Control::grow_vertical);
  b.property("theme", &Control::get_theme, &Control::set_theme);
  b.property("theme_type_variation", &Control::get_theme_type_variation, &Control::set_theme_type_variation);
  b.property("theme_overrides", &Control::get_theme_overrides_value, &Control::set_theme_overrides_value);
  b.property("anchors", &Control::get_anchors_value, &Control::set_anchors_value);
  b.property("offsets", &Control::get_offsets_value, &Control::set_offsets_value);
  b.property("layout_preset", &Control::get_layout_preset_value, &Control::set_layout_preset_value);
  b.property("focus_neighbors", &Control::get_focus_neighbors_value, &Control::set_focus_neighbors_value);
  b.method("grab_focus", &Control::grab_focus);
  b.method("release_focus", &Control::release_focus);
  b.method("has_focus", &Control::has_focus);
  b.method("is_hovered", &Control::is_hovered);
  b.method("get_combined_minimum_size", &Control::get_combined_minimum_size);
  b.method("get_global_rect", &Control::get_global_rect);
  b.method("get_screen_rect", &Control::get_screen_rect);
  b.method("update_minimum_size", &Control::update_minimum_size);
  b.method("set_anchors_and_offsets_preset", &Control::set_anchors_and_offsets_preset_value, {"preset", "margin"},
           {Value(0.0)});
}

Control::Control() {
  tree_entered.connect(this, [this] { on_tree_entered(); });
  tree_exiting.connect(this, [this] { on_tree_exiting(); });
  visibility_changed.connect(this, [this] { on_visibility_changed(); });
}

// The theme is shared and may outlive the control; its changed signal holds a lambda that captures
// this, so the connection has to go first.
Control::~Control() { _theme_connection.disconnect(); }

// --- rectangle ---

Control* Control::parent_control() const { return dynamic_cast<Control*>(parent()); }

// The size that the anchors are fractions of. Only a direct parent control counts: a top-level
// control, or one under another kind of node, is measured against the viewport.
Vector2 Control::parent_size() const {
  if (!_top_level) {
    if (const Control* p = parent_control()) return p->_size;
  }
  return {Viewport::WIDTH, Viewport::HEIGHT};
}

Transform2D Control::get_transform() const {
  Transform2D t = Transform2D::make(_position + pivot_offset, rotation, scale);
  // Moves the origin so that rotation and scale leave the pivot in place. With position (10, 10),
  // pivot (5, 5) and scale 2 the origin becomes (5, 5), and the pivot still lands on (15, 15).
  t.origin = t.xform(-pivot_offset);
  if (_top_level) {
    // Placed in its canvas's space whatever its parents: undo what they add.
    if (const auto* p = dynamic_cast<const CanvasItem*>(parent())) t = p->get_global_transform().affine_inverse() * t;
  }
  return t;
}

Transform2D Control::get_screen_transform() const {
  Transform2D g = get_global_transform();
  if (const CanvasLayer* layer = get_canvas_layer()) return layer->get_transform() * g;
  if (SceneTree* tree = get_tree()) return Viewport::of(*tree).canvas_transform() * g;
  return g;
}

Rect2 Control::get_global_rect() const { return {get_global_position(), _size * get_global_transform().get_scale()}; }

Rect2 Control::get_screen_rect() const {
  Transform2D t = get_screen_transform();
  return {t.origin, _size * t.get_scale()};
}

void Control::set_global_position(Vector2 position) {
  Vector2 parent_origin;
  if (const auto* p = dynamic_cast<const CanvasItem*>(parent()); p && !_top_level) {
    // Positions are relative to the parent, so the point is brought into the parent's space first.
    // A top-level control needs no conversion, since get_transform already cancels its parents.
    parent_origin = p->get_global_transform().affine_inverse().xform(position);
    set_position(parent_origin);
    return;
  }
  set_position(position);
}

// The one step here that writes _position and _size. Returning when nothing changed keeps an
// update from spreading further down. A mere move stops after the redraw, since the children's
// rectangles depend only on the parent's size.
void Control::set_rect_internal(Vector2 position, Vector2 size) {
  const bool moved = position != _position;
  const bool resized_now = size != _size;
  if (!moved && !resized_now) return;
  _position = position;
  _size = size;
  queue_redraw();
  if (!resized_now) return;
  _resized();
  resized.emit();
  for (const auto& child : children()) {
    if (auto* c = dynamic_cast<Control*>(child.get()); c && !c->_top_level) c->update_rect();
  }
  // Anchors do not fit a container's children to the new size; fit_in_rect left them at fixed
  // edges, so a new layout is needed.
  if (auto* self = dynamic_cast<Container*>(this)) self->queue_sort();
}

void Control::update_rect() {
  // A resized handler or a minimum size update can lead back here; the nested call returns at once
  // instead of recursing.
  if (_updating_rect) return;
  _updating_rect = true;
  const Vector2 ps = parent_size();
  // Each edge is its anchor's share of the parent plus its offset. In a parent 800 x 600, anchors
  // 0, 0, 1, 1 with offsets 10, 10, -10, -10 give (10, 10) to (790, 590).
  Vector2 begin{_anchors[0] * ps.x + _offsets[0], _anchors[1] * ps.y + _offsets[1]};
  Vector2 end{_anchors[2] * ps.x + _offsets[2], _anchors[3] * ps.y + _offsets[3]};
  Vector2 size = end - begin;
  // Never smaller than the minimum: grow the way the grow directions say.
  const Vector2 min = get_combined_minimum_size();
  // A length of 20 with a minimum of 50 is 30 short: Begin moves the start back by 30, Both by 15,
  // and any other direction lets only the end move. The offsets stay as they were, so the growth
  // can be undone later.
  auto grow = [](double& pos, double& len, double min_len, GrowDirection dir) {
    if (len >= min_len) return;
    double extra = min_len - len;
    if (dir == GrowDirection::Begin) pos -= extra;
    if (dir == GrowDirection::Both) pos -= extra / 2;
    len = min_len;
  };
  grow(begin.x, size.x, min.x, grow_horizontal);
  grow(begin.y, size.y, min.y, grow_vertical);
  set_rect_internal(begin, size);
  _updating_rect = false;
}

// Keeps the anchors and rewrites all four offsets from the current size. With a parent 800 wide
// and a left anchor of 0.5, x = 100 is stored as 100 - 400 = -300.
void Control::set_position(Vector2 position) {
  const Vector2 ps = parent_size();
  const Vector2 size = _size;
  _offsets[0] = position.x - _anchors[0] * ps.x;
  _offsets[1] = position.y - _anchors[1] * ps.y;
  _offsets[2] = position.x + size.x - _anchors[2] * ps.x;
  _offsets[3] = position.y + size.y - _anchors[3] * ps.y;
  update_rect();
}

// Changes only the right and bottom offsets. A size below the minimum is stored all the same, and
// update_rect grows the rectangle.
void Control::set_size(Vector2 size) {
  const Vector2 ps = parent_size();
  _offsets[2] = _position.x + size.x - _anchors[2] * ps.x;
  _offsets[3] = _position.y + size.y - _anchors[3] * ps.y;
  update_rect();
}

// How containers place a child. With all anchors at 0 the offsets are plain edges in the parent's
// space, so anchors set earlier on the child are lost.
void Control::fit_in_rect(const Rect2& rect) {
  _anchors = {0, 0, 0, 0};
  _offsets = {rect.position.x, rect.position.y, rect.end().x, rect.end().y};
  update_rect();
}

void Control::set_anchor(Side side, double anchor, bool keep_offset) {
  const int i = static_cast<int>(side);
  const Vector2 ps = parent_size();
  const double axis = (i % 2 == 0) ? ps.x : ps.y;
  // In a parent 800 wide, moving an anchor from 0 to 0.5 lowers the offset by 400; with
  // keep_offset the edge itself moves by 400 instead.
  if (!keep_offset) {
    // Keep the edge where it is: the offset takes up the anchor's move.
    _offsets[i] -= (anchor - _anchors[i]) * axis;
  }
  _anchors[i] = anchor;
  update_rect();
}

void Control::set_offset(Side side, double offset) {
  _offsets[static_cast<int>(side)] = offset;
  update_rect();
}

void Control::set_anchors_preset(LayoutPreset preset, bool keep_offsets) {
  auto a = preset_anchors(preset);
  for (int i = 0; i < 4; ++i) {
    const Vector2 ps = parent_size();
    const double axis = (i % 2 == 0) ? ps.x : ps.y;
    // Needs the old anchor, so it has to run before the next line replaces it.
    if (!keep_offsets) _offsets[i] -= (a[i] - _anchors[i]) * axis;
    _anchors[i] = a[i];
  }
  update_rect();
}

// Sets offsets only; they mean what the preset says when the anchors come from the same preset, as
// set_anchors_and_offsets_preset arranges.
void Control::set_offsets_preset(LayoutPreset preset, double margin) {
  auto a = preset_anchors(preset);
  const Vector2 ps = parent_size();
  const Vector2 min = get_combined_minimum_size();
  const Vector2 size{std::max(_size.x, min.x), std::max(_size.y, min.y)};
  // Per axis: a wide preset spans between the anchors; a point anchor at 0, 0.5 or 1 puts the
  // control's left/centre/right there.
  for (int axis = 0; axis < 2; ++axis) {
    const double begin_anchor = a[axis], end_anchor = a[axis + 2];
    const double len = axis == 0 ? size.x : size.y;
    const double parent_len = axis == 0 ? ps.x : ps.y;
    double begin, end;
    if (begin_anchor != end_anchor) {
      begin = margin;
      end = -margin;
    } else if (begin_anchor == 0) {
      begin = margin;
      end = margin + len;
    } else if (begin_anchor == 1) {
      // With length 100 and margin 8 the edges are -108 and -8, measured from the parent's far
      // edge.
      begin = -margin - len;
      end = -margin;
    } else {
      // The margin plays no part on a centred axis. A length of 101 gives -50 and 51.
      begin = -std::floor(len / 2);
      end = begin + len;
    }
    (void)parent_len;
    _offsets[axis] = begin;
    _offsets[axis + 2] = end;
  }
  update_rect();
}

void Control::set_anchors_and_offsets_preset(LayoutPreset preset, double margin) {
  // Written without update_rect, so anchors and offsets take effect together in the one call at
  // the end of set_offsets_preset.
  _anchors = preset_anchors(preset);
  set_offsets_preset(preset, margin);
}

void Control::set_anchors_and_offsets_preset_value(int preset, double margin) {
  // Bound callers pass a plain number; 99 becomes 15 and -5 becomes 0, so the cast stays within
  // the 16 presets.
  set_anchors_and_offsets_preset(static_cast<LayoutPreset>(std::clamp(preset, 0, 15)), margin);
}

void Control::set_top_level(bool top_level) {
  if (_top_level == top_level) return;
  _top_level = top_level;
  update_rect();
}

// --- minimum size ---

void Control::set_custom_minimum_size(Vector2 size) {
  if (size == _custom_minimum_size) return;
  _custom_minimum_size = size;
  update_minimum_size();
}

Vector2 Control::get_combined_minimum_size() const {
  // Measured on demand and kept until update_minimum_size or entering the tree drops it. Each axis
  // takes the larger value: content of 50 x 20 with a custom 80 x 0 gives 80 x 20.
  if (!_min_valid) {
    Vector2 m = get_minimum_size();
    _min_cache = {std::max(m.x, _custom_minimum_size.x), std::max(m.y, _custom_minimum_size.y)};
    _min_valid = true;
  }
  return _min_cache;
}

void Control::update_minimum_size() {
  // An invalid cache has no old value to compare with; -1 stands in for it, so the new measurement
  // counts as a change.
  const Vector2 before = _min_valid ? _min_cache : Vector2{-1, -1};
  _min_valid = false;
  const Vector2 after = get_combined_minimum_size();
  queue_redraw();
  if (after == before) return;
  minimum_size_changed.emit();
  if (auto* p = dynamic_cast<Container*>(parent()); p && !_top_level) {
    // Climbs container by container; a parent that is not a Container stops it. The parent is
    // sorted again even when its own minimum stays the same, since this child's slot may differ.
    p->update_minimum_size();
    p->queue_sort();
  }
  // The rectangle follows: it grows to a larger minimum and goes back to what the offsets say
  // when the minimum shrinks.
  update_rect();
}

void Control::set_h_size_flags(int flags) {
  if (flags == _size_flags_horizontal) return;
  _size_flags_horizontal = flags;
  if (auto* p = dynamic_cast<Container*>(parent())) p->queue_sort();
}

void Control::set_v_size_flags(int flags) {
  if (flags == _size_flags_vertical) return;
  _size_flags_vertical = flags;
  if (auto* p = dynamic_cast<Container*>(parent())) p->queue_sort();
}

void Control::set_stretch_ratio(double ratio) {
  if (ratio == _size_flags_stretch_ratio) return;
  _size_flags_stretch_ratio = ratio;
  if (auto* p = dynamic_cast<Container*>(parent())) p->queue_sort();
}

// --- tree and visibility ---

void Control::on_tree_entered() {
  GuiInput::of(*get_tree());
  // The themes of the new ancestors apply now, and the locale may have changed meanwhile.
  _theme_changed();
  _translation_changed();
  // The cached minimum may come from the old theme or locale, so update_rect below has to measure
  // anew.
  _min_valid = false;
  update_rect();
  if (auto* self = dynamic_cast<Container*>(this)) self->queue_sort();
  if (auto* p = dynamic_cast<Container*>(parent()); p && !_top_level) {
    p->update_minimum_size();
    p->queue_sort();
  }
}

void Control::on_tree_exiting() {
  // GuiInput tracks the focused and hovered controls by pointer, so it is told about a control on
  // its way out.
  if (SceneTree* tree = get_tree()) GuiInput::of(*tree).forget(this);
  if (auto* p = dynamic_cast<Container*>(parent()); p && !_top_level) {
    // Leaving while the parent stays: the parent's layout loses a child.
    if (!p->is_queued_for_deletion()) p->queue_sort();
  }
}

void Control::on_visibility_changed() {
  if (!is_inside_tree()) return;
  if (!is_visible_in_tree()) GuiInput::of(*get_tree()).forget(this);
  if (auto* p = dynamic_cast<Container*>(parent()); p && !_top_level) {
    // layout_children skips hidden children, so both the parent's minimum and its layout can
    // change.
    p->update_minimum_size();
    p->queue_sort();
  }
  queue_redraw();
}

// --- pointer and focus ---

bool Control::has_focus() const { return is_inside_tree() && GuiInput::of(*get_tree()).focus_owner() == this; }

void Control::grab_focus() {
  if (!is_inside_tree() || focus_mode == FocusMode::None) return;
  GuiInput::of(*get_tree()).set_focus(this);
}

void Control::release_focus() {
  if (is_inside_tree()) GuiInput::of(*get_tree()).release_focus(this);
}

bool Control::is_hovered() const { return is_inside_tree() && GuiInput::of(*get_tree()).hovered() == this; }

bool Control::_has_point(Vector2 point) const { return get_rect().has_point(point); }

void Control::accept_event() {
  if (is_inside_tree()) GuiInput::of(*get_tree()).accept_current();
}

void Control::notify_pointer(bool entered) {
  queue_redraw();
  if (entered) {
    _pointer_entered();
    mouse_entered.emit();
  } else {
    _pointer_exited();
    mouse_exited.emit();
  }
}

void Control::notify_focus(bool entered) {
  queue_redraw();
  _focus_changed();
  if (entered) {
    focus_entered.emit();
  } else {
    focus_exited.emit();
  }
}

// --- theme ---

Theme& Control::overrides() {
  if (!_overrides) _overrides = std::make_shared<Theme>();
  return *_overrides;
}

void Control::set_theme(std::shared_ptr<Theme> theme) {
  if (theme == _theme) return;
  // The old theme may live on elsewhere, so its link is cut before the new one is made. An edit to
  // the current theme then refreshes the whole branch.
  _theme_connection.disconnect();
  _theme = std::move(theme);
  if (_theme) _theme_connection = _theme->changed.connect(this, [this] { propagate_theme_changed(); });
  propagate_theme_changed();
}

void Control::set_theme_type_variation(std::string type) {
  if (type == _theme_type_variation) return;
  _theme_type_variation = std::move(type);
  propagate_theme_changed();
}

void Control::propagate_theme_changed() {
  // The hook comes before the measuring, so a control such as Button has laid its text out in the
  // new font when its minimum is taken.
  _theme_changed();
  update_minimum_size();
  queue_redraw();
  theme_changed.emit();
  // Goes down through controls only and stops at other nodes, matching the lookups, which climb
  // with parent_control and stop there too.
  for (const auto& child : children()) {
    if (auto* c = dynamic_cast<Control*>(child.get())) c->propagate_theme_changed();
  }
}

// Names to try, most specific first: a Button with the variation "Danger" gives Danger, Button,
// BaseButton, Control. A type passed in is used alone. The views point at strings held elsewhere,
// so the chain is for immediate use.
std::vector<std::string_view> Control::theme_type_chain(std::string_view type) const {
  std::vector<std::string_view> chain;
  if (!type.empty()) {
    chain.push_back(type);
    return chain;
  }
  if (!_theme_type_variation.empty()) chain.push_back(_theme_type_variation);
  for (const ClassInfo* info = &class_info(); info; info = info->parent()) {
    chain.push_back(info->name());
    if (info->name() == Control::TYPE_NAME) break;
  }
  return chain;
}

// Calls found for each theme and type name until it returns true. The nearest theme comes first
// and is tried with the whole chain, so its Control entry beats a Button entry in a theme further
// up. The default theme is the last resort.
template <class F>
bool Control::walk_themes(std::string_view type, F&& found) const {
  const auto chain = theme_type_chain(type);
  for (const Control* c = this; c; c = c->parent_control()) {
    if (c->_theme) {
      for (std::string_view t : chain) {
        if (found(*c->_theme, t)) return true;
      }
    }
    if (c->_top_level && !c->parent_control()) break;
  }
  const auto& def = Theme::default_theme();
  for (std::string_view t : chain) {
    if (found(*def, t)) return true;
  }
  return false;
}

Color Control::get_theme_color(std::string_view name, std::string_view type) const {
  // Overrides win over every theme, even when the caller names a type. White is the answer when
  // nothing is found.
  if (_overrides) {
    if (auto c = _overrides->color("", name)) return *c;
  }
  Color out{1, 1, 1, 1};
  walk_themes(type, [&](const Theme& th, std::string_view t) {
    auto c = th.color(t, name);
    if (c) out = *c;
    return c.has_value();
  });
  return out;
}

bool Control::has_theme_color(std::string_view name, std::string_view type) const {
  if (_overrides && _overrides->color("", name)) return true;
  return walk_themes(type, [&](const Theme& th, std::string_view t) { return th.color(t, name).has_value(); });
}

int Control::get_theme_constant(std::string_view name, std::string_view type) const {
  if (_overrides) {
    if (auto c = _overrides->constant("", name)) return *c;
  }
  int out = 0;
  walk_themes(type, [&](const Theme& th, std::string_view t) {
    auto c = th.constant(t, name);
    if (c) out = *c;
    return c.has_value();
  });
  return out;
}

std::shared_ptr<Font> Control::get_theme_font(std::string_view name, std::string_view type) const {
  if (_overrides) {
    if (auto f = _overrides->font("", name)) return f;
  }
  std::shared_ptr<Font> out;
  walk_themes(type, [&](const Theme& th, std::string_view t) {
    out = th.font(t, name);
    return out != nullptr;
  });
  // A font found by name, even in the default theme, comes before any theme's default_font.
  if (out) return out;
  // A theme's default font, nearest first.
  for (const Control* c = this; c; c = c->parent_control()) {
    if (c->_theme && c->_theme->default_font) return c->_theme->default_font;
  }
  return Font::default_font();
}

int Control::get_theme_font_size(std::string_view name, std::string_view type) const {
  if (_overrides) {
    if (auto s = _overrides->font_size("", name)) return *s;
  }
  int out = 0;
  walk_themes(type, [&](const Theme& th, std::string_view t) {
    auto s = th.font_size(t, name);
    if (s) out = *s;
    return s.has_value();
  });
  // Zero or less counts as unset, so the search goes on to the nearest theme with a default size,
  // then the default theme, then the fallback constant.
  if (out > 0) return out;
  for (const Control* c = this; c; c = c->parent_control()) {
    if (c->_theme && c->_theme->default_font_size > 0) return c->_theme->default_font_size;
  }
  int def = Theme::default_theme()->default_font_size;
  return def > 0 ? def : Theme::FALLBACK_FONT_SIZE;
}

std::shared_ptr<StyleBox> Control::get_theme_stylebox(std::string_view name, std::string_view type) const {
  std::shared_ptr<StyleBox> out;
  // The returned bool ends the search, not the pointer. Nothing found leaves out empty, so callers
  // have to test the result, as Button does.
  if (_overrides && _overrides->stylebox("", name, out)) return out;
  walk_themes(type, [&](const Theme& th, std::string_view t) { return th.stylebox(t, name, out); });
  return out;
}

bool Control::has_theme_stylebox(std::string_view name, std::string_view type) const {
  std::shared_ptr<StyleBox> out;
  if (_overrides && _overrides->stylebox("", name, out)) return true;
  return walk_themes(type, [&](const Theme& th, std::string_view t) { return th.stylebox(t, name, out); });
}

bool Control::has_theme_font(std::string_view name, std::string_view type) const {
  // Looks for named entries only: get_theme_font can still return a default font when this is
  // false.
  if (_overrides && _overrides->font("", name)) return true;
  return walk_themes(type, [&](const Theme& th, std::string_view t) { return th.font(t, name) != nullptr; });
}

bool Control::has_theme_font_size(std::string_view name, std::string_view type) const {
  if (_overrides && _overrides->font_size("", name)) return true;
  return walk_themes(type, [&](const Theme& th, std::string_view t) { return th.font_size(t, name).has_value(); });
}

std::shared_ptr<Texture> Control::get_theme_icon(std::string_view name, std::string_view type) const {
  if (_overrides) {
    if (auto i = _overrides->icon("", name)) return i;
  }
  std::shared_ptr<Texture> out;
  walk_themes(type, [&](const Theme& th, std::string_view t) {
    out = th.icon(t, name);
    return out != nullptr;
  });
  return out;
}

TextStyle Control::theme_text_style(std::string_view font_name, std::string_view size_name) const {
  TextStyle s;
  s.font = get_theme_font(font_name);
  s.size = get_theme_font_size(size_name);
  return s;
}

void Control::add_theme_color_override(std::string_view name, const Color& color) {
  // walk_themes does not read overrides, so they change the lookups of this control only and not
  // of its children; the notification goes down the branch all the same.
  overrides().set_color("", name, color);
  propagate_theme_changed();
}
void Control::add_theme_constant_override(std::string_view name, int value) {
  overrides().set_constant("", name, value);
  propagate_theme_changed();
}
void Control::add_theme_font_override(std::string_view name, std::shared_ptr<Font> font) {
  overrides().set_font("", name, std::move(font));
  propagate_theme_changed();
}
void Control::add_theme_font_size_override(std::string_view name, int size) {
  overrides().set_font_size("", name, size);
  propagate_theme_changed();
}
void Control::add_theme_stylebox_override(std::string_view name, std::shared_ptr<StyleBox> style) {
  overrides().set_stylebox("", name, std::move(style));
  propagate_theme_changed();
}
void Control::add_theme_icon_override(std::string_view name, std::shared_ptr<Texture> icon) {
  overrides().set_icon("", name, std::move(icon));
  propagate_theme_changed();
}
void Control::remove_theme_color_override(std::string_view name) {
  if (_overrides) _overrides->clear_color("", name);
  propagate_theme_changed();
}
void Control::remove_theme_constant_override(std::string_view name) {
  if (_overrides) _overrides->clear_constant("", name);
  propagate_theme_changed();
}
void Control::remove_theme_font_override(std::string_view name) {
  if (_overrides) _overrides->clear_font("", name);
  propagate_theme_changed();
}
void Control::remove_theme_font_size_override(std::string_view name) {
  if (_overrides) _overrides->clear_font_size("", name);
  propagate_theme_changed();
}
void Control::remove_theme_stylebox_override(std::string_view name) {
  if (_overrides) _overrides->clear_stylebox("", name);
  propagate_theme_changed();
}
void Control::remove_theme_icon_override(std::string_view name) {
  if (_overrides) _overrides->clear_icon("", name);
  propagate_theme_changed();
}
bool Control::has_theme_color_override(std::string_view name) const {
  return _overrides && _overrides->color("", name).has_value();
}

void Control::set_theme_overrides_value(Value overrides_value) {
  // The overrides read like one theme type's items, under the empty type name.
  ValueDict wrapped;
  wrapped.set("", std::move(overrides_value));
  std::string error;
  if (!overrides().read_items(Value(wrapped), &error)) log::error(get_path() + ": theme_overrides: " + error);
  propagate_theme_changed();
}

// --- translation ---

std::string Control::tr(std::string_view key) const {
  // The key itself is shown when translation is off or there is no server.
  if (!auto_translate) return std::string(key);
  if (TranslationServer* ts = TranslationServer::current()) return ts->tr(key);
  return std::string(key);
}

// --- property helpers (scene files) ---

Value Control::get_anchors_value() const { return side_list(_anchors); }
void Control::set_anchors_value(Value v) {
  std::array<double, 4> a{};
  // Read into a local first, so a value that cannot be read leaves the anchors untouched. The
  // offsets are not adjusted, so the edges move with the anchors.
  if (!read_four(v, a)) return;
  _anchors = a;
  update_rect();
}
Value Control::get_offsets_value() const { return side_list(_offsets); }
void Control::set_offsets_value(Value v) {
  std::array<double, 4> o{};
  if (!read_four(v, o)) return;
  _offsets = o;
  update_rect();
}
// A preset is not remembered, only the anchors and offsets it led to, so there is no number to
// give back.
int Control::get_layout_preset_value() const { return -1; }
void Control::set_layout_preset_value(int preset) { set_anchors_and_offsets_preset_value(preset, 0.0); }
Value Control::get_focus_neighbors_value() const {
  return Value::list({focus_neighbor[0], focus_neighbor[1], focus_neighbor[2], focus_neighbor[3]});
}
void Control::set_focus_neighbors_value(Value v) {
  if (!v.is_list() || v.as_list().size() != 4) return;
  // An entry that is not text clears its neighbour instead of rejecting the whole list.
  for (size_t i = 0; i < 4; ++i) focus_neighbor[i] = v.as_list()[i].is_text() ? v.as_list()[i].as_text() : "";
}

}  // namespace zad
