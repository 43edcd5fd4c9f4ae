/*
 * Turns timeline source into a flat event list in two layers. parse_line() classifies one line and
 * builds a single event without links; Builder then walks the lines with their indents, appends
 * the events and fills in the links. The block rules share one position, move it past what they
 * consumed and return the links still open, which the caller patches to the index of the next
 * event. A line that fails gives nullptr and a message, which Builder records before it skips the
 * deeper lines below.
 */
#include "narrative/timeline/timeline_parser.h"

#include <array>

#include "engine/core/strings.h"
#include "engine/text/utf8.h"

namespace zad {
namespace {

constexpr const char* TEXT_HINT = " (to write this line as text, start it with \\)";

bool is_ident_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_ident_char(char c) { return is_ident_start(c) || (c >= '0' && c <= '9'); }
bool is_space(char c) { return c == ' ' || c == '\t'; }

bool is_identifier(std::string_view s) {
  if (s.empty() || !is_ident_start(s[0])) return false;
  for (char c : s) {
    if (!is_ident_char(c)) return false;
  }
  return true;
}

// Accepts identifiers joined by dots: `a.b` passes, while `.a`, `a..b` and `a.` fail on an empty
// part. After a trailing dot `start` equals the size, which substr still accepts as an empty
// piece.
bool is_path(std::string_view s) {
  if (s.empty()) return false;
  size_t start = 0;
  while (true) {
    const size_t dot = s.find('.', start);
    if (!is_identifier(s.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start)))
      return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

// Timeline names come from file names, so they may also start with a digit or hold '-'.
bool is_timeline_name(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!is_ident_char(c) && c != '-') return false;
  }
  return true;
}

// The views point into `s`, so the text behind it must outlive the result.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && is_space(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && !is_space(s[i])) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// Zero is accepted; a negative number is refused in the same way as something that is no number.
std::optional<double> read_seconds(std::string_view text) {
  auto v = Value::parse(text);
  if (!v || !v->is_number() || v->as_real() < 0.0) return std::nullopt;
  return v->as_real();
}

// parse_keyword() treats whatever reaches its end as `leave`, so a word added here needs its own
// branch there, and the array size must grow with it.
constexpr std::array<std::string_view, 14> KEYWORDS = {"set",  "signal", "call", "label", "jump", "wait", "background",
                                                       "join", "leave",  "end",  "if",    "elif", "else", "style"};

// The keyword a line starts with, or "" when it starts with anything else. A keyword is a whole
// lowercase word followed by the end of the line or a blank ("if(" and "else:" count too).
std::string_view leading_keyword(std::string_view content) {
  // The whole run of lowercase letters is compared, so `ending` does not match `end`. In `end_x`
  // the run is `end`, but the underscore after it fails the tests below and the line stays text.
  size_t n = 0;
  while (n < content.size() && content[n] >= 'a' && content[n] <= 'z') ++n;
  const std::string_view word = content.substr(0, n);
  for (std::string_view k : KEYWORDS) {
    if (word != k) continue;
    if (n == content.size() || is_space(content[n])) return k;
    // The end of the line was handled just above, so content[n] exists here.
    if ((k == "if" || k == "elif") && content[n] == '(') return k;
    if (k == "else" && content[n] == ':') return k;
  }
  return {};
}

// A dash joined to a word, as in `-5 degrees`, is ordinary text. A lone `-` counts as a choice so
// that parse_choice() can report the missing text.
bool is_choice_line(std::string_view content) {
  return !content.empty() && content[0] == '-' && (content.size() == 1 || is_space(content[1]));
}

// "zad: text": a lowercase name directly followed by a colon and a blank (or the line's end).
size_t speaker_length(std::string_view content) {
  // The result is the length of the name, 3 for `zad: hi`, and 0 means no speaker. `Zad: hi` and
  // `note:this` both give 0 and are read as narration.
  if (content.empty() || !((content[0] >= 'a' && content[0] <= 'z') || content[0] == '_')) return 0;
  size_t n = 1;
  while (n < content.size() &&
         ((content[n] >= 'a' && content[n] <= 'z') || content[n] == '_' || (content[n] >= '0' && content[n] <= '9'))) {
    ++n;
  }
  if (n < content.size() && content[n] == ':' && (n + 1 == content.size() || is_space(content[n + 1]))) return n;
  return 0;
}

std::unique_ptr<TimelineEvent> fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return nullptr;
}

