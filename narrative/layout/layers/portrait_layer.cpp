/*
 * Keeps a Portrait child for each character on stage, driven by the runner's join, leave and text
 * signals. The children themselves are the only record, and portrait_of finds a character by
 * searching them. Applying the settings compares them with the runner's cast, removes those no
 * longer in it and sends the cast through join, which both creates and moves.
 */
#include "narrative/layout/layers/portrait_layer.h"

#include <algorithm>
#include <charconv>

#include "engine/render/texture.h"
#include "engine/resources/resource_loader.h"
#include "narrative/backgrounds/portrait.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad {
namespace {

// Node names may not hold every character a name can; this keeps them readable and unique.
std::string node_name(const std::string& character) { return "Portrait_" + character; }

}  // namespace

void PortraitLayer::bind(ClassBuilder<PortraitLayer>& b) {
  b.field("portrait_size", &PortraitLayer::portrait_size);
  b.field("bottom_margin", &PortraitLayer::bottom_margin);
}

PortraitLayer::PortraitLayer() = default;

Portrait* PortraitLayer::portrait_of(const std::string& character) const {
  for (const auto& child : children()) {
    auto* p = dynamic_cast<Portrait*>(child.get());
    // A portrait on its way out is skipped, so a character that leaves and returns before it is
    // freed gets a new one.
    if (p && p->character() == character && !p->is_queued_for_deletion()) return p;
  }
  return nullptr;
}

double PortraitLayer::position_x(const std::string& position) {
  if (position == "far_left" || position == "leftmost") return 0.1;
  if (position == "left") return 0.25;
  if (position == "right") return 0.75;
  if (position == "far_right" || position == "rightmost") return 0.9;
  // Text that is not a known name is read as a number: "0.3" gives 0.3 and "1.5" is clamped to
  // 1.0. The whole string must parse, so "0.3x" ends at 0.5, as "center" does.
  double x = 0.5;
  const char* end = position.data() + position.size();
  if (auto [p, ec] = std::from_chars(position.data(), end, x); ec == std::errc() && p == end) {
    return std::clamp(x, 0.0, 1.0);
  }
  return 0.5;
}

void PortraitLayer::_runner_attached(DialogueRunner& runner) {
  runner.character_joined.connect(
      this, [this](const std::string& name, const std::string& position) { join(name, position); });
  runner.character_left.connect(this, [this](const std::string& name) { leave(name); });
  runner.text_shown.connect(this, [this](const ShownText& text) { mark_speaker(text.character); });
}

void PortraitLayer::_apply_layer_settings() {
  DialogueRunner* r = runner();
  if (!r) return;
  // The cast as the runner's state has it (a loaded game).
  for (const auto& child : children()) {
    auto* p = dynamic_cast<Portrait*>(child.get());
    // leave only queues the portrait for deletion, so the child list keeps its shape during this
    // loop.
    if (p && !r->joined_characters().has(p->character())) leave(p->character());
  }
  for (const auto& [name, position] : r->joined_characters()) join(name, position.as_text());
}

void PortraitLayer::join(const std::string& character, const std::string& position) {
  DialogueRunner* r = runner();
  if (!r) return;
  // A character already on stage keeps its portrait and is only moved; colour and image are read
  // once, on creation.
  Portrait* p = portrait_of(character);
  if (!p) {
    p = make_child<Portrait>(node_name(character));
    const Character& c = r->characters().get_or_create(character);
    p->set_character(character);
    p->set_color(Color::from_html(c.color));
    if (!c.portrait.empty()) {
      // The loader names a missing image; the silhouette stands in for it.
      if (ResourceLoader* loader = ResourceLoader::current()) p->set_image(loader->load_as<Texture>(c.portrait));
    }
  }
  place(*p, position);
}

void PortraitLayer::leave(const std::string& character) {
  if (Portrait* p = portrait_of(character)) {
    // Hidden at once, because the queued deletion comes later.
    p->hide();
    p->queue_free();
  }
}

void PortraitLayer::place(Portrait& portrait, const std::string& position) const {
  // Both side anchors sit at the same point, so the offsets alone give the width. For "left" in a
  // layer 1920 pixels wide the centre is 480, and a portrait 420 wide spans 270 to 690.
  const double x = position_x(position);
  portrait.set_anchor(Side::Left, x, true);
  portrait.set_anchor(Side::Right, x, true);
  portrait.set_anchor(Side::Top, 1.0, true);
  portrait.set_anchor(Side::Bottom, 1.0, true);
  portrait.set_offset(Side::Left, -portrait_size.x / 2.0);
  portrait.set_offset(Side::Right, portrait_size.x / 2.0);
  portrait.set_offset(Side::Top, -portrait_size.y - bottom_margin);
  portrait.set_offset(Side::Bottom, -bottom_margin);
}

void PortraitLayer::mark_speaker(const std::string& character) {
  for (const auto& child : children()) {
    // A line without a speaker marks every portrait as speaking, so narration dims nobody.
    if (auto* p = dynamic_cast<Portrait*>(child.get()))
      p->set_speaking(character.empty() || p->character() == character);
  }
}

}  // namespace zad
