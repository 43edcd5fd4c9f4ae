/*
 * These tests fix how timeline source becomes a linked list of events. Single lines are checked
 * through parse_line, which returns one event or an error message. Whole sources go through parse,
 * which numbers events by their position in the file, turns indentation into links between those
 * positions, and collects errors without stopping at the first ordinary one. Links such as next,
 * else_target and next_choice hold event indexes counted from 0, while line numbers count from 1,
 * so the two must not be mixed up when a case is changed.
 */
#include "narrative/timeline/timeline_parser.h"

#include <gtest/gtest.h>

namespace zad {
namespace {

// Both line tables share this struct but use the second field differently: accepted lines must
// match describe() exactly, while for refused lines it is only a fragment of the error message.
struct LineCase {
  const char* line;
  const char* described;
};

// Every kind of line the format knows, as the parser understands it.
TEST(TimelineParserLine, ReadsEveryKindOfLine) {
  // Several cases guard the border between commands and plain text. A speaker needs a lowercase
  // name and a space after the colon, so "Note: ..." and "zad:no space ..." are narration. A
  // leading backslash is dropped and forces text, and "end." is text because of its full stop. On
  // a choice only "[if" opens a condition, so "[b]" stays in the text, and a ] inside quotes does
  // not close the condition.
  const LineCase cases[] = {
      {"zad: you should not have come here.", "text zad: you should not have come here."},
      {"The room is dark.", "text: The room is dark."},
      {"Note: not a speaker, it starts with a capital.", "text: Note: not a speaker, it starts with a capital."},
      {"zad:no space after the colon", "text: zad:no space after the colon"},
      {"\\set the table, says the note.", "text: set the table, says the note."},
      {"\\- a dash that is not a choice", "text: - a dash that is not a choice"},
      {"end.", "text: end."},
      {"zad: hello {ZADRoute.ZAD_NAME|you}", "text zad: hello {ZADRoute.ZAD_NAME|you}"},
      {"- Stay in bed", "choice \"Stay in bed\""},
      {"- [if ZADRoute.relationship > 2] Smile", "choice \"Smile\" if (ZADRoute.relationship > 2)"},
      {"- [if a and \"]\" == b else disabled] Wave", "choice \"Wave\" if (a and (\"]\" == b)) else disabled"},
      {"- [b]bold[/b] is not a condition", "choice \"[b]bold[/b] is not a condition\""},
      {"if ZADRoute.day >= 3:", "if (ZADRoute.day >= 3)"},
      {"if(ZADRoute.is_night)", "if ZADRoute.is_night"},
      {"elif not ZADRoute.is_night", "elif (not ZADRoute.is_night)"},
      {"else:", "else"},
      {"else", "else"},
      {"set ZADRoute.day = 2", "set ZADRoute.day = 2"},
      {"set ZADRoute.relationship += 1", "set ZADRoute.relationship += 1"},
      {"set ZADRoute.relationship -= ZADRoute.day * 2", "set ZADRoute.relationship -= (ZADRoute.day * 2)"},
      {"set quest_state = \"zad_dinner\"", "set quest_state = \"zad_dinner\""},
      {"signal zoom_in", "signal \"zoom_in\""},
      {"signal 3", "signal 3"},
      {"call CustomNarrativeEvents.change_room(\"apartment/kitchen/kitchen\")",
       "call CustomNarrativeEvents.change_room(\"apartment/kitchen/kitchen\")"},
      {"call CustomNarrativeEvents.zad_hide_and_appear(true)", "call CustomNarrativeEvents.zad_hide_and_appear(true)"},
      {"call Music.play(title, 0.5, [1, 2])", "call Music.play(\"title\", 0.5, [1, 2])"},
      {"call CustomNarrativeEvents.blink", "call CustomNarrativeEvents.blink()"},
      {"label after_dinner", "label after_dinner"},
      {"jump after_dinner", "jump after_dinner"},
      {"jump zad_day2_breakfast", "jump zad_day2_breakfast"},
      {"jump zad_day2_breakfast:toast", "jump zad_day2_breakfast:toast"},
      {"wait 1.5", "wait 1.5"},
      {"wait 0", "wait 0.0"},
      {"background stages/backgrounds/night fade 0.5", "background stages/backgrounds/night fade 0.5"},
      {"background clear", "background clear fade 0.0"},
      {"join zad center", "join zad center"},
      {"join zad", "join zad center"},
      {"leave zad", "leave zad"},
      {"leave all", "leave all"},
      {"end", "end"},
  };
  for (const LineCase& c : cases) {
    std::string error;
    auto e = TimelineParser::parse_line(c.line, &error);
    ASSERT_NE(e, nullptr) << c.line << ": " << error;
    // describe() prints the parsed event and not the source, so defaults become visible: "join
    // zad" gains center, "background clear" gains fade 0.0, and the bare word in "signal zoom_in"
    // comes back as quoted text.
    EXPECT_EQ(e->describe(), c.described) << c.line;
  }
}

// Broken lines: each is refused with a message that says what is wrong.
TEST(TimelineParserLine, RefusesBrokenLinesWithTheReason) {
  // A line that starts with a command word but does not fit the command is refused, not quietly
  // shown as narration. For "wait soon" the message points to the leading backslash, the way to
  // write such a line as text.
  const LineCase cases[] = {
      {"zad:", "has no text"},
      {"- ", "needs a text"},
      {"- [if ZADRoute.day > 1 Smile", "']' is missing"},
      {"- [if ZADRoute.day > 1 else hidden] Smile", "only 'disabled'"},
      {"- [if] Smile", "choice condition"},
      {"- [if ZADRoute.day > 1]", "needs a text"},
      {"if", "needs a condition"},
      {"if ZADRoute.day >", "operand is missing"},
      {"if ZADRoute.day = 2", "write '=='"},
      {"elif", "needs a condition"},
      {"else ZADRoute.day", "takes no condition"},
      {"set", "variable path"},
      {"set ZADRoute.day", "'=', '+=' or '-='"},
      {"set ZADRoute.day == 2", "'=', '+=' or '-='"},
      {"set ZADRoute.day = ", "empty"},
      {"set 3 = 4", "variable path"},
      {"set x = \"open", "not closed"},
      {"signal", "needs an argument"},
      {"signal [1, 2", "signal argument"},
      {"call blink()", "Service.method"},
      {"call Events.blink(", "')' is missing"},
      {"call Events.blink(1 2)", "call arguments"},
      {"label", "one name"},
      {"label two words", "one name"},
      {"jump", "label or timeline"},
      {"jump a:b:c", "timeline:label"},
      {"wait", "number of seconds"},
      {"wait soon", "start it with \\"},
      {"wait -1", "number of seconds"},
      {"background", "background PATH"},
      {"background a b c d", "background PATH"},
      {"background night fade slow", "fade needs a number"},
      {"join", "join CHARACTER"},
      {"join zad center now", "join CHARACTER"},
      {"leave", "leave CHARACTER"},
      {"end now", "takes nothing after it"},
      {"text with a {brace", "not closed"},
      {"text with {not a path}", "not a variable path"},
  };
  for (const LineCase& c : cases) {
    std::string error;
    auto e = TimelineParser::parse_line(c.line, &error);
    EXPECT_EQ(e, nullptr) << c.line << " parsed as " << (e ? e->describe() : "");
    // Searches for a fragment, because messages may also carry the command name or other detail
    // around it.
    EXPECT_NE(error.find(c.described), std::string::npos) << c.line << " -> " << error;
  }
}

std::vector<std::string> described(const ParsedTimeline& t) {
  std::vector<std::string> out;
  for (const auto& e : t.events) out.push_back(e->describe());
  return out;
}

TEST(TimelineParser, NumbersEventsInFileOrderSkippingCommentsAndBlanks) {
  // The source starts with a UTF-8 byte order mark and has one Windows line ending. Neither may
  // reach the events: the mark would hide the # of the first comment, and the carriage return
  // would stay at the end of "one".
  const auto t = TimelineParser::parse(
      "\xEF\xBB\xBF# a comment\n"
      "zad: one\r\n"
      "\n"
      "   # an indented comment\n"
      "two\n"
      "signal three\n");
  ASSERT_TRUE(t.errors.empty());
  EXPECT_EQ(described(t), (std::vector<std::string>{"text zad: one", "text: two", "signal \"three\""}));
  EXPECT_EQ(t.events[0]->line, 2);
  EXPECT_EQ(t.events[1]->line, 5);
  EXPECT_EQ(t.events[0]->next, 1);
  EXPECT_EQ(t.events[1]->next, 2);
  // The last event has nothing to fall through to, so its link is the END marker and not an index
  // past the list.
  EXPECT_EQ(t.events[2]->next, TimelineEvent::END);
}

// The numbers beside the source are event indexes. An if or elif has two ways out: next enters its
// block, and else_target goes to the following branch when the condition is false.
TEST(TimelineParser, LinksBranchesOfAnIfChain) {
  const auto t = TimelineParser::parse(
      "if a\n"          // 0
      "    one\n"       // 1
      "elif b\n"        // 2
      "    two\n"       // 3
      "    two more\n"  // 4
      "else\n"          // 5
      "    three\n"     // 6
      "after\n");       // 7
  ASSERT_TRUE(t.errors.empty());
  const auto& e = t.events;
  EXPECT_EQ(e[0]->next, 1);
  EXPECT_EQ(e[0]->else_target, 2);
  // The last line of a taken branch skips every remaining branch and goes to 7. If it simply led
  // to the next index, 2, the elif would be tested after the if had already succeeded.
  EXPECT_EQ(e[1]->next, 7);
  EXPECT_EQ(e[2]->next, 3);
  EXPECT_EQ(e[2]->else_target, 5);
  EXPECT_EQ(e[3]->next, 4);
  EXPECT_EQ(e[4]->next, 7);
  // The else line is an event of its own, so it needs a link into its block like the others.
  EXPECT_EQ(e[5]->next, 6);
  EXPECT_EQ(e[6]->next, 7);
}

TEST(TimelineParser, AnIfWithoutElseFallsThroughToWhatFollows) {
  const auto t = TimelineParser::parse("if a\n  one\nafter\n");
  ASSERT_TRUE(t.errors.empty());
  // With no else, a false condition goes to index 2, the same place the block itself leads to.
  EXPECT_EQ(t.events[0]->else_target, 2);
  EXPECT_EQ(t.events[1]->next, 2);
  // At the end of the file the false branch ends the timeline.
  const auto last = TimelineParser::parse("if a\n  one\n");
  EXPECT_EQ(last.events[0]->else_target, TimelineEvent::END);
}

// Choices of one list are chained by next_choice, and each one's next leads into its own block.
// Every way out of the list has to arrive at 9, including those from inside the nested list.
TEST(TimelineParser, LinksAChoiceListWithNestedBlocks) {
  const auto t = TimelineParser::parse(
      "- A\n"           // 0
      "    if x\n"      // 1
      "        deep\n"  // 2
      "    a done\n"    // 3
      "- B\n"           // 4  (no block)
      "- [if y] C\n"    // 5
      "    - C1\n"      // 6  (a nested list)
      "        c1\n"    // 7
      "    - C2\n"      // 8
      "after\n");       // 9
  ASSERT_TRUE(t.errors.empty());
  const auto& e = t.events;
  // Follows the chain of the outer list, 0 to 4 to 5 and then END. The nested choices 6 and 8 form
  // a chain of their own and must not appear in this one.
  EXPECT_EQ(e[0]->next_choice, 4);
  EXPECT_EQ(e[4]->next_choice, 5);
  EXPECT_EQ(e[5]->next_choice, TimelineEvent::END);
  EXPECT_EQ(e[0]->next, 1);
  // A false if inside a block continues with the next line of that block, 3, and does not leave
  // the choice.
  EXPECT_EQ(e[1]->else_target, 3);
  EXPECT_EQ(e[2]->next, 3);
  // The end of the first choice's block jumps over the other choices to 9; index 4 would be the
  // choice that was not picked.
  EXPECT_EQ(e[3]->next, 9);
  EXPECT_EQ(e[4]->next, 9);  // a choice without a block goes on after the list
  EXPECT_EQ(e[5]->next, 6);
  EXPECT_EQ(e[6]->next_choice, 8);
  EXPECT_EQ(e[7]->next, 9);
  EXPECT_EQ(e[8]->next, 9);
  for (int c : {0, 4, 5}) EXPECT_EQ(e[c]->group_end, 9);
  // Nothing follows the nested list inside its parent's block, so its end is also the end of the
  // outer list.
  for (int c : {6, 8}) EXPECT_EQ(e[c]->group_end, 9);
}

// One line of the block is indented with a tab and the other with four spaces. They have to count
// as the same depth, or the second would be reported as unexpected indentation.
TEST(TimelineParser, TabsCountAsFourSpaces) {
  const auto t = TimelineParser::parse("if a\n\tone\n    two\n");
  // errors[0] is evaluated only when the assertion fails, and then the list has at least one
  // entry.
  ASSERT_TRUE(t.errors.empty()) << t.errors[0].message;
  EXPECT_EQ(t.events[1]->next, 2);
}

// Both blocks would otherwise lead on to the label at 4. A jump finds its target through labels,
// which maps a name to an event index, so its next is END just like that of an end line.
TEST(TimelineParser, JumpsAndEndDoNotFallThrough) {
  const auto t = TimelineParser::parse("- A\n    jump x\n- B\n    end\nlabel x\nafter\n");
  ASSERT_TRUE(t.errors.empty());
  EXPECT_EQ(t.events[1]->next, TimelineEvent::END);
  EXPECT_EQ(t.events[3]->next, TimelineEvent::END);
  EXPECT_EQ(t.labels.at("x"), 4);
}

// The numbers beside this source are file lines from 1, not event indexes. Each mistake should
// give one report and let parsing go on, so the lines that merely follow from a mistake, 3 and 5,
// get none.
TEST(TimelineParser, ReportsStructureErrorsWithTheirLines) {
  const auto t = TimelineParser::parse(
      "one\n"            // 1
      "    stray\n"      // 2 unexpected indentation
      "    stray too\n"  // 3 (same stray block: one report)
      "else\n"           // 4 else without if
      "    skipped\n"    // 5
      "if a\n"           // 6 needs a block
      "label l\n"        // 7
      "label l\n"        // 8 duplicate
      "if a\n"           // 9
      "        deep\n"   // 10
      "    shallower\n"  // 11 matches no block
      "wait soon\n"      // 12
      "last\n");         // 13
  std::vector<std::pair<int, std::string>> got;
  for (const auto& e : t.errors) got.emplace_back(e.line, e.message);
  // Stops the test here on a wrong count, because the checks below index all six entries.
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[0].first, 2);
  EXPECT_NE(got[0].second.find("unexpected indentation"), std::string::npos);
  EXPECT_EQ(got[1].first, 4);
  EXPECT_NE(got[1].second.find("'else' without an 'if'"), std::string::npos);
  EXPECT_EQ(got[2].first, 6);
  EXPECT_NE(got[2].second.find("'if' needs an indented block"), std::string::npos);
  EXPECT_EQ(got[3].first, 8);
  EXPECT_NE(got[3].second.find("already defined on line 7"), std::string::npos);
  EXPECT_EQ(got[4].first, 11);
  EXPECT_NE(got[4].second.find("unexpected indentation"), std::string::npos);
  EXPECT_EQ(got[5].first, 12);
  // The valid lines are still there, in order and linked past the broken ones.
  EXPECT_EQ(t.events.back()->describe(), "text: last");
  EXPECT_EQ(t.events.front()->next, 1);
}

TEST(TimelineParser, BrokenElifEndsTheChainWithoutSpuriousErrors) {
  const auto t = TimelineParser::parse("if a\n  one\nelif\n  two\nafter\n");
  ASSERT_EQ(t.errors.size(), 1u);
  EXPECT_EQ(t.errors[0].line, 3);
  EXPECT_NE(t.errors[0].message.find("elif needs a condition"), std::string::npos);
}

TEST(TimelineParser, BlocksNestedTooDeepAreOneErrorWithTheirLine) {
  std::string source;
  for (int level = 0; level < 5000; ++level) source += std::string(level, ' ') + "if true\n";
  source += std::string(5000, ' ') + "zad: deep\nafter\n";
  const auto t = TimelineParser::parse(source);
  ASSERT_EQ(t.errors.size(), 1u);
  EXPECT_EQ(t.errors[0].line, 102);
  EXPECT_EQ(t.errors[0].message, "blocks nest deeper than 100 levels");
}

TEST(TimelineParser, ABinaryFileIsRefusedWithTheLineOfItsFirstBadByte) {
  struct Case {
    std::string source;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 1, "the file is not text: it holds bytes that are not UTF-8"},
      {std::string("zad: one\ntwo\n\0three", 18), 3, "the file is not text: it holds a NUL byte"},
  };
  for (const Case& c : cases) {
    const auto t = TimelineParser::parse(c.source);
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_EQ(t.errors[0].line, c.line);
    EXPECT_EQ(t.errors[0].message, c.message);
    // Unlike sources with ordinary mistakes, a file that is not text yields no events at all.
    EXPECT_TRUE(t.events.empty());
  }
  // Text in any script is text.
  EXPECT_TRUE(TimelineParser::parse("zad: Привет, 你好, \xEF\xBF\xBD\n").errors.empty());
}

}  // namespace
}  // namespace zad