std::unique_ptr<TimelineEvent> text_event(std::string character, std::string_view text, std::string* error) {
  std::string problem;
  auto tmpl = TextTemplate::parse(text, &problem);
  if (!tmpl) return fail(error, problem);
  auto e = std::make_unique<TimelineEvent>(EventKind::Text);
  e->character = std::move(character);
  e->text = std::move(*tmpl);
  return e;
}

// Index of the ']' closing a '[' at 0, skipping quoted texts; npos when it never closes.
size_t closing_bracket(std::string_view s) {
  for (size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"' || c == '\'') {
      // Inside quotes a backslash steps over the character after it, so an escaped quote does not
      // end the text. That step may carry `i` past the end, which the loop conditions catch, and
      // the bracket then counts as unclosed.
      ++i;
      while (i < s.size() && s[i] != c) i += (s[i] == '\\') ? 2 : 1;
      continue;
    }
    if (c == ']') return i;
  }
  return std::string_view::npos;
}

std::unique_ptr<TimelineEvent> parse_choice(std::string_view content, std::string* error) {
  std::string_view rest = strings::trim(content.substr(1));
  auto e = std::make_unique<TimelineEvent>(EventKind::Choice);
  // The blank or ']' after `[if` keeps a choice such as `- [iffy] idea` plain text.
  if (rest.size() > 3 && rest.compare(0, 3, "[if") == 0 && (is_space(rest[3]) || rest[3] == ']')) {
    const size_t close = closing_bracket(rest);
    if (close == std::string_view::npos) return fail(error, "choice condition: ']' is missing");
    // `close` counts from the start of `rest`, hence the minus 3: for `[if a]` it is 5, and two
    // characters from index 3 give ` a`, trimmed to `a`.
    std::string_view inside = strings::trim(rest.substr(3, close - 3));
    // "[if COND else disabled]": the choice is shown greyed out while COND is false.
    const size_t else_at = inside.rfind("else");
    // The blank before and the blank or end after make `else` a whole word, so a variable called
    // `elsewhere` stays part of the condition. Testing else_at > 0 first keeps else_at - 1 in
    // range.
    if (else_at != std::string_view::npos && else_at > 0 && is_space(inside[else_at - 1]) &&
        (else_at + 4 == inside.size() || is_space(inside[else_at + 4]))) {
      if (strings::trim(inside.substr(else_at + 4)) != "disabled") {
        return fail(error, "choice condition: only 'disabled' may follow 'else'");
      }
      e->disabled_when_false = true;
      inside = strings::trim(inside.substr(0, else_at));
    }
    std::string problem;
    auto expr = Expression::parse(inside, &problem);
    if (!expr) return fail(error, "choice condition: " + problem);
    e->expression = std::move(*expr);
    e->has_condition = true;
    rest = strings::trim(rest.substr(close + 1));
  }
  if (rest.empty()) return fail(error, "a choice needs a text after '-'");
  std::string problem;
  auto tmpl = TextTemplate::parse(rest, &problem);
  if (!tmpl) return fail(error, "choice text: " + problem);
  e->text = std::move(*tmpl);
  return e;
}

