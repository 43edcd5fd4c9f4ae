/*
 * Checks content paths and turns a panel's JSON file into a StyleBox, in steps where a failure
 * passes null on to the next.
 */
#include "game/ui/narrative/styles/style_files.h"

#include "engine/core/log.h"
#include "engine/files/content_fs.h"
#include "engine/ui/style_box.h"
#include "narrative/files/json_value.h"

namespace zad::game {

// False also while no ContentFS is current, which is why load_panel can use current() without
// testing it again.
bool content_exists(const std::string& path) {
  ContentFS* fs = ContentFS::current();
  return !path.empty() && fs && fs->exists(path);
}

std::shared_ptr<StyleBox> load_panel(const std::string& path) {
  if (!content_exists(path)) return nullptr;
  const auto text = ContentFS::current()->read_text(path);
  std::string error;
  auto value = text ? parse_json_value(*text, &error) : std::nullopt;
  std::shared_ptr<StyleBox> style = value ? StyleBox::from_value(*value, &error) : nullptr;
  // When no text could be read the parser never runs and error stays blank, so the log says
  // "empty".
  if (!style) log::error("[Narrative] Panel style " + path + " cannot be read: " + (error.empty() ? "empty" : error));
  return style;
}

}  // namespace zad::game
