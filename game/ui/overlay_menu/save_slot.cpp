/*
 * Turns a save's stored details into the text, picture and hover effects of a clickable tile.
 * Setters called before the tile is ready only fill its fields; _ready wires the delete button and
 * draws the labels from whatever the fields hold by then, and later setter calls redraw at once. A
 * language change goes through the same redraw, since both labels are rebuilt from display_name
 * and extra_info. Pictures take a slower path, a coroutine with a counter that lets the latest
 * request win. Presses leave as signals carrying slot_name, so the listening menu decides what
 * happens to the save.
 */
#include "game/ui/overlay_menu/save_slot.h"

#include <cctype>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/strings.h"
#include "engine/core/tween.h"
#include "engine/input/input_event.h"
#include "engine/scene2d/texture_rect.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"

namespace zad::game {

namespace {
const Color DELETE_HOVER_TINT{0.855469, 0.590954, 0.357559, 1.0};

AudioStreamPlayer* player(const Node& tile, const char* name) {
  return dynamic_cast<AudioStreamPlayer*>(tile.find_child(name));
}
}  // namespace

void SaveSlot::bind(ClassBuilder<SaveSlot>& b) {
  b.field("slot_name", &SaveSlot::slot_name);
  b.field("display_name", &SaveSlot::display_name);
  b.method("set_slot_display_name", &SaveSlot::set_slot_display_name, {"text"});
}

// The empty translate function turns off both the room lookup and the date reformatting, so the
// stored room id and timestamp come out raw.
std::string SaveSlot::info_text(const ValueDict& info) { return shown_info_text(info, {}); }

// Uses only the part after the last slash, or the whole text without one: "house/hallway" gives
// "ROOM_HALLWAY".
std::string SaveSlot::room_name_key(std::string_view room) {
  const size_t slash = room.find_last_of('/');
  std::string key = "ROOM_" + std::string(slash == std::string_view::npos ? room : room.substr(slash + 1));
  // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes,
  // hence the cast through unsigned char.
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

// The minimum of 16 characters covers both cuts made below, so neither substr can run past the
// end.
std::string SaveSlot::readable_datetime(std::string_view stored) {
  // "YYYY-MM-DDTHH:MM:SS", as the saves write the local time; anything else shows as it is.
  if (stored.size() < 16 || stored[10] != 'T' || stored[13] != ':') return std::string(stored);
  // "2024-01-02T03:04:05" becomes "2024-01-02 03:04": ten characters of date, then five from
  // position 11; the seconds are dropped.
  return std::string(stored.substr(0, 10)) + " " + std::string(stored.substr(11, 5));
}

std::string SaveSlot::shown_info_text(const ValueDict& info, const Translate& translate) {
  std::vector<std::string> lines;
  const Value* is_night = info.find("is_night");
  const bool night = is_night && is_night->as_bool(false);
  // A day that is present but null or blank gives no line at all; the bare "Night" or "Day" is
  // used only when the day key is missing and is_night is there.
  if (const Value* day = info.find("day")) {
    const std::string text = std::string(strings::trim(day->is_text() ? day->as_text() : day->to_text()));
    if (!text.empty() && !day->is_null()) lines.push_back((night ? "Night " : "Day ") + text);
  } else if (is_night) {
    lines.emplace_back(night ? "Night" : "Day");
  }
  if (const Value* room = info.find("room")) {
    std::string text(strings::trim(room->is_text() ? room->as_text() : room->to_text()));
    const size_t first = text.find('/');
    // "house/hallway/door" is cut to "house/hallway", and the key is then built from "hallway".
    // The cut has to come before the lookup, or the key would name the door.
    if (first != std::string::npos) {
      const size_t second = text.find('/', first + 1);
      if (second != std::string::npos) text.resize(second);
    }
    if (!text.empty() && translate) {
      const std::string key = room_name_key(text);
      // Getting the key itself or an empty text back counts as no translation, and the room id
      // stays.
      if (std::string name = translate(key); name != key && !name.empty()) text = std::move(name);
    }
    if (!text.empty()) lines.push_back(text);
  }
  if (const Value* datetime = info.find("datetime")) {
    std::string text = std::string(strings::trim(datetime->is_text() ? datetime->as_text() : datetime->to_text()));
    if (translate) text = readable_datetime(text);
    if (!text.empty()) lines.push_back(text);
  }
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}

void SaveSlot::_translation_changed() {
  if (_is_ready) refresh_labels();
}

void SaveSlot::_ready() {
  _is_ready = true;
  if (auto* remove = dynamic_cast<BaseButton*>(find_child("DeleteButton"))) {
    remove->set_visible(_delete_enabled);
    // slot_name is read when the button is pressed, so a tile renamed after _ready still reports
    // its current name.
    remove->pressed.connect(this, [this] { delete_requested.emit(slot_name); });
    remove->mouse_entered.connect(this, [this] { tint_image(DELETE_HOVER_TINT); });
    remove->mouse_exited.connect(this, [this] { tint_image(Color{1, 1, 1, 1}); });
  }
  if (auto* screen = dynamic_cast<CanvasItem*>(find_child("ScreenImage"))) {
    screen->set_shader_parameter("enabled", Value(false));
  }
  refresh_labels();
}

// Also resets display_name to the raw name, so set_slot_display_name has to be called after this,
// as add_tile does.
void SaveSlot::set_slot_name(const std::string& name, bool enable_delete) {
  slot_name = name;
  display_name = name;
  _delete_enabled = enable_delete;
  if (_is_ready) {
    if (Node* remove = find_child("DeleteButton")) remove->set_visible(enable_delete);
    refresh_labels();
  }
}

void SaveSlot::set_slot_display_name(const std::string& text) {
  display_name = text;
  if (_is_ready) refresh_labels();
}

void SaveSlot::set_slot_image_texture(std::shared_ptr<Texture> texture) { show_texture_when_ready(std::move(texture)); }

// Each call takes a new number before it waits. If two calls take 1 and 2, the first wakes to find
// 2 in the counter and ends without touching the image.
Task SaveSlot::show_texture_when_ready(std::shared_ptr<Texture> texture) {
  const uint64_t generation = ++_image_generation;
  while (!_is_ready) co_await next_frame();
  co_await next_frame();
  if (generation != _image_generation) co_return;
  if (auto* image = dynamic_cast<TextureRect*>(find_child("Image"))) image->set_texture(std::move(texture));
}

// Anything but a dictionary clears the info. The deep copy keeps later changes to the caller's
// nested values out of the tile.
void SaveSlot::set_extra_info(const Value& info) {
  extra_info = info.is_dict() ? info.deep_copy().as_dict() : ValueDict{};
  if (_is_ready) refresh_labels();
}

std::string SaveSlot::info_label_text() const {
  auto* label = dynamic_cast<Label*>(find_child("SlotInfoLabel"));
  return label ? label->get_text() : info_text(extra_info);
}

std::shared_ptr<Texture> SaveSlot::image_texture() const {
  auto* image = dynamic_cast<TextureRect*>(find_child("Image"));
  return image ? image->get_texture() : nullptr;
}

void SaveSlot::refresh_labels() {
  if (auto* label = dynamic_cast<Label*>(find_child("SlotNameLabel"))) {
    // The text is already final here, so the label must not look it up again as a translation key.
    label->auto_translate = false;
    label->set_text(display_name);
  }
  if (auto* label = dynamic_cast<Label*>(find_child("SlotInfoLabel"))) {
    label->auto_translate = false;
    label->set_text(shown_info_text(extra_info, [this](std::string_view key) { return tr(key); }));
  }
}

void SaveSlot::_gui_input(InputEvent& event) {
  auto* button = dynamic_cast<InputEventMouseButton*>(&event);
  if (!button || button->button != MouseButton::Left || !button->pressed) return;
  accept_event();
  pressed.emit(slot_name);
  // This still uses the tile after the listeners of pressed have run, so a listener must not
  // destroy the tile inside the signal.
  if (AudioStreamPlayer* click = player(*this, "Click")) click->play();
}

void SaveSlot::_pointer_entered() {
  if (auto* screen = dynamic_cast<CanvasItem*>(find_child("ScreenImage"))) {
    screen->set_shader_parameter("enabled", Value(true));
  }
  if (AudioStreamPlayer* noise = player(*this, "StaticNoise")) noise->play();
}

void SaveSlot::_pointer_exited() {
  if (auto* screen = dynamic_cast<CanvasItem*>(find_child("ScreenImage"))) {
    screen->set_shader_parameter("enabled", Value(false));
  }
  if (AudioStreamPlayer* noise = player(*this, "StaticNoise")) noise->stop();
}

void SaveSlot::tint_image(const Color& color) {
  auto* image = dynamic_cast<CanvasItem*>(find_child("Image"));
  if (!image) return;
  // Without this, moving quickly on and off the delete button would leave two tweens writing
  // modulate at once.
  if (_tint) _tint->kill();
  _tint = create_tween();
  _tint->tween_property(image, "modulate", to_value(color), DELETE_HOVER_SECONDS)
      .set_trans(TransitionType::Linear)
      .set_ease(EaseType::InOut);
}

}  // namespace zad::game
