#pragma once
// Application: one run of the zad executable. It starts the services in order (platform
// features, data directory, content, resources, project settings, translations, input map,
// display, audio, the scene tree with its GUI, the automation driver), shows the first screen,
// runs the main loop and tears everything down in the reverse order, so that services can flush.
//
// The main loop, per frame: SDL events become input events and life-cycle notifications; the
// automation driver runs its commands; the tree steps (a real-time clock in a window, a fixed
// 60 Hz step headless); a window shows the frame when it changed (an unchanged frame is neither
// drawn nor presented, and the loop sleeps until the next frame or event). Headless runs draw a
// frame only when a screenshot or thumbnail asks for one. --perf times each frame (overlay, log).
//
// Life-cycle: a close request is sent to the tree as WindowCloseRequest and quits afterwards
// unless a node turned the tree's auto-accept-quit off; focus, background/foreground and the
// go-back request (Escape on desktop) are sent as their notifications; losing the focus also
// lets go of every held input.

#include <chrono>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/perf/frame_times.h"
#include "app/perf/perf_overlay.h"
#include "app/sdl_event_translator.h"
#include "engine/automation/automation_driver.h"

namespace zad {

class AudioServer;
class ContentFS;
class Display;
class Platform;
class ProjectSettings;
class ResourceLoader;
class SceneTree;
class TranslationServer;

class Application {
public:
  explicit Application(CommandLine options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs to the end; answers the process exit code.
  int run();

  // Delivers a life-cycle event as the window would (the driver's `window` command uses it).

private:
  bool start();
  void show_first_screen();
  void main_loop();
  void shutdown();
  bool mount_content();
  void pump_events();
  bool take_screenshot(const std::string& path, std::string& error);
  void start_perf();
  void toggle_perf_overlay();
  void apply_texture_cache_setting();
  void record_frame(const FrameRecord& record);

  CommandLine _options;
  std::unique_ptr<Platform> _platform;
  std::unique_ptr<ContentFS> _content;
  std::unique_ptr<ResourceLoader> _loader;
  std::unique_ptr<ProjectSettings> _project;
  std::unique_ptr<TranslationServer> _translations;
  std::unique_ptr<Display> _display;
  std::unique_ptr<AudioServer> _audio;
  std::unique_ptr<SceneTree> _tree;
  std::unique_ptr<AutomationDriver> _driver;
  SdlEventTranslator _events;
  std::unique_ptr<FrameTimes> _frame_times;  // --perf only
  FrameTimeLog _frame_log;
  std::unique_ptr<PerfOverlay> _perf_overlay;
  double _overlay_drawn_at = -1.0;
  std::chrono::steady_clock::time_point _started_at;
  bool _first_frame_shown = false;
  int _exit_code = 0;
  bool _quit_after_reached = false;
};

}  // namespace zad
