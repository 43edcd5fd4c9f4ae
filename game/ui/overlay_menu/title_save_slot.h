#pragma once
// TitleSaveSlot: the title screen's continue tile, a SaveSlot whose image setter keeps the image
// it has when given no texture or an empty one.

#include "game/ui/overlay_menu/save_slot.h"

namespace zad::game {

class TitleSaveSlot : public Registered<TitleSaveSlot, SaveSlot> {
public:
  static constexpr const char* TYPE_NAME = "TitleSaveSlot";

  void set_slot_image_texture(std::shared_ptr<Texture> texture) override;
};

}  // namespace zad::game
