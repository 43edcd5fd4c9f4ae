/*
 * Adds the gallery's classes to the shared ClassRegistry in a single call.
 */
#include "game/ui/gallery/gallery_types.h"

#include "engine/core/class_registry.h"
#include "game/ui/gallery/gallery.h"
#include "game/ui/gallery/music_gallery.h"
#include "game/ui/gallery/music_track.h"
#include "game/ui/gallery/scene_gallery.h"
#include "game/ui/gallery/scene_gallery_item.h"
#include "game/ui/gallery/unlock_edge.h"
#include "game/ui/gallery/unlock_node.h"

namespace zad::game {

// A new gallery class needs its own add line here, because the function registers only the types
// it names.
void register_gallery_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<Gallery>();
  r.add<SceneGallery>();
  r.add<SceneGalleryItem>();
  r.add<MusicGallery>();
  r.add<MusicTrack>();
  r.add<UnlockNode>();
  r.add<UnlockEdge>();
}

}  // namespace zad::game
