/*
 * Supplies save pictures from a capture callback or from the display's renderer. prepare() puts a
 * capture in the store ahead of time, and for_save() either reuses that one or takes a new one,
 * depending on the mode. The _prepared flag tells a deliberately prepared picture from one merely
 * left in the store by an earlier save.
 */
#include "game/services/save_thumbnails.h"

#include "engine/core/scene_tree.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/services/save_job.h"
#include "narrative/saves/save_store.h"

namespace zad::game {

namespace {

std::shared_ptr<Texture> copy_of(const Texture& image) {
  return std::make_shared<Texture>(image.width(), image.height(), image.pixels());
}

}  // namespace

std::shared_ptr<Texture> SaveThumbnails::capture(SceneTree* tree) const {
  if (_capture) {
    std::shared_ptr<Texture> image = _capture();
    if (!image || image->width() <= 0 || image->height() <= 0) return nullptr;
    return SaveJob::thumbnail_copy(*image);
  }
  Display* display = Display::current();
  if (!display || !display->renderer().is_ready()) return nullptr;
  // Headless runs draw only on demand: draw the tree as it stands now.
  if (display->is_headless() && tree) display->renderer().render(*tree);
  return display->renderer().capture_scaled(SaveJob::THUMBNAIL_WIDTH, SaveJob::THUMBNAIL_HEIGHT);
}

void SaveThumbnails::prepare(SaveStore& store, SceneTree* tree, bool force) {
  // The store is checked as well as the flag, because a prepared mark is of no use once the store
  // has no picture.
  if (_prepared && !force && store.latest_thumbnail()) return;
  std::shared_ptr<Texture> picture = capture(tree);
  // A failed capture keeps both the older picture and the flag.
  if (!picture) return;
  store.set_latest_thumbnail(std::move(picture));
  _prepared = true;
}

std::shared_ptr<const Texture> SaveThumbnails::for_save(SaveStore& store, SceneTree* tree, ThumbnailMode mode) {
  if (mode == ThumbnailMode::None) return nullptr;
  if (mode == ThumbnailMode::StoreOnly && _prepared && store.latest_thumbnail()) {
    std::shared_ptr<Texture> picture = SaveJob::thumbnail_copy(*store.latest_thumbnail());
    // The store gets a separate copy, since the returned picture goes into a job that may be
    // written on another thread.
    store.set_latest_thumbnail(copy_of(*picture));
    return picture;
  }
  std::shared_ptr<Texture> picture = capture(tree);
  if (picture) store.set_latest_thumbnail(copy_of(*picture));
  // Ends the prepared state, so the next StoreOnly save captures afresh instead of reusing an old
  // view.
  if (mode == ThumbnailMode::TakeAndStore) _prepared = false;
  return picture;
}

}  // namespace zad::game
