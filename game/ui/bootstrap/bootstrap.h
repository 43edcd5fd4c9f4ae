#pragma once
// Bootstrap: the first screen. On a web build it mounts the extra content pack in front of the
// packaged content (stopping there, with one error line, when it cannot); then, at the end of
// its first frame, it changes to the title screen. It is a plain node, not a SceneManager.

#include <string>

#include "engine/core/node.h"

namespace zad::game {

class Bootstrap : public Registered<Bootstrap, Node> {
public:
  static constexpr const char* TYPE_NAME = "Bootstrap";

  static constexpr const char* PACK_NAME = "zad";
  static constexpr const char* PACK_FILE = "zad.zip";
  static constexpr const char* TITLE_SCREEN = "ui/title/title";

  // Mounts the pack: first at the file-system root, then relative to the working directory.
  static bool mount_web_pack();

  void _ready() override;
};

}  // namespace zad::game
