/*
 * Checks what a Platform reports about the build, its feature flags and the window mode, and what
 * it does when asked to open an address or quit. Building a Platform makes it the current one, so
 * each test makes its own on the stack. Collaborators come in through setters: FakeWindow takes
 * the place of a window and a lambda that of the launcher. The launcher test instead starts a real
 * process found through PATH, and the quit test needs the live tree of a headless fixture.
 */
#include "engine/platform/platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "support/headless_tree.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zad {
namespace {

// Starts Maximized, which is neither the Platform's initial mode nor the one set before this
// target is attached, so a read shows which of the two answered.
class FakeWindow : public WindowModeTarget {
public:
  WindowMode window_mode() const override { return mode; }
  void set_window_mode(WindowMode m) override {
    mode = m;
    ++changes;
  }
  WindowMode mode = WindowMode::Maximized;
  int changes = 0;
};

TEST(Platform, FeaturesFollowTheBuildAndTheCommandLine) {
  Platform p;
  EXPECT_EQ(&Platform::current(), &p);
  const std::string type = Platform::build_type();
  EXPECT_FALSE(type.empty());
  // A type such as RelWithDebInfo counts as neither: this line and the debug check below both
  // expect false for it.
  EXPECT_EQ(p.has_feature("release"), type == "Release" || type == "MinSizeRel");
  EXPECT_EQ(p.is_debug_build(), type == "Debug");
  EXPECT_FALSE(p.has_feature("mobile"));
  p.set_feature("mobile", true);
  p.set_feature("web", true);
  EXPECT_TRUE(p.has_feature("mobile"));
  EXPECT_TRUE(p.has_feature("web"));
  p.set_feature("web", false);
  EXPECT_FALSE(p.has_feature("web"));
  p.set_debug(true);
  EXPECT_TRUE(p.is_debug_build());
}

TEST(Platform, WindowModeGoesThroughTheTargetOrIsRemembered) {
  Platform p;
  EXPECT_EQ(p.window_mode(), WindowMode::Windowed);
  p.set_window_mode(WindowMode::Fullscreen);
  EXPECT_EQ(p.window_mode(), WindowMode::Fullscreen);
  FakeWindow window;
  p.set_window_target(&window);
  EXPECT_EQ(p.window_mode(), WindowMode::Maximized);  // the window's own mode wins
  p.set_window_mode(WindowMode::Windowed);
  EXPECT_EQ(window.mode, WindowMode::Windowed);
  EXPECT_EQ(window.changes, 1);
  // window is destroyed before p, so its pointer is taken back first.
  p.set_window_target(nullptr);
}

TEST(Platform, TheShortcutTogglesBetweenFullScreenAndAWindowAndSaysSo) {
  Platform p;
  std::vector<WindowMode> told;
  p.window_mode_toggled.connect([&](WindowMode m) { told.push_back(m); });
  struct Case {
    WindowMode from, to;
  };
  // Both full-screen modes lead to Windowed, so two toggles starting from Maximized end in
  // Windowed, not in Maximized.
  for (const Case& c :
       {Case{WindowMode::Windowed, WindowMode::Fullscreen}, Case{WindowMode::Maximized, WindowMode::Fullscreen},
        Case{WindowMode::Fullscreen, WindowMode::Windowed},
        Case{WindowMode::ExclusiveFullscreen, WindowMode::Windowed}}) {
    p.set_window_mode(c.from);
    // Emptied after the set, so the list must hold exactly the one signal sent by the toggle.
    told.clear();
    EXPECT_EQ(p.toggle_window_mode(), c.to);
    EXPECT_EQ(p.window_mode(), c.to);
    EXPECT_EQ(told, std::vector<WindowMode>{c.to});
  }
}

TEST(Platform, OpensOnlyPlainAddresses) {
  testing::LogCapture logs;
  Platform p;
  std::vector<std::string> opened;
  p.set_address_opener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  const struct {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"steam://store/123", true},
      {"mailto:someone@example.org", true},
      {"", false},
      {"--help", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"https://x\n--option", false},
      {"javascript:alert(1)", false},
  };
  for (const auto& c : cases) EXPECT_EQ(p.open_address(c.url), c.ok) << c.url;
  // Four rows are accepted; a refused address must be stopped before the opener sees it.
  EXPECT_EQ(opened.size(), 4u);
  EXPECT_TRUE(logs.contains("WARNING: Refusing to open address 'file:///etc/passwd'"));
}

// The real launcher, with a stand-in xdg-open first on PATH: the address arrives as one
// argument, untouched by any shell.
TEST(Platform, LauncherPassesTheAddressAsOneArgument) {
  testing::TempDir dir;
  const auto out = dir.path() / "args.txt";
  // printf reuses its format for each argument, so a single argument comes out as the count 1, a
  // bar, the text and a bar. The final rename makes args.txt appear complete, so the wait below
  // can't read half of it.
  const auto script = dir.write("bin/xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + out.string() +
                                                    ".part'\nmv '" + out.string() + ".part' '" + out.string() + "'\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", ((dir.path() / "bin").string() + ":" + old_path).c_str(), 1);
  Platform p;
  // A shell would split this at the space and the semicolon, and would create pwned in the current
  // directory.
  const std::string url = "https://example.org/a b;$(touch pwned)&c='d'";
  const bool started = p.open_address(url);
  // Put back before the ASSERT, which leaves the test on failure.
  setenv("PATH", old_path.c_str(), 1);
  ASSERT_TRUE(started);
  // The script runs in its own process, so its file may come later: 500 waits of 5 ms give it at
  // least 2.5 s.
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(testing::TempDir::read(out), "1|" + url + "|");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));

  setenv("PATH", dir.str().c_str(), 1);  // no xdg-open at all
  testing::LogCapture logs;
  EXPECT_FALSE(p.open_address("https://example.org"));
  setenv("PATH", old_path.c_str(), 1);
  EXPECT_TRUE(logs.contains("Cannot open address"));
}

class PlatformQuit : public testing::HeadlessTree {};

TEST_F(PlatformQuit, RequestQuitEndsTheCurrentTree) {
  Platform p;
  EXPECT_FALSE(tree.quit_requested());
  // No tree is passed in; the request has to find the current one itself.
  p.request_quit(3);
  EXPECT_TRUE(tree.quit_requested());
  EXPECT_EQ(tree.exit_code(), 3);
}

}  // namespace
}  // namespace zad
