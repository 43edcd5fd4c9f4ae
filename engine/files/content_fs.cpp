/*
 * Gives read access to content files through PhysicsFS, whose search path is shared by the whole
 * process. Constructing an object starts the library once and makes that object the current one;
 * mount and unmount then change the search path and keep a list of real paths under a mutex.
 * Lookups pass their path through normalize, which cleans or refuses it, and answer false or empty
 * when that fails or the library did not start. Objects see each other's mounts, and a destructor
 * clears them only if its object is still current.
 */
#include "engine/files/content_fs.h"

#include <physfs.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/core/log.h"

namespace zad {

namespace {

// PhysicsFS keeps one search path per process; every ContentFS shares it.
std::once_flag g_init_once;
// Written inside call_once before any constructor returns and only read after that, so it needs no
// lock.
bool g_init_ok = false;
std::atomic<ContentFS*> g_current{nullptr};

// A failed start is not tried again: the flag is spent, and later calls find g_init_ok still
// false.
void ensure_physfs() {
  std::call_once(g_init_once, [] {
    g_init_ok = PHYSFS_init(nullptr) != 0;
    if (!g_init_ok) {
      log::error(std::string("content: PhysicsFS could not start: ") +
                 PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
    }
  });
}

std::mutex& mounts_mutex() {
  static std::mutex m;
  return m;
}

// Real paths mounted through any ContentFS, so that the last one alive can clear them.
std::vector<std::string>& mounted_paths() {
  static std::vector<std::string> paths;
  return paths;
}

// Walks the tree depth first and appends full content paths in the order PhysicsFS gives them; the
// caller sorts. The suffix is compared with the end of the whole path: for "a/b.json" and ".json"
// the comparison starts at 8 - 5 = 3. An empty suffix matches each file.
void collect(const std::string& dir, std::string_view suffix, std::vector<std::string>& out) {
  char** entries = PHYSFS_enumerateFiles(dir.c_str());
  if (!entries) return;
  for (char** e = entries; *e; ++e) {
    // At the root dir is empty, and a slash in front of the name would give a path unlike those
    // normalize makes.
    std::string path = dir.empty() ? std::string(*e) : dir + "/" + *e;
    PHYSFS_Stat st;
    if (!PHYSFS_stat(path.c_str(), &st)) continue;
    if (st.filetype == PHYSFS_FILETYPE_DIRECTORY) {
      collect(path, suffix, out);
    } else if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
      out.push_back(std::move(path));
    }
  }
  PHYSFS_freeList(entries);
}

}  // namespace

ContentFS::ContentFS() {
  ensure_physfs();
  // The newest object takes over as current. An older one still works, but its destructor no
  // longer unmounts anything.
  g_current.store(this);
}

ContentFS::~ContentFS() {
  // compare_exchange_strong needs a variable it can overwrite on failure, hence the copy of this.
  // If A is built and then B, destroying A leaves the mounts alone, while destroying B resets the
  // pointer and clears them.
  ContentFS* self = this;
  if (g_current.compare_exchange_strong(self, nullptr)) unmount_all();
}

ContentFS* ContentFS::current() { return g_current.load(); }

bool ContentFS::mount(const std::string& real_path, bool in_front) {
  if (!g_init_ok) return false;
  // The last argument means "append", the reverse of in_front. The null mount point places the
  // source at the root of the content tree.
  if (PHYSFS_mount(real_path.c_str(), nullptr, in_front ? 0 : 1) == 0) {
    log::warning("content: cannot mount " + real_path + ": " + PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
    return false;
  }
  std::lock_guard lock(mounts_mutex());
  auto& paths = mounted_paths();
  // PhysicsFS reports success for a source that is already mounted, so the path may be in the list
  // already.
  if (std::find(paths.begin(), paths.end(), real_path) == paths.end()) paths.push_back(real_path);
  return true;
}

bool ContentFS::unmount(const std::string& real_path) {
  if (!g_init_ok) return false;
  // Fails for a source that is not mounted or still has files open; the list then stays as it was.
  if (PHYSFS_unmount(real_path.c_str()) == 0) return false;
  std::lock_guard lock(mounts_mutex());
  auto& paths = mounted_paths();
  paths.erase(std::remove(paths.begin(), paths.end(), real_path), paths.end());
  return true;
}

void ContentFS::unmount_all() {
  if (!g_init_ok) return;
  std::lock_guard lock(mounts_mutex());
  // Also clears sources mounted behind our back, so a test starts from an empty search path.
  char** sources = PHYSFS_getSearchPath();
  if (sources) {
    std::vector<std::string> all;
    for (char** s = sources; *s; ++s) all.emplace_back(*s);
    PHYSFS_freeList(sources);
    for (const auto& s : all) PHYSFS_unmount(s.c_str());
  }
  mounted_paths().clear();
}

bool ContentFS::exists(std::string_view path) const {
  auto p = normalize(path);
  if (!p || !g_init_ok) return false;
  // The root is answered here without asking PhysicsFS, so it exists even when nothing is mounted.
  if (p->empty()) return true;
  return PHYSFS_exists(p->c_str()) != 0;
}

bool ContentFS::is_directory(std::string_view path) const {
  auto p = normalize(path);
  if (!p || !g_init_ok) return false;
  if (p->empty()) return true;
  PHYSFS_Stat st;
  return PHYSFS_stat(p->c_str(), &st) != 0 && st.filetype == PHYSFS_FILETYPE_DIRECTORY;
}

std::optional<std::vector<uint8_t>> ContentFS::read_bytes(std::string_view path) const {
  auto p = normalize(path);
  if (!p || p->empty() || !g_init_ok) return std::nullopt;
  PHYSFS_File* f = PHYSFS_openRead(p->c_str());
  if (!f) return std::nullopt;
  std::vector<uint8_t> out;
  PHYSFS_sint64 len = PHYSFS_fileLength(f);
  if (len >= 0) {
    out.resize(static_cast<size_t>(len));
    // A short read is a failure, so callers never get a cut-off file. An empty file skips the read
    // and gives an empty vector, not nullopt.
    PHYSFS_sint64 got = len > 0 ? PHYSFS_readBytes(f, out.data(), static_cast<PHYSFS_uint64>(len)) : 0;
    if (got != len) {
      PHYSFS_close(f);
      return std::nullopt;
    }
  } else {
    // Length unknown (some archive types): read in chunks.
    uint8_t buf[65536];
    // 0 ends the loop as the end of the file; a negative count is an error and discards the chunks
    // read so far.
    PHYSFS_sint64 got;
    while ((got = PHYSFS_readBytes(f, buf, sizeof buf)) > 0) out.insert(out.end(), buf, buf + got);
    if (got < 0) {
      PHYSFS_close(f);
      return std::nullopt;
    }
  }
  PHYSFS_close(f);
  return out;
}

std::optional<std::string> ContentFS::read_text(std::string_view path) const {
  auto bytes = read_bytes(path);
  if (!bytes) return std::nullopt;
  std::string text(bytes->begin(), bytes->end());
  // A UTF-8 byte order mark from an editor is not part of the text.
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  return text;
}

std::vector<std::string> ContentFS::list(std::string_view dir) const {
  std::vector<std::string> out;
  auto p = normalize(dir);
  if (!p || !g_init_ok) return out;
  char** entries = PHYSFS_enumerateFiles(p->c_str());
  if (!entries) return out;
  for (char** e = entries; *e; ++e) out.emplace_back(*e);
  PHYSFS_freeList(entries);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<std::string> ContentFS::list_recursive(std::string_view dir, std::string_view suffix) const {
  std::vector<std::string> out;
  auto p = normalize(dir);
  if (!p || !g_init_ok) return out;
  collect(*p, suffix, out);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::string ContentFS::real_dir(std::string_view path) const {
  auto p = normalize(path);
  if (!p || !g_init_ok) return {};
  const char* d = PHYSFS_getRealDir(p->c_str());
  return d ? std::string(d) : std::string();
}

std::optional<std::string> ContentFS::normalize(std::string_view path) {
  if (path.substr(0, 6) == "res://") path.remove_prefix(6);
  std::string out;
  out.reserve(path.size());
  size_t i = 0;
  // The <= lets the last part go through the same loop: for "a/b" i takes 0 and 2, then stops at
  // 4. A trailing slash yields one more empty part, which is dropped.
  while (i <= path.size()) {
    size_t j = path.find_first_of("/\\", i);
    if (j == std::string_view::npos) j = path.size();
    std::string_view part = path.substr(i, j - i);
    // Refused even where the path would stay inside the content, so "a/../b" gives nullopt and not
    // "b".
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") {
      if (!out.empty()) out += '/';
      out += part;
    }
    i = j + 1;
  }
  return out;
}

}  // namespace zad