// The path is the longest run of path characters, so blanks around the operator are optional:
// `a.b+=1` splits into `a.b`, `+=` and `1`.
std::unique_ptr<TimelineEvent> parse_set(std::string_view rest, std::string* error) {
  size_t n = 0;
  while (n < rest.size() && (is_ident_char(rest[n]) || rest[n] == '.')) ++n;
  const std::string_view path = rest.substr(0, n);
  if (!is_path(path)) return fail(error, "set needs a variable path, as in: set ZADRoute.day = 2");
  std::string_view after = strings::trim(rest.substr(n));
  auto e = std::make_unique<TimelineEvent>(EventKind::Set);
  e->path = std::string(path);
  // compare() clips its count to what is left, so an empty or one-character remainder is merely
  // unequal and falls through to the later tests.
  if (after.compare(0, 2, "+=") == 0) {
    e->set_operator = SetOperator::Add;
    after.remove_prefix(2);
  } else if (after.compare(0, 2, "-=") == 0) {
    e->set_operator = SetOperator::Subtract;
    after.remove_prefix(2);
  } else if (!after.empty() && after[0] == '=' && after.compare(0, 2, "==") != 0) {
    after.remove_prefix(1);
  } else {
    // `set a == 1` ends here as well, because the branch for a plain '=' refuses a doubled one.
    return fail(error, "set needs '=', '+=' or '-=' after the variable");
  }
  std::string problem;
  auto expr = Expression::parse(after, &problem);
  if (!expr) return fail(error, "set " + e->path + ": " + problem);
  e->expression = std::move(*expr);
  return e;
}

std::unique_ptr<TimelineEvent> parse_call(std::string_view rest, std::string* error) {
  const size_t paren = rest.find('(');
  // Without a parenthesis `paren` is npos and substr() takes the whole text, so `call A.b` is
  // accepted and has no arguments.
  const std::string_view target = strings::trim(rest.substr(0, paren));
  const size_t dot = target.find('.');
  // The split is at the first dot and the second half must be an identifier, so `A.b.c` is
  // refused.
  if (dot == std::string_view::npos || !is_identifier(target.substr(0, dot)) ||
      !is_identifier(target.substr(dot + 1))) {
    return fail(error, "call needs Service.method, as in: call CustomNarrativeEvents.blink()");
  }
  auto e = std::make_unique<TimelineEvent>(EventKind::Call);
  e->service = std::string(target.substr(0, dot));
  e->method = std::string(target.substr(dot + 1));
  if (paren != std::string_view::npos) {
    if (rest.back() != ')') return fail(error, "call: ')' is missing at the end");
    // Square brackets let the list reader of Value split the arguments. For `A.b(1, 2)` the size
    // is 9 and `paren` is 3, so 4 characters, `1, 2`, become `[1, 2]`; `()` becomes an empty list.
    // The check for ')' above keeps the count from going below zero.
    const std::string list = "[" + std::string(rest.substr(paren + 1, rest.size() - paren - 2)) + "]";
    std::string problem;
    auto args = Value::parse(list, &problem);
    if (!args || !args->is_list()) return fail(error, "call arguments: " + problem);
    e->arguments = args->as_list();
  }
  return e;
}

