#pragma once
// SaveSlot: one tile of the save and load menus: the slot's name, up to three info lines (day or
// night, room, date), its thumbnail, static noise while hovered and a delete button. Child nodes:
// "SlotNameLabel", "SlotInfoLabel", "Image" (TextureRect), "ScreenImage" (with the static noise material),
// "DeleteButton", "StaticNoise" and "Click" (sound players). The menus set it up before adding it;
// the setters take effect once the tile is ready. Raises pressed(slot_name) on a left press and
// delete_requested(slot_name) from its delete button.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/value.h"
#include "engine/ui/control.h"

namespace zad {
class Texture;
class Tween;
}  // namespace zad

namespace zad::game {

class SaveSlot : public Registered<SaveSlot, Control> {
public:
  static constexpr const char* TYPE_NAME = "SaveSlot";
  static void bind(ClassBuilder<SaveSlot>& b);

  static constexpr double DELETE_HOVER_SECONDS = 0.2;

  std::string slot_name;
  std::string display_name;
  ValueDict extra_info;

  void set_slot_name(const std::string& name, bool enable_delete = true);
  void set_slot_display_name(const std::string& text);
  // Shows the texture one frame after the tile is ready (null clears the image).
  virtual void set_slot_image_texture(std::shared_ptr<Texture> texture);
  void set_extra_info(const Value& info);

  // The info lines for slot info: day or night, room (cut at its second slash), date.
  static std::string info_text(const ValueDict& info);
  // The same lines as a player reads them: the room by its translated name (the key "ROOM_"
  // and the room's folder in capitals, "ROOM_HALLWAY"; the id stays when there is no
  // translation) and the stored local date and time as "2024-01-02 03:04". Day and Night stay
  // untranslated.
  using Translate = std::function<std::string(std::string_view key)>;
  static std::string shown_info_text(const ValueDict& info, const Translate& translate);
  static std::string room_name_key(std::string_view room);
  static std::string readable_datetime(std::string_view stored);

  std::string info_label_text() const;
  std::shared_ptr<Texture> image_texture() const;
  bool delete_enabled() const { return _delete_enabled; }

  Signal<std::string> pressed;
  Signal<std::string> delete_requested;

  void _ready() override;
  void _translation_changed() override;
  void _gui_input(InputEvent& event) override;
  void _pointer_entered() override;
  void _pointer_exited() override;

protected:
  Task show_texture_when_ready(std::shared_ptr<Texture> texture);

private:
  void refresh_labels();
  void tint_image(const Color& color);

  bool _delete_enabled = true;
  bool _is_ready = false;
  uint64_t _image_generation = 0;
  std::shared_ptr<Tween> _tint;
};

}  // namespace zad::game
