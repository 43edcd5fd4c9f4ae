/*
 * Fetches the viewport as an extension held by the scene tree.
 */
#include "engine/render/viewport.h"

#include "engine/core/scene_tree.h"

namespace zad {

Viewport& Viewport::of(SceneTree& tree) { return tree.extension<Viewport>(); }

}  // namespace zad
