// The story under content/story against the names the game starts: every fixed name, every room
// entry of days one to five and every object's default timeline in the room scenes must be a
// timeline of the story, and every goal a timeline sets needs a help line. A missing one only
// shows in the game as a click or a door that does nothing, or an empty help box, so it is caught
// here; so are a line too long for the text box and a room change to a room that does not exist.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/stages/main_scene/helper_box.h"
#include "game/story/timeline_naming.h"
#include "game/ui/title/game_start.h"
#include "game/ui/title/language_select.h"
#include "game/ui/title/title_manager.h"
#include "narrative/files/json_value.h"
#include "narrative/files/story_files.h"
#include "narrative/timeline/expression.h"
#include "narrative/timeline/timeline.h"
#include "narrative/timeline/timeline_event.h"
#include "narrative/timeline/timeline_library.h"
#include "support/fixtures.h"

namespace zad::game {
namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every string constant of timeline_names.h, read from the header itself so that a name added
// there is checked without touching this test.
std::vector<std::string> fixed_names_from_header() {
  const std::string source = read_file(testing::repo_path("game/story/timeline_names.h"));
  const std::regex constant(R"re(constexpr\s+const\s+char\*\s+[A-Z0-9_]+\s*=\s*"([^"]+)")re");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), constant); it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1].str());
  return names;
}

void collect_dialog_timelines(const Value& value, std::set<std::string>& out) {
  if (value.is_dict()) {
    for (const auto& [key, child] : value.as_dict()) {
      if (key == "dialog_timeline" && child.is_text() && !child.as_text().empty()) out.insert(child.as_text());
      collect_dialog_timelines(child, out);
    }
  } else if (value.is_list()) {
    for (const Value& child : value.as_list()) collect_dialog_timelines(child, out);
  }
}

class StoryTimelinesTest : public ::testing::Test {
protected:
  void SetUp() override {
    library.load(StoryFiles::from_directory(testing::repo_path("content/story")));
    ASSERT_GT(library.size(), 0u) << "no timelines under content/story";
  }

  void expect_all_exist(const std::vector<std::string>& names, const std::string& what) {
    for (const std::string& name : names)
      EXPECT_TRUE(library.has(name)) << what << " \"" << name << "\" has no timeline";
  }

  TimelineLibrary library;
};

TEST_F(StoryTimelinesTest, EveryFixedNameTheCodeStartsExists) {
  const std::vector<std::string> from_header = fixed_names_from_header();
  // A broken pattern would pass with nothing to check.
  ASSERT_GE(from_header.size(), 40u);
  expect_all_exist(from_header, "timeline_names.h names");

  std::vector<std::string> from_classes = {TitleManager::NEW_GAME_TIMELINE, TitleManager::GOODBYE_TIMELINE,
                                           LanguageSelect::INTRODUCTION_TIMELINE};
  using Action = GameStart::Action;
  for (Action action : {Action::Day2Break, Action::Night6Exit, Action::DemoFinished, Action::WelcomeBack})
    from_classes.emplace_back(GameStart::timeline_for(action));
  expect_all_exist(from_classes, "the title's timeline");
}

TEST_F(StoryTimelinesTest, EveryRoomEntryOfDaysOneToFiveExists) {
  struct Day {
    int64_t day;
    std::vector<std::string> rooms;
  };
  // The rooms the player can enter on each day (the street on day two and four after Continue,
  // on day five through the front door; the toilet's ceiling only on day one).
  const Day days[] = {
      {1, {"hallway", "bedroom", "kitchen", "living_room", "bathroom", "office", "wc", "wc_ceiling"}},
      {2, {"hallway", "bedroom", "kitchen", "living_room", "bathroom", "office", "wc", "outside"}},
      {3, {"hallway", "bedroom", "kitchen", "living_room", "bathroom", "office", "wc"}},
      {4, {"hallway", "bedroom", "kitchen", "living_room", "bathroom", "office", "wc", "outside"}},
      {5, {"hallway", "bedroom", "kitchen", "living_room", "bathroom", "office", "wc", "outside"}},
  };
  std::vector<std::string> names;
  for (const Day& d : days)
    for (const std::string& room : d.rooms)
      names.push_back(timeline_naming::entry_timeline_name("zad", false, d.day, room));
  // The kitchen's day-one variant once the bedroom has been seen.
  names.push_back(timeline_naming::entry_timeline_name("zad", false, 1, "kitchen", "checked_everything"));
  // Night one is the bedroom's entry at night, should the bedroom ever be entered then.
  names.push_back(timeline_naming::entry_timeline_name("zad", true, 1, "bedroom"));
  expect_all_exist(names, "room entry");
}

// A goal the help box has no line for leaves the player with an empty box: every goal a timeline
// sets must be in the help box's table.
TEST_F(StoryTimelinesTest, EveryGoalATimelineSetsHasAHelpLine) {
  const Expression::Lookup nothing = [](std::string_view) { return std::optional<Value>(); };
  std::set<std::string> goals;
  for (const std::string& name : library.names()) {
    const auto timeline = library.find(name);
    if (!timeline->ensure_parsed()) continue;
    for (int i = 0; i < timeline->event_count(); ++i) {
      const TimelineEvent* event = timeline->event(i);
      if (event->kind != EventKind::Set || event->path != "quest_state") continue;
      const Value goal = event->expression.evaluate(nothing);
      ASSERT_TRUE(goal.is_text()) << timeline->display_path() << ":" << event->line
                                  << " sets a goal that is not a text";
      goals.insert(goal.as_text());
    }
  }
  // Days one to five and the nights between them set at least these.
  for (const char* known : {"zad_explore_apartment", "zad_start_day", "zad_kettle", "zad_secret_room", "zad_night4"})
    EXPECT_TRUE(goals.count(known)) << "no timeline sets the goal " << known;
  for (const std::string& goal : goals)
    EXPECT_FALSE(HelperBox::help_lines_for(goal).empty()) << "the goal \"" << goal << "\" has no help line";
}

TEST_F(StoryTimelinesTest, EveryObjectsDefaultTimelineInTheRoomScenesExists) {
  std::set<std::string> names;
  const std::filesystem::path rooms = testing::repo_path("content/stages/rooms/apartment");
  for (const auto& entry : std::filesystem::directory_iterator(rooms)) {
    if (!entry.is_directory()) continue;
    const std::filesystem::path scene = entry.path() / (entry.path().filename().string() + ".json");
    if (!std::filesystem::exists(scene)) continue;
    std::string error;
    const auto parsed = parse_json_value(read_file(scene.string()), &error);
    ASSERT_TRUE(parsed.has_value()) << scene << ": " << error;
    collect_dialog_timelines(*parsed, names);
  }
  ASSERT_GE(names.size(), 30u) << "the room scenes name fewer object timelines than the apartment has objects";
  expect_all_exist(std::vector<std::string>(names.begin(), names.end()), "object default timeline");
}

// Measured on screenshots of the default layout (text box 1400 x 230, 32 px text): the box holds
// four lines of about seventy characters, so 200 leaves room for wide capitals; the choice buttons
// grow with the longest choice, and 56 characters keep even a row of capitals on the screen.
TEST_F(StoryTimelinesTest, EveryLineFitsTheTextBoxAndEveryChoiceItsButton) {
  constexpr size_t TEXT_BUDGET = 200;
  constexpr size_t CHOICE_BUDGET = 56;
  const std::regex markup(R"(\[/?[a-z]+(=[^\]]*)?\])");
  for (const std::string& name : library.names()) {
    const auto timeline = library.find(name);
    if (!timeline->ensure_parsed()) continue;  // zad-story check reports broken timelines
    for (int i = 0; i < timeline->event_count(); ++i) {
      const TimelineEvent* event = timeline->event(i);
      if (event->kind != EventKind::Text && event->kind != EventKind::Choice) continue;
      const std::string shown = std::regex_replace(event->text.source(), markup, "");
      const size_t budget = event->kind == EventKind::Text ? TEXT_BUDGET : CHOICE_BUDGET;
      EXPECT_LE(shown.size(), budget) << timeline->display_path() << ":" << event->line << ": \"" << shown << "\"";
    }
  }
}

// A room change to a name without a scene frees the room on screen and loads nothing: the player
// is left in front of an empty screen. Every room a timeline sends the player to must exist.
TEST_F(StoryTimelinesTest, EveryRoomATimelineChangesToHasAScene) {
  const std::filesystem::path rooms = testing::repo_path("content/stages/rooms");
  size_t changes = 0;
  for (const std::string& name : library.names()) {
    const auto timeline = library.find(name);
    if (!timeline->ensure_parsed()) continue;
    for (int i = 0; i < timeline->event_count(); ++i) {
      const TimelineEvent* event = timeline->event(i);
      if (event->kind != EventKind::Call || event->service != "CustomNarrativeEvents") continue;
      if (event->method != "change_room" && event->method != "change_room_and_stop_timeline") continue;
      ++changes;
      ASSERT_EQ(event->arguments.size(), 1u) << timeline->display_path() << ":" << event->line;
      const std::string room = event->arguments[0].is_text() ? event->arguments[0].as_text() : "";
      EXPECT_TRUE(std::filesystem::exists(rooms / (room + ".json")))
          << timeline->display_path() << ":" << event->line << ": no room scene \"" << room << "\"";
    }
  }
  EXPECT_GT(changes, 0u);
}

}  // namespace
}  // namespace zad::game
