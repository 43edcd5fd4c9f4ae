#include "app/application.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/demo/demo_scene.h"
#include "app/startup.h"
#include "engine/audio/audio_server.h"
#include "engine/core/class_registry.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/files/atomic_write.h"
#include "engine/files/content_fs.h"
#include "engine/files/data_dir.h"
#include "engine/files/image_io.h"
#include "engine/i18n/translation_server.h"
#include "engine/platform/platform.h"
#include "engine/platform/project_settings.h"
#include "engine/platform/worker.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/ui/gui_input.h"

#ifndef ZAD_BUILT_CONTENT_DIR
#define ZAD_BUILT_CONTENT_DIR ""
#endif

namespace zad {
namespace {

constexpr double HEADLESS_STEP = 1.0 / 60.0;
constexpr double WINDOW_FRAME_SECONDS = 1.0 / 60.0;
constexpr const char* DEMO_SCENE = "demo/demo.json";
constexpr const char* INPUT_MAP = "input_map.json";
// Megabytes of decoded images kept for rooms visited lately (project.json, or ZAD_TEXTURE_CACHE_MB).
constexpr const char* TEXTURE_CACHE_SETTING = "texture_cache_mb";
constexpr int DEFAULT_TEXTURE_CACHE_MB = 256;

// A display server to open a window on, or a video driver the user chose.
bool display_available() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* v = std::getenv(var);
    if (v && *v) return true;
  }
  return false;
}

}  // namespace

Application::Application(CommandLine options)
    : _options(std::move(options)), _started_at(std::chrono::steady_clock::now()) {}

Application::~Application() { shutdown(); }

int Application::run() {
  if (!start()) {
    shutdown();
    return _exit_code == 0 ? 1 : _exit_code;
  }
  show_first_screen();
  main_loop();
  int code = _tree->exit_code();
  if (_driver) {
    // The game may have quit (or --quit-after struck) before the script's end.
    if (!_driver->finished()) {
      _driver->fail_now(_quit_after_reached ? "--quit-after passed before the script ended"
                                            : "the game quit before the script ended");
    }
    code = _driver->exit_code();
  }
  shutdown();
  return code;
}

bool Application::mount_content() {
  std::vector<std::string> dirs;
  // The built content first; --content folders go in front of it in the order given.
  for (const std::string& candidate : {std::string(ZAD_BUILT_CONTENT_DIR), std::string("build/content")}) {
    if (!candidate.empty() && std::filesystem::is_directory(candidate)) {
      dirs.push_back(candidate);
      break;
    }
  }
  for (const auto& d : _options.content_dirs) dirs.push_back(d);
  if (dirs.empty()) {
    std::fprintf(stderr, "zad: no content found (build the 'content' target, or give --content DIR)\n");
    return false;
  }
  for (const auto& d : dirs) {
    if (!_content->mount(d, true)) {
      std::fprintf(stderr, "zad: cannot mount the content %s\n", d.c_str());
      return false;
    }
  }
  return true;
}

