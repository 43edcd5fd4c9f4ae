#pragma once
// ProgressBar: a range shown as a filled bar ("background" and "fill" styles), filling from one
// side, optionally with the percentage written in "font_color".

#include "engine/text/text_layout.h"
#include "engine/ui/range.h"

namespace zad {

class ProgressBar : public Registered<ProgressBar, Range> {
public:
  static constexpr const char* TYPE_NAME = "ProgressBar";
  static void bind(ClassBuilder<ProgressBar>& b);

  enum class FillMode { BeginToEnd = 0, EndToBegin = 1, TopToBottom = 2, BottomToTop = 3 };

  ProgressBar();

  FillMode fill_mode = FillMode::BeginToEnd;
  bool show_percentage = true;

  Vector2 _get_minimum_size() const override;
  void _draw(Canvas& canvas) override;
};

}  // namespace zad
