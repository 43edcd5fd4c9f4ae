// The story variables the code names against content/story/variables.json: every path of
// variable_paths.h and every "ZADRoute..." text anywhere in the game's sources must be a variable
// or a folder of the story's tree. A misspelt path reads as false (or empty) without a word, so it
// is caught here. Paths composed at run time (a condition's leaf) are not seen by this test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "narrative/files/json_value.h"
#include "narrative/variables/story_variables.h"
#include "support/fixtures.h"

namespace zad::game {
namespace {

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// path -> "file:line" of its first mention.
using Mentions = std::map<std::string, std::string>;

void collect(const std::filesystem::path& file, const std::regex& pattern, Mentions& out) {
  std::istringstream lines(read_file(file));
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    for (auto it = std::sregex_iterator(line.begin(), line.end(), pattern); it != std::sregex_iterator(); ++it) {
      out.emplace((*it)[1].str(), file.filename().string() + ":" + std::to_string(number));
    }
  }
}

TEST(VariablePathsTest, EveryPathTheCodeNamesIsInTheStoryTree) {
  std::string error;
  auto tree = parse_json_value(read_file(testing::repo_path("content/story/variables.json")), &error);
  ASSERT_TRUE(tree) << error;
  StoryVariables variables;
  variables.set_default_tree(*tree);

  Mentions paths;
  collect(testing::repo_path("game/story/variable_paths.h"),
          std::regex(R"re(constexpr\s+const\s+char\*\s+[A-Z0-9_]+\s*=\s*"([^"]+)")re"), paths);
  const size_t from_header = paths.size();
  // A broken pattern would pass with nothing to check.
  ASSERT_GE(from_header, 30u);
  const std::regex literal(R"re("(ZADRoute(?:\.[A-Za-z0-9_]+)+)")re");
  for (const char* folder : {"game", "app"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testing::repo_path(folder))) {
      const auto ext = entry.path().extension();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) collect(entry.path(), literal, paths);
    }
  }

  for (const auto& [path, where] : paths) {
    EXPECT_TRUE(variables.is_variable(path) || variables.is_folder(path))
        << where << " names \"" << path << "\", which content/story/variables.json does not have";
  }
}

}  // namespace
}  // namespace zad::game