bool Application::start() {
  if (!_options.headless && !display_available()) {
    std::fprintf(stderr, "zad: no display found; run with --headless, or under xvfb-run\n");
    _exit_code = 1;
    return false;
  }

  _platform = std::make_unique<Platform>();
  for (const auto& f : _options.features) _platform->set_feature(f, true);
  if (_options.debug) _platform->set_debug(true);
  if (!_options.data_dir.empty()) DataDir::set_override(_options.data_dir);
  // Replacements a kill cut short left their temporary files; nothing else would remove them.
  if (const int stale = remove_stale_temp_files(DataDir::root()); stale > 0) {
    log::info("Removed " + std::to_string(stale) + " temporary files left by interrupted writes.");
  }
  if (_options.seed) std::srand(static_cast<unsigned>(*_options.seed));

  _content = std::make_unique<ContentFS>();
  if (!mount_content()) return false;
  _loader = std::make_unique<ResourceLoader>(_content.get());
  _loader->make_current();
  _project = std::make_unique<ProjectSettings>();
  _project->load(*_content);
  apply_texture_cache_setting();
  _translations = std::make_unique<TranslationServer>();
  if (_content->is_directory(TranslationServer::DIRECTORY)) _translations->load(*_content);

  // The title's images decode on the pool while the display opens.
  preload_first_screens(_options.demo);
  _display = std::make_unique<Display>();
  DisplayOptions display_options;
  display_options.headless = _options.headless;
  display_options.mode = _options.fullscreen ? WindowMode::Fullscreen : WindowMode::Windowed;
  if (!_display->open(display_options)) {
    std::fprintf(stderr, "zad: cannot open the display\n");
    return false;
  }
  _platform->set_window_target(_display.get());
  if (_options.headless) {
    // A headless run starts no browser; the game shows the address instead.
    _platform->set_address_opener([](const std::string& url) {
      log::info("Headless: not opening '" + url + "'");
      return false;
    });
  }
  if (_options.fullscreen) _platform->set_requested_window_mode(WindowMode::Fullscreen);
  if (_options.windowed) _platform->set_requested_window_mode(WindowMode::Windowed);
  _audio = std::make_unique<AudioServer>(_options.headless ? nullptr : AudioServer::open_device_backend());

  std::unique_ptr<FrameClock> clock;
  if (_options.headless) {
    clock = std::make_unique<FixedStepClock>(HEADLESS_STEP);
  } else {
    clock = std::make_unique<RealClock>();
  }
  _tree = std::make_unique<SceneTree>(std::move(clock));
  if (auto text = _content->read_text(INPUT_MAP)) _tree->input_map().load_json(*text, INPUT_MAP);
  GuiInput::of(*_tree);
  _audio->attach(*_tree);

  if (!_options.script.empty()) {
    _driver = std::make_unique<AutomationDriver>(*_tree);
    _driver->set_screenshot_hook(
        [this](const std::string& path, std::string& error) { return take_screenshot(path, error); });
    if (!_driver->load_file(_options.script)) return false;
  }
  return true;
}

void Application::apply_texture_cache_setting() {
  const Value mb = _project->get(TEXTURE_CACHE_SETTING, Value(DEFAULT_TEXTURE_CACHE_MB));
  double megabytes = DEFAULT_TEXTURE_CACHE_MB;
  if (mb.is_number() && mb.as_real() >= 0 && mb.as_real() <= 65536) {
    megabytes = mb.as_real();
  } else {
    log::warning(std::string(ProjectSettings::FILE) + ": " + TEXTURE_CACHE_SETTING +
                 " is a number of megabytes from 0 to 65536; using " + std::to_string(DEFAULT_TEXTURE_CACHE_MB));
  }
  _loader->set_retained_bytes(static_cast<size_t>(megabytes * 1024.0 * 1024.0));
}

void Application::show_first_screen() {
  StartupContext context{*_tree, _driver.get(), _options.headless, _options.seed.value_or(0), _options.demo};
  if (start_game(context)) return;
  auto scene = _loader->load_as<PackedScene>(DEMO_SCENE);
  if (!scene) return;  // the loader said why; an empty screen still runs
  if (auto root = scene->instantiate()) _tree->change_scene(std::move(root));
}

void Application::pump_events() {
  SdlEventTranslator::Output out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Exposed, resized, moved between screens: the window's picture must be shown again.
    if (e.type == SDL_WINDOWEVENT) _display->invalidate();
    // F4 shows and hides the frame-time overlay in debug builds (the game never sees the key; F3 is
    // the story-variable console's).
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F4 && !e.key.repeat && _platform->is_debug_build()) {
      toggle_perf_overlay();
      continue;
    }
    _events.translate(e, out);
  }
  for (int i = 0; i < out.window_mode_toggles; ++i) _platform->toggle_window_mode();
  for (auto& input : out.input) _tree->push_input(std::move(input));
  for (LifecycleEvent l : out.lifecycle) deliver_lifecycle_event(*_tree, l);
}

bool Application::take_screenshot(const std::string& path, std::string& error) {
  Renderer& renderer = _display->renderer();
  // The frame as the tree stands now (headless runs draw only on demand).
  renderer.render(*_tree);
  auto frame = renderer.capture();
  if (!frame) {
    error = "the frame could not be read";
    return false;
  }
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (!save_png(*frame, path)) {
    error = "cannot write the file";
    return false;
  }
  return true;
}

