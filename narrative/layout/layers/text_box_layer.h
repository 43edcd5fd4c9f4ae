#pragma once
// TextBoxLayer: the box at the bottom of the screen that shows the line being said: the speaker's
// name in a small panel above it, the text revealed letter by letter at the runner's text speed,
// and the next indicator once the line is complete. It follows the runner's text box
// notifications: it comes in when the first line of a timeline is about to show and goes at the
// end, each with an animation it reports to the runner (which waits for it before revealing text,
// and cuts it short when the player clicks).
//
// Its settings (public fields, also by name for scene files) take effect when the layer is
// applied. Sizes and positions are viewport pixels; the box is centred horizontally and stands
// box_margin_bottom above the bottom edge. Part of a LayoutStyle; the game derives its own.

#include <memory>

#include "engine/core/tween.h"
#include "narrative/layout/layout_layer.h"

namespace zad {

class Label;
class NextIndicator;
class PanelContainer;
class RichTextLabel;
class TypingSounds;
struct ShownText;

class TextBoxLayer : public Registered<TextBoxLayer, LayoutLayer> {
public:
  static constexpr const char* TYPE_NAME = "TextBoxLayer";
  static void bind(ClassBuilder<TextBoxLayer>& b);

  enum class AnimationIn { None = 0, PopIn = 1, FadeUp = 2 };
  enum class AnimationOut { None = 0, PopOut = 1, FadeDown = 2 };
  enum class AnimationNewText { None = 0, Wiggle = 1 };

  TextBoxLayer();

  // --- text ---
  HorizontalAlignment text_alignment = HorizontalAlignment::Left;
  bool text_use_global_size = true;
  int text_size = 30;
  bool text_use_global_color = true;
  Color text_custom_color{1, 1, 1, 1};
  bool text_use_global_font = true;
  std::string normal_font;
  std::string bold_font;
  std::string italics_font;
  // --- box ---
  bool box_color_use_global = true;
  Color box_color_custom{0, 0, 0, 0.85};
  Vector2 box_size{1400, 230};
  double box_margin_bottom = 40;
  AnimationIn box_animation_in = AnimationIn::FadeUp;
  AnimationOut box_animation_out = AnimationOut::FadeDown;
  AnimationNewText box_animation_new_text = AnimationNewText::None;
  double animation_seconds = 0.25;
  // --- name label ---
  bool name_label_use_global_color = true;
  Color name_label_custom_color{1, 1, 1, 1};
  bool name_label_use_character_color = true;
  bool name_label_use_global_font_size = true;
  int name_label_custom_font_size = 30;
  // --- indicator ---
  bool next_indicator_enabled = true;
  bool next_indicator_show_on_questions = true;
  Vector2 next_indicator_size{25, 25};

  RichTextLabel* dialog_text() const { return _text; }
  Label* name_label() const { return _name; }
  PanelContainer* box() const { return _box; }
  NextIndicator* next_indicator() const { return _next; }
  TypingSounds* typing_sounds() const { return _typing; }
  // Whether the box is (or is coming) on screen.
  bool is_box_shown() const { return _shown; }
  bool is_box_animating() const { return _tween && _tween->is_valid(); }

  void _runner_attached(DialogueRunner& runner) override;
  void _apply_layer_settings() override;
  void _process(double delta) override;

protected:
  PanelContainer* name_panel() const { return _name_panel; }
  Control* sizer() const { return _sizer; }

private:
  void show_box();
  void hide_box();
  void on_text(const ShownText& text);
  void on_interrupted();
  // Runs `frame(t)` from 0 to 1; reports to the runner when `report` (it waits for it).
  void animate(std::function<void(double)> frame, bool report);
  // Ends a running animation at its last frame; tells the runner unless it cut it short itself.
  void stop_animation(bool tell_runner);
  void place_sizer(double dy, double scale_factor);

  Control* _sizer = nullptr;
  PanelContainer* _box = nullptr;
  RichTextLabel* _text = nullptr;
  PanelContainer* _name_panel = nullptr;
  Label* _name = nullptr;
  NextIndicator* _next = nullptr;
  TypingSounds* _typing = nullptr;
  size_t _line_letters = 0;

  std::shared_ptr<Tween> _tween;
  std::function<void(double)> _frame;
  bool _reported = false;
  bool _shown = false;
  bool _full_clear = true;
  std::string _speaker_color;
};

}  // namespace zad
