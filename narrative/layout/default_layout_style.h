#pragma once
// DefaultLayoutStyle: the style the runner shows when the game names none, built in code so that
// any timeline is playable before the game's own styled layers exist: the full-screen background,
// the portraits of the characters on stage, the text box, the choice buttons and the history, in
// that order from back to front. Its global settings are a readable look at 1920 x 1080 with the
// default fonts.

#include "narrative/layout/layout_style.h"

namespace zad {

class DefaultLayoutStyle : public Registered<DefaultLayoutStyle, LayoutStyle> {
public:
  static constexpr const char* TYPE_NAME = "DefaultLayoutStyle";

  DefaultLayoutStyle();
};

}  // namespace zad
