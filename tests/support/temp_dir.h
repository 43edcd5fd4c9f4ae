#pragma once
// A fresh folder under the system temporary directory, removed with everything in it when the
// test ends. Tests of the files, platform and audio modules write there, never into the home.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace zad::testing {

class TempDir {
public:
  TempDir() {
    std::random_device rd;
    _path = std::filesystem::temp_directory_path() / ("zad-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(_path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return _path; }
  std::string str() const { return _path.string(); }

  // Writes a file below the folder, creating its parents.
  std::filesystem::path write(const std::string& relative, const std::string& text) const {
    auto p = _path / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  static std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

private:
  std::filesystem::path _path;
};

}  // namespace zad::testing