// `rest` arrives trimmed from parse_line(). The branches build one event each and leave its links
// at their defaults, which Builder fills in later.
std::unique_ptr<TimelineEvent> parse_keyword(std::string_view keyword, std::string_view rest, std::string* error) {
  if (keyword == "if" || keyword == "elif") {
    if (!rest.empty() && rest.back() == ':') rest = strings::trim(rest.substr(0, rest.size() - 1));
    if (rest.empty()) return fail(error, std::string(keyword) + " needs a condition");
    std::string problem;
    auto expr = Expression::parse(rest, &problem);
    if (!expr) return fail(error, std::string(keyword) + " condition: " + problem);
    auto e = std::make_unique<TimelineEvent>(keyword == "if" ? EventKind::If : EventKind::Elif);
    e->expression = std::move(*expr);
    e->has_condition = true;
    return e;
  }
  if (keyword == "else") {
    // The keyword stops before the colon, so `else:` arrives with `:` as its rest and a bare
    // `else` with nothing.
    if (!rest.empty() && rest != ":") return fail(error, "else takes no condition (use elif)");
    return std::make_unique<TimelineEvent>(EventKind::Else);
  }
  if (keyword == "set") return parse_set(rest, error);
  if (keyword == "call") return parse_call(rest, error);
  if (keyword == "end") {
    if (!rest.empty()) return fail(error, std::string("end takes nothing after it") + TEXT_HINT);
    return std::make_unique<TimelineEvent>(EventKind::End);
  }
  if (keyword == "signal") {
    if (rest.empty()) return fail(error, "signal needs an argument, as in: signal zoom_in");
    std::string problem;
    auto v = Value::parse(rest, &problem);
    if (!v) return fail(error, "signal argument: " + problem + TEXT_HINT);
    auto e = std::make_unique<TimelineEvent>(EventKind::Signal);
    e->argument = std::move(*v);
    return e;
  }
  if (keyword == "label") {
    if (!is_identifier(rest)) return fail(error, std::string("label needs one name (letters, digits, _)") + TEXT_HINT);
    auto e = std::make_unique<TimelineEvent>(EventKind::Label);
    e->label = std::string(rest);
    return e;
  }
  if (keyword == "jump") {
    auto e = std::make_unique<TimelineEvent>(EventKind::Jump);
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos) {
      // A plain name may be a label or a timeline, so the wider timeline rule applies and `jump
      // day-2` is accepted. An empty rest fails this test too.
      if (!is_timeline_name(rest)) return fail(error, std::string("jump needs a label or timeline name") + TEXT_HINT);
      e->label = std::string(rest);
    } else {
      const std::string_view tl = rest.substr(0, colon);
      const std::string_view lb = rest.substr(colon + 1);
      // Nothing is trimmed around the colon, so `jump day-2:start` works and `jump day-2: start`
      // is refused.
      if (!is_timeline_name(tl) || !is_identifier(lb)) {
        return fail(error, "jump across timelines is written timeline:label");
      }
      e->target_timeline = std::string(tl);
      e->label = std::string(lb);
    }
    return e;
  }
  if (keyword == "wait") {
    auto s = read_seconds(rest);
    if (!s) return fail(error, std::string("wait needs a number of seconds, as in: wait 1.5") + TEXT_HINT);
    auto e = std::make_unique<TimelineEvent>(EventKind::Wait);
    e->seconds = *s;
    return e;
  }
  const std::vector<std::string_view> w = words(rest);
  if (keyword == "background") {
    // One word, or three with `fade` in the middle, are the accepted shapes, which is why w[0] and
    // w[2] can be read below. `background clear fade 2` passes as well and keeps its fade time.
    if (w.empty() || (w.size() != 1 && !(w.size() == 3 && w[1] == "fade"))) {
      return fail(error,
                  std::string("background is written: background PATH [fade SECONDS] or background clear") + TEXT_HINT);
    }
    auto e = std::make_unique<TimelineEvent>(EventKind::Background);
    if (w[0] != "clear") e->scene = std::string(w[0]);
    if (w.size() == 3) {
      auto s = read_seconds(w[2]);
      if (!s) return fail(error, "background fade needs a number of seconds");
      e->seconds = *s;
    }
    return e;
  }
  if (keyword == "style") {
    if (w.size() != 1 || !is_identifier(w[0])) {
      return fail(error, std::string("style is written: style NAME") + TEXT_HINT);
    }
    auto e = std::make_unique<TimelineEvent>(EventKind::Style);
    e->style = std::string(w[0]);
    return e;
  }
  if (keyword == "join") {
    // The count is tested before any word is read, so w[0] exists when it is checked.
    if (w.empty() || w.size() > 2 || !is_identifier(w[0]) || (w.size() == 2 && !is_identifier(w[1]))) {
      return fail(error, std::string("join is written: join CHARACTER [POSITION]") + TEXT_HINT);
    }
    auto e = std::make_unique<TimelineEvent>(EventKind::Join);
    e->character = std::string(w[0]);
    e->position = w.size() == 2 ? std::string(w[1]) : std::string("center");
    return e;
  }
  // leave
  if (w.size() != 1 || !is_identifier(w[0])) {
    return fail(error, std::string("leave is written: leave CHARACTER or leave all") + TEXT_HINT);
  }
  auto e = std::make_unique<TimelineEvent>(EventKind::Leave);
  // `all` passes the identifier test like a name and is stored as it is; telling it apart is left
  // to whoever reads the event.
  e->character = std::string(w[0]);
  return e;
}

