#pragma once
// ResourceLoader: loads resources from the content by content path or by identifier and keeps a
// cache of what is loaded. It owns the cache and the identifier index; the files come from a
// ContentFS (the one given, else ContentFS::current()). Main thread only.
//
// References: a content path ("images/bed.png", "res://" and a leading "/" are ignored), an
// identifier ("uid://bedroom": a scene's `uid`, or a key of content/resource_ids.json), or an
// inline resource of a scene file ("rooms/bedroom.json::outline").
//
// The cache is weak: it maps content paths to resources that something still holds. Besides, it
// keeps the most recently used resources that hold memory (decoded images) up to a budget of
// bytes (set_retained_bytes; 0, the default, keeps none), so that a room visited again decodes
// nothing. Mounting a pack in front does not flush either; call clear_cache() after mounting so
// that resources are read anew.
//
// Formats that can decode from the file's bytes alone (PNG images) also register a background
// decoder: preload() reads and decodes such a file on a pool thread, and the load() that needs it
// takes the result, waiting for it only if it is not done. Loading a scene file first preloads the
// images it (and the scenes it instances) names, so they decode in parallel while the scene is
// read; preload_scene() does the same ahead of time (the rooms behind a room's doors).
//
// Formats are registered per file extension (".json": scenes and resource files; ".png": textures;
// the audio module adds ".wav" and ".ogg"). A format loader reports a failure through `error` and
// never logs: the loader prints exactly one error line per failed load, naming the file.

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/resources/resource.h"

namespace zad {

class ContentFS;

class ResourceLoader {
public:
  using FormatLoader =
      std::function<std::shared_ptr<Resource>(ResourceLoader& loader, const std::string& path, std::string& error)>;
  // Decodes a file's bytes on any thread (no loader, no logging); null with `error` set on failure.
  using BackgroundDecoder =
      std::function<std::shared_ptr<Resource>(const std::vector<uint8_t>& bytes, std::string& error)>;

  static constexpr const char* IDENTIFIER_PREFIX = "uid://";
  static constexpr const char* IDENTIFIER_FILE = "resource_ids.json";

  explicit ResourceLoader(ContentFS* fs = nullptr);
  ~ResourceLoader();
  ResourceLoader(const ResourceLoader&) = delete;
  ResourceLoader& operator=(const ResourceLoader&) = delete;

  // The loader most recently created (or made current) and still alive.
  static ResourceLoader* current();
  void make_current();

  // Null, with one error line, when the reference cannot be loaded.
  std::shared_ptr<Resource> load(std::string_view ref);
  // The same without logging: the reason goes to `error`.
  std::shared_ptr<Resource> load(std::string_view ref, std::string& error);
  // Null, with one error line, also when the resource is not a T.
  template <class T>
  std::shared_ptr<T> load_as(std::string_view ref) {
    std::string error;
    auto r = load_checked(ref, T::static_class(), error);
    if (!r) report_error(error);
    return std::static_pointer_cast<T>(r);
  }

  // Whether the reference names an existing file (identifiers are looked up).
  bool exists(std::string_view ref);
  // The normalised content path a reference names (an identifier's path), nullopt when unknown.
  std::optional<std::string> path_of(std::string_view ref);
  // The identifier of a content path: a scene's uid, else its resource_ids.json key, else "".
  std::string identifier_of(std::string_view path);
  // Adds an identifier -> path pair to the index (tools and tests; files normally say it).
  void add_identifier(const std::string& id, const std::string& path);
  // Forgets the index so that it is read again from the (remounted) content.
  void reload_identifiers();

  // The live cached resource at a normalised path, or null.
  std::shared_ptr<Resource> cached(std::string_view path) const;
  // Puts a resource in the cache under its resource_path (scenes register their inline resources).
  void cache(const std::shared_ptr<Resource>& resource);
  void clear_cache();
  size_t cache_size() const;

  // The budget of bytes for recently used resources kept alive (see above); lowering it lets go
  // of the least recently used at once.
  void set_retained_bytes(size_t bytes);
  size_t retained_bytes_budget() const { return _retain_budget; }
  size_t retained_bytes() const { return _retained_bytes; }
  bool is_retained(std::string_view path) const;

