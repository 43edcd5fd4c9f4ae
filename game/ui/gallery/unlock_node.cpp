/*
 * Fills in a milestone's text and switches its labels and picture outlines on the state that
 * sync() reports through apply_unlocked(). The unlocked label also supplies the fallback key, so
 * the key depends on what that label holds.
 */
#include "game/ui/gallery/unlock_node.h"

#include "engine/core/strings.h"
#include "engine/render/material.h"
#include "engine/scene2d/texture_rect.h"
#include "engine/ui/label.h"
#include "game/common/custom_resources/unlocks.h"

namespace zad::game {

void UnlockNode::bind(ClassBuilder<UnlockNode>& b) {
  b.field("_text", &UnlockNode::_text);
  b.property("_unlock_path", &UnlockNode::get_unlock_path, &UnlockNode::set_unlock_path);
  b.read_only("unlocked", &UnlockNode::is_unlocked);
}

void UnlockNode::_ready() {
  // Set before sync(), because the fallback key is read back from this label.
  if (auto* text = dynamic_cast<Label*>(find_child(UNLOCKED_TEXT, false))) text->set_text(_text);
  _set_up = true;
  sync(name());
}

void UnlockNode::_visibility_changed() {
  if (_set_up && is_visible_in_tree()) sync(name());
}

std::string UnlockNode::fallback_unlock_path() const {
  auto* text = dynamic_cast<const Label*>(find_child(UNLOCKED_TEXT, false));
  std::string id = text ? std::string(strings::trim(text->get_text())) : std::string();
  for (char& c : id) {
    // Lowers ASCII letters only; other bytes pass unchanged. A label " First Night " gives
    // "unlocks/zad/first night".
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return id.empty() ? std::string() : FALLBACK_PREFIX + id;
}

void UnlockNode::apply_unlocked(bool unlocked) {
  for (const auto& child : children()) {
    auto* picture = dynamic_cast<TextureRect*>(child.get());
    // Pictures without a shader material have no outline to set and are passed over.
    if (!picture || !std::dynamic_pointer_cast<ShaderMaterial>(picture->material)) continue;
    picture->set_shader_parameter("outline_thickness", Value(unlocked ? UNLOCKED_OUTLINE : 0.0));
  }
  if (Node* text = find_child(UNLOCKED_TEXT, false)) text->set_visible(unlocked);
  if (Node* text = find_child(LOCKED_TEXT, false)) text->set_visible(!unlocked);
}

}  // namespace zad::game
