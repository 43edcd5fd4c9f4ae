/*
 * Shows the kitchen box as closed, occupied or empty and starts the timeline that fits the day. On
 * day one a click waits for the timeline to end, and duck_out then reads whether the story marked
 * the box as opened. All picture changes go through show, which also records the current image for
 * get_image_name.
 */
#include "game/stages/rooms/apartment/kitchen/zad_box.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/resources/resource_loader.h"
#include "engine/scene2d/sprite2d.h"
#include "game/stages/rooms/apartment/common/object_story.h"
#include "game/story/timeline_names.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::kitchen {

namespace names = timeline_names::objects;

namespace {

// A texture already set by the scene wins; a missing file is logged and leaves the pointer null,
// which show tolerates.
void load_default(std::shared_ptr<Texture>& texture, const char* path, const std::string& owner) {
  if (texture) return;
  ResourceLoader* loader = ResourceLoader::current();
  if (!loader) return;
  if (!loader->exists(path)) {
    log::warning("zad_box '" + owner + "': image '" + std::string(path) + "' is missing");
    return;
  }
  texture = loader->load_as<Texture>(path);
}

}  // namespace

void ZadBox::bind(ClassBuilder<ZadBox>& b) {
  b.field("_closed_texture", &ZadBox::_closed_texture);
  b.field("_with_zad_texture", &ZadBox::_with_zad_texture);
  b.field("_empty_texture", &ZadBox::_empty_texture);
  b.read_only("image", &ZadBox::get_image_name);
}

std::string ZadBox::get_image_name() const {
  switch (_image) {
    case Image::Closed:
      return "closed";
    case Image::WithZad:
      return "with_zad";
    case Image::Empty:
      return "empty";
  }
  return "closed";
}

void ZadBox::_ready() {
  InteractableObjectArea2D::_ready();
  load_default(_closed_texture, CLOSED_IMAGE, name());
  load_default(_with_zad_texture, WITH_ZAD_IMAGE, name());
  load_default(_empty_texture, EMPTY_IMAGE, name());
  if (!sprite()) log::warning("zad_box '" + name() + "' has no sprite " + SPRITE);
  choose_image();
}

// At night the box offers no action on any day, and without a runner it offers none either.
bool ZadBox::_has_available_action() {
  DialogueRunner* r = runner();
  return r && !object_story::is_night(r->variables());
}

void ZadBox::_interact() {
  DialogueRunner* r = runner();
  if (!r) return;
  const StoryVariables& variables = r->variables();
  if (object_story::day(variables) == 1) {
    if (object_story::is_night(variables)) return;
    // Connected before start() and only for one end, so each day-one click gets a single duck_out.
    r->timeline_ended.connect(
        this, [this] { duck_out(); }, ConnectFlags::Once);
    r->start(names::ZAD_BOX);
  } else {
    r->start(names::ZAD_BOX_EMPTY);
  }
}

// If the box was not opened, the picture is simply chosen again. If it was, the occupied image
// stays for DUCK_SECONDS, and choose_image then gives Empty because the flag is now true.
Task ZadBox::duck_out() {
  DialogueRunner* r = runner();
  if (!r || !r->variables().is_true(object_story::KITCHEN_DAY1_ZAD_BOX_OPENED)) {
    choose_image();
    co_return;
  }
  show(Image::WithZad);
  co_await seconds(DUCK_SECONDS);
  choose_image();
}

// Closed needs day 1 with the box unopened. Day 1 after opening, day 3, or no runner at all each
// give Empty.
void ZadBox::choose_image() {
  DialogueRunner* r = runner();
  const bool day_one = r && object_story::day(r->variables()) == 1;
  const bool closed = day_one && !r->variables().is_true(object_story::KITCHEN_DAY1_ZAD_BOX_OPENED);
  show(closed ? Image::Closed : Image::Empty);
}

void ZadBox::show(Image image) {
  // Recorded before the sprite check, so the image name stays right even when there is no sprite
  // to draw it.
  _image = image;
  Sprite2D* s = sprite();
  if (!s) return;
  const std::shared_ptr<Texture>& texture =
      _image == Image::Empty ? _empty_texture : (_image == Image::WithZad ? _with_zad_texture : _closed_texture);
  if (texture) s->set_texture(texture);
}

Sprite2D* ZadBox::sprite() const { return get_node_as<Sprite2D>(SPRITE); }

}  // namespace zad::game::kitchen
