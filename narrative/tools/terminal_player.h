#pragma once
// TerminalPlayer: what `zad-story play` does. Plays one timeline of a story folder in a terminal
// with a real DialogueRunner on a headless scene tree: each text as "speaker: text" (narration
// as "narrator: text"), each choice list as numbered lines, signals as "[signal ARG]", calls as
// "[call Service.method ARGS]" (printed, not carried out), and "[end]" when the timeline ends.
// Choice numbers are read from the input, one per line; the chosen number is echoed as "> N"
// so that a transcript of piped input reads like a session.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "narrative/files/story_files.h"

namespace zad {

class TerminalPlayer {
public:
  TerminalPlayer(std::istream& in, std::ostream& out, std::ostream& err);

  // `sets` are "PATH=VALUE" texts applied before the start (VALUE in the value text form).
  // Answers the exit code: 0 when the timeline ran to its end, 1 when it could not start or
  // the input ran out at a choice, 2 for a bad --set.
  int play(const std::shared_ptr<StoryFiles>& files, const std::string& timeline, const std::vector<std::string>& sets);

private:
  std::istream& _in;
  std::ostream& _out;
  std::ostream& _err;
};

}  // namespace zad