void Application::start_perf() {
  if (!_options.perf) return;
  _frame_times = std::make_unique<FrameTimes>();
  if (!_options.headless) _perf_overlay = std::make_unique<PerfOverlay>();
  std::string path = _options.perf_log;
  if (path.empty()) {
    auto dir = DataDir::ensure_dir();
    if (!dir) {
      log::error("Cannot write the frame-time log: no data folder");
      return;
    }
    path = *dir + "/frame_times.tsv";
  }
  _frame_log.open(path);
}

void Application::toggle_perf_overlay() {
  if (_perf_overlay) {
    _perf_overlay.reset();
    _display->set_overlay(nullptr);
    return;
  }
  if (!_frame_times) _frame_times = std::make_unique<FrameTimes>();
  _perf_overlay = std::make_unique<PerfOverlay>();
  _overlay_drawn_at = -1.0;
}

void Application::record_frame(const FrameRecord& record) {
  if (!_frame_times) return;
  _frame_times->add(record);
  const std::string room = current_place(*_tree);
  _frame_log.write(record, room);
  // A few times a second is enough to read it, and keeps an idle screen idle.
  if (_perf_overlay) {
    const double now = SDL_GetTicks() / 1000.0;
    if (_overlay_drawn_at < 0 || now - _overlay_drawn_at >= 0.25) {
      _overlay_drawn_at = now;
      _perf_overlay->update(*_frame_times, _display->last_upload_ms(), room);
      _display->set_overlay(_perf_overlay->picture(), {8, 8});
    }
  }
}

void Application::main_loop() {
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  start_perf();
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(WINDOW_FRAME_SECONDS));
  auto next_frame = Clock::now();
  auto last_start = Clock::now();
  while (!_tree->quit_requested()) {
    const auto frame_start = Clock::now();
    FrameRecord record;
    record.interval_ms = ms(frame_start - last_start);
    last_start = frame_start;
    if (!_options.headless) pump_events();
    if (_driver) _driver->update();
    _tree->step();
    if (_options.quit_after > 0 && _tree->now() + 1e-9 >= _options.quit_after && !_tree->quit_requested()) {
      _quit_after_reached = true;
      _tree->quit(0);
    }
    record.time = _tree->now();
    const auto updated = Clock::now();
    record.update_ms = ms(updated - frame_start);
    if (!_options.headless) {
      Renderer& renderer = _display->renderer();
      renderer.render(*_tree);
      record.drawn = renderer.frame_changed();
      const auto rendered = Clock::now();
      record.render_ms = ms(rendered - updated);
      record.presented = _display->present_if_changed();
      record.present_ms = ms(Clock::now() - rendered);
      if (record.presented && !_first_frame_shown) {
        _first_frame_shown = true;
        log::info("First frame shown " + std::to_string(static_cast<int>(ms(Clock::now() - _started_at))) +
                  " ms after start");
      }
    }
    record_frame(record);
    if (_options.headless && Worker::jobs_running() > 0) {
      // A save or thumbnail is being written in real time: let a frame last as long as it would
      // in a window, so that a script's wait in game time cannot run out before the job is done.
      const auto left = frame_start + frame - Clock::now();
      if (left > Clock::duration::zero()) std::this_thread::sleep_for(left);
    } else if (!_options.headless) {
      // Vertical sync paces most windows when frames are presented; otherwise keep to about 60
      // frames a second on a steady grid, waking early for an event.
      next_frame += frame;
      const auto now = Clock::now();
      if (next_frame < now - frame) next_frame = now;  // fell behind: start the grid again
      if (next_frame > now) {
        const int wait =
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(next_frame - now).count());
        if (wait > 0) SDL_WaitEventTimeout(nullptr, wait);
        const auto left = next_frame - Clock::now();
        if (left > Clock::duration::zero()) std::this_thread::sleep_for(left);
      }
    }
  }
}

void Application::shutdown() {
  // The reverse of the start: the script, then the tree (its nodes leave and services flush),
  // the sound and the screen, then the data services.
  _driver.reset();
  _tree.reset();
  _audio.reset();
  if (_platform) _platform->set_window_target(nullptr);
  _display.reset();
  _translations.reset();
  _project.reset();
  _loader.reset();
  _content.reset();
  _platform.reset();
}

}  // namespace zad
