/*
 * Gathers the visible controls under the root into one flat list, tests each label and button in
 * it alone, then compares the buttons pair by pair. It reads rectangles as they stand, so layout
 * must have run first. Walks up the tree begin at the tested control and do not pass the root.
 */
#include "engine/ui/layout_check.h"

#include <cstdio>

#include "engine/render/viewport.h"
#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_container.h"

namespace zad {
namespace {

// Half a pixel: layout rounds, and a shared edge is not an overlap.
constexpr double SLACK = 0.5;

std::string size_text(Vector2 s) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0fx%.0f", s.x, s.y);
  return buf;
}

// Each edge may stick out by SLACK: a right edge at 100.4 still fits inside one at 100, while
// 100.6 does not.
bool inside(const Rect2& inner, const Rect2& outer) {
  return inner.position.x >= outer.position.x - SLACK && inner.position.y >= outer.position.y - SLACK &&
         inner.end().x <= outer.end().x + SLACK && inner.end().y <= outer.end().y + SLACK;
}

bool overlap(const Rect2& a, const Rect2& b) { return a.grow(-SLACK).intersects(b.grow(-SLACK)); }

bool is_panel(const Node* n) { return dynamic_cast<const Panel*>(n) || dynamic_cast<const PanelContainer*>(n); }

// The clipping ancestor (a scroll area) nearest to the control, below the root.
const Control* clipping_ancestor(const Control& c, const Control& root) {
  for (const Node* n = c.parent(); n && n != &root; n = n->parent()) {
    if (auto* ctl = dynamic_cast<const Control*>(n); ctl && ctl->clip_contents) return ctl;
  }
  return nullptr;
}

// Climbs towards the root, trying at each level the ancestor itself, then the siblings before it
// from last to first, because a later sibling is drawn over an earlier one. A sibling must touch
// the control to count. An ancestor counts without that test, so a control pushed wholly out of
// its own panel is still measured against it.
const Control* backdrop(const Control& c, const Control& root) {
  const Rect2 rect = c.get_screen_rect();
  for (const Node* n = &c; n && n != root.parent(); n = n->parent()) {
    if (n != &c && is_panel(n) && n->is_visible_in_tree()) return static_cast<const Control*>(n);
    const Node* parent = n->parent();
    // The root may itself be the backdrop, but its siblings lie outside the checked tree.
    if (!parent || n == &root) break;
    for (int i = n->index_in_parent() - 1; i >= 0; --i) {
      const Node* sibling = parent->children()[static_cast<size_t>(i)].get();
      if (!is_panel(sibling) || !sibling->is_visible_in_tree()) continue;
      const auto* panel = static_cast<const Control*>(sibling);
      if (panel->get_screen_rect().intersects(rect)) return panel;
    }
  }
  return nullptr;
}

// A hidden node ends the descent for its whole branch. Nodes that are not controls are left out,
// yet their children are still visited.
void collect(const Node& n, std::vector<const Control*>& out) {
  if (!n.is_visible_in_tree()) return;
  if (auto* c = dynamic_cast<const Control*>(&n)) out.push_back(c);
  for (const auto& child : n.children()) collect(*child, out);
}

}  // namespace

std::vector<std::string> find_layout_faults(const Control& root) {
  std::vector<const Control*> controls;
  collect(root, controls);
  std::vector<std::string> faults;
  std::vector<const Control*> buttons;
  const Rect2 screen{{0, 0}, {Viewport::WIDTH, Viewport::HEIGHT}};
  for (const Control* c : controls) {
    const auto* label = dynamic_cast<const Label*>(c);
    const auto* button = dynamic_cast<const BaseButton*>(c);
    if (!label && !button) continue;
    if (button) buttons.push_back(c);
    const Rect2 rect = c->get_screen_rect();
    // A BaseButton that is not a Button skips these text tests but still gets the position and
    // overlap tests.
    if (label || dynamic_cast<const Button*>(c)) {
      const Vector2 needs = c->get_minimum_size();
      if (needs.x > c->get_size().x + SLACK || needs.y > c->get_size().y + SLACK) {
        faults.push_back(c->get_path() + ": its text needs " + size_text(needs) + " but it has " +
                         size_text(c->get_size()));
      }
      const double column = c->get_custom_minimum_size().x;
      // Catches what the size test above cannot: with a column of 120 and text needing 150, the
      // label may have grown to 150 and fit its own rectangle.
      if (label && label->get_autowrap_mode() == AutowrapMode::Off && column > 0 && needs.x > column + SLACK) {
        faults.push_back(c->get_path() + ": its text is " + size_text(needs) + ", wider than its column of " +
                         size_text(c->get_custom_minimum_size()));
      }
    }
    if (const Control* clip = clipping_ancestor(*c, root)) {
      // Scrolled out of view is not cut off; only what shows must fit.
      if (!clip->get_screen_rect().intersects(rect)) continue;
    } else if (!inside(rect, screen)) {
      faults.push_back(c->get_path() + ": leaves the screen");
    } else if (const Control* panel = backdrop(*c, root); panel && !inside(rect, panel->get_screen_rect())) {
      faults.push_back(c->get_path() + ": leaves its panel " + panel->get_path());
    }
  }
  // Starting j after i compares each pair once and no button with itself.
  for (size_t i = 0; i < buttons.size(); ++i) {
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      if (overlap(buttons[i]->get_screen_rect(), buttons[j]->get_screen_rect())) {
        faults.push_back(buttons[i]->get_path() + " and " + buttons[j]->get_path() + " overlap");
      }
    }
  }
  return faults;
}

}  // namespace zad
