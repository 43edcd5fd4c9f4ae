/*
 * These tests pin down how the expression language used in timelines is parsed and evaluated.
 * Source text goes through Expression::parse, which gives either a tree or an error message; the
 * tree is then printed in canonical form, asked for its variables, or evaluated against a lookup
 * function. Most evaluation cases go through the eval helper and read one shared table of
 * variables, so changing a value there changes the expected results of several tests. Parse errors
 * and evaluation errors are separate: malformed text yields no expression, while bad operands
 * still yield a value along with a message.
 */
#include "narrative/timeline/expression.h"

#include <gtest/gtest.h>

#include <map>

namespace zad {
namespace {

// The transparent comparator std::less<> lets lookup search with a string_view without building a
// string first. The mix of types is deliberate input for the cases below: whole numbers, a
// fraction, a flag, text and empty text. Names such as ZADRoute.missing have to stay out of the
// table, because several cases depend on their absence.
std::map<std::string, Value, std::less<>> VARIABLES = {
    {"ZADRoute.day", Value(3)},          {"ZADRoute.relationship", Value(-2)}, {"ZADRoute.is_night", Value(true)},
    {"ZADRoute.ZAD_NAME", Value("Zed")}, {"ZADRoute.ratio", Value(0.5)},       {"empty", Value("")},
};

// An unknown path gives nullopt, not a null Value. The evaluator turns that into null, which is
// why ZADRoute.missing == null is expected to be true further down.
std::optional<Value> lookup(std::string_view path) {
  auto it = VARIABLES.find(path);
  if (it == VARIABLES.end()) return std::nullopt;
  return it->second;
}

// Uses EXPECT instead of ASSERT because gtest's ASSERT macros need a function that returns void.
// Text that fails to parse marks the test as failed and yields a null Value, so the remaining
// cases of a table still run. The optional error receives evaluation problems only; parse problems
// go into the failure message.
Value eval(std::string_view text, std::string* error = nullptr) {
  std::string problem;
  auto e = Expression::parse(text, &problem);
  EXPECT_TRUE(e.has_value()) << text << ": " << problem;
  return e ? e->evaluate(lookup, error) : Value();
}

// canonical() puts parentheses around every operation, which makes the grouping visible as text.
// The last two cases guard word boundaries: "ordinary" and "android" begin with or and and, and
// "notice" begins with not, yet each must be read as one name.
TEST(Expression, GroupsByPrecedence) {
  const std::pair<const char*, const char*> cases[] = {
      {"a + b * c", "(a + (b * c))"},
      {"(a + b) * c", "((a + b) * c)"},
      {"a - b - c", "((a - b) - c)"},
      {"a / b * c", "((a / b) * c)"},
      {"a or b and c", "(a or (b and c))"},
      {"not a and b", "((not a) and b)"},
      {"not a == b", "(not (a == b))"},
      {"a + 1 > b * 2 or c", "(((a + 1) > (b * 2)) or c)"},
      {"-a * -2", "((-a) * (-2))"},
      {"a.b.c != \"x\"", "(a.b.c != \"x\")"},
      {"x == [1, \"]\"]", "(x == [1, \"]\"])"},
      {"ordinary or android", "(ordinary or android)"},
      {"notice and nothing", "(notice and nothing)"},
  };
  for (const auto& [text, grouped] : cases) {
    std::string error;
    auto e = Expression::parse(text, &error);
    ASSERT_TRUE(e.has_value()) << text << ": " << error;
    EXPECT_EQ(e->canonical(), grouped) << text;
  }
}

// Whole numbers stay whole only while the result is exact: 6 / 2 gives 3, but 7 / 2 gives 3.5. The
// largest 64-bit integer plus 1 moves to floating point instead of wrapping around. The operator
// or gives a flag, not the operand that decided it, so empty or "fallback" is true and not the
// text. A missing variable equals null but does not equal true.
TEST(Expression, Evaluates) {
  const std::pair<const char*, Value> cases[] = {
      {"ZADRoute.day + 1", Value(4)},
      {"ZADRoute.day * ZADRoute.relationship", Value(-6)},
      {"6 / 2", Value(3)},
      {"7 / 2", Value(3.5)},
      {"ZADRoute.day - 0.5", Value(2.5)},
      {"ZADRoute.ratio * 4", Value(2.0)},
      {"-ZADRoute.relationship", Value(2)},
      {"\"Hi \" + ZADRoute.ZAD_NAME", Value("Hi Zed")},
      {"'day ' + ZADRoute.day", Value("day 3")},
      {"ZADRoute.day >= 3 and ZADRoute.is_night", Value(true)},
      {"ZADRoute.day > 3 or ZADRoute.relationship < -1", Value(true)},
      {"not ZADRoute.is_night", Value(false)},
      {"ZADRoute.day == 3.0", Value(true)},
      {"ZADRoute.is_night == 1", Value(false)},  // a flag never equals a number
      {"ZADRoute.ZAD_NAME != \"Zed\"", Value(false)},
      {"\"abc\" < \"abd\"", Value(true)},
      {"ZADRoute.missing == true", Value(false)},
      {"ZADRoute.missing == null", Value(true)},
      {"not ZADRoute.missing", Value(true)},
      {"empty or \"fallback\"", Value(true)},
      {"[1, 2] == [1, 2]", Value(true)},
      {"{\"a\": 1} != {\"a\": 2}", Value(true)},
      {"1e3", Value(1000.0)},
      {".5 + .5", Value(1.0)},
      {"9223372036854775807 + 1", Value(9223372036854775808.0)},
  };
  for (const auto& [text, expected] : cases) {
    std::string error;
    const Value got = eval(text, &error);
    EXPECT_EQ(got, expected) << text << " gave " << got.to_text();
    // The type is checked on its own so that a result of equal size but the wrong kind cannot
    // pass, such as a floating 3.0 for 6 / 2.
    EXPECT_EQ(got.type(), expected.type()) << text;
    EXPECT_TRUE(error.empty()) << text << ": " << error;
  }
}

// Arithmetic on unsuitable operands gives null, while an ordering comparison gives false, so a
// condition always has something to test. In both cases evaluation finishes and the reason lands
// in error.
TEST(Expression, BadOperandsGiveNullOrFalseAndSayWhy) {
  const std::tuple<const char*, Value, const char*> cases[] = {
      {"ZADRoute.ZAD_NAME - 1", Value(), "cannot use '-' on text and int"},
      {"ZADRoute.day / 0", Value(), "division by zero"},
      {"ZADRoute.ratio / 0.0", Value(), "division by zero"},
      {"ZADRoute.missing + 1", Value(), "cannot use '+' on null and int"},
      {"ZADRoute.missing > 1", Value(false), "cannot order null and int"},
      {"ZADRoute.is_night < 2", Value(false), "cannot order bool and int"},
      {"-ZADRoute.ZAD_NAME", Value(), "cannot negate text"},
  };
  for (const auto& [text, expected, message] : cases) {
    std::string error;
    EXPECT_EQ(eval(text, &error), expected) << text;
    EXPECT_NE(error.find(message), std::string::npos) << text << ": " << error;
  }
}

// The expected texts are fragments searched for in the message, so wording around them may change
// freely. Text of only spaces counts as empty, and a single = gets a hint to write == because it
// is an easy slip in a condition.
TEST(Expression, RefusesMalformedText) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "empty"},
      {"   ", "empty"},
      {"a +", "operand is missing at the end"},
      {"(a + b", "')' expected"},
      {"a b", "unexpected 'b'"},
      {"a = b", "write '=='"},
      {"\"open", "text is not closed"},
      {"[1, 2", "'[' is not closed"},
      {"3x", "number runs into a name"},
      {"and a", "operand is missing before 'and'"},
      {"a and or b", "operand is missing before 'or'"},
      {"a.", "unexpected '.'"},
      {"a ? b", "unexpected '?'"},
      {"1..2", "bad literal"},
  };
  for (const auto& [text, message] : cases) {
    std::string error;
    EXPECT_FALSE(Expression::parse(text, &error).has_value()) << text;
    EXPECT_NE(error.find(message), std::string::npos) << text << ": " << error;
  }
}

