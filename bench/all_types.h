#pragma once
// Benchmarks that draw the built game's scenes need every node type the scenes name registered,
// once per program, as the app does at start.

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/camera/camera_types.h"
#include "engine/core/core_types.h"
#include "engine/picking/picking_types.h"
#include "engine/render/render_types.h"
#include "engine/resources/resource_types.h"
#include "engine/text/text_types.h"
#include "engine/ui/ui_types.h"
#include "game/game_types.h"
#include "narrative/narrative_types.h"

namespace zad::bench {

inline void register_all_types_once() {
  static const bool registered = [] {
    register_core_types();
    register_render_types();
    register_resource_types();
    register_picking_types();
    register_camera_types();
    register_animation_types();
    register_text_types();
    register_ui_types();
    register_audio_types();
    register_narrative_types();
    game::register_game_types();
    return true;
  }();
  (void)registered;
}

}  // namespace zad::bench
