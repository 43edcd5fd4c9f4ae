#pragma once
// CenterContainer: keeps each child at its minimum size in the middle of its rectangle (or with
// its top-left corner there, use_top_left).

#include "engine/ui/container.h"

namespace zad {

class CenterContainer : public Registered<CenterContainer, Container> {
public:
  static constexpr const char* TYPE_NAME = "CenterContainer";
  static void bind(ClassBuilder<CenterContainer>& b);

  bool use_top_left = false;

  Vector2 _get_minimum_size() const override;

protected:
  void _sort_children() override;
};

}  // namespace zad
