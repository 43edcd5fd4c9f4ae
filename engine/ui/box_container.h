#pragma once
// BoxContainer: lines its children up vertically or horizontally with the theme's "separation"
// between them. Children that EXPAND share the free space by their stretch ratio; without any,
// the row sits at the begin, centre or end (alignment). Across the row each child fills or
// shrinks as its size flags say. VBoxContainer and HBoxContainer fix the direction.

#include "engine/ui/container.h"

namespace zad {

class BoxContainer : public Registered<BoxContainer, Container> {
public:
  static constexpr const char* TYPE_NAME = "BoxContainer";
  static void bind(ClassBuilder<BoxContainer>& b);

  enum class Alignment { Begin = 0, Center = 1, End = 2 };

  bool vertical = false;
  Alignment alignment = Alignment::Begin;
  void set_alignment(Alignment a);
  Alignment get_alignment() const { return alignment; }
  void set_vertical(bool v);
  bool is_vertical() const { return vertical; }
  // Shortcut for the "separation" override.
  void set_separation(int pixels) { add_theme_constant_override("separation", pixels); }

  Vector2 _get_minimum_size() const override;

protected:
  void _sort_children() override;
};

class VBoxContainer : public Registered<VBoxContainer, BoxContainer> {
public:
  static constexpr const char* TYPE_NAME = "VBoxContainer";
  VBoxContainer() { vertical = true; }
};

class HBoxContainer : public Registered<HBoxContainer, BoxContainer> {
public:
  static constexpr const char* TYPE_NAME = "HBoxContainer";
};

}  // namespace zad
