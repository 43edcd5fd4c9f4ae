#pragma once
// The scene identifier map: every scene file of the content by its content path (as a loaded
// scene reports its own file path) to its identifier ("uid://kitchen"). Story backgrounds read it
// at run time (BasicNarrativeBackground); tools/generate_scene_uid_map writes it to
// content/common/scene_uid_map.json, and a test checks the committed file is current.
//
// Files and folders whose names begin with a dot are not content and are left out, as are JSON
// files that are not scenes (no "root") and scenes without an identifier.

#include <filesystem>
#include <map>
#include <string>

namespace zad::game::scene_uid_map {

inline constexpr const char* CONTENT_PATH = "common/scene_uid_map.json";

// Content path -> identifier for every scene under `content_root`.
std::map<std::string, std::string> collect(const std::filesystem::path& content_root);

// The file's text: two spaces per level, keys sorted, one newline after the closing brace.
std::string to_text(const std::map<std::string, std::string>& map);

// Writes the map of `content_root` to `output`. Logs "Scene UID map written with N entries to
// PATH", or the error "Failed to open PATH for writing" (the file on disk is then left as it was).
bool generate(const std::filesystem::path& content_root, const std::filesystem::path& output);

}  // namespace zad::game::scene_uid_map
