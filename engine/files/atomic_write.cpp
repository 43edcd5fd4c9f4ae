/*
 * Replaces files by writing a temporary file beside the target and renaming it into place, clears
 * out temporaries left by dead processes, and reads whole files. The temporary name carries the
 * writer's pid, which the cleanup parses back to tell an abandoned file from one still being
 * written. A mutex guards the hook and an atomic counter numbers the temporaries, so writers on
 * several threads get different names.
 */
#include "engine/files/atomic_write.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace zad {

namespace {

std::mutex g_hook_mutex;
AtomicWriteFaultHook g_hook;
std::atomic<uint64_t> g_temp_counter{0};

// Call it before anything else that can change errno, such as close or unlink.
std::string errno_text() { return std::strerror(errno); }

// write may take only part of the data: if 4 of 10 bytes go out, the loop goes on with the other
// 6. A call interrupted by a signal is repeated.
bool write_all(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

void set_atomic_write_fault_hook(AtomicWriteFaultHook hook) {
  std::lock_guard lock(g_hook_mutex);
  g_hook = std::move(hook);
}

FileStatus atomic_write(const std::string& path, std::span<const uint8_t> bytes) {
  namespace fs = std::filesystem;
  if (path.empty()) return FileStatus::failure(FileError::InvalidParameter, "empty file path");
  const fs::path target(path);
  std::error_code ec;
  if (fs::is_directory(target, ec)) {
    return FileStatus::failure(FileError::CantWrite, "'" + path + "' is a folder");
  }
  // A bare name such as "save.json" has no parent path, so its temporary goes into the current
  // folder. Staying in the target's folder keeps both names on one file system, which rename
  // needs.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  fs::create_directories(folder, ec);
  if (ec)
    return FileStatus::failure(FileError::CantWrite, "cannot create folder '" + folder.string() + "': " + ec.message());

  // A dot name keeps the temporary file out of listings; pid and counter keep writers apart.
  const std::string temp = (folder / ("." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                                      std::to_string(++g_temp_counter)))
                               .string();
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return FileStatus::failure(FileError::CantWrite, "cannot create '" + temp + "': " + errno_text());
  // The data must reach the disk before the rename, or a power cut could leave the new name on
  // incomplete content.
  const bool written = write_all(fd, bytes.data(), bytes.size()) && ::fdatasync(fd) == 0;
  // Taken before close, which may overwrite errno.
  const std::string write_error = written ? std::string() : errno_text();
  // close stands first in the condition so that the descriptor is released after a failed write
  // too.
  if (::close(fd) != 0 || !written) {
    ::unlink(temp.c_str());
    return FileStatus::failure(FileError::CantWrite, "cannot write '" + path + "': " + write_error);
  }

  {
    // The lock is held while the hook runs, so a hook must not call atomic_write or
    // set_atomic_write_fault_hook. When it answers false the temporary stays on disk, as after a
    // crash.
    std::lock_guard lock(g_hook_mutex);
    if (g_hook && !g_hook(temp)) {
      return FileStatus::failure(FileError::CantWrite, "write of '" + path + "' stopped before the rename");
    }
  }

  if (::rename(temp.c_str(), path.c_str()) != 0) {
    std::string err = errno_text();
    ::unlink(temp.c_str());
    return FileStatus::failure(FileError::CantWrite, "cannot replace '" + path + "': " + err);
  }
  // The folder itself is not flushed: after a power cut the name may still point at the old
  // file, which is whole, and that is all this promises. It halves the cost of a save.
  return FileStatus::success();
}

FileStatus atomic_write_text(const std::string& path, std::string_view text) {
  return atomic_write(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// "412-7" gives pid 412, while "412-", "-7" and "1-2-3" are refused. The limit of 9 digits keeps
// stol within the range of long, so it cannot throw. On false, pid is left unchanged.
bool parse_writer_suffix(std::string_view suffix, long& pid) {
  const size_t dash = suffix.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == suffix.size()) return false;
  auto digits = [](std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(suffix.substr(0, dash)) || !digits(suffix.substr(dash + 1)) || dash > 9) return false;
  pid = std::stol(std::string(suffix.substr(0, dash)));
  return true;
}

bool writer_alive(long pid) {
  // kill gives zero and negative pids a meaning of their own (process groups), so they must not
  // reach it. Our own pid counts as not running, so the cleanup also takes files named with it;
  // run it while no atomic_write is in progress in this process.
  if (pid <= 0 || pid == ::getpid()) return false;
  // Signal 0 delivers nothing and only tests that the process exists. EPERM means that it does but
  // belongs to another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool is_temp_file_name(std::string_view name) {
  // The last ".tmp" counts, as the target's own name may contain one. In ".save.json.tmp412-7" it
  // is found at 10, leaving "412-7"; at > 1 demands at least one character of file name after the
  // dot.
  const size_t at = name.rfind(".tmp");
  long pid = 0;
  return name.size() > 1 && name.front() == '.' && at != std::string_view::npos && at > 1 &&
         parse_writer_suffix(name.substr(at + 4), pid);
}

int remove_stale_temp_files(const std::string& folder) {
  namespace fs = std::filesystem;
  int removed = 0;
  std::error_code ec;
  // An error while walking ends the loop, and the count so far is returned.
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::none, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code type_ec;
    // is_regular_file follows links, so a link to a regular file needs the separate is_symlink
    // test.
    if (!is_temp_file_name(name) || !it->is_regular_file(type_ec) || it->is_symlink(type_ec)) continue;
    long pid = 0;
    parse_writer_suffix(std::string_view(name).substr(name.rfind(".tmp") + 4), pid);
    if (writer_alive(pid)) continue;
    if (fs::remove(it->path(), type_ec)) ++removed;
  }
  return removed;
}

FileResult<std::string> read_file(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either.
    FileError e = errno == ENOENT || errno == ENOTDIR ? FileError::NotFound : FileError::CantOpen;
    return FileResult<std::string>::failure(e, "cannot open '" + path + "': " + errno_text());
  }
  struct stat st;
  // Opening a folder read-only succeeds, so it has to be caught here.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return FileResult<std::string>::failure(FileError::CantOpen, "'" + path + "' is a folder");
  }
  std::string out;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string err = errno_text();
      ::close(fd);
      return FileResult<std::string>::failure(FileError::CantOpen, "cannot read '" + path + "': " + err);
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return FileResult<std::string>::success(std::move(out));
}

}  // namespace zad