// The counting wrapper records each variable read. ZADRoute.is_night is true and settles the or,
// so ZADRoute.day must never be looked up and the count stays at 1.
TEST(Expression, AndOrShortCircuit) {
  int reads = 0;
  auto counting = [&](std::string_view path) -> std::optional<Value> {
    ++reads;
    return lookup(path);
  };
  auto e = Expression::parse("ZADRoute.is_night or ZADRoute.day > 1");
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->evaluate(counting).truthy());
  EXPECT_EQ(reads, 1);
}

TEST(Expression, ListsTheVariablesItReadsInReadingOrder) {
  auto e = Expression::parse("(a.b + c) * 2 > a.b and not d");
  ASSERT_TRUE(e);
  // A path that occurs twice is listed twice; a.b is not merged, so a caller that wants unique
  // names has to do that itself.
  EXPECT_EQ(e->variable_paths(), (std::vector<std::string>{"a.b", "c", "a.b", "d"}));
  EXPECT_TRUE(Expression::parse("true or 3")->variable_paths().empty());
}

TEST(Expression, ArithmeticStepMatchesTheOperators) {
  EXPECT_EQ(Expression::arithmetic('+', Value(2), Value(3)), Value(5));
  EXPECT_EQ(Expression::arithmetic('-', Value(2), Value(0.5)), Value(1.5));
  EXPECT_EQ(Expression::arithmetic('+', Value("a"), Value(1)), Value("a1"));
  std::string error;
  EXPECT_TRUE(Expression::arithmetic('-', Value("a"), Value(1), &error).is_null());
  EXPECT_FALSE(error.empty());
}

