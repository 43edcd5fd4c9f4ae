#pragma once
// A headless scene tree for tests: fixed 60 Hz step, helpers to step frames and seconds and to
// inject input. Every engine and game test that needs a running tree builds on this fixture.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"

namespace zad::testing {

class HeadlessTree : public ::testing::Test {
protected:
  static constexpr double STEP = 1.0 / 60.0;

  HeadlessTree() : tree(std::make_unique<FixedStepClock>(STEP)) {}

  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) tree.step();
  }
  // Steps whole frames until at least `s` seconds have passed.
  void seconds(double s) { frames(static_cast<int>(std::ceil(s / STEP - 1e-9))); }

  Node* root() { return tree.root(); }

  template <class T, class... A>
  T* add(std::string name, A&&... args) {
    return tree.root()->make_child<T>(std::move(name), std::forward<A>(args)...);
  }

  void mouse_button(Vector2 pos, bool pressed, MouseButton button = MouseButton::Left) {
    auto e = std::make_unique<InputEventMouseButton>();
    e->position = pos;
    e->pressed = pressed;
    e->button = button;
    tree.push_input(std::move(e));
  }
  void mouse_move(Vector2 pos) {
    auto e = std::make_unique<InputEventMouseMotion>();
    e->relative = pos - _last_mouse;
    e->position = pos;
    _last_mouse = pos;
    tree.push_input(std::move(e));
  }
  void key(int keycode, bool pressed, std::string text = {}) {
    auto e = std::make_unique<InputEventKey>();
    e->keycode = keycode;
    e->pressed = pressed;
    e->text = std::move(text);
    tree.push_input(std::move(e));
  }
  void touch(int index, Vector2 pos, bool pressed) {
    auto e = std::make_unique<InputEventScreenTouch>();
    e->index = index;
    e->position = pos;
    e->pressed = pressed;
    tree.push_input(std::move(e));
  }

  SceneTree tree;

private:
  Vector2 _last_mouse;
};

}  // namespace zad::testing
