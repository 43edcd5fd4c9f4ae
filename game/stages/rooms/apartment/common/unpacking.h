#pragma once
// Unpacking (script unpacking): one group of moving boxes and the furniture that replaces them.
// The group's leaf under ZADRoute.SceneState.unpacked says whether the story has unpacked it; the
// room command CustomNarrativeEvents.room.unpack fades the boxes out and the furniture in over two
// seconds (with the child sound player "Sound") and records the leaf, so the room stays unpacked
// in this slot. A room may hold several groups: every one of them answers the same command.
//
// Settings are node paths relative to this node; an empty entry of _boxes is passed over, and a
// path that names no drawn node is reported once at setup and passed over too. Lives with its
// room; the fade is a tween bound to this node.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace zad {
class CanvasItem;
class Tween;
}  // namespace zad

namespace zad::game {

class Unpacking : public Registered<Unpacking, Node> {
public:
  static constexpr const char* TYPE_NAME = "unpacking";
  static void bind(ClassBuilder<Unpacking>& b);

  static constexpr double FADE_SECONDS = 2.0;
  static constexpr const char* SOUND_NAME = "Sound";

  // --- settings ---
  // The group's leaf name under ZADRoute.SceneState.unpacked ("kitchen").
  std::string _narrative_unpacked_scene_state_var;
  // The boxes (node paths, "" for an unset entry) and the furniture that replaces them.
  std::vector<std::string> _boxes;
  std::string _unpacked;

  ValueList get_boxes() const;
  void set_boxes(ValueList paths);

  // The room command: sound, the leaf set, two seconds of fading, then the unpacked look.
  void unpack_animated();
  // The unpacked look at once: boxes hidden (alpha back to 1), furniture shown at alpha 1.
  void unpack_now();

  bool is_fading() const;

  void _ready() override;

private:
  std::vector<CanvasItem*> resolved_boxes() const;
  CanvasItem* resolved_unpacked() const;
  std::string leaf_path() const;

  std::shared_ptr<Tween> _fade;
};

}  // namespace zad::game
