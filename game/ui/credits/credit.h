#pragma once
// Credit (script credit): one tile of the credits panel. Its "Picture" carries a static_noise
// material that is faint and still (overall_alpha 0.2) until the pointer is over the tile, when
// it crackles (enabled, 0.5) with its "StaticNoise" sound. A left press opens the tile's address
// through the platform's address opener, which starts only web and store addresses.

#include <string>

#include "engine/ui/control.h"

namespace zad::game {

class Credit : public Registered<Credit, Control> {
public:
  static constexpr const char* TYPE_NAME = "credit";
  static void bind(ClassBuilder<Credit>& b);

  static constexpr const char* PICTURE = "Picture";
  static constexpr const char* STATIC_NOISE = "StaticNoise";
  static constexpr double IDLE_ALPHA = 0.2;
  static constexpr double HOVER_ALPHA = 0.5;

  // Settings.
  std::string _url;

  bool is_hovered() const { return _hovered; }

  void _ready() override;
  void _gui_input(InputEvent& event) override;

protected:
  void _pointer_entered() override;
  void _pointer_exited() override;

private:
  void set_hovered(bool hovered);
  bool _hovered = false;
};

}  // namespace zad::game
