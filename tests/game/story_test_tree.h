#pragma once
// StoryTestTree: the game test tree with the story pieces room and hint tests need: the route,
// day and night, conditions and quest state in the variables, and timelines that live in "files"
// (they have storage paths, so the seen-event history can know their lines).

#include <optional>
#include <string>
#include <vector>

#include "game/game_test_tree.h"
#include "narrative/history/seen_history.h"
#include "support/log_capture.h"

namespace zad::testing {

class StoryTestTree : public GameTestTree {
protected:
  static constexpr const char* STORY_VARIABLES = R"({
    "current_room_name": "",
    "current_route": "zad",
    "current_music": "",
    "current_music_mute": false,
    "quest_state": "",
    "ZADRoute": {
      "day": 1, "is_night": false, "flashlight_active": false,
      "relationship": 0, "zad_choices_counter": 0,
      "TimelineConditions": {"first": false, "second": false, "third": false}
    }
  })";

  StoryTestTree() { runner->variables().set_default_tree(*Value::parse(STORY_VARIABLES)); }

  // A timeline as if read from content/story/<name>.timeline.
  void add_story_timeline(const std::string& name, const std::string& source) {
    runner->timelines().add(Timeline::from_file(name, "story/" + name + ".timeline", name + ".timeline",
                                                [source] { return std::optional<std::string>(source); }));
  }
  // Marks the timeline's first text line as read in the current slot.
  void mark_first_line_seen(const std::string& name) {
    auto timeline = runner->find_timeline(name);
    ASSERT_TRUE(timeline && timeline->ensure_parsed());
    runner->seen_history().mark_visited(timeline->event_key(timeline->first_text_event_index()));
  }
  std::string current_timeline() const {
    return runner->current_timeline() ? runner->current_timeline()->name() : std::string("none");
  }

  // The captured lines that are one of `known`, in the order they were printed.
  static std::vector<std::string> only(const LogCapture& log, const std::vector<std::string>& known_prefixes) {
    std::vector<std::string> out;
    for (const std::string& line : log.lines) {
      for (const std::string& prefix : known_prefixes) {
        if (line.rfind(prefix, 0) == 0) {
          out.push_back(line);
          break;
        }
      }
    }
    return out;
  }
};

}  // namespace zad::testing
