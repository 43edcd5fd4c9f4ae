#pragma once
// ZadBox (script zad_box): the moving box in the kitchen that is not the player's. On day one by
// day a click plays "zad_box" (the story opens it); on day one at night it does nothing; on any
// other day it plays "zad_box_empty". It can be clicked only by day; its default timeline and
// condition list are not used. Its sprite shows the closed box (day one until
// ZADRoute.SceneState.kitchen_day1_zad_box_opened holds) or the empty box, chosen at setup; when
// the day-one timeline has opened it, the creature peers over the rim for DUCK_SECONDS and ducks
// out of sight, so the box is as empty as the text says. Lives with the kitchen.

#include <memory>

#include "engine/core/task.h"
#include "game/stages/rooms/common/interactable_object_area_2d.h"

namespace zad {
class Sprite2D;
class Texture;
}  // namespace zad

namespace zad::game::kitchen {

class ZadBox : public Registered<ZadBox, InteractableObjectArea2D> {
public:
  static constexpr const char* TYPE_NAME = "zad_box";
  static void bind(ClassBuilder<ZadBox>& b);

  static constexpr const char* SPRITE = "Sprite";
  static constexpr const char* CLOSED_IMAGE = "stages/rooms/apartment/kitchen/zad_box_closed.png";
  static constexpr const char* WITH_ZAD_IMAGE = "stages/rooms/apartment/kitchen/zad_box_open.png";
  static constexpr const char* EMPTY_IMAGE = "stages/rooms/apartment/kitchen/zad_box_empty.png";

  enum class Image { Closed, WithZad, Empty };
  // How long the creature peers out of the opened box before it ducks away.
  static constexpr double DUCK_SECONDS = 1.5;

  // --- settings (the images above when the scene gives none) ---
  std::shared_ptr<Texture> _closed_texture;
  std::shared_ptr<Texture> _with_zad_texture;
  std::shared_ptr<Texture> _empty_texture;

  Image image() const { return _image; }
  // "closed", "with_zad" or "empty", for scripts and tools.
  std::string get_image_name() const;

  void _ready() override;

protected:
  void _interact() override;
  bool _has_available_action() override;

private:
  void choose_image();
  void show(Image image);
  Task duck_out();
  Sprite2D* sprite() const;

  Image _image = Image::Closed;
};

}  // namespace zad::game::kitchen
