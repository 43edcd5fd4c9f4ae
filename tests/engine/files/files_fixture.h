#pragma once
// Points the data directory at a fresh temporary folder for one test and forgets the cached
// encryption salt and keys afterwards, so tests never touch the user's real data directory.

#include <gtest/gtest.h>

#include "engine/files/data_dir.h"
#include "engine/files/encrypted_file.h"
#include "support/temp_dir.h"

namespace zad::testing {

class DataDirTest : public ::testing::Test {
protected:
  DataDirTest() { DataDir::set_override(dir.str()); }
  ~DataDirTest() override {
    DataDir::set_override("");
    EncryptedFile::reset_caches();
  }
  std::string path(const std::string& relative) const { return (dir.path() / relative).string(); }

  TempDir dir;
};

}  // namespace zad::testing