  // Starts decoding a file in the background when its format has a background decoder and it is
  // neither loaded nor on its way. Answers whether a decode is pending for it afterwards. An
  // urgent decode goes to the front of the queue (what is needed next), others to its back.
  bool preload(std::string_view ref, bool urgent = false);
  // preload() of every file a scene file names whose format decodes in the background, following
  // the scenes it names (instances) to a few levels. Unknown references are passed over (the
  // load reports them). Answers how many decodes it started.
  size_t preload_scene(std::string_view ref, bool urgent = false);
  size_t pending_decodes() const { return _pending.size(); }
  // Off: preload() does nothing and every file decodes where it is loaded (on by default).
  void set_background_decoding(bool on) { _background = on; }
  // Files decoded so far on the calling thread, and decodes handed to the pool (some of which a
  // load may have taken over); counts for tests and the benchmarks.
  uint64_t decodes_here() const { return _decodes_here; }
  uint64_t decodes_in_background() const { return _decodes_background; }

  ContentFS* fs() const;

  static void register_format(const std::string& extension, FormatLoader loader);
  static void register_background_decoder(const std::string& extension, BackgroundDecoder decoder);
  static bool has_format(std::string_view extension);

  // Reports a load failure: to the innermost ErrorScope when one is open, else as an error line.
  static void report_error(const std::string& message);

  // While it lives, report_error() keeps the first message here instead of logging, so that a
  // scene that fails because of a resource can name both in its one line.
  class ErrorScope {
  public:
    ErrorScope();
    ~ErrorScope();
    ErrorScope(const ErrorScope&) = delete;
    ErrorScope& operator=(const ErrorScope&) = delete;
    const std::string& first() const { return _first; }
    bool has_error() const { return !_first.empty(); }
    void clear() { _first.clear(); }

  private:
    friend class ResourceLoader;
    std::string _first;
    ErrorScope* _outer;
  };

  // Used by resolve_resource_ref and load_as.
  std::shared_ptr<Resource> load_checked(std::string_view ref, const ClassInfo& expected, std::string& error);

private:
  void ensure_identifiers();
  void scan_scene_identifiers();
  std::shared_ptr<Resource> load_path(const std::string& path, std::string& error);
  std::shared_ptr<Resource> load_sub(const std::string& scene_path, const std::string& id, std::string& error);
  void retain(const std::shared_ptr<Resource>& resource);
  void collect_decoded();
  void trim_retained();
  void preload_scene_into(const std::string& path, int depth, std::unordered_set<std::string>& seen, size_t& started,
                          bool urgent);

  struct Decoded {
    std::shared_ptr<Resource> resource;
    std::string error;
  };

  ContentFS* _fs;
  ResourceLoader* _previous = nullptr;
  std::unordered_map<std::string, std::weak_ptr<Resource>> _cache;
  std::unordered_set<std::string> _loading;  // paths being loaded now (instance cycles)
  bool _ids_loaded = false;
  bool _scenes_scanned = false;
  std::unordered_map<std::string, std::string> _id_to_path;
  std::unordered_map<std::string, std::string> _path_to_id;

  size_t _retain_budget = 0;
  size_t _retained_bytes = 0;
  std::list<std::shared_ptr<Resource>> _retained;  // most recently used first
  std::unordered_map<std::string, std::list<std::shared_ptr<Resource>>::iterator> _retained_at;
  struct Pending {
    std::shared_future<Decoded> result;
    // Set by whoever starts the decode: a pool thread, or the load that needs it before a thread
    // has taken it (it then decodes on the spot instead of waiting behind the queue).
    std::shared_ptr<std::atomic<bool>> started;
    void wait() const { result.wait(); }
  };
  std::unordered_map<std::string, Pending> _pending;
  uint64_t _decodes_here = 0;
  uint64_t _decodes_background = 0;
  bool _background = true;
  std::unique_ptr<class ThreadPool> _pool;
};

}  // namespace zad
