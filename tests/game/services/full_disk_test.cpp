// A save on a full disk: the save directory is a small file system of the test's own (a tmpfs,
// where the test may mount one; else the file layer is made to fail the same write), filled so
// that the new state and info still fit and the new, bigger thumbnail does not. The previous save stays
// whole, the game says the save failed, and once there is room again the slot saves.

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/files/atomic_write.h"
#include "game/services/file_saves_fixture.h"

namespace zad::testing {
namespace {

namespace fs = std::filesystem;

class FullDiskTest : public FileSavesTest {
protected:
  ~FullDiskTest() override {
    set_atomic_write_fault_hook(nullptr);
    if (mounted) ::umount2(saves.c_str(), MNT_DETACH);
  }

  // Mounts a 1 MiB tmpfs over the save directory; false where the test may not.
  bool mount_small_disk() {
    fs::create_directories(saves);
    mounted = ::mount("tmpfs", saves.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0755") == 0;
    return mounted;
  }
  // Fills the disk, then gives `pages` pages of it back.
  void fill_leaving(int pages) {
    const std::string path = (saves / "filler").string();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const std::string page(4096, 'x');
    off_t size = 0;
    for (ssize_t n; (n = ::write(fd, page.data(), page.size())) > 0;) size += n;
    size -= size % 4096;
    ASSERT_EQ(::ftruncate(fd, size - pages * 4096), 0) << std::strerror(errno);
    ::close(fd);
  }

  fs::path saves = data.path() / "narrative" / "saves";
  bool mounted = false;
};

TEST_F(FullDiskTest, AFailedSaveKeepsThePreviousOneWholeAndTheGameSaysSo) {
  const bool real_disk = mount_small_disk();
  RecordProperty("disk", real_disk ? "tmpfs" : "injected write failure");
  runner->variables().write("ZADRoute.day", Value(2));
  ASSERT_EQ(file().save_game("Save 1"), FileError::Ok);
  ASSERT_TRUE(wait_for_completions(1));
  ASSERT_EQ(completions[0], (Completion{"Save 1", false, 0}));
  const Value old_state = stored_state("Save 1");
  const Value old_info = stored_info("Save 1");
  const std::optional<Color> old_picture = thumbnail_colour("Save 1");
  ASSERT_TRUE(old_picture);

  // A picture that does not compress: its file is far bigger than the old one's.
  file().set_viewport_capture([] {
    std::vector<uint32_t> pixels(480 * 270);
    uint32_t seed = 12345;
    for (uint32_t& p : pixels) p = (seed = seed * 1664525u + 1013904223u) | 0xFF000000u;
    return std::make_shared<Texture>(480, 270, std::move(pixels));
  });
  if (real_disk) {
    fill_leaving(8);  // the new state and info fit, the new thumbnail does not
  } else {
    set_atomic_write_fault_hook(
        [](const std::string& temp) { return temp.find("thumbnail.png") == std::string::npos; });
  }
  runner->variables().write("ZADRoute.day", Value(3));
  LogCapture log;
  ASSERT_EQ(file().save_game("Save 1", false, game::ThumbnailMode::TakeAndStore), FileError::Ok);
  ASSERT_TRUE(wait_for_completions(2));
  EXPECT_EQ(completions[1], (Completion{"Save 1", false, static_cast<int>(FileError::CantWrite)}));
  EXPECT_TRUE(
      log.contains("WARNING: Failed to save slot 'Save 1': " + std::string(file_error_name(FileError::CantWrite))))
      << ::testing::PrintToString(log.lines);
  EXPECT_FALSE(log.contains("Saved to slot"));
  EXPECT_EQ(stored_state("Save 1"), old_state);
  EXPECT_EQ(stored_info("Save 1"), old_info);
  EXPECT_TRUE(near(thumbnail_colour("Save 1"), *old_picture));
  for (const auto& entry : fs::recursive_directory_iterator(saves)) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();  // nothing half written left
  }
  EXPECT_EQ(file().load_game("Save 1"), FileError::Ok);
  EXPECT_EQ(day_of(runner->get_full_state()), 2);

  // Room again: the slot saves.
  if (real_disk) {
    fs::remove(saves / "filler");
  } else {
    set_atomic_write_fault_hook(nullptr);
  }
  runner->variables().write("ZADRoute.day", Value(4));
  ASSERT_EQ(file().save_game("Save 1"), FileError::Ok);
  ASSERT_TRUE(wait_for_completions(3));
  EXPECT_EQ(completions[2], (Completion{"Save 1", false, 0}));
  EXPECT_EQ(day_of(stored_state("Save 1")), 4);
}

}  // namespace
}  // namespace zad::testing
