/*
 * Draws a scene tree on the CPU into a 32-bit surface, and leaves the surface alone when the
 * picture would come out the same. render() flattens the tree into passes, finds the last item
 * that hides all before it, and hashes what follows into a signature. If that differs from the
 * stored one, a second walk draws the items in order, runs their effects, and ends each pass with
 * its lights and tint. Both walks must cover the same inputs: one read only while drawing could
 * change without a redraw. The other methods read, copy, scale or save the target.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas_item.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/blur_effect.h"
#include "engine/render/effects/edge_darkening_effect.h"
#include "engine/render/effects/god_rays_effect.h"
#include "engine/render/effects/light_pass.h"
#include "engine/render/effects/screen_effect.h"
#include "engine/render/effects/static_noise_effect.h"
#include "engine/render/effects/vignette_effect.h"
#include "engine/render/frame_signature.h"
#include "engine/render/material.h"
#include "engine/render/pixels/pixel_ops.h"
#include "engine/render/screen_bounds.h"
#include "engine/render/software_canvas.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene2d/color_rect.h"
#include "engine/scene2d/point_light2d.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/scene2d/texture_rect.h"

namespace zad {
namespace {

constexpr const char* OUTLINE = "outline";

// "outline", "shaders/outline.shader" and "res://fx/outline.gdshader" all name the outline.
std::string_view effect_key(std::string_view shader) {
  if (size_t slash = shader.find_last_of('/'); slash != std::string_view::npos) shader.remove_prefix(slash + 1);
  if (size_t dot = shader.find('.'); dot != std::string_view::npos) shader = shader.substr(0, dot);
  return shader;
}

// Whether an item paints every pixel of the viewport opaquely, so the frame need not be cleared
// first (rooms start with a full-screen background).
bool covers_viewport(const DrawCommand& cmd, TextureCache& cache, int width, int height) {
  // In doubt the answer is false: a wrong false only costs drawing time, a wrong true drops
  // visible items and leaves old pixels showing.
  const CanvasItem& item = *cmd.item;
  if (cmd.modulate.a8() != 255 || item.effective_material()) return false;
  if (cmd.clip.x > 0 || cmd.clip.y > 0 || cmd.clip.x + cmd.clip.w < width || cmd.clip.y + cmd.clip.h < height)
    return false;
  const Transform2D& t = cmd.transform;
  // For a rotated or skewed item the bounding box is larger than the painted shape, so the box
  // test below would prove nothing. A quarter turn is refused too.
  if (std::abs(t.x_axis.y) > 1e-9 || std::abs(t.y_axis.x) > 1e-9) return false;
  const PixelRect r = screen_bounds(t, item.get_rect());
  if (r.x > 0 || r.y > 0 || r.x + r.w < width || r.y + r.h < height) return false;
  if (const auto* s = dynamic_cast<const Sprite2D*>(&item)) return s->texture && cache.is_opaque(*s->texture);
  if (const auto* c = dynamic_cast<const ColorRect*>(&item)) return c->color.a8() == 255;
  if (const auto* tr = dynamic_cast<const TextureRect*>(&item)) {
    return tr->texture && tr->stretch_mode == StretchMode::Scale && cache.is_opaque(*tr->texture);
  }
  // Nothing is known about how other item types fill their rectangle, so they never count as a
  // cover.
  return false;
}

std::shared_ptr<Texture> stretch_to_texture(SDL_Surface* src, int width, int height) {
  if (!src || width <= 0 || height <= 0) return nullptr;
  std::vector<uint32_t> out(static_cast<size_t>(width) * height);
  // The surface borrows the vector's memory, and SDL does not free pixels it was handed. The
  // vector therefore survives SDL_FreeSurface and can be moved into the texture without a copy.
  SDL_Surface* dst =
      SDL_CreateRGBSurfaceWithFormatFrom(out.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!dst) return nullptr;
  int rc = SDL_SoftStretchLinear(src, nullptr, dst, nullptr);
  SDL_FreeSurface(dst);
  if (rc != 0) {
    log::error(std::string("Renderer: resize failed: ") + SDL_GetError());
    return nullptr;
  }
  return std::make_shared<Texture>(width, height, std::move(out));
}

}  // namespace

// The canvas is built on the target's pixels, the SDL renderer and the cache, so it has to be
// destroyed before them.
struct Renderer::Impl {
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  TextureCache cache;
  std::unique_ptr<SoftwareCanvas> canvas;
  // Keyed by the bare name that effect_key() returns. std::less<> lets find() take a string_view
  // without building a string.
  std::map<std::string, std::unique_ptr<ScreenEffect>, std::less<>> effects;
  LightPass lights;
  DrawList draw_list;
  Stats stats;
  std::set<std::string, std::less<>> warned_shaders;
  bool skip_unchanged = true;
  bool has_frame = false;  // the target holds a frame drawn from `signature`
  // Whether the last render() drew; a call on a renderer that is not ready leaves it as it was.
  bool changed = false;
  uint64_t signature = 0;

  // The effect a shader material names (null: none, or plain drawing).
  ScreenEffect* effect_of(const ShaderMaterial* shader) {
    if (!shader) return nullptr;
    std::string_view key = effect_key(shader->shader());
    // The canvas draws the outline together with the item, so there is no effect object for it and
    // no warning is due.
    if (key == OUTLINE) return nullptr;
    auto it = effects.find(key);
    if (it != effects.end()) return it->second.get();
    // insert() reports true only for a new name, so an unknown shader is logged once and not on
    // every frame.
    if (warned_shaders.insert(std::string(key)).second) {
      log::warning("Renderer: no effect named \"" + std::string(key) + "\"; drawing plainly");
    }
    return nullptr;
  }

  // SDL gives the pitch in bytes and a pixel takes four: a pitch of 5120 is a stride of 1280. The
  // stride can exceed the width when rows are padded.
  PixelView view() const { return {static_cast<uint32_t*>(target->pixels), target->w, target->h, target->pitch / 4}; }
};

// Either early return leaves the SDL renderer null, so is_ready() is false and render() does
// nothing.
Renderer::Renderer(int width, int height) : _impl(std::make_unique<Impl>()) {
  _impl->target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!_impl->target) {
    log::error(std::string("Renderer: cannot create the frame target: ") + SDL_GetError());
    return;
  }
  _impl->renderer = SDL_CreateSoftwareRenderer(_impl->target);
  if (!_impl->renderer) {
    log::error(std::string("Renderer: cannot create the software renderer: ") + SDL_GetError());
    return;
  }
  _impl->canvas = std::make_unique<SoftwareCanvas>(_impl->view(), _impl->renderer, _impl->cache);
  _impl->effects.emplace("vignette", std::make_unique<VignetteEffect>());
  _impl->effects.emplace("edge_darkening", std::make_unique<EdgeDarkeningEffect>());
  _impl->effects.emplace("god_rays", std::make_unique<GodRaysEffect>());
  _impl->effects.emplace("static_noise", std::make_unique<StaticNoiseEffect>());
  _impl->effects.emplace("blur", std::make_unique<BlurEffect>());
}

Renderer::~Renderer() {
  // Users go before what they use: the canvas, then the SDL renderer that draws into the surface,
  // then the surface.
  _impl->canvas.reset();
  if (_impl->renderer) SDL_DestroyRenderer(_impl->renderer);
  if (_impl->target) SDL_FreeSurface(_impl->target);
}

// The SDL renderer is created after the target, so having it proves that both exist.
bool Renderer::is_ready() const { return _impl->renderer != nullptr; }
int Renderer::width() const { return _impl->target ? _impl->target->w : 0; }
int Renderer::height() const { return _impl->target ? _impl->target->h : 0; }
const DrawList& Renderer::draw_list() const { return _impl->draw_list; }
const Renderer::Stats& Renderer::stats() const { return _impl->stats; }

void Renderer::render(SceneTree& tree) { render(tree.root(), Viewport::of(tree), tree.now()); }

namespace {

// Where drawing starts: the last item that paints the whole viewport opaquely hides everything
// before it (earlier passes, their lights and tints, and earlier items of its pass).
struct FirstVisible {
  size_t pass = 0;
  size_t item = 0;
  // When false, the zero indices mean drawing from the very first item, and the frame must be
  // cleared first.
  bool covered = false;
};

FirstVisible first_visible(const std::vector<DrawPass>& passes, TextureCache& cache, int width, int height) {
  // Searching backwards makes the last cover win: with covers at pass 0 item 0 and pass 1 item 3,
  // the result is pass 1 item 3. The test runs before the decrement, so index 0 is visited and an
  // empty list is skipped.
  for (size_t p = passes.size(); p-- > 0;) {
    const auto& items = passes[p].items;
    for (size_t i = items.size(); i-- > 0;) {
      if (covers_viewport(items[i], cache, width, height)) return {p, i, true};
    }
  }
  return {};
}

}  // namespace

void Renderer::set_skip_unchanged(bool skip) { _impl->skip_unchanged = skip; }
// Forces the next render() of a ready renderer to draw even if its signature matches, for changes
// the signature does not see.
void Renderer::invalidate() { _impl->has_frame = false; }
bool Renderer::frame_changed() const { return _impl->changed; }
uint64_t Renderer::frame_signature() const { return _impl->signature; }

void Renderer::render(Node* root, const Viewport& viewport, double time) {
  if (!is_ready()) return;
  Impl& im = *_impl;
  im.draw_list.build(root, viewport);

  const PixelView view = im.view();
  const auto& passes = im.draw_list.passes();
  const FirstVisible start = first_visible(passes, im.cache, view.width, view.height);

  // What would be drawn, without drawing it: when nothing differs from the frame the target
  // holds, the target stays as it is.
  FrameSignature sig;
  // Takes the place of the canvas, so items report their drawing through the same _draw() and draw
  // signal. Both run twice in a drawn frame and must produce the same calls each time.
  SignatureCanvas recorder(sig);
  sig.add(view.width), sig.add(view.height);
  // Under a full cover the clear colour is invisible, so changing it then causes no redraw.
  if (!start.covered) sig.add(clear_color);
  for (size_t p = start.pass; p < passes.size(); ++p) {
    const DrawPass& pass = passes[p];
    sig.add(uint64_t{0x5a55}), sig.add(pass.layer_index), sig.add(pass.tint);
    // Only the starting pass begins partway; later passes begin at item 0. The drawing loop below
    // must use the same start.
    for (size_t i = p == start.pass ? start.item : 0; i < pass.items.size(); ++i) {
      const DrawCommand& cmd = pass.items[i];
      CanvasItem& item = *cmd.item;
      // The rectangle too: an effect covers it without the item drawing anything.
      sig.add(item.object_id()), sig.add(cmd.transform), sig.add(cmd.modulate), sig.add(cmd.clip);
      sig.add(item.get_rect());
      std::shared_ptr<Material> material = item.effective_material();
      auto* shader = dynamic_cast<ShaderMaterial*>(material.get());
      ScreenEffect* effect = nullptr;
      if (shader) {
        sig.add(shader->object_id()), sig.add(shader->revision());
        sig.add(static_cast<uint64_t>(std::hash<std::string>{}(shader->shader())));
        effect = im.effect_of(shader);
        // The time enters the signature only through phase(), so an effect that moves must return
        // a new value for each new picture or it will appear frozen.
        if (effect) sig.add(effect->phase(*shader, time));
      }
      if (!effect || effect->draws_item()) {
        item._draw(recorder);
        item.draw.emit(&recorder);
      }
    }
    for (const LightCommand& lc : pass.lights) {
      // Covers what the light loop below reads: placement, size, colour, energy and texture.
      const PointLight2D& l = *lc.light;
      sig.add(l.object_id()), sig.add(lc.transform), sig.add(lc.modulate), sig.add(l.color), sig.add(l.energy);
      sig.add(l.offset), sig.add(l.light_size());
      if (l.texture) sig.add(l.texture->generation());
    }
  }
  const uint64_t signature = sig.value();
  // Leaving here keeps the stats of the last drawn frame and skips both the redraw flags and the
  // cache's end_frame().
  if (im.skip_unchanged && im.has_frame && signature == im.signature) {
    im.changed = false;
    return;
  }
  im.changed = true;
  im.has_frame = true;
  im.signature = signature;
  im.stats = {};

  if (!start.covered) {
    // Alpha is forced to 255 whatever clear_color holds, because the frame is always opaque.
    const px::Rgba8 clear{clear_color.r8(), clear_color.g8(), clear_color.b8(), 255};
    for (int y = 0; y < view.height; ++y) px::fill_row(view.row(y), view.width, clear);
  }
  for (size_t p = start.pass; p < passes.size(); ++p) {
    const DrawPass& pass = passes[p];
    ++im.stats.passes;
    for (size_t i = p == start.pass ? start.item : 0; i < pass.items.size(); ++i) {
      const DrawCommand& cmd = pass.items[i];
      CanvasItem& item = *cmd.item;
      std::shared_ptr<Material> material = item.effective_material();
      auto* shader = dynamic_cast<ShaderMaterial*>(material.get());
      ScreenEffect* effect = im.effect_of(shader);
      if (!effect || effect->draws_item()) {
        im.canvas->begin_item(cmd.transform, cmd.modulate, cmd.clip);
        if (shader && effect_key(shader->shader()) == OUTLINE) {
          im.canvas->set_outline(shader->param_real("outline_thickness", 0.0),
                                 shader->param_color("outline_color", {1, 1, 1, 1}));
        }
        // Handlers of the draw signal come after the item's own drawing and so paint over it.
        item._draw(*im.canvas);
        item.draw.emit(im.canvas.get());
        item.clear_redraw();
        ++im.stats.items;
      }
      // The effect runs once its item is in the frame, so it works on that item and everything
      // beneath it, but not on later items.
      if (effect) {
        EffectContext ctx;
        ctx.target = view;
        ctx.full_area = screen_bounds(cmd.transform, item.get_rect());
        // full_area keeps the off-screen part, area only what may change. An item at x -100, 300
        // wide, on a 1280 wide view has full_area from -100 to 200 and area from 0 to 200. Items
        // wholly outside end up empty and are skipped.
        ctx.area = ctx.full_area.intersect(view.bounds()).intersect(cmd.clip);
        ctx.material = shader;
        ctx.alpha = cmd.modulate.a;
        ctx.time = time;
        if (!ctx.area.empty()) {
          effect->apply(ctx);
          ++im.stats.effects;
        }
      }
    }

    std::vector<LightPass::Light> lights;
    for (const LightCommand& lc : pass.lights) {
      const PointLight2D& l = *lc.light;
      // Axis lengths carry the scale but drop the rotation, so the light's box stays upright. A
      // 100 by 60 light at scale 2 becomes 200 by 120; centred on (300, 200), its corner is at
      // (200, 140).
      const Vector2 size = l.light_size() * Vector2{lc.transform.x_axis.length(), lc.transform.y_axis.length()};
      const Vector2 at = lc.transform.xform(l.offset) - size * 0.5;
      LightPass::Light out;
      // Borrowed from the light node, so these records must not outlive the pass.
      out.texture = l.texture.get();
      out.rect = {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)),
                  static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
      const Color c = l.color * lc.modulate;
      // Energy scales the colour but not the alpha, and may push it past 1: red 0.8 at energy 1.5
      // gives 1.2.
      out.color = {c.r * l.energy, c.g * l.energy, c.b * l.energy, c.a};
      lights.push_back(out);
    }
    im.stats.lights += lights.size();
    // Without lights and with a white tint the pass would change nothing, so it is skipped.
    // Otherwise it gets the whole frame so far, earlier passes included.
    if (!lights.empty() || pass.tint != Color{1, 1, 1, 1}) {
      im.lights.apply(view, view.bounds(), pass.tint, lights);
    }
  }
  im.cache.end_frame();
  im.lights.trim();
}

// Points at the live target: the next drawn frame overwrites it, and rows are stride() pixels
// apart.
const uint32_t* Renderer::pixels() const {
  return _impl->target ? static_cast<const uint32_t*>(_impl->target->pixels) : nullptr;
}
int Renderer::stride() const { return _impl->target ? _impl->target->pitch / 4 : 0; }

Color Renderer::pixel(int x, int y) const {
  if (!_impl->target || x < 0 || y < 0 || x >= width() || y >= height()) return {0, 0, 0, 0};
  return Texture::unpack(pixels()[static_cast<size_t>(y) * stride() + x]);
}

std::shared_ptr<Texture> Renderer::capture() const {
  if (!_impl->target) return nullptr;
  const int w = width(), h = height();
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  // Copied row by row because the target's rows may be padded while the texture's are packed. The
  // copy is unaffected by later frames.
  for (int y = 0; y < h; ++y)
    std::memcpy(&out[static_cast<size_t>(y) * w], pixels() + static_cast<size_t>(y) * stride(), w * 4);
  return std::make_shared<Texture>(w, h, std::move(out));
}

std::shared_ptr<Texture> Renderer::capture_scaled(int w, int h) const {
  // A missing target is passed on as null, which the helper answers with null.
  return stretch_to_texture(_impl->target, w, h);
}

std::shared_ptr<Texture> Renderer::resized(const Texture& source, int w, int h) {
  if (source.width() <= 0 || source.height() <= 0) return nullptr;
  // SDL wants a non-const pointer, but this surface is only read from. If creation fails, the
  // stretch returns null and SDL_FreeSurface accepts null.
  SDL_Surface* src =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(source.pixels().data()), source.width(), source.height(),
                                         32, source.width() * 4, SDL_PIXELFORMAT_ABGR8888);
  std::shared_ptr<Texture> out = stretch_to_texture(src, w, h);
  SDL_FreeSurface(src);
  return out;
}

bool Renderer::save_bmp(const std::string& path) const {
  if (!_impl->target) return false;
  if (SDL_SaveBMP(_impl->target, path.c_str()) != 0) {
    log::error("Renderer: cannot write " + path + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace zad