// A source line that holds something besides blanks or a comment. `content` is a view into the
// source given to parse(), so that text must stay alive while a Builder works on it.
struct Line {
  int number;
  int indent;
  std::string_view content;
};

// Builds the event list with its links. Every rule answers the "exits" of what it parsed: the
// link fields that must point at whatever comes next, patched once that is known.
class Builder {
public:
  explicit Builder(std::vector<Line> lines) : _lines(std::move(lines)) {}

  // Links still open after the outermost block have nothing to follow and end the timeline. The
  // result is moved out, so a Builder can run just once.
  ParsedTimeline run() {
    size_t pos = 0;
    patch(parse_block(pos, 0), TimelineEvent::END);
    return std::move(_out);
  }

private:
  enum class Field { Next, Else, GroupEnd };
  // An open link: the index of an event and which of its link fields still needs a target.
  struct Slot {
    int event;
    Field field;
  };
  using Slots = std::vector<Slot>;

  static constexpr int MAX_BLOCK_DEPTH = 100;
  int _depth = 0;

  void error(int line, std::string message) { _out.errors.push_back({line, std::move(message)}); }

  // Events are appended and not removed or reordered afterwards, so the returned index is final
  // and can be stored in links at once.
  int add(std::unique_ptr<TimelineEvent> e) {
    _out.events.push_back(std::move(e));
    return static_cast<int>(_out.events.size()) - 1;
  }
  int count() const { return static_cast<int>(_out.events.size()); }
  TimelineEvent& at(int i) { return *_out.events[i]; }

  void patch(const Slots& slots, int target) {
    for (const Slot& s : slots) {
      TimelineEvent& e = at(s.event);
      (s.field == Field::Next ? e.next : (s.field == Field::Else ? e.else_target : e.group_end)) = target;
    }
  }

  void skip_deeper(size_t& pos, int indent) {
    while (pos < _lines.size() && _lines[pos].indent > indent) ++pos;
  }

  // Parses statements at exactly this indent until a shallower line or the end of the input.
  // `pending` holds the open links of the last statement that added events, and they become the
  // block's exits if nothing follows.
  Slots parse_block(size_t& pos, int indent) {
    Slots pending;
    while (pos < _lines.size()) {
      const Line& line = _lines[pos];
      if (line.indent < indent) break;
      if (line.indent > indent) {
        error(line.number, "unexpected indentation (only if, elif, else and choices open a block)");
        skip_deeper(pos, indent);
        continue;
      }
      const int first = count();
      Slots exits = parse_statement(pos, indent);
      // A statement that failed adds no event, so the pending links wait for the next one that
      // does: a bad line between two texts leaves the first linked to the second.
      if (count() > first) {
        patch(pending, first);
        pending = std::move(exits);
      }
    }
    return pending;
  }

  // Every path through here moves `pos` on by at least one line, which parse_block() needs for its
  // loop to end.
  Slots parse_statement(size_t& pos, int indent) {
    const Line& line = _lines[pos];
    std::string problem;
    auto e = TimelineParser::parse_line(line.content, &problem);
    if (!e) {
      error(line.number, problem);
      ++pos;
      skip_deeper(pos, indent);
      return {};
    }
    e->line = line.number;
    switch (e->kind) {
      case EventKind::Choice:
        return parse_choices(pos, indent, std::move(e));
      case EventKind::If:
        return parse_branches(pos, indent, std::move(e));
      case EventKind::Elif:
      case EventKind::Else:
        // parse_branches() takes the elif and else lines that continue a chain, so one that
        // arrives here stands alone. A second `else` after an `else` lands here too.
        error(line.number, std::string("'") + event_kind_name(e->kind) + "' without an 'if' above it");
        ++pos;
        skip_deeper(pos, indent);
        return {};
      default:
        break;
    }
    // The kind is copied first because add() takes the event away.
    const EventKind kind = e->kind;
    const int index = add(std::move(e));
    ++pos;
    if (kind == EventKind::Label) {
      const std::string& name = at(index).label;
      // The first definition keeps the name. A repeated label still becomes an event that the
      // story passes through, but the label table goes on pointing at the first.
      if (auto it = _label_lines.find(name); it != _label_lines.end()) {
        error(line.number, "label '" + name + "' is already defined on line " + std::to_string(it->second));
      } else {
        _label_lines[name] = line.number;
        _out.labels[name] = index;
      }
    }
    // Neither passes control to the event below it, so no exit is returned and `next` stays END.
    if (kind == EventKind::End || kind == EventKind::Jump) return {};
    return {{index, Field::Next}};
  }

