/*
 * Builds a fixed pool of hidden buttons when the settings are applied, then refills it each time
 * the runner offers choices. A press passes the button's position to the runner, which decides
 * whether the choice is taken. Keyboard focus is held back after each offer: offer() starts the
 * wait, and either _process() when the guard time runs out or _input() on a move key ends it
 * through focus_first().
 */
#include "narrative/layout/layers/choice_layer.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/theme.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad {
namespace {

std::shared_ptr<StyleBoxFlat> choice_style(const Color& fill, const Color& border) {
  auto style = std::make_shared<StyleBoxFlat>();
  style->bg_color = fill;
  style->set_corner_radius_all(10);
  style->set_border_width_all(2);
  style->border_color = border;
  style->content_margin = {28, 14, 28, 14};
  return style;
}

}  // namespace

void ChoiceLayer::bind(ClassBuilder<ChoiceLayer>& b) {
  b.field("font_use_global", &ChoiceLayer::font_use_global);
  b.field("font_custom", &ChoiceLayer::font_custom);
  b.field("font_size_use_global", &ChoiceLayer::font_size_use_global);
  b.field("font_size_custom", &ChoiceLayer::font_size_custom);
  b.field("text_color_use_global", &ChoiceLayer::text_color_use_global);
  b.field("text_color_custom", &ChoiceLayer::text_color_custom);
  b.field("text_color_hovered", &ChoiceLayer::text_color_hovered);
  b.field("text_color_disabled", &ChoiceLayer::text_color_disabled);
  b.field("boxes_color", &ChoiceLayer::boxes_color);
  b.field("boxes_v_separation", &ChoiceLayer::boxes_v_separation);
  b.field("boxes_min_size", &ChoiceLayer::boxes_min_size);
  b.field("boxes_offset", &ChoiceLayer::boxes_offset);
  b.field("maximum_choices", &ChoiceLayer::maximum_choices);
  b.field("focus_guard_seconds", &ChoiceLayer::focus_guard_seconds);
}

ChoiceLayer::ChoiceLayer() {
  _box = make_child<VBoxContainer>("ChoiceList");
  // The list itself takes no mouse input; its buttons do.
  _box->mouse_filter = MouseFilter::Ignore;
  _box->set_alignment(BoxContainer::Alignment::Center);
  // Stays hidden until offer() shows it.
  hide();
}

void ChoiceLayer::_runner_attached(DialogueRunner& runner) {
  runner.choices_offered.connect(this, [this](const std::vector<OfferedChoice>& c) { offer(c); });
}

// May run again at any time: the theme and the buttons are built anew from the current fields, and
// a choice in progress is put back at the end.
void ChoiceLayer::_apply_layer_settings() {
  auto theme = std::make_shared<Theme>();
  std::string font = font_custom;
  if (font_use_global) {
    // A global font that is empty leaves font_custom in force.
    const std::string global = get_global_setting("font", Value("")).as_text();
    if (!global.empty()) font = global;
  }
  if (auto f = load_font(font)) theme->set_font("Button", "font", f);
  // font_size_custom is the fallback twice: for a missing global setting and for one that is no
  // number.
  theme->set_font_size(
      "Button", "font_size",
      font_size_use_global
          ? static_cast<int>(get_global_setting("font_size", font_size_custom).as_int(font_size_custom))
          : font_size_custom);
  const Color text = text_color_use_global ? get_global_color("font_color", text_color_custom) : text_color_custom;
  theme->set_color("Button", "font_color", text);
  theme->set_color("Button", "font_pressed_color", text);
  theme->set_color("Button", "font_focus_color", text);
  theme->set_color("Button", "font_hover_color", text_color_hovered);
  theme->set_color("Button", "font_hover_pressed_color", text_color_hovered);
  theme->set_color("Button", "font_disabled_color", text_color_disabled);
  const Color edge(1, 1, 1, 0.22);
  theme->set_stylebox("Button", "normal", choice_style(boxes_color, edge));
  // Halfway to the lighter colour: the default red 0.09 becomes 0.195 and alpha 0.92 becomes 0.96.
  theme->set_stylebox("Button", "hover",
                      choice_style(boxes_color.lerp({0.3, 0.26, 0.36, 1}, 0.5), {1, 0.93, 0.75, 0.7}));
  theme->set_stylebox("Button", "pressed", choice_style(boxes_color.lerp({0, 0, 0, 1}, 0.4), edge));
  theme->set_stylebox("Button", "hover_pressed", choice_style(boxes_color.lerp({0, 0, 0, 1}, 0.4), edge));
  // Keeps the colour and cuts the opacity: the default alpha 0.92 becomes 0.506.
  theme->set_stylebox(
      "Button", "disabled",
      choice_style(Color(boxes_color.r, boxes_color.g, boxes_color.b, boxes_color.a * 0.55), Color(1, 1, 1, 0.08)));
  set_theme(theme);

  _box->set_separation(boxes_v_separation);
  _box->set_anchors_preset(LayoutPreset::Center);
  _box->grow_horizontal = GrowDirection::Both;
  _box->grow_vertical = GrowDirection::Both;
  // Equal offsets on opposite sides move the box without stretching it; the default (0, -90) puts
  // its middle 90 above the screen's centre. Growing both ways keeps it there whatever the number
  // of buttons.
  for (Side side : {Side::Left, Side::Right}) _box->set_offset(side, boxes_offset.x);
  for (Side side : {Side::Top, Side::Bottom}) _box->set_offset(side, boxes_offset.y);

  // Gone at once, so the new buttons get the plain names.
  for (Button* b : _buttons) _box->remove_child(b);
  // Holds plain pointers to the buttons just removed, so it must be emptied before the new ones go
  // in.
  _buttons.clear();
  for (int i = 0; i < maximum_choices; ++i) {
    std::unique_ptr<Button> made = make_button();
    made->set_name("Choice" + std::to_string(i + 1));
    Button* b = _box->add_child(std::move(made));
    b->auto_translate = false;  // choice texts come translated from the story
    b->focus_mode = FocusMode::All;
    b->set_custom_minimum_size(boxes_min_size);
    b->hide();
    // offer() puts choice i on button i, so the position is also the index the runner expects:
    // "Choice3" picks 2.
    const size_t index = static_cast<size_t>(i);
    b->pressed.connect(this, [this, index] { pick(index); });
    _buttons.push_back(b);
  }
  // The new buttons are blank and hidden, so a list that was on screen has to be filled again;
  // this also restarts the focus guard.
  if (DialogueRunner* r = runner(); r && r->is_awaiting_choice()) offer(r->offered_choices());
}

