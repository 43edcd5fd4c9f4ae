/*
 * Gives the game its feature flags, window mode, clipboard, address opening and quitting.
 * Instances chain through _previous: a new one becomes current and its destructor hands the role
 * back if it still holds it, so nested instances must end in reverse order. Window and clipboard
 * calls go to the window target or SDL when available, and otherwise use values kept in the
 * instance.
 */
#include "engine/platform/platform.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"

// POSIX leaves this declaration to the program. spawn_opener passes it on so that the handler
// inherits the game's environment.
extern char** environ;

#ifndef ZAD_BUILD_TYPE
#define ZAD_BUILD_TYPE ""
#endif

namespace zad {

namespace {
Platform* g_current = nullptr;
}

Platform::Platform() : _previous(g_current) {
  const std::string type = build_type();
  // RelWithDebInfo matches neither test, so such a build starts with both "release" and debug off.
  if (type == "Release" || type == "MinSizeRel") _features.insert("release");
  if (type == "Debug") _debug = true;
  g_current = this;
}

Platform::~Platform() {
  if (g_current == this) g_current = _previous;
}

Platform& Platform::current() {
  if (g_current) return *g_current;
  // Built on first need and then reused. Because g_current goes back to null, a Platform created
  // later takes over, and this default answers again after that one ends.
  static Platform* fallback = [] {
    Platform* p = new Platform();  // lives for the process; must not stay current
    g_current = p->_previous;
    return p;
  }();
  return *fallback;
}

const char* Platform::build_type() { return ZAD_BUILD_TYPE; }

bool Platform::has_feature(std::string_view name) const { return _features.find(name) != _features.end(); }

void Platform::set_feature(std::string_view name, bool on) {
  if (on) {
    _features.emplace(name);
  } else if (auto it = _features.find(name); it != _features.end()) {
    _features.erase(it);
  }
}

std::string Platform::clipboard_text() const {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return _clipboard;
  char* text = SDL_GetClipboardText();  // an empty text when there is none, never null on success
  if (!text) return {};
  // The buffer belongs to SDL's allocator, so it is copied first and then released with SDL_free.
  std::string out(text);
  SDL_free(text);
  return out;
}

bool Platform::set_clipboard_text(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    _clipboard = text;
    return true;
  }
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  log::warning(std::string("Could not set the clipboard: ") + SDL_GetError());
  return false;
}

WindowMode Platform::window_mode() const { return _window ? _window->window_mode() : _remembered_mode; }

void Platform::set_window_mode(WindowMode mode) {
  // Kept even when a window takes the request, so window_mode still has an answer once the target
  // is removed.
  _remembered_mode = mode;
  if (_window) _window->set_window_mode(mode);
}

WindowMode Platform::toggle_window_mode() {
  const WindowMode current = window_mode();
  const bool full = current == WindowMode::Fullscreen || current == WindowMode::ExclusiveFullscreen;
  // Minimized and Maximized also lead to Fullscreen, but the way back is Windowed: a maximized
  // window does not return to Maximized after two toggles.
  const WindowMode next = full ? WindowMode::Windowed : WindowMode::Fullscreen;
  set_window_mode(next);
  window_mode_toggled.emit(next);
  return next;
}

bool Platform::is_openable_address(std::string_view url) {
  if (url.empty() || url.front() == '-') return false;
  for (char c : url) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would
    // count as control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  for (std::string_view scheme : {"http://", "https://", "mailto:", "steam://"}) {
    if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
  }
  return false;
}

bool Platform::open_address(std::string_view url) {
  const std::string address(url);
  if (!is_openable_address(address)) {
    log::warning("Refusing to open address '" + address + "'");
    return false;
  }
  return _opener ? _opener(address) : spawn_opener(address);
}

bool Platform::spawn_opener(const std::string& url) {
  std::vector<char> program(std::begin("xdg-open"), std::end("xdg-open"));
  std::vector<char> arg(url.begin(), url.end());
  arg.push_back('\0');
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  // posix_spawnp returns its error code instead of setting errno, hence strerror(rc).
  if (rc != 0) {
    log::warning(std::string("Cannot open address: xdg-open: ") + std::strerror(rc));
    return false;
  }
  // Reap the handler when it ends so it leaves no zombie; nobody waits for its answer.
  std::thread([pid] {
    int status = 0;
    // A signal can interrupt the wait, so EINTR tries again; any other error ends the thread.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

void Platform::request_quit(int exit_code) {
  if (SceneTree* tree = SceneTree::current()) tree->quit(exit_code);
}

}  // namespace zad
