/*
 * Turns the text of an expression into a flat vector of nodes, and evaluates it, lists its
 * variables and writes it out again from there. The parser descends from "or", the loosest
 * operator, to single operands; a node names its operands by index, and those indexes are smaller
 * than its own. The last node is therefore the root, where eval() and canonical() begin. A rule
 * answers -1 on failure, its callers pass that on, and the first message is kept. Evaluation asks
 * a lookup callback for variables and goes on with null after an error, so callers must look at
 * the error text as well as the value.
 */
#include "narrative/timeline/expression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/strings.h"

namespace zad {
namespace {

// Plain ASCII ranges, independent of the C locale. The bytes of a UTF-8 letter match none of them,
// so a variable name cannot contain one.
bool is_ident_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_ident_char(char c) { return is_ident_start(c) || (c >= '0' && c <= '9'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Keeps the first message, since later ones often follow from it. The caller's string must be
// empty at the start, or nothing is recorded.
void set_error(std::string* error, std::string message) {
  if (error && error->empty()) *error = std::move(message);
}

}  // namespace

// Recursive descent over the text; each rule appends its nodes and answers the index of its root.
class Expression::Parser {
public:
  explicit Parser(std::string_view text) : _text(text) {}

  // Each level of grouping, 'not' and unary '-' is a level of recursion here; chains of binary
  // operators are loops and cost none.
  static constexpr int MAX_DEPTH = 200;

  std::vector<Node> nodes;
  std::string error;

  int parse_all() {
    const int root = parse_or();
    skip_space();
    // The rules stop quietly at anything they cannot continue with, so leftovers are caught here:
    // "a b" parses a and then fails with "unexpected 'b' at 'b'".
    if (root >= 0 && _pos < _text.size()) fail("unexpected '" + std::string(_text.substr(_pos, 1)) + "'");
    return error.empty() ? root : -1;
  }

private:
  // Says where, by quoting the text from the problem on: writers see lines, not columns.
  void fail(std::string message) {
    // The first failure is the one nearest the cause; rules further out may fail again on the way
    // back, and their messages are dropped.
    if (!error.empty()) return;
    std::string_view rest = _text.substr(std::min(_pos, _text.size()));
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    if (rest.empty()) {
      error = std::move(message) + " at the end";
    } else {
      error = std::move(message) + " at '" + std::string(rest.substr(0, 12)) + (rest.size() > 12 ? "...'" : "'");
    }
  }
  // Only spaces and tabs are skipped, so a line break between two operands ends in an "unexpected"
  // error.
  void skip_space() {
    while (_pos < _text.size() && (_text[_pos] == ' ' || _text[_pos] == '\t')) ++_pos;
  }
  // A keyword operator: the word followed by a non-identifier character.
  bool word(std::string_view w) {
    skip_space();
    if (_text.compare(_pos, w.size(), w) != 0) return false;
    const size_t end = _pos + w.size();
    // Keeps "order" from being read as "or" followed by "der". The dot test leaves "not.x" to
    // parse_primary(), which takes it as one variable path.
    if (end < _text.size() && (is_ident_char(_text[end]) || _text[end] == '.')) return false;
    _pos = end;
    return true;
  }
  bool symbol(std::string_view s) {
    skip_space();
    if (_text.compare(_pos, s.size(), s) != 0) return false;
    _pos += s.size();
    return true;
  }
  // Nodes are referred to by index because push_back may move the vector's storage, which would
  // leave pointers dangling.
  int add(Node n) {
    nodes.push_back(std::move(n));
    return static_cast<int>(nodes.size()) - 1;
  }
  // A failed operand comes in as -1 and goes out as -1, so the loops that call this need no test
  // of their own beyond left >= 0.
  int binary(Op op, int a, int b) {
    if (a < 0 || b < 0) return -1;
    Node n;
    n.kind = Kind::Binary;
    n.op = op;
    n.a = a;
    n.b = b;
    return add(std::move(n));
  }

  // The loop makes the operator group from the left: "a or b or c" becomes ((a or b) or c). The
  // other binary rules below work the same way.
  int parse_or() {
    int left = parse_and();
    while (left >= 0 && word("or")) left = binary(Op::Or, left, parse_and());
    return left;
  }
  int parse_and() {
    int left = parse_not();
    while (left >= 0 && word("and")) left = binary(Op::And, left, parse_not());
    return left;
  }
  // Counts one level of nesting for as long as it lives; false once there are too many.
  struct Level {
    explicit Level(Parser& p) : parser(p) { ++parser._depth; }
    ~Level() { --parser._depth; }
    bool too_deep() {
      // Level 200 still passes and level 201 fails. The limit bounds the recursion, so that a long
      // run of "(" gives an error instead of using up the call stack.
      if (parser._depth <= MAX_DEPTH) return false;
      parser.fail("the expression nests deeper than " + std::to_string(MAX_DEPTH) + " levels");
      return true;
    }
    Parser& parser;
  };

  // "not" binds looser than a comparison, so "not a == b" means not (a == b). It is not accepted
  // as the right side of one: "a == not b" fails in parse_primary().
  int parse_not() {
    if (word("not")) {
      Level level(*this);
      if (level.too_deep()) return -1;
      const int operand = parse_not();
      if (operand < 0) return -1;
      Node n;
      n.kind = Kind::Unary;
      n.op = Op::Not;
      n.a = operand;
      return add(std::move(n));
    }
    return parse_comparison();
  }
  int parse_comparison() {
    int left = parse_additive();
    while (left >= 0) {
      Op op;
      // The two-character operators are tried before their one-character beginnings; with "<"
      // first, "a <= b" would be cut into "<" and a stray "=".
      if (symbol("=="))
        op = Op::Equal;
      else if (symbol("!="))
        op = Op::NotEqual;
      else if (symbol("<="))
        op = Op::LessEqual;
      else if (symbol(">="))
        op = Op::GreaterEqual;
      else if (symbol("<"))
        op = Op::Less;
      else if (symbol(">"))
        op = Op::Greater;
      else if (symbol("=")) {
        // symbol() has already stepped over the sign; going back one makes the message quote it,
        // as in "at '= 5'" for "a = 5".
        --_pos;
        fail("'=' compares nothing here; write '==' to compare");
        return -1;
      } else
        break;
      left = binary(op, left, parse_additive());
    }
    return left;
  }
  int parse_additive() {
    int left = parse_multiplicative();
    while (left >= 0) {
      if (symbol("+"))
        left = binary(Op::Add, left, parse_multiplicative());
      else if (symbol("-"))
        left = binary(Op::Subtract, left, parse_multiplicative());
      else
        break;
    }
    return left;
  }
  int parse_multiplicative() {
    int left = parse_unary();
    while (left >= 0) {
      if (symbol("*"))
        left = binary(Op::Multiply, left, parse_unary());
      else if (symbol("/"))
        left = binary(Op::Divide, left, parse_unary());
      else
        break;
    }
    return left;
  }
  // The number reader takes no sign, so -5 is a Negate node over the literal 5. Unary minus binds
  // tighter than "*": "-a * b" is (-a) * b, and "a * -b" is accepted too.
  int parse_unary() {
    if (symbol("-")) {
      Level level(*this);
      if (level.too_deep()) return -1;
      const int operand = parse_unary();
      if (operand < 0) return -1;
      Node n;
      n.kind = Kind::Unary;
      n.op = Op::Negate;
      n.a = operand;
      return add(std::move(n));
    }
    return parse_primary();
  }

  int literal_from(size_t start) {
    std::string problem;
    auto v = Value::parse(_text.substr(start, _pos - start), &problem);
    if (!v) {
      // Back to the start of the literal, so that the message quotes it rather than what follows
      // it.
      _pos = start;
      fail("bad literal: " + problem);
      return -1;
    }
    Node n;
    n.kind = Kind::Literal;
    n.literal = std::move(*v);
    return add(std::move(n));
  }
  // Skips a quoted text starting at _pos; false when it never closes.
  bool skip_quoted() {
    // A backslash takes the next character with it, so an escaped quote does not end the text. One
    // at the very end moves _pos past the size, which the >= test below also counts as unclosed.
    const char quote = _text[_pos++];
    while (_pos < _text.size() && _text[_pos] != quote) _pos += (_text[_pos] == '\\') ? 2 : 1;
    if (_pos >= _text.size()) return false;
    ++_pos;
    return true;
  }

  int parse_primary() {
    skip_space();
    if (_pos >= _text.size()) {
      fail("an operand is missing");
      return -1;
    }
    const char c = _text[_pos];
    const size_t start = _pos;
    if (c == '(') {
      ++_pos;
      Level level(*this);
      if (level.too_deep()) return -1;
      const int inner = parse_or();
      if (inner < 0) return -1;
      if (!symbol(")")) {
        fail("')' expected");
        return -1;
      }
      // Parentheses add no node; they merely decide which operands are joined, and the inner root
      // is handed on as it is.
      return inner;
    }
    if (c == '"' || c == '\'') {
      if (!skip_quoted()) {
        _pos = start;
        fail("text is not closed");
        return -1;
      }
      return literal_from(start);
    }
    if (c == '[' || c == '{') {
      // A list or dictionary literal: find its end, then let the value reader take it.
      int depth = 0;
      while (_pos < _text.size()) {
        const char d = _text[_pos];
        // Quoted texts are skipped whole, so a bracket inside one, as in ["]"], does not change
        // the depth.
        if (d == '"' || d == '\'') {
          if (!skip_quoted()) break;
          continue;
        }
        if (d == '[' || d == '{') ++depth;
        // Brackets are counted without comparing their kinds, so "[1}" also ends the scan; whether
        // it is a value is left to Value::parse().
        if (d == ']' || d == '}') --depth;
        ++_pos;
        if (depth == 0) break;
      }
      if (depth != 0) {
        _pos = start;
        fail("'" + std::string(1, c) + "' is not closed");
        return -1;
      }
      return literal_from(start);
    }
    if (is_digit(c) || c == '.') {
      while (_pos < _text.size() && (is_digit(_text[_pos]) || _text[_pos] == '.')) ++_pos;
      // The exponent is taken only when a digit follows: "1e5" and "1e-5" are read whole, while in
      // "1e" the scan stops before the e and the check below reports a number running into a name.
      if (_pos < _text.size() && (_text[_pos] == 'e' || _text[_pos] == 'E')) {
        size_t e = _pos + 1;
        if (e < _text.size() && (_text[e] == '+' || _text[e] == '-')) ++e;
        if (e < _text.size() && is_digit(_text[e])) {
          _pos = e;
          while (_pos < _text.size() && is_digit(_text[_pos])) ++_pos;
        }
      }
      if (_pos < _text.size() && is_ident_start(_text[_pos])) {
        fail("a number runs into a name");
        return -1;
      }
      return literal_from(start);
    }
    if (is_ident_start(c)) {
      // A dot joins the path only when a name follows it: "a.b" is one variable, while in "a.1"
      // the path ends at a and the dot is reported as unexpected.
      while (_pos < _text.size()) {
        if (is_ident_char(_text[_pos])) {
          ++_pos;
        } else if (_text[_pos] == '.' && _pos + 1 < _text.size() && is_ident_start(_text[_pos + 1])) {
          _pos += 2;
        } else {
          break;
        }
      }
      const std::string_view name = _text.substr(start, _pos - start);
      // An operator word standing where an operand belongs, as in "a and or b", would otherwise
      // become a variable called "or".
      if (name == "and" || name == "or" || name == "not") {
        _pos = start;
        fail("an operand is missing before '" + std::string(name) + "'");
        return -1;
      }
      Node n;
      if (name == "true" || name == "false" || name == "null") {
        n.kind = Kind::Literal;
        n.literal = name == "null" ? Value() : Value(name == "true");
      } else {
        n.kind = Kind::Variable;
        n.path = std::string(name);
      }
      return add(std::move(n));
    }
    fail("unexpected '" + std::string(1, c) + "'");
    return -1;
  }

  std::string_view _text;
  size_t _pos = 0;
  int _depth = 0;
};

std::optional<Expression> Expression::parse(std::string_view text, std::string* error) {
  const std::string_view trimmed = strings::trim(text);
  if (trimmed.empty()) {
    if (error) *error = "the expression is empty";
    return std::nullopt;
  }
  Parser parser(trimmed);
  const int root = parser.parse_all();
  if (root < 0) {
    if (error) *error = parser.error;
    return std::nullopt;
  }
  // Every rule appends its root after its operands, so the root is the last node.
  Expression e;
  // The node list is const from here on, so the shared pointer can be held in several places
  // without one holder changing the tree of another.
  e._nodes = std::make_shared<const std::vector<Node>>(std::move(parser.nodes));
  e._source = std::string(trimmed);
  return e;
}

Expression Expression::literal(Value value) {
  Node n;
  n.kind = Kind::Literal;
  n.literal = std::move(value);
  Expression e;
  // The text must be taken before the node is moved into the vector on the next line.
  e._source = n.literal.to_text();
  e._nodes = std::make_shared<const std::vector<Node>>(std::vector<Node>{std::move(n)});
  return e;
}

Value Expression::evaluate(const Lookup& lookup, std::string* error) const {
  // An expression without a node list evaluates to null and sets no error.
  if (!_nodes) return Value();
  return eval(static_cast<int>(_nodes->size()) - 1, lookup, error);
}

namespace {

// Indexed by the numeric value of Op, as is op_separator(). The enums in apply_arithmetic() and
// ordering() use the same positions, from 6 for "<" to 13 for "/", so a change in the order of Op
// has to be made in all of them.
const char* op_text(int op) {
  static const char* const TEXTS[] = {"or", "and", "not", "-", "==", "!=", "<", "<=", ">", ">=", "+", "-", "*", "/"};
  return TEXTS[op];
}

// The operator with a space on each side, as the grouped form writes it.
const char* op_separator(int op) {
  static const char* const TEXTS[] = {" or ", " and ", " not ", " - ", " == ", " != ", " < ",
                                      " <= ", " > ",   " >= ",  " + ", " - ",  " * ",  " / "};
  return TEXTS[op];
}

std::string kind_of(const Value& v) { return value_type_name(v.type()); }

Value apply_arithmetic(int op, const Value& a, const Value& b, std::string* error) {
  enum { ADD = 10, SUB = 11, MUL = 12, DIV = 13 };
  // A text on either side turns "+" into joining, with the other side put in as its as_text(). The
  // remaining operators accept numbers only.
  if (op == ADD && (a.is_text() || b.is_text())) return Value(a.as_text() + b.as_text());
  if (!a.is_number() || !b.is_number()) {
    set_error(error, std::string("cannot use '") + op_text(op) + "' on " + kind_of(a) + " and " + kind_of(b));
    return Value();
  }
  // Whole numbers stay whole while the result fits in 64 bits. On overflow the switch falls out to
  // the real arithmetic below, so 9223372036854775807 + 1 gives a rounded real instead of
  // wrapping.
  if (a.is_int() && b.is_int()) {
    const int64_t x = a.as_int();
    const int64_t y = b.as_int();
    int64_t r = 0;
    switch (op) {
      case ADD:
        if (!__builtin_add_overflow(x, y, &r)) return Value(static_cast<long long>(r));
        break;
      case SUB:
        if (!__builtin_sub_overflow(x, y, &r)) return Value(static_cast<long long>(r));
        break;
      case MUL:
        if (!__builtin_mul_overflow(x, y, &r)) return Value(static_cast<long long>(r));
        break;
      default:
        // Zero is tested before the % below, which is undefined for it. A divisor of -1 is left to
        // the real division, because INT64_MIN / -1 has no 64-bit result.
        if (y == 0) {
          set_error(error, "division by zero");
          return Value();
        }
        // Whole when it divides exactly, so 6 / 2 stays a whole number and 7 / 2 is 3.5.
        if (y != -1 && x % y == 0) return Value(static_cast<long long>(x / y));
        break;
    }
  }
  const double x = a.as_real();
  const double y = b.as_real();
  switch (op) {
    case ADD:
      return Value(x + y);
    case SUB:
      return Value(x - y);
    case MUL:
      return Value(x * y);
    default:
      if (y == 0.0) {
        set_error(error, "division by zero");
        return Value();
      }
      return Value(x / y);
  }
}

bool ordering(int op, const Value& a, const Value& b, std::string* error) {
  enum { LT = 6, LE = 7, GT = 8, GE = 9 };
  int cmp = 0;
  if (a.is_number() && b.is_number()) {
    // Two whole numbers are compared as integers, since a double cannot tell neighbouring values
    // apart above 2^53.
    if (a.is_int() && b.is_int()) {
      cmp = a.as_int() < b.as_int() ? -1 : (a.as_int() > b.as_int() ? 1 : 0);
    } else {
      const double x = a.as_real();
      const double y = b.as_real();
      // NaN has no order, so all four operators answer false; without this, cmp would stay 0 and
      // "<=" and ">=" would answer true.
      if (std::isnan(x) || std::isnan(y)) return false;
      cmp = x < y ? -1 : (x > y ? 1 : 0);
    }
  } else if (a.is_text() && b.is_text()) {
    // Texts are compared character by character, not by numeric value: "10" comes before "9".
    cmp = a.as_text().compare(b.as_text());
  } else {
    set_error(error, std::string("cannot order ") + kind_of(a) + " and " + kind_of(b) + " with '" + op_text(op) + "'");
    return false;
  }
  switch (op) {
    case LT:
      return cmp < 0;
    case LE:
      return cmp <= 0;
    case GT:
      return cmp > 0;
    default:
      return cmp >= 0;
  }
}

}  // namespace

Value Expression::eval(int root, const Lookup& lookup, std::string* error) const {
  // An explicit stack instead of recursion: a flat chain of 200,000 terms is as deep as it is long.
  struct Frame {
    int index;
    int stage = 0;  // 0: nothing evaluated yet; 1: the first operand is in `result`; 2: both
    Value first;
  };
  std::vector<Frame> frames;
  frames.push_back(Frame{root, 0, Value()});
  Value result;
  // The top frame is worked on until it leaves its value in `result` and is popped; the frame
  // below then reads that value as its operand. The value left when the stack runs empty is the
  // answer.
  while (!frames.empty()) {
    Frame& frame = frames.back();
    const Node& n = (*_nodes)[frame.index];
    if (n.kind == Kind::Literal) {
      result = n.literal;
      frames.pop_back();
      continue;
    }
    if (n.kind == Kind::Variable) {
      // An empty callback and an unknown variable both give null here without setting an error.
      auto v = lookup ? lookup(n.path) : std::nullopt;
      result = v ? std::move(*v) : Value();
      frames.pop_back();
      continue;
    }
    if (frame.stage == 0) {
      frame.stage = 1;
      const int operand = n.a;
      frames.push_back(Frame{operand, 0, Value()});  // `frame` is not used after this
      continue;
    }
    if (n.kind == Kind::Unary) {
      if (n.op == Op::Not) {
        result = Value(!result.truthy());
      } else if (result.is_int() && result.as_int() != INT64_MIN) {
        // The whole-number branch excludes INT64_MIN, whose negation does not fit in 64 bits; it
        // goes to the real branch below.
        result = Value(static_cast<long long>(-result.as_int()));
      } else if (result.is_number()) {
        result = Value(-result.as_real());
      } else {
        set_error(error, "cannot negate " + kind_of(result));
        result = Value();
      }
      frames.pop_back();
      continue;
    }
    if (frame.stage == 1) {
      // and / or stop at the first operand that decides them.
      if ((n.op == Op::And && !result.truthy()) || (n.op == Op::Or && result.truthy())) {
        // The deciding value is false for "and" and true for "or", which is what this comparison
        // yields. The second operand is not evaluated, so its variables are not looked up and its
        // errors are not reported.
        result = Value(n.op == Op::Or);
        frames.pop_back();
        continue;
      }
      // `result` is about to be overwritten by the second operand, so the first is put aside in
      // the frame.
      frame.first = std::move(result);
      frame.stage = 2;
      const int operand = n.b;
      frames.push_back(Frame{operand, 0, Value()});
      continue;
    }
    const Value& a = frame.first;
    switch (n.op) {
      case Op::And:
      case Op::Or:
        // The first operand did not decide, so the second one does. The answer is a boolean, not
        // the operand itself.
        result = Value(result.truthy());
        break;
      case Op::Equal:
        result = Value(a == result);
        break;
      case Op::NotEqual:
        result = Value(a != result);
        break;
      case Op::Less:
      case Op::LessEqual:
      case Op::Greater:
      case Op::GreaterEqual:
        result = Value(ordering(static_cast<int>(n.op), a, result, error));
        break;
      default:
        result = apply_arithmetic(static_cast<int>(n.op), a, result, error);
        break;
    }
    frames.pop_back();
  }
  return result;
}

// Gives other callers the same rules as a parsed expression, including joined texts and overflow
// to a real. Any character other than '+', '-' and '*' is taken as division.
Value Expression::arithmetic(char op, const Value& a, const Value& b, std::string* error) {
  const int code = op == '+'   ? static_cast<int>(Op::Add)
                   : op == '-' ? static_cast<int>(Op::Subtract)
                   : op == '*' ? static_cast<int>(Op::Multiply)
                               : static_cast<int>(Op::Divide);
  return apply_arithmetic(code, a, b, error);
}

// A variable used twice is listed twice. Names within a list or dictionary literal do not appear,
// because the literal is stored as one value.
std::vector<std::string> Expression::variable_paths() const {
  std::vector<std::string> out;
  if (!_nodes) return out;
  // Operands are stored before the operators that use them, so node order is reading order.
  for (const Node& n : *_nodes) {
    if (n.kind == Kind::Variable) out.push_back(n.path);
  }
  return out;
}

std::string Expression::canonical() const {
  return _nodes ? canonical(static_cast<int>(_nodes->size()) - 1) : std::string();
}

// Binary and unary nodes are written with their own parentheses, so the grouping is visible: "a +
// b * c" gives "(a + (b * c))". Spacing and parentheses of the source do not show, so "(a)+b" and
// "a + b" both give "(a + b)".
std::string Expression::canonical(int root) const {
  // Written from an explicit stack of things still to write, for the same reason as eval.
  struct Step {
    int index;  // a node to write, or -1 for `text`
    const char* text;
  };
  std::string out;
  std::vector<Step> steps{{root, nullptr}};
  while (!steps.empty()) {
    const Step step = steps.back();
    steps.pop_back();
    if (step.index < 0) {
      out += step.text;
      continue;
    }
    const Node& n = (*_nodes)[step.index];
    switch (n.kind) {
      case Kind::Literal:
        out += n.literal.to_text();
        continue;
      case Kind::Variable:
        out += n.path;
        continue;
      case Kind::Unary:
        steps.push_back({-1, ")"});
        steps.push_back({n.a, nullptr});
        steps.push_back({-1, n.op == Op::Not ? "(not " : "(-"});
        continue;
      case Kind::Binary:
        break;
    }
    // The steps are pushed in reverse, because the last one pushed is written first: "(", the left
    // operand, the operator, the right operand, ")".
    steps.push_back({-1, ")"});
    steps.push_back({n.b, nullptr});
    steps.push_back({-1, op_separator(static_cast<int>(n.op))});
    steps.push_back({n.a, nullptr});
    steps.push_back({-1, "("});
  }
  return out;
}

}  // namespace zad
