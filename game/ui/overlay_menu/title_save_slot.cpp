/*
 * Lets only a texture with a positive width and height through to the base setter; anything else
 * returns early.
 */
#include "game/ui/overlay_menu/title_save_slot.h"

#include "engine/render/texture.h"

namespace zad::game {

void TitleSaveSlot::set_slot_image_texture(std::shared_ptr<Texture> texture) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
  SaveSlot::set_slot_image_texture(std::move(texture));
}

}  // namespace zad::game