// Hostile text gets an error, never a stack overflow; long flat chains are no nesting at all.
TEST(Expression, NestingHasALimitAndLongFlatChainsEvaluateWithoutOne) {
  auto repeat = [](const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
  };
  // The last entry mixes two kinds of nesting: 150 pairs of "(-" make 300 levels, although neither
  // the parentheses nor the signs alone would pass 200. It fails only if both draw on the same
  // limit.
  const std::string too_deep[] = {repeat("(", 7000) + "1" + repeat(")", 7000), repeat("not ", 42000) + "true",
                                  repeat("-", 42000) + "1", repeat("(-", 150) + "1" + repeat(")", 150)};
  for (const std::string& text : too_deep) {
    SCOPED_TRACE(text.substr(0, 20));
    std::string error;
    EXPECT_FALSE(Expression::parse(text, &error).has_value());
    EXPECT_NE(error.find("nests deeper than 200 levels"), std::string::npos) << error;
  }
  // At the limit it still reads.
  EXPECT_EQ(eval(repeat("(", 200) + "ZADRoute.day" + repeat(")", 200)), Value(3));
  // An even number of nots cancels out, so 200 of them leave true as it was.
  EXPECT_EQ(eval(repeat("not ", 200) + "true"), Value(true));

  std::string sum = "1";
  for (int i = 1; i < 200000; ++i) sum += " + 1";
  auto chain = Expression::parse(sum);
  ASSERT_TRUE(chain.has_value());
  EXPECT_EQ(chain->evaluate(lookup), Value(200000));
  // 200000 ones are joined by 199999 operators, and each operator adds one pair of parentheses,
  // hence two extra characters apiece.
  EXPECT_EQ(chain->canonical().size(), sum.size() + 2 * 199999);
  std::string conditions = "ZADRoute.is_night";
  for (int i = 0; i < 100000; ++i) conditions += " and ZADRoute.day == 3";
  EXPECT_EQ(eval(conditions), Value(true));
  // Since and binds tighter than or, the whole chain joined with missing > 1 becomes false, and
  // the result then comes from ZADRoute.day, which is 3 and counts as true.
  EXPECT_EQ(eval(conditions + " and missing > 1 or ZADRoute.day"), Value(true));
}

}  // namespace
}  // namespace zad