std::unique_ptr<Button> ChoiceLayer::make_button() { return std::make_unique<Button>(); }

// Choices beyond the pool get no button: with maximum_choices 10, a list of 12 shows the first 10.
// Buttons left over from a longer list are hidden.
void ChoiceLayer::offer(const std::vector<OfferedChoice>& choices) {
  for (size_t i = 0; i < _buttons.size(); ++i) {
    Button* b = _buttons[i];
    if (i >= choices.size()) {
      b->hide();
      continue;
    }
    b->set_text(choices[i].text);
    b->set_disabled(choices[i].disabled);
    b->show();
  }
  show();
  // A button that had the focus in an earlier list would take the next key at once.
  for (Button* b : _buttons) b->release_focus();
  _focus_pending = true;
  _focus_guard_left = focus_guard_seconds;
}

void ChoiceLayer::focus_first() {
  // Cleared even when no button can take the focus, so a list with every choice disabled is not
  // searched again each frame.
  _focus_pending = false;
  for (Button* b : _buttons) {
    if (b->is_visible() && !b->is_disabled()) {
      b->grab_focus();
      return;
    }
  }
}

void ChoiceLayer::pick(size_t index) {
  DialogueRunner* r = runner();
  // A press that arrives after the choice was settled is ignored.
  if (!r || !r->is_awaiting_choice()) return;
  // If the runner refuses the choice, the list stays up for another try.
  if (r->choose(index)) hide();
}

void ChoiceLayer::_process(double delta) {
  DialogueRunner* r = runner();
  // Catches a choice that ended without pick(), so no stale list stays on screen.
  if (is_visible() && (!r || !r->is_awaiting_choice())) {
    hide();
    _focus_pending = false;
  }
  if (!_focus_pending || !is_visible_in_tree()) return;
  // Counts only while the layer is really visible, so a hidden parent pauses the guard. The
  // default 0.6 seconds is about 36 frames at 60 per second.
  _focus_guard_left -= delta;
  if (_focus_guard_left <= 0.0) focus_first();
}

void ChoiceLayer::_input(InputEvent& event) {
  if (!_focus_pending || !is_visible_in_tree()) return;
  for (const char* move : {"ui_up", "ui_down", "ui_left", "ui_right", "ui_focus_next", "ui_focus_prev"}) {
    if (!event.is_action_pressed(move)) continue;
    focus_first();
    // The key is used up by giving the first button the focus; passed on, it could move the focus
    // straight to the next one.
    if (SceneTree* tree = get_tree()) tree->set_input_as_handled();
    return;
  }
}

}  // namespace zad
