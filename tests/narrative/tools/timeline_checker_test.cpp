/*
 * These tests run the checker over whole story folders and compare its reports with the expected
 * file, line and message. StoryFiles gathers the timelines and variables of a folder,
 * CommandRegistry says which services and styles exist, and TimelineChecker combines the two into
 * problems and notes. Some cases read fixture folders from the source tree, so the line numbers
 * expected here depend on those files; others write a small story into the temporary directory and
 * remove it at the end.
 */
#include "narrative/tools/timeline_checker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zad {
namespace {

// ZAD_SOURCE_DIR is a macro that must be defined when this is compiled; with it the fixtures are
// found from whatever directory the tests are started in.
std::string fixtures() { return (std::filesystem::path(ZAD_SOURCE_DIR) / "tests" / "fixtures").string(); }

class FakeCommands : public Registered<FakeCommands, Object> {
public:
  static constexpr const char* TYPE_NAME = "FakeCommands";
  static void bind(ClassBuilder<FakeCommands>& b) {
    b.method("change_room", &FakeCommands::change_room, {"room_id"});
    b.method("close_up", &FakeCommands::close_up, {"variation"}, {Value("default")});
  }
  void change_room(const std::string&) {}
  void close_up(const std::string&) {}
};

std::vector<std::string> texts(const std::vector<CheckProblem>& problems) {
  std::vector<std::string> out;
  for (const auto& p : problems) out.push_back(p.to_text());
  return out;
}

// Compares whole lines, so path, line number and wording must all match exactly.
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(TimelineChecker, CatchesBrokenJumpsUnknownVariablesAndCallsWithFileAndLine) {
  const std::string dir = fixtures() + "/story_broken";
  CommandRegistry commands;
  // The registry is left empty here, so any service a timeline calls is unknown.
  TimelineChecker checker(StoryFiles::from_directory(dir), commands);
  const auto lines = texts(checker.run());
  EXPECT_TRUE(has(lines, dir + "/broken_jump.timeline:3: jump to unknown label or timeline 'nowhere'"));
  EXPECT_TRUE(has(lines, dir + "/broken_jump.timeline:4: jump to unknown label 'missing_label' in timeline 'fine'"));
  EXPECT_TRUE(has(lines, dir + "/unknown_names.timeline:1: unknown variable 'ZADRoute.dya'"));
  EXPECT_TRUE(has(lines, dir + "/unknown_names.timeline:2: unknown variable 'ZADRoute.mood'"));
  EXPECT_TRUE(has(lines, dir + "/unknown_names.timeline:8: call: unknown service 'Nobody'"));
  EXPECT_TRUE(has(lines, dir + "/parse_errors.timeline:3: set needs '=', '+=' or '-=' after the variable"));
  EXPECT_TRUE(
      has(lines, dir + "/sub/fine.timeline:1: timeline name 'fine' is already used by " + dir + "/fine.timeline"));
  // The good lines of a broken file are checked too, and a good timeline reports nothing.
  EXPECT_TRUE(has(lines, dir + "/parse_errors.timeline:13: '{' is not closed (write {{ for a brace)"));
  // The colon after the file name matters: the duplicate-name report for sub/fine.timeline ends
  // with this same path, but without a colon, and so does not count as a problem of fine.timeline
  // itself.
  for (const auto& l : lines) EXPECT_EQ(l.find(dir + "/fine.timeline:"), std::string::npos) << l;
  // The reports above name five files, but two of them share the name 'fine', and the count is by
  // name.
  EXPECT_EQ(checker.timeline_count(), 4u);
}

// check_call returns an empty string for a valid call and otherwise the reason. The wording
// follows the signature: a fixed count reads "takes 1 argument", an optional one "takes 0 to 1
// arguments".
TEST(TimelineChecker, ValidatesCallsAgainstTheRegisteredServices) {
  CommandRegistry commands;
  commands.add_service<FakeCommands>("CustomNarrativeEvents");
  EXPECT_EQ(commands.check_call("CustomNarrativeEvents", "change_room", 1), "");
  EXPECT_EQ(commands.check_call("CustomNarrativeEvents", "close_up", 0), "");
  EXPECT_EQ(commands.check_call("CustomNarrativeEvents", "close_up", 1), "");
  EXPECT_EQ(commands.check_call("CustomNarrativeEvents", "change_room", 0),
            "CustomNarrativeEvents.change_room takes 1 argument, not 0");
  EXPECT_EQ(commands.check_call("CustomNarrativeEvents", "close_up", 2),
            "CustomNarrativeEvents.close_up takes 0 to 1 arguments, not 2");
  EXPECT_EQ(commands.check_call("CustomNarrativeEvents", "fly", 0), "'CustomNarrativeEvents' has no method 'fly'");
  EXPECT_EQ(commands.check_call("Events", "fly", 0), "unknown service 'Events'");

  // The sample story checks clean once its service is known.
  TimelineChecker checker(StoryFiles::from_directory(fixtures() + "/story"), commands);
  EXPECT_TRUE(checker.run().empty());
  EXPECT_TRUE(checker.notes().empty());
}

TEST(TimelineChecker, WithoutVariablesFileOnlyNotesThatVariablesWentUnchecked) {
  const auto dir = std::filesystem::temp_directory_path() / "zad_checker_no_variables";
  // Succeeds as well when the folder already exists. The stream that writes the file is a
  // temporary, closed at the end of its statement, so the text is complete on disk before the
  // checker reads it.
  std::filesystem::create_directories(dir);
  { std::ofstream(dir / "a.timeline") << "if Anything.at_all\n  fine\njump nowhere\n"; }
  CommandRegistry commands;
  TimelineChecker checker(StoryFiles::from_directory(dir.string()), commands);
  const auto lines = texts(checker.run());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("a.timeline:3: jump to unknown"), std::string::npos);
  // Skipped checks are told through notes, apart from the problems, so they do not make a story
  // count as broken.
  EXPECT_EQ(checker.notes().size(), 2u);
  std::filesystem::remove_all(dir);
}

// A `style` line names one of the styles the game registers; any name passes while none is.
TEST(TimelineChecker, StyleLinesNameARegisteredStyle) {
  const auto dir = std::filesystem::temp_directory_path() / "zad_checker_styles";
  std::filesystem::create_directories(dir);
  { std::ofstream(dir / "a.timeline") << "style zad\nfirst\nstyle narator\nstyle default\nstyle\n"; }
  { std::ofstream(dir / "variables.json") << "{}"; }
  CommandRegistry commands;
  {
    TimelineChecker checker(StoryFiles::from_directory(dir.string()), commands);
    const auto lines = texts(checker.run());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("a.timeline:5: style is written: style NAME"), std::string::npos) << lines[0];
  }
  commands.add_style("zad");
  commands.add_style("narrator");
  TimelineChecker checker(StoryFiles::from_directory(dir.string()), commands);
  const auto lines = texts(checker.run());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (dir / "a.timeline").string() + ":3: unknown dialogue style 'narator'");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zad
