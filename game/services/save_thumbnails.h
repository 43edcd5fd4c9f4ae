#pragma once
// SaveThumbnails: the pictures of the game's saves. It captures the viewport at the thumbnail
// size, keeps a prepared capture as the runner's latest thumbnail (the pause menu prepares one
// before it covers the game, so the save shows the game and not the menu), and answers the
// picture a save request takes for its mode. Owned by the File service; main loop only.

#include <functional>
#include <memory>

namespace zad {
class SaveStore;
class SceneTree;
class Texture;
}  // namespace zad

namespace zad::game {

// What a save request does about the slot's thumbnail.
enum class ThumbnailMode { None = 0, TakeAndStore = 1, StoreOnly = 2 };

class SaveThumbnails {
public:
  // Where pictures come from: the whole viewport as it is shown now, any size (it is resized).
  // Unset, the display's renderer is read (drawn first in headless runs, which draw only on
  // demand); without a display there is no picture.
  using ViewportCapture = std::function<std::shared_ptr<Texture>()>;
  void set_viewport_capture(ViewportCapture capture) { _capture = std::move(capture); }

  // The viewport now at the thumbnail size; null when there is nothing to read.
  std::shared_ptr<Texture> capture(SceneTree* tree) const;
  // Keeps a capture as the store's latest thumbnail for the next store-only save; a prepared
  // one stays unless `force`.
  void prepare(SaveStore& store, SceneTree* tree, bool force);
  // Forgets that a picture was prepared (the store's latest thumbnail stays).
  void reset() { _prepared = false; }
  bool is_prepared() const { return _prepared; }
  // The picture a save with this mode writes (its own copy), null for none; a new capture also
  // becomes the store's latest thumbnail.
  std::shared_ptr<const Texture> for_save(SaveStore& store, SceneTree* tree, ThumbnailMode mode);

private:
  ViewportCapture _capture;
  bool _prepared = false;
};

}  // namespace zad::game
