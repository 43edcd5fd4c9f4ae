#pragma once
// GridContainer: places its children in rows of `columns`, left to right, top to bottom. A column
// is as wide as its widest child and a row as tall as its tallest; columns (rows) holding a child
// that EXPANDs horizontally (vertically) share the free space. Gaps: "h_separation",
// "v_separation".

#include "engine/ui/container.h"

namespace zad {

class GridContainer : public Registered<GridContainer, Container> {
public:
  static constexpr const char* TYPE_NAME = "GridContainer";
  static void bind(ClassBuilder<GridContainer>& b);

  int get_columns() const { return _columns; }
  void set_columns(int columns);

  Vector2 _get_minimum_size() const override;

protected:
  void _sort_children() override;

private:
  struct Lines {
    std::vector<double> widths, heights;
    std::vector<bool> expand_col, expand_row;
  };
  Lines measure() const;
  int _columns = 1;
};

}  // namespace zad