  // The block under a header: links the header's `next` into it, or leaves it as an exit.
  void parse_body(size_t& pos, int indent, int header, Slots& exits, bool required) {
    // A deeper next line opens the body, and its own indent becomes the level of that block, so
    // sibling blocks may be indented by different amounts.
    if (pos < _lines.size() && _lines[pos].indent > indent) {
      // `_depth` counts the bodies now open: a hundred may nest, and the next one is refused.
      if (_depth >= MAX_BLOCK_DEPTH) {
        // Each block is a level of recursion here: a hostile file gets this line, not a crash.
        error(_lines[pos].number, "blocks nest deeper than " + std::to_string(MAX_BLOCK_DEPTH) + " levels");
        skip_deeper(pos, indent);
        return;
      }
      const int first = count();
      ++_depth;
      Slots body = parse_block(pos, _lines[pos].indent);
      --_depth;
      if (count() > first) {
        at(header).next = first;
        exits.insert(exits.end(), body.begin(), body.end());
        return;
      }
    } else if (required) {
      error(at(header).line,
            std::string("'") + event_kind_name(at(header).kind) + "' needs an indented block below it");
    }
    // Reached when there is no body or when its lines added no event. The header's `next` then
    // leads past the whole construct, as the end of a body would.
    exits.push_back({header, Field::Next});
  }

  // Links a chain of conditions. With If 0, text 1, Elif 2, text 3, Else 4, text 5 and a text 6
  // below the chain, `next` leads 0 to 1, 2 to 3 and 4 to 5, `else_target` leads 0 to 2 and 2 to
  // 4, and the open `next` of 1, 3 and 5 is later patched to 6.
  Slots parse_branches(size_t& pos, int indent, std::unique_ptr<TimelineEvent> header) {
    Slots exits;
    int previous = -1;  // the last condition, whose false branch goes to the next one
    while (header) {
      const bool is_else = header->kind == EventKind::Else;
      const int index = add(std::move(header));
      if (previous >= 0) at(previous).else_target = index;
      ++pos;
      parse_body(pos, indent, index, exits, true);
      // An else has no false branch, so nothing is left to link once it has been read.
      previous = is_else ? -1 : index;
      if (is_else || pos >= _lines.size() || _lines[pos].indent != indent) break;
      const std::string_view k = leading_keyword(_lines[pos].content);
      if (k != "elif" && k != "else") break;
      std::string problem;
      header = TimelineParser::parse_line(_lines[pos].content, &problem);
      if (!header) {
        error(_lines[pos].number, problem);
        ++pos;
        skip_deeper(pos, indent);
        break;
      }
      header->line = _lines[pos].number;
    }
    // Without an else, the false side of the last condition leads past the chain: for If 0 with
    // text 1 in its body, both its `else_target` and the `next` of 1 become 2.
    if (previous >= 0) exits.push_back({previous, Field::Else});
    return exits;
  }

