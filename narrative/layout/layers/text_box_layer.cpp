/*
 * Shows the runner's current line in a box with a name panel, a next indicator and typing sounds.
 * Signals from the runner show or hide the box and hand over each line; _process then reveals the
 * letters by the runner's progress, not by a clock of its own. Entry, exit and wiggle all go
 * through animate and stop_animation, which keep one animation running at a time, end it on its
 * last frame and report to the runner. Settings and animations both position the box through
 * place_sizer, so they share one geometry.
 */
#include "narrative/layout/layers/text_box_layer.h"

#include <cmath>
#include <numbers>

#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/style_box_flat.h"
#include "narrative/layout/layers/next_indicator.h"
#include "narrative/layout/layers/typing_sounds.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad {
namespace {

constexpr double SLIDE_PIXELS = 40.0;
constexpr double POP_FROM = 0.85;
constexpr double NAME_PANEL_RISE = 58.0;
constexpr double WIGGLE_PIXELS = 8.0;

std::shared_ptr<StyleBoxFlat> panel_style(const Color& color, double radius, double margin_x, double margin_y) {
  auto style = std::make_shared<StyleBoxFlat>();
  style->bg_color = color;
  style->set_corner_radius_all(radius);
  style->set_border_width_all(2);
  style->border_color = Color(1, 1, 1, 0.18 * color.a);
  style->content_margin = {margin_x, margin_y, margin_x, margin_y};
  return style;
}

}  // namespace

void TextBoxLayer::bind(ClassBuilder<TextBoxLayer>& b) {
  b.field("text_alignment", &TextBoxLayer::text_alignment);
  b.field("text_use_global_size", &TextBoxLayer::text_use_global_size);
  b.field("text_size", &TextBoxLayer::text_size);
  b.field("text_use_global_color", &TextBoxLayer::text_use_global_color);
  b.field("text_custom_color", &TextBoxLayer::text_custom_color);
  b.field("text_use_global_font", &TextBoxLayer::text_use_global_font);
  b.field("normal_font", &TextBoxLayer::normal_font);
  b.field("bold_font", &TextBoxLayer::bold_font);
  b.field("italics_font", &TextBoxLayer::italics_font);
  b.field("box_color_use_global", &TextBoxLayer::box_color_use_global);
  b.field("box_color_custom", &TextBoxLayer::box_color_custom);
  b.field("box_size", &TextBoxLayer::box_size);
  b.field("box_margin_bottom", &TextBoxLayer::box_margin_bottom);
  b.field("box_animation_in", &TextBoxLayer::box_animation_in);
  b.field("box_animation_out", &TextBoxLayer::box_animation_out);
  b.field("box_animation_new_text", &TextBoxLayer::box_animation_new_text);
  b.field("animation_seconds", &TextBoxLayer::animation_seconds);
  b.field("name_label_use_global_color", &TextBoxLayer::name_label_use_global_color);
  b.field("name_label_custom_color", &TextBoxLayer::name_label_custom_color);
  b.field("name_label_use_character_color", &TextBoxLayer::name_label_use_character_color);
  b.field("name_label_use_global_font_size", &TextBoxLayer::name_label_use_global_font_size);
  b.field("name_label_custom_font_size", &TextBoxLayer::name_label_custom_font_size);
  b.field("next_indicator_enabled", &TextBoxLayer::next_indicator_enabled);
  b.field("next_indicator_show_on_questions", &TextBoxLayer::next_indicator_show_on_questions);
  b.field("next_indicator_size", &TextBoxLayer::next_indicator_size);
}

