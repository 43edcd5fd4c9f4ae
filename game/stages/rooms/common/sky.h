#pragma once
// Sky (script sky): what a room's windows show, placed behind the room's background so that only
// the window panes let it through. It swaps the image of its Background (a TextureRect) and of
// its two cloud sprites Clouds and Clouds2 (always the same image) by the story's look: blue by
// day, red at evening, grey in dull weather, the night sky without clouds at night. An unset
// image leaves that part blank. Re-reads the story on entering, at every timeline end and room
// load and on every variable change. Lives with its room.

#include <memory>

#include "engine/core/signal.h"
#include "engine/scene2d/node2d.h"

namespace zad {
class Texture;
}

namespace zad::game {

class Sky : public Registered<Sky, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "sky";
  static void bind(ClassBuilder<Sky>& b);

  std::shared_ptr<Texture> _blue_bg;
  std::shared_ptr<Texture> _blue_clouds;
  std::shared_ptr<Texture> _grey_bg;
  std::shared_ptr<Texture> _grey_clouds;
  std::shared_ptr<Texture> _red_bg;
  std::shared_ptr<Texture> _red_clouds;
  std::shared_ptr<Texture> _night_bg;

  void _enter_tree() override;
  void _exit_tree() override;

  void refresh();

private:
  Connection _timeline_ended;
  Connection _on_load;
  Connection _variable_changed;
};

}  // namespace zad::game
