#include "game/common/custom_resources/progress_store.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/core/strings.h"
#include "engine/files/data_dir.h"
#include "engine/files/file_lock.h"
#include "engine/files/value_file.h"

namespace zad::game {

namespace {

enum class ReadOutcome { Loaded, Missing, Unreadable };

// Reads a record; `parse` turns its Value into the record type (nullopt: not that record).
template <class Record, class Parse>
ReadOutcome read_record(const std::string& path, Parse parse, std::optional<Record>& out) {
  // A path that cannot even be looked at (a plain file on the way) holds no record either.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return ReadOutcome::Missing;
  FileResult<Value> stored = ValueFile::read(path);
  if (!stored) return stored.error == FileError::NotFound ? ReadOutcome::Missing : ReadOutcome::Unreadable;
  out = parse(*stored);
  return out ? ReadOutcome::Loaded : ReadOutcome::Unreadable;
}

// An unreadable record is moved aside before the new one replaces it, so whatever it held can
// still be looked at; an older copy kept aside is replaced.
void keep_aside(const std::string& path) {
  const std::string aside = path + ProgressStore::UNREADABLE_SUFFIX;
  FileLock lock(path);
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  if (!ec) log::info("Kept the unreadable record as '" + aside + "'.");
}

// Writes the record unless the file already holds exactly this text (as last read or written
// in this run): a save request on every text line then costs no disk flush for an unchanged
// meta progress.
FileStatus write_record(const std::string& path, const Value& record, std::string& on_disk) {
  if (path.empty()) return FileStatus::failure(FileError::InvalidParameter, "no data directory");
  // The path is part of what is remembered: the data directory can change (tests do that).
  std::string text = path + '\n' + ValueFile::encode(record);
  if (text == on_disk) return FileStatus::success();
  FileStatus written = ValueFile::write(path, record);
  if (written) on_disk = std::move(text);
  return written;
}

std::string record_path(const char* name) {
  FileResult<std::string> path = DataDir::resolve(name);
  return path ? *path : std::string();
}

}  // namespace

ProgressStore::~ProgressStore() { _frame_connection.disconnect(); }

std::string ProgressStore::meta_progress_path() { return record_path(META_PROGRESS_FILE); }
std::string ProgressStore::game_context_path() { return record_path(GAME_CONTEXT_FILE); }

void ProgressStore::start(Node* host) {
  if (is_started()) return;
  load_meta_progress();
  load_game_context();
  if (_context->distinct_id.empty()) {
    _context->distinct_id = GameContext::make_distinct_id();
    save_game_context();
  }
  SceneTree* tree = host ? host->get_tree() : nullptr;
  if (tree) {
    _frame_connection =
        tree->process_frame.connect(host, [this, tree] { count_play_time(tree->delta(), tree->is_paused()); });
  }
}

void ProgressStore::load_meta_progress() {
  const std::string path = meta_progress_path();
  const ReadOutcome outcome = read_record<MetaProgress>(path, MetaProgress::from_value, _meta);
  if (outcome == ReadOutcome::Loaded) _meta_on_disk = path + '\n' + ValueFile::encode(_meta->to_value());
  if (outcome == ReadOutcome::Unreadable) {
    log::warning("Failed to load meta progress from '" + path + "'. Recreating it with defaults.");
    keep_aside(path);
  }
  if (outcome != ReadOutcome::Loaded) {
    _meta = MetaProgress();
    if (FileStatus written = write_record(path, _meta->to_value(), _meta_on_disk); !written) {
      log::warning("Failed to create meta progress at '" + path + "': " + written.message);
    }
  }
  if (_meta->ensure_unlockables()) save_meta_progress();
}

void ProgressStore::load_game_context() {
  const std::string path = game_context_path();
  const ReadOutcome outcome = read_record<GameContext>(path, GameContext::from_value, _context);
  if (outcome == ReadOutcome::Loaded) {
    _context_on_disk = path + '\n' + ValueFile::encode(_context->to_value());
    return;
  }
  if (outcome == ReadOutcome::Unreadable) {
    log::warning("Failed to load game context from '" + path + "'. Recreating it with defaults.");
    keep_aside(path);
  }
  _context = GameContext();
  if (FileStatus written = write_record(path, _context->to_value(), _context_on_disk); !written) {
    log::warning("Failed to create game context at '" + path + "': " + written.message);
    // Tried again when the context is next saved for unsaved changes.
    _context_unsaved = true;
  }
}

void ProgressStore::save_meta_progress() {
  if (!_meta) return;
  if (FileStatus written = write_record(meta_progress_path(), _meta->to_value(), _meta_on_disk); !written) {
    log::warning("Failed to save meta progress: " + written.message);
  }
}

bool ProgressStore::save_game_context() {
  if (!_context) return false;
  if (FileStatus written = write_record(game_context_path(), _context->to_value(), _context_on_disk); !written) {
    log::warning("Failed to save game context: " + written.message);
    return false;
  }
  _context_unsaved = false;
  _unsaved_play_time = 0.0;
  return true;
}

void ProgressStore::save_game_context_if_unsaved() {
  if (_context_unsaved) save_game_context();
}

void ProgressStore::save_all() {
  save_meta_progress();
  save_game_context();
}

bool ProgressStore::is_unlockable_unlocked(std::string_view path) const {
  return _meta && _meta->is_unlockable_unlocked(path);
}

bool ProgressStore::set_unlockable_unlocked(std::string_view path, bool unlocked) {
  if (!_meta || strings::trim(path).empty()) return false;
  const bool changed = _meta->is_unlockable_unlocked(path) != unlocked;
  // Set even when unchanged: a missing key now exists (false) and goes out with the next write.
  _meta->set_unlockable_unlocked(path, unlocked);
  if (changed) save_meta_progress();
  return changed;
}

bool ProgressStore::is_minigame_completed(std::string_view minigame_id) const {
  return _meta && _meta->is_minigame_completed(minigame_id);
}

bool ProgressStore::set_minigame_completed(std::string_view minigame_id, bool completed) {
  if (!_meta) return false;
  const bool changed = _meta->set_minigame_completed(minigame_id, completed);
  if (changed) save_meta_progress();
  return changed;
}

void ProgressStore::count_play_time(double delta, bool paused) {
  if (paused || !_context || delta <= 0.0) return;
  _context->time_played_seconds += delta;
  _context_unsaved = true;
  _unsaved_play_time += delta;
  if (_unsaved_play_time >= CONTEXT_SAVE_INTERVAL) save_game_context();
}

}  // namespace zad::game
