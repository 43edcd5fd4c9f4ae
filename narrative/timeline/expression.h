#pragma once
// Expression: a condition or value in a timeline (`ZADRoute.relationship > 2 and not
// ZADRoute.is_night`). Operators, loosest first: or; and; not; == != < <= > >=; + -; * /; unary -.
// Operands: literals in the value text form (3, 2.5, true, null, "text", 'text', [1, 2], {"a": 1})
// and dotted variable paths; parentheses group. A bare word is always a variable path, so texts
// are quoted.
//
// Evaluation reads variables through a lookup and never fails hard: a missing variable reads as
// null; an operation on values it does not fit (text minus number, division by zero, ordering
// null) gives null for arithmetic and false for ordering, and reports the problem in `error`.
// An Expression is immutable and cheap to copy (the parsed tree is shared).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace zad {

class Expression {
public:
  using Lookup = std::function<std::optional<Value>(std::string_view path)>;

  Expression() = default;
  static std::optional<Expression> parse(std::string_view text, std::string* error = nullptr);
  static Expression literal(Value value);
  // One arithmetic step as expressions do it ('+', '-', '*' or '/'): `set x += 1` uses it too.
  static Value arithmetic(char op, const Value& a, const Value& b, std::string* error = nullptr);

  bool valid() const { return static_cast<bool>(_nodes); }
  Value evaluate(const Lookup& lookup, std::string* error = nullptr) const;
  // Every variable path the expression reads, in reading order, repeats included.
  std::vector<std::string> variable_paths() const;
  // The text it was parsed from, trimmed.
  const std::string& source() const { return _source; }
  // Fully parenthesised form that shows how it was grouped: "((a + (b * 2)) > 3)".
  std::string canonical() const;

private:
  enum class Op {
    Or,
    And,
    Not,
    Negate,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Add,
    Subtract,
    Multiply,
    Divide
  };
  enum class Kind { Literal, Variable, Unary, Binary };
  struct Node {
    Kind kind = Kind::Literal;
    Op op = Op::Add;
    Value literal;
    std::string path;
    int a = -1;
    int b = -1;
  };
  class Parser;

  Value eval(int index, const Lookup& lookup, std::string* error) const;
  std::string canonical(int index) const;

  std::shared_ptr<const std::vector<Node>> _nodes;  // root is the last node
  std::string _source;
};

}  // namespace zad