  // Links neighbouring choices into one list. With choice 0, its text 1, choice 2 without a body
  // and a text 3 below, `next_choice` leads 0 to 2, `next` leads 0 to 1, and the `next` of 1 and 2
  // and the `group_end` of 0 and 2 all become 3.
  Slots parse_choices(size_t& pos, int indent, std::unique_ptr<TimelineEvent> header) {
    Slots exits;
    std::vector<int> group;
    while (true) {
      if (header) {
        const int index = add(std::move(header));
        if (!group.empty()) at(group.back()).next_choice = index;
        group.push_back(index);
        ++pos;
        parse_body(pos, indent, index, exits, false);
      }
      if (pos >= _lines.size() || _lines[pos].indent != indent || !is_choice_line(_lines[pos].content)) break;
      std::string problem;
      header = TimelineParser::parse_line(_lines[pos].content, &problem);
      if (header) {
        header->line = _lines[pos].number;
      } else {
        // `header` stays null after a bad choice, so the loop adds nothing and looks at the next
        // line. The choices before and after the bad one still form one list.
        error(_lines[pos].number, problem);
        ++pos;
        skip_deeper(pos, indent);
      }
    }
    for (int c : group) exits.push_back({c, Field::GroupEnd});
    return exits;
  }

  std::vector<Line> _lines;
  ParsedTimeline _out;
  // The source line where each label was first defined, kept for the duplicate message.
  std::unordered_map<std::string, int> _label_lines;
};

}  // namespace

// The order of the tests decides what a line is. The backslash comes first, so `\end` is shown as
// text. Keywords come before speakers, because `else:` would also fit the speaker form. `signal:
// hi` is still a speaker line, since a colon does not complete that keyword.
std::unique_ptr<TimelineEvent> TimelineParser::parse_line(std::string_view content, std::string* error) {
  content = strings::trim(content);
  if (content.empty()) return fail(error, "empty line");
  if (content[0] == '\\') return text_event("", content.substr(1), error);
  if (is_choice_line(content)) return parse_choice(content, error);
  if (const std::string_view k = leading_keyword(content); !k.empty()) {
    return parse_keyword(k, strings::trim(content.substr(k.size())), error);
  }
  if (const size_t n = speaker_length(content)) {
    const std::string_view text = strings::trim(content.substr(n + 1));
    if (text.empty()) return fail(error, "'" + std::string(content.substr(0, n)) + ":' has no text after it");
    return text_event(std::string(content.substr(0, n)), text, error);
  }
  return text_event("", content, error);
}

ParsedTimeline TimelineParser::parse(std::string_view source) {
  // A byte order mark would otherwise stick to the first line and hide its keyword or indent.
  if (source.size() >= 3 && source.compare(0, 3, "\xEF\xBB\xBF") == 0) source.remove_prefix(3);
  // A binary file (a picture saved under the wrong name) would otherwise read as lines of text.
  int line_of_byte = 1;
  for (size_t i = 0; i < source.size();) {
    size_t length = 1;
    const char32_t cp = utf8::decode(source, i, length);
    // A U+FFFD that is really written in the file takes three bytes, so a length of 1 marks a byte
    // that could not be decoded.
    if (cp == 0 || (cp == utf8::REPLACEMENT && length == 1)) {
      ParsedTimeline refused;
      refused.errors.push_back({line_of_byte, cp == 0 ? "the file is not text: it holds a NUL byte"
                                                      : "the file is not text: it holds bytes that are not UTF-8"});
      return refused;
    }
    if (cp == '\n') ++line_of_byte;
    i += length;
  }
  std::vector<Line> lines;
  int number = 0;
  size_t start = 0;
  // With `<=` an empty source, or the empty piece after a final newline, still goes round once,
  // finds no newline and leaves through the break.
  while (start <= source.size()) {
    const size_t end = source.find('\n', start);
    std::string_view raw = source.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    ++number;
    int indent = 0;
    size_t i = 0;
    // A tab adds four columns wherever it stands, not up to the next stop: a blank and a tab make
    // 5.
    for (; i < raw.size() && is_space(raw[i]); ++i) indent += raw[i] == '\t' ? 4 : 1;
    const std::string_view content = strings::trim(raw.substr(i));
    // Blank and comment lines are dropped after being counted. The reported numbers thus match the
    // file, and such a line cannot close a block by its smaller indent. A text that begins with
    // '#' needs the backslash.
    if (!content.empty() && content[0] != '#') lines.push_back({number, indent, content});
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return Builder(std::move(lines)).run();
}

}  // namespace zad
