/*
 * Carries the renderer's finished frame to an SDL window and keeps window mode, cursor and pointer
 * mode in step with it. open() builds the renderer first and the window after it; a null _window
 * means headless, and the methods that touch SDL's window check for it or are called after such a
 * check. Drawing runs from render() through present_if_changed() to present(), with _stale forcing
 * a picture even when the frame itself did not change. Cursor image and pointer mode are members
 * of Display, not of Window, so they survive close() and are applied again by the next open().
 */
#include "engine/render/display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"

namespace zad {
namespace {
Display* g_current = nullptr;
}

struct Display::Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* frame = nullptr;
  SDL_Texture* overlay = nullptr;
  int overlay_w = 0, overlay_h = 0;
  SDL_Cursor* cursor = nullptr;
  bool video_started = false;
  // The size the window goes back to when it leaves full screen.
  int windowed_width = 0;
  int windowed_height = 0;

  // Runs in reverse order of creation: textures belong to the renderer, the renderer to the
  // window, and video stops last. Each handle is tested, so open() can return at any failed step
  // and leave the cleanup to this destructor.
  ~Window() {
    if (cursor) SDL_FreeCursor(cursor);
    if (overlay) SDL_DestroyTexture(overlay);
    if (frame) SDL_DestroyTexture(frame);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (video_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Display::Display() {
  // Only the first live Display becomes current; a second one leaves the pointer alone, and its
  // destructor does not clear it either.
  if (!g_current) g_current = this;
}

Display::~Display() {
  close();
  if (g_current == this) g_current = nullptr;
}

Display* Display::current() { return g_current; }

bool Display::open(const DisplayOptions& options) {
  close();
  _headless = options.headless;
  // Stored before set_window_mode() runs below, so that call does not take a mode left from an
  // earlier open() for the new window's previous one.
  _mode = options.mode;
  _renderer = std::make_unique<Renderer>();
  if (!_renderer->is_ready()) {
    _renderer.reset();
    return false;
  }
  if (_headless) return true;

  auto w = std::make_unique<Window>();
  if (!options.video_driver.empty()) {
    // SDL picks its video driver during initialisation, so the hint has to come first; override
    // priority makes it win over the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.video_driver.c_str(), SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::error(std::string("Display: cannot start video: ") + SDL_GetError());
    return false;
  }
  w->video_started = true;
  // SDL reads this hint when a texture is created, so it must be set before the frame texture is
  // made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  w->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window) {
    log::error(std::string("Display: cannot open the window: ") + SDL_GetError());
    return false;
  }
  w->renderer = SDL_CreateRenderer(w->window, -1, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!w->renderer) {
    log::error(std::string("Display: cannot create the window renderer: ") + SDL_GetError());
    return false;
  }
  // From here on, drawing uses viewport coordinates, and SDL scales and centres the result in the
  // window.
  SDL_RenderSetLogicalSize(w->renderer, Viewport::WIDTH, Viewport::HEIGHT);
  w->frame = SDL_CreateTexture(w->renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, Viewport::WIDTH,
                               Viewport::HEIGHT);
  if (!w->frame) {
    log::error(std::string("Display: cannot create the frame texture: ") + SDL_GetError());
    return false;
  }
  w->windowed_width = options.width;
  w->windowed_height = options.height;
  // Handed over only when every part exists, so the other methods never meet a half-built window.
  // The three calls below need _window to be set.
  _window = std::move(w);
  set_window_mode(options.mode);
  if (_cursor_image) set_custom_cursor(_cursor_image, _cursor_hotspot);
  set_mouse_mode(_mouse_mode);
  return true;
}

void Display::close() {
  _window.reset();
  _renderer.reset();
}

bool Display::is_open() const { return _renderer != nullptr; }

void Display::render(SceneTree& tree) {
  if (!_renderer) return;
  _renderer->render(tree);
  present_if_changed();
}

bool Display::present_if_changed() {
  if (!_window || !_renderer) return false;
  if (!_stale && !_renderer->frame_changed()) return false;
  present();
  return true;
}

void Display::set_overlay(std::shared_ptr<Texture> overlay, Vector2 at) {
  // Compared before the members are overwritten. Taking the overlay away also counts as a change,
  // so the window is drawn once more without it.
  if (overlay != _overlay || at != _overlay_at) _stale = true;
  _overlay = std::move(overlay);
  _overlay_at = at;
  // Catches new pixels in the same Texture; on an idle screen the caller must therefore call this
  // again after repainting the overlay.
  if (_overlay && _overlay->generation() != _overlay_generation) _stale = true;
}

void Display::draw_frame_to_window() {
  // SDL wants the row length in bytes: stride() counts pixels, at 4 bytes each.
  SDL_UpdateTexture(_window->frame, nullptr, _renderer->pixels(), _renderer->stride() * 4);
  SDL_SetRenderDrawColor(_window->renderer, 0, 0, 0, 255);
  // The clear covers the whole window, bars included, while the copy below fills only the
  // letterboxed picture.
  SDL_RenderClear(_window->renderer);
  SDL_RenderCopy(_window->renderer, _window->frame, nullptr, nullptr);
  if (_overlay && _overlay->width() > 0) {
    Window& w = *_window;
    if (!w.overlay || w.overlay_w != _overlay->width() || w.overlay_h != _overlay->height()) {
      if (w.overlay) SDL_DestroyTexture(w.overlay);
      w.overlay = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                                    _overlay->width(), _overlay->height());
      if (w.overlay) SDL_SetTextureBlendMode(w.overlay, SDL_BLENDMODE_BLEND);
      w.overlay_w = _overlay->width(), w.overlay_h = _overlay->height();
      _overlay_generation = 0;
    }
    if (w.overlay) {
      if (_overlay_generation != _overlay->generation()) {
        SDL_UpdateTexture(w.overlay, nullptr, _overlay->pixels().data(), _overlay->width() * 4);
        _overlay_generation = _overlay->generation();
      }
      // The position is in viewport pixels, which SDL scales together with the frame; fractions
      // are cut, so 12.7 becomes 12.
      const SDL_Rect at{static_cast<int>(_overlay_at.x), static_cast<int>(_overlay_at.y), w.overlay_w, w.overlay_h};
      SDL_RenderCopy(w.renderer, w.overlay, nullptr, &at);
    }
  }
  // SDL may batch drawing commands. Flushing makes it hand them over now, inside the time that
  // present() measures, rather than during SDL_RenderPresent.
  SDL_RenderFlush(_window->renderer);
}

void Display::present() {
  if (!_window || !_renderer) return;
  const uint64_t start = SDL_GetPerformanceCounter();
  draw_frame_to_window();
  // Ticks to milliseconds: 30,000 ticks at 10,000,000 per second give 3.0. The time is taken
  // before SDL_RenderPresent, which may block for the vertical blank.
  _upload_ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - start) /
               static_cast<double>(SDL_GetPerformanceFrequency());
  SDL_RenderPresent(_window->renderer);
  _stale = false;
}

