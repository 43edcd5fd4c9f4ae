#pragma once
// Renderer: draws one frame of a scene tree into its frame target, a 1920 x 1080 software
// surface, the same way with or without a window (the Display shows the target in a window).
// Per frame: gather the DrawList; digest what it would draw and stop when that is what the target
// already shows; clear (unless an opaque full-screen item hides the start); for each pass draw its items in order,
// letting shader materials outline them or replace/cover them with the renderer's effects; then apply the pass's tint
// and lights. Every visible item draws in every changed frame (queue_redraw is not needed). Items, lights and tints
// under the last opaque full-screen item are not drawn at all. It owns the target, SDL's software renderer over it (for
// polygons), what it derives from textures (opacity, outline rings, premultiplied copies) and the effects' scratch
// state. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/viewport.h"

namespace zad {

class DrawList;
class Node;
class SceneTree;
class Texture;

class Renderer {
public:
  struct Stats {
    size_t items = 0;    // items drawn
    size_t effects = 0;  // screen effects applied
    size_t lights = 0;
    size_t passes = 0;
  };

  explicit Renderer(int width = Viewport::WIDTH, int height = Viewport::HEIGHT);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // False when SDL could not make the target (an error was logged); render does nothing then.
  bool is_ready() const;
  int width() const;
  int height() const;

  // The tree's root with its viewport, effects timed by the tree's clock.
  void render(SceneTree& tree);
  void render(Node* root, const Viewport& viewport, double time);

  Color clear_color{0, 0, 0, 1};

  // A frame that would draw exactly what the target already holds (same items, transforms,
  // colours, images, effect parameters and phases) is not drawn again: the target keeps it.
  // frame_changed() says whether the last render() drew. On by default.
  void set_skip_unchanged(bool skip);
  bool frame_changed() const;
  // Forgets the frame the target holds, so the next render() draws.
  void invalidate();
  // The digest of what the last render() would draw (see FrameSignature).
  uint64_t frame_signature() const;

  // The last frame, in the Texture layout, row by row (stride() pixels per row).
  const uint32_t* pixels() const;
  int stride() const;
  Color pixel(int x, int y) const;
  // A copy of the frame.
  std::shared_ptr<Texture> capture() const;
  // A bilinear downscaled copy of the frame (thumbnails), leaving the frame as it is.
  std::shared_ptr<Texture> capture_scaled(int width, int height) const;
  // A bilinear resized copy of any texture.
  static std::shared_ptr<Texture> resized(const Texture& source, int width, int height);
  // Writes the frame as a BMP file (a debugging aid; PNG writing lives with the files module).
  bool save_bmp(const std::string& path) const;

  const DrawList& draw_list() const;
  const Stats& stats() const;

private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace zad