TextBoxLayer::TextBoxLayer() {
  // Nothing here takes the pointer: a click anywhere reaches the runner's default action.
  _sizer = make_child<Control>("Sizer");
  _sizer->mouse_filter = MouseFilter::Ignore;
  _box = _sizer->make_child<PanelContainer>("Box");
  _box->mouse_filter = MouseFilter::Ignore;
  _box->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
  _text = _box->make_child<RichTextLabel>("DialogText");
  _text->mouse_filter = MouseFilter::Ignore;
  _text->auto_translate = false;  // lines come translated from the story
  _next = _sizer->make_child<NextIndicator>("NextIndicator");
  _name_panel = _sizer->make_child<PanelContainer>("NamePanel");
  _name_panel->mouse_filter = MouseFilter::Ignore;
  _name = _name_panel->make_child<Label>("NameLabel");
  _name->mouse_filter = MouseFilter::Ignore;
  _name->auto_translate = false;
  _typing = make_child<TypingSounds>("TypingSounds");
  _sizer->hide();
}

void TextBoxLayer::_runner_attached(DialogueRunner& runner) {
  runner.textbox_shown.connect(this, [this] { show_box(); });
  runner.textbox_hidden.connect(this, [this] { hide_box(); });
  // The append flag is kept for on_text, which uses it for one line and then sets it back to true.
  runner.about_to_show_text.connect(
      this, [this](const Value& info) { _full_clear = !info.as_dict().get("append", false).as_bool(); });
  runner.text_shown.connect(this, [this](const ShownText& text) { on_text(text); });
  runner.animation_interrupted.connect(this, [this] { on_interrupted(); });
  _next->set_runner(&runner);
  _typing->set_runner(&runner);
}

void TextBoxLayer::_apply_layer_settings() {
  // Text.
  const int size =
      text_use_global_size ? static_cast<int>(get_global_setting("font_size", text_size).as_int(text_size)) : text_size;
  for (const char* name : {"normal_font_size", "bold_font_size", "italics_font_size", "bold_italics_font_size"})
    _text->add_theme_font_size_override(name, size);
  _text->add_theme_color_override(
      "default_color", text_use_global_color ? get_global_color("font_color", text_custom_color) : text_custom_color);
  // The global font wins only when one is set; the same path serves the name label further down.
  std::string font_path = normal_font;
  if (text_use_global_font) {
    const std::string global = get_global_setting("font", Value("")).as_text();
    if (!global.empty()) font_path = global;
  }
  if (auto font = load_font(font_path)) _text->add_theme_font_override("normal_font", font);
  if (auto font = load_font(bold_font)) _text->add_theme_font_override("bold_font", font);
  if (auto font = load_font(italics_font)) _text->add_theme_font_override("italics_font", font);
  _text->set_horizontal_alignment(text_alignment);

  // Box.
  const Color box_color = box_color_use_global ? get_global_color("bg_color", box_color_custom) : box_color_custom;
  _box->add_theme_stylebox_override("panel", panel_style(box_color, 14, 40, 28));
  place_sizer(0.0, 1.0);

  // Name label: the panel sits on the box's top edge, at its left.
  const int name_size =
      name_label_use_global_font_size
          ? static_cast<int>(
                get_global_setting("font_size", name_label_custom_font_size).as_int(name_label_custom_font_size))
          : name_label_custom_font_size;
  _name->add_theme_font_size_override("font_size", name_size);
  if (auto font = load_font(font_path)) _name->add_theme_font_override("font", font);
  _name_panel->add_theme_stylebox_override("panel", panel_style(box_color, 10, 22, 8));
  // Left equals right and top equals bottom, so the panel has no size of its own and grows to fit
  // the name.
  _name_panel->set_offset(Side::Left, 28);
  _name_panel->set_offset(Side::Top, -NAME_PANEL_RISE);
  _name_panel->set_offset(Side::Right, 28);
  _name_panel->set_offset(Side::Bottom, -NAME_PANEL_RISE);

  // Indicator: the box's bottom right corner.
  _next->set_visible(next_indicator_enabled);
  _next->show_on_questions = next_indicator_show_on_questions;
  _next->set_anchors_preset(LayoutPreset::BottomRight);
  _next->set_offset(Side::Left, -next_indicator_size.x - 26);
  _next->set_offset(Side::Top, -next_indicator_size.y - 18);
  _next->set_offset(Side::Right, -26);
  _next->set_offset(Side::Bottom, -18);

  // A style made in the middle of a timeline (a loaded game) shows the line at once.
  DialogueRunner* r = runner();
  if (r && r->is_textbox_visible() && !_shown) {
    // Set before on_text, which would otherwise call show_box and play the entry animation over a
    // restored line.
    _shown = true;
    _sizer->show();
    if (r->is_awaiting_text() || r->is_awaiting_choice()) on_text(r->shown_text());
  }
}

