/*
 * Lists the JSON files under a content folder, takes the identifier from each scene and writes the
 * pairs as one JSON object. generate runs the whole chain: collect uses walk to find the files and
 * scene_identifier to read them, and to_text formats the result. Files that cannot be read or
 * parsed are left out without a message.
 */
#include "game/tools/scene_uid_map.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/resource_loader.h"

namespace zad::game::scene_uid_map {

namespace {

namespace fs = std::filesystem;

// Recurses with `prefix` as the path below the content root, always joined with "/": prefix
// "ui/title" and name "title.json" give "ui/title/title.json".
void walk(const fs::path& dir, const std::string& prefix, std::vector<std::string>& scenes) {
  std::error_code ec;
  std::vector<fs::directory_entry> entries;
  // With the error code, a folder that cannot be opened gives no entries instead of throwing.
  for (const auto& entry : fs::directory_iterator(dir, ec)) entries.push_back(entry);
  // Directory iteration has no guaranteed order, so sorting keeps the visit order the same on
  // every machine.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    // Tested before the folder check, so a dotted folder is skipped with everything in it.
    if (name.starts_with('.')) continue;
    const std::string rel = prefix.empty() ? name : prefix + "/" + name;
    if (entry.is_directory(ec)) {
      walk(entry.path(), rel, scenes);
    } else if (entry.path().extension() == ".json") {
      scenes.push_back(rel);
    }
  }
}

// A scene file's identifier is its "uid", as the resource loader reads it; "" for a file that is
// not a scene or has none.
std::string scene_identifier(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Exceptions are off and comments are allowed; broken JSON gives a discarded value, which fails
  // the is_object test below.
  auto j = nlohmann::json::parse(text, nullptr, false, true);
  if (!j.is_object() || !j.contains("root")) return {};
  auto uid = j.find("uid");
  if (uid == j.end() || !uid->is_string()) return {};
  std::string id = uid->get<std::string>();
  const std::string prefix = ResourceLoader::IDENTIFIER_PREFIX;
  // The id must be longer than the prefix, so a bare prefix counts as no identifier.
  return id.size() > prefix.size() && id.starts_with(prefix) ? id : std::string();
}

}  // namespace

std::map<std::string, std::string> collect(const fs::path& content_root) {
  std::vector<std::string> files;
  walk(content_root, "", files);
  std::map<std::string, std::string> map;
  for (const std::string& rel : files) {
    std::string id = scene_identifier(content_root / rel);
    if (!id.empty()) map[rel] = std::move(id);
  }
  return map;
}

std::string to_text(const std::map<std::string, std::string>& map) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [path, id] : map) j[path] = id;
  return j.dump(2) + "\n";
}

bool generate(const fs::path& content_root, const fs::path& output) {
  // Collected and formatted before the output is opened, because opening it empties the file.
  const auto map = collect(content_root);
  const std::string text = to_text(map);
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  if (!out) {
    log::error("Failed to open " + output.string() + " for writing");
    return false;
  }
  out << text;
  // Closing flushes the buffer, so a write that fails late still shows in the check below.
  out.close();
  if (!out) {
    log::error("Failed to write " + output.string());
    return false;
  }
  log::info("Scene UID map written with " + std::to_string(map.size()) + " entries to " + output.string());
  return true;
}

}  // namespace zad::game::scene_uid_map
