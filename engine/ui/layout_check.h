#pragma once
// What a player would see wrong in a laid-out interface, found from the controls' rectangles
// after layout: a button's or label's text cut off (its rectangle smaller than its content), a
// label wider than the column it was given (its minimum width) so that its row pushes out of
// line, two buttons on top of each other, and a button or label that leaves the panel it is drawn
// on or the screen. Used by tests and by the automation command that checks a menu in every
// language.
//
// The panel a control is drawn on is the nearest Panel or PanelContainer among its ancestors and
// the siblings drawn before it (or before one of its ancestors) that its rectangle touches.
// Controls inside a clipping ancestor (a scroll area) are checked against that ancestor instead.

#include <string>
#include <vector>

namespace zad {

class Control;

// One line per fault, naming the controls by path; empty when the layout is tidy. Only controls
// visible in the tree count.
std::vector<std::string> find_layout_faults(const Control& root);

}  // namespace zad