// Anchors the box at the bottom centre and scales it about its own middle. With a height of 200, a
// bottom margin of 20 and a scale of 0.85, the height becomes 170: the top offset is -20 - 185 =
// -205 and the bottom -20 - 15 = -35, so the middle stays at -120, as at full size. A positive dy
// moves the box down.
void TextBoxLayer::place_sizer(double dy, double scale_factor) {
  const Vector2 s = box_size * scale_factor;
  _sizer->set_anchor(Side::Left, 0.5, true);
  _sizer->set_anchor(Side::Right, 0.5, true);
  _sizer->set_anchor(Side::Top, 1.0, true);
  _sizer->set_anchor(Side::Bottom, 1.0, true);
  _sizer->set_offset(Side::Left, -s.x / 2.0);
  _sizer->set_offset(Side::Right, s.x / 2.0);
  _sizer->set_offset(Side::Top, -box_margin_bottom - (box_size.y + s.y) / 2.0 + dy);
  _sizer->set_offset(Side::Bottom, -box_margin_bottom - (box_size.y - s.y) / 2.0 + dy);
}

void TextBoxLayer::show_box() {
  // Must come before show(): ending a running exit animation applies its last frame, which hides
  // the sizer.
  stop_animation(true);
  _shown = true;
  _sizer->show();
  _text->clear();
  _name_panel->hide();
  if (box_animation_in == AnimationIn::None || animation_seconds <= 0.0) {
    // A finished exit animation leaves the alpha at 0, so it has to be restored here when no entry
    // animation does it.
    _sizer->modulate.a = 1.0;
    place_sizer(0.0, 1.0);
    return;
  }
  const bool pop = box_animation_in == AnimationIn::PopIn;
  animate(
      [this, pop](double t) {
        _sizer->modulate.a = t;
        if (pop) {
          // The scale runs from 0.85 to 1.0 and is 0.925 at t = 0.5; the slide below starts 40
          // pixels low and ends in place.
          place_sizer(0.0, POP_FROM + (1.0 - POP_FROM) * t);
        } else {
          place_sizer(SLIDE_PIXELS * (1.0 - t), 1.0);
        }
      },
      true);
}

void TextBoxLayer::hide_box() {
  stop_animation(true);
  // Cleared even while the exit still plays, so _process stops updating the text and a new line
  // opens the box again.
  _shown = false;
  DialogueRunner* r = runner();
  // Only an ending the runner waits for is worth animating; otherwise the box just goes.
  const bool ending = r && r->state() == RunnerState::Ending;
  if (box_animation_out == AnimationOut::None || animation_seconds <= 0.0 || !ending) {
    _sizer->hide();
    return;
  }
  const bool pop = box_animation_out == AnimationOut::PopOut;
  animate(
      [this, pop](double t) {
        _sizer->modulate.a = 1.0 - t;
        if (pop) {
          place_sizer(0.0, 1.0 - (1.0 - POP_FROM) * t);
        } else {
          place_sizer(SLIDE_PIXELS * t, 1.0);
        }
        // stop_animation also applies frame 1.0, so an exit that is cut short still hides the box.
        if (t >= 1.0) _sizer->hide();
      },
      true);
}

