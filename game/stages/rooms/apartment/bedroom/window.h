#pragma once
// Window (script window): the bedroom window, drawn open or closed. Its sprite Frame (outlined)
// and Frame's child Glass (not outlined) show the open or the closed images; the story opens and
// closes it with the timeline commands open_bedroom_window and close_bedroom_window, and it
// starts open when ZADRoute.SceneState.bedroom_window_open holds. It never writes that variable:
// the story does. A click is an ordinary object's click. Lives with the bedroom.

#include <memory>

#include "game/stages/rooms/common/interactable_object_area_2d.h"

namespace zad {
class Sprite2D;
class Texture;
}  // namespace zad

namespace zad::game::bedroom {

class Window : public Registered<Window, InteractableObjectArea2D> {
public:
  static constexpr const char* TYPE_NAME = "window";
  static void bind(ClassBuilder<Window>& b);

  static constexpr const char* FRAME = "Frame";
  static constexpr const char* GLASS = "Frame/Glass";

  // --- settings ---
  std::shared_ptr<Texture> _frame_texture_closed;
  std::shared_ptr<Texture> _frame_texture_open;
  std::shared_ptr<Texture> _glass_texture_closed;
  std::shared_ptr<Texture> _glass_texture_open;

  bool is_open() const { return _open; }
  void open_window() { show_open(true); }
  void close_window() { show_open(false); }

  void _ready() override;

private:
  void show_open(bool open);
  Sprite2D* frame() const;
  Sprite2D* glass() const;

  bool _open = false;
};

}  // namespace zad::game::bedroom
