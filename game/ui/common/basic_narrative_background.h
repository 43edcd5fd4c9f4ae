#pragma once
// BasicNarrativeBackground: the base of the game's full-screen story pictures. When one enters the
// tree it marks itself seen for the scene gallery, under "scenes/" + the content path of its scene
// file and "scenes/" + that scene's identifier (the key the gallery entries read). The identifier
// comes from the scene identifier map (common/scene_uid_map.json, written by
// tools/generate_scene_uid_map), else from the resource loader. A background built in code has no
// scene file and marks nothing. Subclasses add their own setup in _ready, after this has run.
//
// The map is read once per run for every background together; a map that is missing or broken
// stays empty for the run (an error line says so once).

#include <optional>
#include <string>
#include <vector>

#include "narrative/backgrounds/narrative_background.h"

namespace zad::game {

class BasicNarrativeBackground : public Registered<BasicNarrativeBackground, NarrativeBackground> {
public:
  static constexpr const char* TYPE_NAME = "BasicNarrativeBackground";

  static constexpr const char* SCENE_UID_MAP = "common/scene_uid_map.json";
  static constexpr const char* UNLOCK_PREFIX = "scenes/";

  // The unlock keys (without "scenes/") a scene file stands for: its path and, unless the path
  // is an identifier itself, its identifier when one is known.
  static std::vector<std::string> seen_keys(const std::string& content_path);
  // The identifier of a content path by the map, else by the loader; nullopt when neither knows.
  static std::optional<std::string> identifier_for(const std::string& content_path);

  // The run's map (loaded on first use).
  static const ValueDict& scene_uid_map();
  // Forgets the map so the next background reads it again (tests that write their own content).
  static void forget_scene_uid_map();

  void _enter_tree() override;

protected:
  void mark_seen();
};

}  // namespace zad::game