std::shared_ptr<Texture> Display::read_back_window() {
  if (!_window || !_renderer) return nullptr;
  // Drawn afresh because the back buffer's contents are not defined after a present. Nothing is
  // presented here, so _stale keeps its value.
  draw_frame_to_window();
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(_window->renderer, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
  // The renderer's viewport is the letterboxed picture: that is what is read.
  SDL_Rect picture;
  SDL_RenderGetViewport(_window->renderer, &picture);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(_window->renderer, &sx, &sy);
  // The viewport is in logical units and the scale turns it into output pixels: for a 1280 x 800
  // output, 1920 x 1080 times 2/3 gives 1280 x 720. Rounding keeps float error from losing a
  // pixel, as the buffer must match what SDL writes.
  w = static_cast<int>(std::lround(picture.w * sx));
  h = static_cast<int>(std::lround(picture.h * sy));
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  const int rc = SDL_RenderReadPixels(_window->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4);
  if (rc != 0) {
    log::warning(std::string("Display: cannot read the window back: ") + SDL_GetError());
    return nullptr;
  }
  return std::make_shared<Texture>(w, h, std::move(pixels));
}

void Display::cover_display() {
  SDL_Window* w = _window->window;
  // A full-screen or maximized window has no windowed size worth keeping, so going from one
  // full-screen mode to the other leaves the saved size as it was.
  if (!(SDL_GetWindowFlags(w) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED))) {
    SDL_GetWindowSize(w, &_window->windowed_width, &_window->windowed_height);
  }
  // Without a window manager nobody answers the full-screen request and the window would keep
  // its size while drawing for the display's: cover the display by hand first, then ask.
  SDL_Rect bounds;
  // SDL answers -1 when it cannot tell the window's display; the first display is used then. If
  // the bounds are not known either, the window stays as it is and the caller still asks for full
  // screen.
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(w)), &bounds) == 0) {
    SDL_SetWindowBordered(w, SDL_FALSE);
    SDL_SetWindowPosition(w, bounds.x, bounds.y);
    SDL_SetWindowSize(w, bounds.w, bounds.h);
  }
}