void TextBoxLayer::on_text(const ShownText& text) {
  // Comes before the text is set, because show_box clears the text and hides the name panel.
  if (!_shown) show_box();
  if (_full_clear) _text->clear();
  _text->set_text(text.text);
  _text->set_visible_ratio(0.0);
  _line_letters = 0;
  // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are left
  // out, so a two-byte "é" adds 1. Counting the parsed text keeps markup tags out of the total.
  for (unsigned char c : _text->get_parsed_text()) _line_letters += (c & 0xC0) != 0x80 ? 1 : 0;
  std::string voice;
  if (DialogueRunner* r = runner(); r && !text.character.empty())
    voice = r->characters().get_or_create(text.character).typing_sounds;
  _typing->begin_line(voice);
  _full_clear = true;
  _speaker_color = text.color;
  const bool named = !text.display_name.empty();
  _name_panel->set_visible(named);
  if (named) {
    _name->set_text(text.display_name);
    Color color =
        name_label_use_global_color ? get_global_color("font_color", name_label_custom_color) : name_label_custom_color;
    if (name_label_use_character_color && !text.color.empty()) color = Color::from_html(text.color);
    _name->add_theme_color_override("font_color", color);
  }
  DialogueRunner* r = runner();
  // An entry animation that show_box has just started takes precedence, since calling animate here
  // would end it at once.
  if (box_animation_new_text == AnimationNewText::Wiggle && r && !r->auto_skip_enabled() && !is_box_animating()) {
    // Three sine swings that shrink as t grows: at t = 1/12 the box is about 7.3 pixels low. The
    // offset is 0 at both ends, so the box comes to rest in place.
    animate([this](double t) { place_sizer(std::sin(t * 6.0 * std::numbers::pi) * WIGGLE_PIXELS * (1.0 - t), 1.0); },
            true);
  }
}

// The interruption comes from the runner itself, so the box jumps to its last frame without
// reporting back.
void TextBoxLayer::on_interrupted() { stop_animation(false); }

void TextBoxLayer::animate(std::function<void(double)> frame, bool report) {
  stop_animation(true);
  DialogueRunner* r = runner();
  _frame = std::move(frame);
  // Applied at once, so the box is not drawn in its old pose before the tween's first step.
  _frame(0.0);
  // Remembers whether a start was reported, so that stop_animation sends a finish only for a start
  // the runner heard of.
  _reported = report && r;
  if (_reported) r->animation_started();
  _tween = create_tween();
  _tween->tween_method([this](double t) { _frame(t); }, 0.0, 1.0, animation_seconds)
      .set_trans(TransitionType::Sine)
      .set_ease(EaseType::Out);
  _tween->finished.connect(
      this, [this] { stop_animation(true); }, ConnectFlags::Once);
}

// Ends the running animation, whether the tween finished or something cut it short. The frame
// function is taken out of _frame first, so a nested call returns at once, and the tween is killed
// before it could call the emptied _frame. The runner is told last, when all the state is cleared,
// so its reply may start another animation.
void TextBoxLayer::stop_animation(bool tell_runner) {
  if (!_frame) return;
  auto frame = std::move(_frame);
  _frame = nullptr;
  if (_tween) _tween->kill();
  _tween.reset();
  frame(1.0);
  const bool reported = std::exchange(_reported, false);
  if (reported && tell_runner) {
    if (DialogueRunner* r = runner()) r->animation_finished();
  }
}

void TextBoxLayer::_process(double) {
  DialogueRunner* r = runner();
  if (!r || !_shown) return;
  if (r->is_awaiting_text()) {
    const double progress = r->reveal_progress();
    _text->set_visible_ratio(progress >= 1.0 ? 1.0 : progress);
    const bool complete = progress >= 1.0;
    // Rounded down: 40 letters at 0.51 give 20. A complete line takes the full count, so rounding
    // cannot leave out the last letter.
    const size_t shown = complete ? _line_letters : static_cast<size_t>(progress * static_cast<double>(_line_letters));
    _typing->update(_text->get_parsed_text(), shown, complete);
  } else {
    // When the runner is not waiting on text, as at a list of choices, the last line stays fully
    // visible.
    _text->set_visible_ratio(1.0);
  }
}

}  // namespace zad
