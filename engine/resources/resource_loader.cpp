/*
 * Turns a text reference into a loaded resource and keeps it findable while something holds it. A
 * load splits off an inline name after "::", turns the rest into a normalised path and tries the
 * weak cache before it runs the format registered for the extension. Identifiers live in two maps,
 * filled on first need from the identifier file and then by a scan of the scenes. Images may be
 * decoded ahead on pool threads: an atomic flag in each _pending entry settles whether the pool or
 * a load does the work. Pool jobs never touch the loader's own maps.
 */
#include "engine/resources/resource_loader.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/files/content_fs.h"
#include "engine/platform/thread_pool.h"
#include "engine/resources/instance_context.h"

namespace zad {
namespace {

ResourceLoader* g_current = nullptr;
// The innermost open scope of this thread. Since it is thread-local, a scope never catches an
// error reported on another thread.
thread_local ResourceLoader::ErrorScope* g_scope = nullptr;

// A function-local static is built at the first call, so a format can be registered from another
// file's static initialiser, whatever the order of initialisation.
std::map<std::string, ResourceLoader::FormatLoader, std::less<>>& formats() {
  static std::map<std::string, ResourceLoader::FormatLoader, std::less<>> f;
  return f;
}

std::map<std::string, ResourceLoader::BackgroundDecoder, std::less<>>& background_decoders() {
  static std::map<std::string, ResourceLoader::BackgroundDecoder, std::less<>> d;
  return d;
}

std::string lower(std::string_view s) {
  std::string out(s);
  // tolower() is undefined for negative values other than EOF, and a byte above 127 may be
  // negative as a plain char, hence the detour over unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The extension keeps its dot and comes out in lower case: "images/bed.PNG" gives ".png". A dot
// inside a folder name does not count: in "rooms.v2/bed" the dot is at 5, before the slash at 8,
// so the answer is empty.
std::string extension_of(std::string_view path) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return lower(path.substr(dot));
}

bool is_identifier(std::string_view ref) { return ref.starts_with(ResourceLoader::IDENTIFIER_PREFIX); }

}  // namespace

// --- resource references (declared in resource.h) ---

bool resolve_resource_ref(const Value& ref, const ClassInfo& expected, std::shared_ptr<Resource>& out) {
  // Cleared first, so that a failure never leaves an old resource behind. Null and blank text mean
  // "no resource" and answer true with `out` null; false means a wrong shape or a failed load.
  out.reset();
  std::string text;
  if (ref.is_null()) return true;
  if (ref.is_text()) {
    text = ref.as_text();
  } else if (ref.is_dict() && ref.as_dict().size() == 1) {
    const auto& [key, value] = *ref.as_dict().begin();
    if ((key != "resource" && key != "texture" && key != "sub") || !value.is_text()) return false;
    text = value.as_text();
  } else {
    // A value of the wrong shape is refused without report_error(); the caller has only the false
    // to go by.
    return false;
  }
  if (strings::trim(text).empty()) return true;
  ResourceLoader* loader = ResourceLoader::current();
  if (!loader) {
    ResourceLoader::report_error("cannot load '" + text + "': no resource loader");
    return false;
  }
  std::string error;
  out = loader->load_checked(text, expected, error);
  if (!out) {
    ResourceLoader::report_error(error);
    return false;
  }
  return true;
}

// --- error scopes ---

ResourceLoader::ErrorScope::ErrorScope() : _outer(g_scope) { g_scope = this; }

// Scopes form a stack through _outer, so they must close in the reverse order of opening, as local
// variables do.
ResourceLoader::ErrorScope::~ErrorScope() { g_scope = _outer; }

void ResourceLoader::report_error(const std::string& message) {
  if (message.empty()) return;
  if (g_scope) {
    // Later messages are dropped while the first one stands: it is the one nearest to the cause.
    if (g_scope->_first.empty()) g_scope->_first = message;
    return;
  }
  // Messages start in lower case so that they read well inside a longer one; only a line of its
  // own gets the capital. The test for an empty message above is what makes line[0] valid.
  std::string line = message;
  line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
  log::error(line);
}

// --- loader ---

ResourceLoader::ResourceLoader(ContentFS* fs) : _fs(fs) { make_current(); }

ResourceLoader::~ResourceLoader() {
  // Decodes in flight read through this loader's content: they finish before it goes.
  for (auto& [path, pending] : _pending) pending.wait();
  // A job still queued after those waits is one that a load took over: it sees its flag set and
  // returns without reading any content.
  _pool.reset();
  if (g_current == this) g_current = _previous;
}

ResourceLoader* ResourceLoader::current() { return g_current; }

void ResourceLoader::make_current() {
  if (g_current == this) return;
  _previous = g_current;
  g_current = this;
}

// Looked up on every call, so a loader made without a ContentFS follows whichever one is current
// at that moment.
ContentFS* ResourceLoader::fs() const { return _fs ? _fs : ContentFS::current(); }

void ResourceLoader::register_format(const std::string& extension, FormatLoader loader) {
  formats()[lower(extension)] = std::move(loader);
}

void ResourceLoader::register_background_decoder(const std::string& extension, BackgroundDecoder decoder) {
  background_decoders()[lower(extension)] = std::move(decoder);
}

bool ResourceLoader::has_format(std::string_view extension) { return formats().count(lower(extension)) > 0; }

std::shared_ptr<Resource> ResourceLoader::load(std::string_view ref) {
  std::string error;
  auto r = load(ref, error);
  if (!r) report_error(error);
  return r;
}

std::shared_ptr<Resource> ResourceLoader::load_checked(std::string_view ref, const ClassInfo& expected,
                                                       std::string& error) {
  auto r = load(ref, error);
  // The resource stays in the cache after a mismatch; only this caller is refused, and a later
  // load with a fitting type still finds it.
  if (r && !r->class_info().is_a(expected)) {
    error = "cannot load '" + std::string(ref) + "': it is a " + r->type_name() + ", not a " + expected.name();
    return nullptr;
  }
  return r;
}

std::shared_ptr<Resource> ResourceLoader::load(std::string_view ref_in, std::string& error) {
  // Comes first, so that an image whose decode has just finished is found in the cache below.
  collect_decoded();
  const std::string ref(strings::trim(ref_in));
  auto fail = [&](const std::string& why) -> std::shared_ptr<Resource> {
    error = "cannot load '" + ref + "': " + why;
    return nullptr;
  };
  if (ref.empty()) return fail("empty reference");

  std::string target = ref;
  std::string sub;
  if (size_t sep = target.find("::"); sep != std::string::npos) {
    sub = target.substr(sep + 2);
    target.resize(sep);
    if (sub.empty()) return fail("empty inline resource name");
  }
  std::string path;
  if (is_identifier(target)) {
    auto p = path_of(target);
    if (!p) return fail("unknown identifier");
    path = *p;
  } else {
    auto p = ContentFS::normalize(target);
    if (!p || p->empty()) return fail("not a content path");
    path = *p;
  }
  std::string reason;
  std::shared_ptr<Resource> r = sub.empty() ? load_path(path, reason) : load_sub(path, sub, reason);
  if (!r) return fail(reason);
  return r;
}

std::shared_ptr<Resource> ResourceLoader::load_sub(const std::string& scene_path, const std::string& id,
                                                   std::string& error) {
  const std::string ref = scene_path + "::" + id;
  // The instance being built is asked before the shared cache, so a resource that is local to it
  // wins over a shared one of the same reference.
  if (auto local = InstanceContext::find(ref)) return local;
  if (auto r = cached(ref)) return r;
  // The scene is being read right now, so loading it again would only end in the cycle error. A
  // shared inline resource that is not cached at this point comes later in the file than its use.
  if (_loading.count(scene_path)) {
    error = "no inline resource '" + id + "' declared before it is used";
    return nullptr;
  }
  // This local must live until the lookup below is done: the cache holds weak pointers, and inline
  // resources could expire together with their scene.
  std::shared_ptr<Resource> scene = load_path(scene_path, error);
  if (!scene) return nullptr;
  if (auto r = cached(ref)) return r;
  error = "no inline resource '" + id + "' in " + scene_path;
  return nullptr;
}

std::shared_ptr<Resource> ResourceLoader::load_path(const std::string& path, std::string& error) {
  if (auto r = cached(path)) {
    if (auto kept = _retained_at.find(path); kept != _retained_at.end()) {
      _retained.splice(_retained.begin(), _retained, kept->second);  // the most recently used now
    }
    return r;
  }
  // A path stays in _loading while its format loader runs. If a.json instances b.json and b.json
  // instances a.json, the inner load of a.json finds no cached scene, since caching comes last,
  // and stops here instead of recursing without end.
  if (_loading.count(path)) {
    error = "it instances itself";
    return nullptr;
  }
  const std::string ext = extension_of(path);
  auto fmt = formats().find(ext);
  if (fmt == formats().end()) {
    error = ext.empty() ? "no file extension" : "no loader for '" + ext + "' files";
    return nullptr;
  }
  ContentFS* content = fs();
  if (!content) {
    error = "no content file system";
    return nullptr;
  }
  if (!content->exists(path) || content->is_directory(path)) {
    error = "file not found";
    return nullptr;
  }
  std::shared_ptr<Resource> r;
  auto pending = _pending.find(path);
  // The exchange asks and claims in one step. True means a pool thread was first, so its result is
  // awaited. False means this thread now owns the decode: the queued job will return without
  // fulfilling its promise, so the entry has to go and nobody may wait on it.
  if (pending != _pending.end() && pending->second.started->exchange(true)) {
    // A pool thread has it: wait for that one decode.
    Decoded decoded = pending->second.result.get();
    _pending.erase(pending);
    r = std::move(decoded.resource);
    error = std::move(decoded.error);
  } else {
    // Not taken yet (queued behind others): decode it here rather than wait for the queue.
    if (pending != _pending.end()) _pending.erase(pending);
    // A scene's images decode in parallel while it is read.
    if (ext == ".json") preload_scene(path, true);
    // Marks the path only around the format loader, the one step that can come back here for the
    // same path.
    _loading.insert(path);
    r = fmt->second(*this, path, error);
    _loading.erase(path);
    // Counts only formats that could have decoded in the background, so scenes do not show up in
    // the number.
    if (background_decoders().count(ext)) ++_decodes_here;
  }
  if (!r) {
    if (error.empty()) error = "the file could not be read";
    return nullptr;
  }
  // The path has to be set before cache(), which uses it as the key and ignores a resource without
  // one.
  r->set_resource_path(path);
  // An id the resource brought along goes into the index; without one, the index supplies it.
  if (r->resource_id().empty()) {
    ensure_identifiers();
    if (auto it = _path_to_id.find(path); it != _path_to_id.end()) r->set_resource_id(it->second);
  } else {
    add_identifier(r->resource_id(), path);
  }
  cache(r);
  return r;
}

bool ResourceLoader::exists(std::string_view ref) {
  std::string s(strings::trim(ref));
  // Only the file is checked: "rooms/bedroom.json::lamp" exists as soon as the scene file does,
  // whether or not it declares "lamp".
  if (size_t sep = s.find("::"); sep != std::string::npos) s.resize(sep);
  auto p = path_of(s);
  ContentFS* content = fs();
  return p && content && content->exists(*p) && !content->is_directory(*p);
}

std::optional<std::string> ResourceLoader::path_of(std::string_view ref_in) {
  const std::string ref(strings::trim(ref_in));
  if (!is_identifier(ref)) {
    auto p = ContentFS::normalize(ref);
    if (!p || p->empty()) return std::nullopt;
    return p;
  }
  // The cheap source comes first. Scenes are scanned, which reads and parses each candidate file,
  // only for an identifier that the index does not know, and once until reload_identifiers().
  ensure_identifiers();
  auto it = _id_to_path.find(ref);
  if (it == _id_to_path.end() && !_scenes_scanned) {
    scan_scene_identifiers();
    it = _id_to_path.find(ref);
  }
  if (it == _id_to_path.end()) return std::nullopt;
  return it->second;
}

std::string ResourceLoader::identifier_of(std::string_view path_in) {
  auto path = ContentFS::normalize(std::string(strings::trim(path_in)));
  if (!path || path->empty()) return {};
  // Goes from the cheapest answer to the dearest: the loaded resource, the index, then this one
  // file. Unlike path_of(), it never scans all scenes.
  if (auto r = cached(*path); r && !r->resource_id().empty()) return r->resource_id();
  ensure_identifiers();
  if (auto it = _path_to_id.find(*path); it != _path_to_id.end()) return it->second;
  if (extension_of(*path) == ".json" && fs()) {
    // A scene not loaded yet: its uid is in the file.
    if (auto text = fs()->read_text(*path)) {
      // The last two arguments turn exceptions off and allow comments. Bad JSON then gives a
      // discarded value, which fails the is_object() test.
      auto j = nlohmann::json::parse(*text, nullptr, false, true);
      if (j.is_object()) {
        auto uid = j.find("uid");
        if (uid != j.end() && uid->is_string()) {
          std::string id = uid->get<std::string>();
          if (is_identifier(id)) {
            add_identifier(id, *path);
            return id;
          }
        }
      }
    }
  }
  return {};
}

void ResourceLoader::add_identifier(const std::string& id, const std::string& path) {
  auto it = _id_to_path.find(id);
  if (it != _id_to_path.end() && it->second != path) {
    log::warning("identifier " + id + " names both " + it->second + " and " + path + "; keeping " + path);
    _path_to_id.erase(it->second);
  }
  _id_to_path[id] = path;
  _path_to_id[path] = id;
}

void ResourceLoader::reload_identifiers() {
  // Only the flags and maps are reset; the next lookup does the reading. Pairs added by hand
  // through add_identifier() are forgotten too.
  _ids_loaded = false;
  _scenes_scanned = false;
  _id_to_path.clear();
  _path_to_id.clear();
}

void ResourceLoader::ensure_identifiers() {
  if (_ids_loaded) return;
  // Set before anything is read, so a missing or broken file is tried, and warned about, only once
  // until reload_identifiers().
  _ids_loaded = true;
  ContentFS* content = fs();
  if (!content || !content->exists(IDENTIFIER_FILE)) return;
  auto text = content->read_text(IDENTIFIER_FILE);
  auto j = text ? nlohmann::json::parse(*text, nullptr, false, true) : nlohmann::json();
  if (!j.is_object()) {
    log::warning(std::string(IDENTIFIER_FILE) + ": not a JSON object of identifiers; identifiers of files are unknown");
    return;
  }
  for (const auto& [id, path] : j.items()) {
    auto p = path.is_string() ? ContentFS::normalize(path.get<std::string>()) : std::nullopt;
    if (!is_identifier(id) || !p || p->empty()) {
      log::warning(std::string(IDENTIFIER_FILE) + ": skipping entry '" + id + "'");
      // One bad entry costs only itself; the rest of the index is still read.
      continue;
    }
    add_identifier(id, *p);
  }
}

void ResourceLoader::scan_scene_identifiers() {
  _scenes_scanned = true;
  ContentFS* content = fs();
  if (!content) return;
  for (const std::string& path : content->list_recursive("", ".json")) {
    if (path == IDENTIFIER_FILE) continue;
    // Hidden files and folders are not content.
    if (path.starts_with('.') || path.find("/.") != std::string::npos) continue;
    // A file that already has an identifier keeps it and is not even opened.
    if (_path_to_id.count(path)) continue;
    auto text = content->read_text(path);
    if (!text) continue;
    auto j = nlohmann::json::parse(*text, nullptr, false, true);
    // Only files with a "root", which are scenes, take part in the scan.
    if (!j.is_object() || !j.contains("root")) continue;
    auto uid = j.find("uid");
    if (uid != j.end() && uid->is_string() && is_identifier(uid->get<std::string>())) {
      add_identifier(uid->get<std::string>(), path);
    }
  }
}

std::shared_ptr<Resource> ResourceLoader::cached(std::string_view path) const {
  auto it = _cache.find(std::string(path));
  // lock() gives null for a resource that has died, so a dead entry looks the same as none.
  return it == _cache.end() ? nullptr : it->second.lock();
}

void ResourceLoader::cache(const std::shared_ptr<Resource>& resource) {
  if (!resource || resource->resource_path().empty()) return;
  // Drop dead entries now and then so the map does not grow with every file ever read.
  if (_cache.size() > 64 && _cache.size() % 64 == 0) {
    std::erase_if(_cache, [](const auto& e) { return e.second.expired(); });
  }
  _cache[resource->resource_path()] = resource;
  retain(resource);
}

void ResourceLoader::clear_cache() {
  // Decodes on their way read the content as it was: they are not what a load would read now.
  for (auto& [path, pending] : _pending) pending.wait();
  _pending.clear();
  // Resources that others hold live on but are no longer found here, so the next load of the same
  // path makes a second, separate object.
  _cache.clear();
  _retained.clear();
  _retained_at.clear();
  _retained_bytes = 0;
}

// --- resources kept by size ---

void ResourceLoader::set_retained_bytes(size_t bytes) {
  _retain_budget = bytes;
  trim_retained();
}

bool ResourceLoader::is_retained(std::string_view path) const { return _retained_at.count(std::string(path)) > 0; }

void ResourceLoader::retain(const std::shared_ptr<Resource>& resource) {
  const size_t bytes = resource->memory_bytes();
  // A resource of no size gains nothing from being kept, and one larger than the whole budget
  // would push out everything else and still not fit.
  if (bytes == 0 || bytes > _retain_budget) return;
  const std::string& path = resource->resource_path();
  // The old entry for the path leaves the list and the total first; otherwise its bytes would
  // count twice.
  if (auto it = _retained_at.find(path); it != _retained_at.end()) {
    _retained_bytes -= (*it->second)->memory_bytes();
    _retained.erase(it->second);
  }
  _retained.push_front(resource);
  _retained_at[path] = _retained.begin();
  _retained_bytes += bytes;
  trim_retained();
}

void ResourceLoader::trim_retained() {
  // Drops from the back, the least recently used end. With a budget of 100, adding 50 to a kept 60
  // makes 110, so the 60 goes and 50 remain. Size and path are asked again here, so both must stay
  // unchanged while a resource is retained, or the total and the index drift apart from the list.
  while (_retained_bytes > _retain_budget && !_retained.empty()) {
    const std::shared_ptr<Resource>& last = _retained.back();
    _retained_bytes -= last->memory_bytes();
    _retained_at.erase(last->resource_path());
    _retained.pop_back();
  }
}

// --- background decoding ---

void ResourceLoader::collect_decoded() {
  // Finished decodes move into the cache (kept by the budget), so that an image preloaded for a
  // room that is never entered does not sit outside it. Without a budget they wait for their load.
  if (_retain_budget == 0) return;
  for (auto it = _pending.begin(); it != _pending.end();) {
    // A wait of zero seconds only polls, so unfinished decodes never hold up the caller.
    if (it->second.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    Decoded decoded = it->second.result.get();
    // Copied because erase() destroys the key, and the path is needed afterwards.
    const std::string path = it->first;
    it = _pending.erase(it);
    if (!decoded.resource) continue;  // its load decodes again and reports the fault
    decoded.resource->set_resource_path(path);
    ensure_identifiers();
    if (auto id = _path_to_id.find(path); id != _path_to_id.end()) decoded.resource->set_resource_id(id->second);
    cache(decoded.resource);
  }
}

bool ResourceLoader::preload(std::string_view ref, bool urgent) {
  if (!_background) return false;
  auto path = path_of(ref);
  if (!path || path->empty()) return false;
  // Asked before the cache, because a decode on its way answers true while a loaded file answers
  // false.
  if (_pending.count(*path)) return true;
  if (cached(*path)) return false;
  auto decoder = background_decoders().find(extension_of(*path));
  ContentFS* content = fs();
  if (decoder == background_decoders().end() || !content) return false;
  if (!content->exists(*path) || content->is_directory(*path)) return false;
  collect_decoded();
  if (!_pool) _pool = std::make_unique<ThreadPool>();
  // A promise cannot be copied; held by a shared_ptr, it lets the job be copied and live on after
  // this call returns.
  auto promise = std::make_shared<std::promise<Decoded>>();
  auto started = std::make_shared<std::atomic<bool>>(false);
  std::shared_future<Decoded> result = promise->get_future().share();
  // The job captures copies and the content pointer but not `this`, so a pool thread never reaches
  // the loader's unlocked maps. The content must outlive the job.
  auto job = [promise, started, content, file = *path, decode = decoder->second] {
    if (started->exchange(true)) return;  // the load that needed it decoded it itself
    Decoded out;
    if (auto bytes = content->read_bytes(file)) {
      out.resource = decode(*bytes, out.error);
      if (!out.resource && out.error.empty()) out.error = "the file could not be read";
    } else {
      out.error = "file not found";
    }
    // Failure travels as data too: a missing file or a bad image arrives here with its error text,
    // so a waiting load wakes up in those cases as well.
    promise->set_value(std::move(out));
  };
  // The pool may run the job before the entry below exists. That does no harm, since the job knows
  // only its promise and its flag. If the pool refuses it, no entry is made and the load decodes
  // the file itself.
  if (!_pool->submit(std::move(job), urgent)) return false;
  _pending.emplace(*path, Pending{std::move(result), std::move(started)});
  ++_decodes_background;
  return true;
}

size_t ResourceLoader::preload_scene(std::string_view ref, bool urgent) {
  auto path = path_of(ref);
  if (!path) return 0;
  std::unordered_set<std::string> seen;
  size_t started = 0;
  preload_scene_into(*path, 0, seen, started, urgent);
  return started;
}

void ResourceLoader::preload_scene_into(const std::string& path, int depth, std::unordered_set<std::string>& seen,
                                        size_t& started, bool urgent) {
  constexpr int MAX_DEPTH = 4;
  // The scene asked for has depth 0, so files down to depth 4 are read and depth 5 is turned away.
  // `seen` is shared by the whole walk, so a scene instanced twice, or in a circle, is read once.
  if (depth > MAX_DEPTH || !seen.insert(path).second) return;
  ContentFS* content = fs();
  if (!content || extension_of(path) != ".json") return;
  auto text = content->read_text(path);
  if (!text) return;
  auto j = nlohmann::json::parse(*text, nullptr, false, true);
  if (j.is_discarded()) return;
  // Every text of the file that names a content file: images go to the pool, scenes are followed.
  std::vector<const nlohmann::json*> stack{&j};
  // An explicit stack replaces recursion, so deep nesting in the file costs heap and not call
  // stack. The pointers stay valid because `j` is not changed during the walk.
  while (!stack.empty()) {
    const nlohmann::json* node = stack.back();
    stack.pop_back();
    if (node->is_object() || node->is_array()) {
      for (const auto& child : *node) stack.push_back(&child);
      continue;
    }
    if (!node->is_string()) continue;
    const std::string& value = node->get_ref<const std::string&>();
    // Cheap tests first, since every text of the file comes by here: "a.png" has 5 characters and
    // passes, a bare ".png" has 4 and does not.
    if (value.size() < 5 || value.size() > 512) continue;
    std::string target = value;
    if (size_t sep = target.find("::"); sep != std::string::npos) target.resize(sep);
    const bool id = is_identifier(target);
    const std::string ext = extension_of(target);
    if (!id && ext.empty()) continue;
    std::optional<std::string> file = id ? path_of(target) : ContentFS::normalize(target);
    if (!file || file->empty()) continue;
    const std::string file_ext = extension_of(*file);
    if (file_ext == ".json") {
      // A reference to an inline resource of this same file has been cut down to the file itself,
      // which needs no second walk. A cached scene is already loaded and is passed over.
      if (*file != path && !cached(*file)) preload_scene_into(*file, depth + 1, seen, started, urgent);
    } else if (background_decoders().count(file_ext) && !_pending.count(*file) && !cached(*file) &&
               content->exists(*file)) {
      // preload() also answers true for a decode that was pending before; the test above rules
      // that out, so the count holds only decodes started here.
      if (preload(*file, urgent)) ++started;
    }
  }
}

size_t ResourceLoader::cache_size() const {
  // Dead entries stay in the map until a sweep, so the map's own size would be too high.
  return static_cast<size_t>(
      std::count_if(_cache.begin(), _cache.end(), [](const auto& e) { return !e.second.expired(); }));
}

}  // namespace zad