void Display::restore_windowed_size() {
  SDL_Window* w = _window->window;
  SDL_SetWindowBordered(w, SDL_TRUE);
  if (_window->windowed_width > 0 && _window->windowed_height > 0) {
    // Size comes before position, because centring is worked out from the window's current size.
    SDL_SetWindowSize(w, _window->windowed_width, _window->windowed_height);
    SDL_SetWindowPosition(w, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

void Display::set_window_mode(WindowMode mode) {
  const WindowMode previous = _mode;
  _mode = mode;
  _stale = true;
  if (!_window) return;
  SDL_Window* w = _window->window;
  // Read before anything changes. SDL's flag is tested as well as the remembered mode: after full
  // screen and then minimized, _mode says Minimized while the window may still be full screen, and
  // its old size must come back.
  const bool was_full = previous == WindowMode::Fullscreen || previous == WindowMode::ExclusiveFullscreen ||
                        (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN);
  switch (mode) {
    case WindowMode::Windowed:
      // Full screen is left first, so that the restore and the size below act on an ordinary
      // window.
      SDL_SetWindowFullscreen(w, 0);
      SDL_RestoreWindow(w);
      if (was_full) restore_windowed_size();
      break;
    case WindowMode::Minimized:
      SDL_MinimizeWindow(w);
      break;
    case WindowMode::Maximized:
      SDL_SetWindowFullscreen(w, 0);
      SDL_MaximizeWindow(w);
      break;
    case WindowMode::Fullscreen:
      cover_display();
      // The desktop variant keeps the display's resolution; the exclusive one below may switch the
      // video mode.
      SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
      break;
    case WindowMode::ExclusiveFullscreen:
      cover_display();
      SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN);
      break;
  }
}

void Display::set_title(const std::string& title) {
  if (_window) SDL_SetWindowTitle(_window->window, title.c_str());
}

Vector2 Display::window_size() const {
  if (!_window) return {Viewport::WIDTH, Viewport::HEIGHT};
  int w = 0, h = 0;
  SDL_GetWindowSize(_window->window, &w, &h);
  return {static_cast<double>(w), static_cast<double>(h)};
}

Rect2 Display::letterbox(Vector2 window) {
  // An empty window is treated as one of viewport size, which keeps the scale above zero for the
  // division in window_to_viewport().
  if (window.x <= 0 || window.y <= 0) return {{0, 0}, {Viewport::WIDTH, Viewport::HEIGHT}};
  // The tighter axis decides. For 1280 x 800 the ratios are 0.667 and 0.741, so the picture is
  // 1280 x 720 at (0, 40), with bars above and below.
  const double scale = std::min(window.x / Viewport::WIDTH, window.y / Viewport::HEIGHT);
  const Vector2 size{Viewport::WIDTH * scale, Viewport::HEIGHT * scale};
  return {(window - size) * 0.5, size};
}

Vector2 Display::window_to_viewport(Vector2 p, Vector2 window) {
  const Rect2 box = letterbox(window);
  // One factor serves both axes because the aspect is kept. In a 1280 x 800 window, (640, 400)
  // becomes (960, 540), and (0, 0) in the upper bar becomes (0, -60).
  return (p - box.position) * (Viewport::WIDTH / box.size.x);
}

void Display::set_custom_cursor(std::shared_ptr<Texture> image, Vector2 hotspot) {
  // Remembered even without a window, so that open() can apply it later.
  _cursor_image = std::move(image);
  _cursor_hotspot = hotspot;
  if (!_window) return;
  SDL_Cursor* made = nullptr;
  if (_cursor_image && _cursor_image->width() > 0) {
    // The surface borrows the image's pixels without copying them, so _cursor_image has to stay
    // alive until the surface is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(_cursor_image->pixels().data()),
                                                        _cursor_image->width(), _cursor_image->height(), 32,
                                                        _cursor_image->width() * 4, SDL_PIXELFORMAT_ABGR8888);
    if (s) {
      // SDL copies the pixels into the cursor, so the surface can go at once.
      made = SDL_CreateColorCursor(s, static_cast<int>(hotspot.x), static_cast<int>(hotspot.y));
      SDL_FreeSurface(s);
    }
    if (!made) log::warning(std::string("Display: cannot make the cursor: ") + SDL_GetError());
  }
  // The new cursor is set before the old one is freed, so the cursor in use is not the one
  // destroyed. A null or empty image, or a failed creation, falls back to the system cursor.
  SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
  if (_window->cursor) SDL_FreeCursor(_window->cursor);
  _window->cursor = made;
}

void Display::set_mouse_mode(MouseMode mode) {
  _mouse_mode = mode;
  if (!_window) return;
  // All three settings are written on each call, so no mode leaves traces in the next: going from
  // Captured to Visible turns relative motion off, leaves the grab off and shows the cursor.
  SDL_SetRelativeMouseMode(mode == MouseMode::Captured ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowGrab(_window->window, mode == MouseMode::Confined ? SDL_TRUE : SDL_FALSE);
  SDL_ShowCursor(mode == MouseMode::Visible || mode == MouseMode::Confined ? SDL_ENABLE : SDL_DISABLE);
}

uint32_t Display::window_id() const { return _window ? SDL_GetWindowID(_window->window) : 0; }

}  // namespace zad
