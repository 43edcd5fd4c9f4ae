#pragma once
// Whole-file replacement for everything written into the data directory: the new content goes
// to a temporary file in the same folder, is flushed to the disk and then renamed over the old
// file, so a reader (or a crash) sees either the old file or the new one, never half of each.
// Missing parent folders are created. Safe to call from the worker thread; two writers of the
// same path should hold its FileLock.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/files/file_error.h"

namespace zad {

FileStatus atomic_write(const std::string& path, std::span<const uint8_t> bytes);
FileStatus atomic_write_text(const std::string& path, std::string_view text);

// Temporary files are named ".<file name>.tmp<pid>-<n>" beside their target.
bool is_temp_file_name(std::string_view name);
// "<pid>-<n>" (the end of a temporary name): true and the writer's pid when it is one.
bool parse_writer_suffix(std::string_view suffix, long& pid);
// Whether the process that wrote a temporary name is still running (another copy of the game).
bool writer_alive(long pid);
// Removes, below `folder` (any depth, never through a symbolic link), every temporary file an
// interrupted replacement left: those of writers that no longer run. Answers how many went.
int remove_stale_temp_files(const std::string& folder);

// Reads a whole file (plain bytes). NotFound when it does not exist.
FileResult<std::string> read_file(const std::string& path);

// Test hook: called after the temporary file is complete and before the rename, with the
// temporary path. Answering false stops the write there, as a crash at that point would.
using AtomicWriteFaultHook = std::function<bool(const std::string& temp_path)>;
void set_atomic_write_fault_hook(AtomicWriteFaultHook hook);

}  // namespace zad
