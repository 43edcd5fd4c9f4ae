#pragma once
// Display: the game's screen. It owns the Renderer (the 1920 x 1080 frame target every frame is
// drawn into, window or not) and, unless headless, the SDL window that shows it: the frame is
// uploaded to a streaming texture and scaled to the window with its aspect kept (letterboxed).
// It also owns the window mode, the custom cursor and the pointer mode, and converts window
// coordinates to viewport pixels for input. Headless, nothing needs a display: the same frames
// are drawn, presenting does nothing and the cursor and modes are only remembered.
// Main thread only; one per process (current()).

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/window_mode_target.h"

namespace zad {

class Renderer;
class SceneTree;
class Texture;

enum class MouseMode {
  Visible = 0,
  Hidden = 1,
  Captured = 2,  // hidden and held in the window; motion is relative
  Confined = 3,  // visible, cannot leave the window
};

struct DisplayOptions {
  bool headless = false;
  std::string title = "ZAD";
  int width = 1280;  // window size in windowed mode
  int height = 720;
  WindowMode mode = WindowMode::Windowed;
  bool vsync = true;
  // SDL's video driver for the window (empty: SDL's own choice). "dummy" keeps the window in
  // memory, which is how tests check what a window shows.
  std::string video_driver;
};

class Display : public WindowModeTarget {
public:
  Display();
  ~Display() override;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  static Display* current();

  // False (with an error line) when the window or the frame target cannot be made.
  bool open(const DisplayOptions& options = {});
  void close();
  bool is_open() const;
  bool is_headless() const { return _headless; }

  Renderer& renderer() { return *_renderer; }
  // Draws the tree's frame and shows it when it changed (see present_if_changed).
  void render(SceneTree& tree);
  // Shows the renderer's current frame in the window (nothing when headless).
  void present();
  // Shows the frame only when the renderer drew a new one or the window needs it again (see
  // invalidate); answers whether it presented. An idle screen is thus not uploaded again.
  bool present_if_changed();
  // The window's picture must be shown again (it was exposed, resized or changed mode).
  void invalidate() { _stale = true; }
  // A picture drawn over the frame in the window only (never in the frame, so screenshots and
  // thumbnails do not show it), at a window-independent position in viewport pixels. Null: none.
  // The pixels are uploaded when their generation changes.
  void set_overlay(std::shared_ptr<Texture> overlay, Vector2 at = {});
  // The picture the window shows (without the letterbox bars), read back from the window's
  // renderer at its size on screen (slow with a GPU renderer: for checks, not screenshots, which
  // come from the renderer). Null headless.
  std::shared_ptr<Texture> read_back_window();

  WindowMode window_mode() const override { return _mode; }
  void set_window_mode(WindowMode mode) override;
  void set_title(const std::string& title);
  // Window size in window coordinates (what pointer events use); the viewport size headless.
  Vector2 window_size() const;
  // Window coordinates -> viewport pixels through the letterbox (outside the picture gives
  // points outside 0..1920 x 0..1080).
  Vector2 window_to_viewport(Vector2 window_point) const { return window_to_viewport(window_point, window_size()); }
  static Vector2 window_to_viewport(Vector2 window_point, Vector2 window_size);
  // Where the viewport lands in a window of that size.
  static Rect2 letterbox(Vector2 window_size);

  // The cursor image with its hotspot (image pixels); null restores the system cursor.
  void set_custom_cursor(std::shared_ptr<Texture> image, Vector2 hotspot = {});
  const std::shared_ptr<Texture>& custom_cursor() const { return _cursor_image; }
  Vector2 custom_cursor_hotspot() const { return _cursor_hotspot; }
  void set_mouse_mode(MouseMode mode);
  MouseMode mouse_mode() const { return _mouse_mode; }

  // SDL's id of the window (0 headless), for routing window events.
  uint32_t window_id() const;
  // Milliseconds the last present() spent uploading the frame and handing it to the window
  // (without the wait for the vertical blank).
  double last_upload_ms() const { return _upload_ms; }

private:
  void cover_display();
  void restore_windowed_size();
  struct Window;
  void draw_frame_to_window();
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<Window> _window;
  bool _headless = true;
  WindowMode _mode = WindowMode::Windowed;
  MouseMode _mouse_mode = MouseMode::Visible;
  std::shared_ptr<Texture> _cursor_image;
  Vector2 _cursor_hotspot;
  double _upload_ms = 0.0;
  bool _stale = true;
  std::shared_ptr<Texture> _overlay;
  Vector2 _overlay_at;
  uint64_t _overlay_generation = 0;
};

}  // namespace zad
