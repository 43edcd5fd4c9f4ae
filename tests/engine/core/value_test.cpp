/*
 * Checks the variant Value and its ordered dict: writing and reading text, storage shared until a
 * write, comparison and lenient conversion, and key order in the dict. Text and comparison rules
 * sit in tables whose rows run through one loop, and SCOPED_TRACE names the row that failed. Many
 * tests compare to_text() output instead of values, because equality lets 1 match 1.0 and would
 * miss a change of kind.
 */
#include "engine/core/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace zad {
namespace {

using namespace std::string_literals;

// ---------------------------------------------------------------------------------------------
// Text form

struct RoundTripCase {
  Value value;
  // Serves both as the expected output and as the input that is parsed back.
  std::string text;
};

TEST(ValueText, RoundTripsEveryKind) {
  // Rows must use the canonical spelling, since the text is compared exactly in both directions. A
  // whole real therefore carries ".0": a plain "2" would read back as an int.
  const RoundTripCase cases[] = {
      {Value(), "null"},
      {Value(true), "true"},
      {Value(false), "false"},
      {Value(0), "0"},
      {Value(42), "42"},
      {Value(-7), "-7"},
      {Value(std::numeric_limits<int64_t>::max()), "9223372036854775807"},
      {Value(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {Value(2.0), "2.0"},
      {Value(-2.5), "-2.5"},
      {Value(0.1), "0.1"},
      {Value(1e20), "1e+20"},
      {Value(1e-300), "1e-300"},
      {Value(-0.0), "-0.0"},
      {Value(123456789.0), "123456789.0"},
      {Value(std::numeric_limits<double>::denorm_min()), "5e-324"},
      {Value(std::numeric_limits<double>::max()), "1.7976931348623157e+308"},
      {Value(""), R"("")"},
      {Value("hello world"), R"("hello world")"},
      {Value("say \"hi\" \\o/"), R"("say \"hi\" \\o/")"},
      {Value("line\nnext\ttab\rcr"), R"("line\nnext\ttab\rcr")"},
      {Value("\x01\x1f\x7f"), R"("\u0001\u001f\u007f")"},
      {Value("nul\0byte"s), R"("nul\u0000byte")"},
      {Value("Zoë — 日本語 🎉"), "\"Zoë — 日本語 🎉\""},
      {Value::list(), "[]"},
      {Value::list({1, "a", Value::list({true, nullptr}), -0.5}), R"([1, "a", [true, null], -0.5])"},
      {Value::dict(), "{}"},
      {Value::dict({{"a", 1}, {"b", Value::list({true, nullptr})}}), R"({"a": 1, "b": [true, null]})"},
      {Value::dict({{"odd \"key\"", Value::dict({{"x", Value::list({Value::dict()})}})}}),
       R"({"odd \"key\"": {"x": [{}]}})"},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.value.to_text(), c.text);
    std::string error;
    const std::optional<Value> back = Value::parse(c.text, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, c.value);
    // Equality above lets an int match a real, so the kind is compared separately.
    EXPECT_EQ(back->type(), c.value.type());
    EXPECT_EQ(back->to_text(), c.text);  // also tells 2 from 2.0 and 0.0 from -0.0 at any depth
  }
}

TEST(ValueText, DisplayFormUnquotesOnlyTopLevelText) {
  // Passing false gives text without quotes or escapes, but only at the top level. Inside a list
  // the quotes stay, so an element's text remains distinct from the list's own punctuation.
  EXPECT_EQ(Value("a \"b\"").to_text(false), "a \"b\"");
  EXPECT_EQ(Value::list({"a"}).to_text(false), R"(["a"])");
  EXPECT_EQ(Value(3).to_text(false), "3");
  EXPECT_EQ(Value("x").as_text(), "x");
  EXPECT_EQ(Value(2.0).as_text(), "2.0");
  EXPECT_EQ(Value(std::nan("")).to_text(), "null");  // documented: non-finite has no text form
}

struct ReadCase {
  std::string input;
  std::string canonical;  // to_text() of the result
};

TEST(ValueText, ReaderAcceptsTheLenientForms) {
  const ReadCase cases[] = {
      {"007", "7"},
      {"  -3 \n", "-3"},
      {"-007", "-7"},
      {"1e3", "1000.0"},
      {"1E-2", "0.01"},
      {"2.5", "2.5"},
      {".5", "0.5"},
      {"-.5", "-0.5"},
      {"5.", "5.0"},
      {"+5", "5"},
      {"99999999999999999999", "1e+20"},  // beyond int64: read as a real
      {"'single \"quoted\"'", R"("single \"quoted\"")"},
      {R"("\u00e9\ud83c\udf89")", "\"é🎉\""},
      {R"("a\/b\'c\b\f")", R"("a/b'c\u0008\u000c")"},
      {"\"raw\nnewline\"", R"("raw\nnewline")"},
      {"title", R"("title")"},
      {"music/theme_1.ogg", R"("music/theme_1.ogg")"},
      {"-x", R"("-x")"},
      {".hidden", R"(".hidden")"},
      {"Zoë", "\"Zoë\""},
      {"null", "null"},
      {"true", "true"},
      {"True", R"("True")"},
      {"nullable", R"("nullable")"},
      {"[ ]", "[]"},
      {"[1,2,]", "[1, 2]"},
      {" [\n 1 ,\n\t[ 'a' , b ] ,\n] ", R"([1, ["a", "b"]])"},
      {"{a: 1, 'b c': [x, y], \"d\": {},}", R"({"a": 1, "b c": ["x", "y"], "d": {}})"},
      {"{ }", "{}"},
      {"{1st: a}", R"({"1st": "a"})"},
      {"{a: 1, b: 2, a: 3}", R"({"a": 3, "b": 2})"},  // a repeated key keeps its place, last value wins
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.input);
    std::string error;
    const std::optional<Value> v = Value::parse(c.input, &error);
    ASSERT_TRUE(v) << error;
    EXPECT_EQ(v->to_text(), c.canonical);
    // Success leaves the error string empty.
    EXPECT_TRUE(error.empty());
  }
}

struct BadCase {
  std::string input;
  // Zero-based position that the message must report. When something is missing or out of place,
  // it is where the reader stands: "[1 2]" fails at 3, on the 2, and "[1, 2" at 5, the end of the
  // input. A bad number is reported at its first character, so "1.2.3" gives 0.
  size_t offset;
};

TEST(ValueText, ReaderRejectsMalformedInputCleanly) {
  // Numbers outside the range of a double are errors and don't turn into infinity or zero: 1e400
  // is too large and -1e-400 too small. A surrogate half without its partner is refused as well.
  const BadCase cases[] = {
      {"", 0},           {"   ", 3},       {"\"abc", 4},       {"'abc\"", 5},      {"[1, 2", 5},     {"[1 2]", 3},
      {"{a 1}", 3},      {"{a: 1", 5},     {"{: 1}", 1},       {"[,]", 1},         {"[1,,2]", 3},    {"1 2", 2},
      {"true false", 5}, {"3x", 0},        {"1.2.3", 0},       {"1e", 0},          {"1e400", 0},     {"-1e-400", 0},
      {R"("\q")", 1},    {R"("\u12")", 5}, {R"("\ud800")", 1}, {R"("\udc00")", 1}, {"\"abc\\", 4},   {"]", 0},
      {"}", 0},          {"@", 0},         {"+", 0},           {"[1]]", 3},        {"{\"a\": }", 6}, {"{a: 1 b: 2}", 6},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.input);
    std::string error;
    EXPECT_FALSE(Value::parse(c.input, &error));
    // rfind with start 0 can match only at the beginning, so this is a prefix test. It fixes the
    // offset and leaves the wording after it free.
    EXPECT_EQ(error.rfind("offset " + std::to_string(c.offset) + ": ", 0), 0u) << error;
  }
  EXPECT_FALSE(Value::parse("[", nullptr));  // no error sink is fine too
}

TEST(ValueText, ReaderCapsNestingDepth) {
  // 256 levels are the most allowed. With one more, the error offset is 256, the zero-based place
  // of the 257th bracket.
  const std::string ok = std::string(256, '[') + std::string(256, ']');
  EXPECT_TRUE(Value::parse(ok));
  std::string error;
  EXPECT_FALSE(Value::parse(std::string(257, '[') + std::string(257, ']'), &error));
  EXPECT_EQ(error, "offset 256: nested deeper than 256 levels");
  // Hostile input: deep and unterminated, lists and dicts mixed.
  std::string hostile;
  // Each round opens one more level, and the key "a" leads from a dict into the next list.
  for (int i = 0; i < 100000; ++i) hostile += (i % 2) ? "{a:" : "[";
  EXPECT_FALSE(Value::parse(hostile));
}

// ---------------------------------------------------------------------------------------------
// Copy-on-write

TEST(ValueCow, CopiesShareUntilWritten) {
  Value a = Value::list({1, 2});
  Value b = a;
  EXPECT_EQ(&a.as_list(), &b.as_list());  // cheap copy
  b.list_mut().push_back(3);
  EXPECT_EQ(a.to_text(), "[1, 2]");
  EXPECT_EQ(b.to_text(), "[1, 2, 3]");
  // The push above already gave b its own storage. Another copy here would move the address and
  // make each write cost a full copy.
  ValueList* storage = &b.list_mut();
  EXPECT_EQ(&b.list_mut(), storage);  // unshared: written in place
  // a is written last to show that the split holds in both directions.
  a.list_mut()[0] = "changed";
  EXPECT_EQ(b.to_text(), "[1, 2, 3]");
}

TEST(ValueCow, NestedWritesStayInTheirCopy) {
  // A third holder of the same storage, so a write that leaks out of either copy also shows up
  // here.
  const Value original = *Value::parse(R"([[1, 2], {"k": [3], "d": {"x": 1}}])");
  Value a = original;
  Value b = a;
  // Copying the outer list isn't enough: its elements still share their inner storage with a. Each
  // list_mut() or dict_mut() on the way down has to split its own level before the write.
  b.list_mut()[0].list_mut().push_back(9);
  b.list_mut()[1].dict_mut()["k"].list_mut()[0] = 4;
  b.list_mut()[1].dict_mut()["d"].dict_mut().set("x", 2);
  EXPECT_EQ(a, original);
  EXPECT_EQ(a.to_text(), R"([[1, 2], {"k": [3], "d": {"x": 1}}])");
  EXPECT_EQ(b.to_text(), R"([[1, 2, 9], {"k": [4], "d": {"x": 2}}])");
  // And the other way round.
  a.list_mut()[1].dict_mut().erase("k");
  EXPECT_EQ(b.to_text(), R"([[1, 2, 9], {"k": [4], "d": {"x": 2}}])");
}

TEST(ValueCow, DeepCopySharesNothing) {
  const Value a = *Value::parse(R"({"list": [[1], "t"], "dict": {"x": [2]}})");
  const Value d = a.deep_copy();
  EXPECT_EQ(d, a);
  // Equal content would also be true of a plain copy, so storage addresses are compared at each
  // level, down to the innermost lists.
  EXPECT_NE(&d.as_dict(), &a.as_dict());
  EXPECT_NE(&d.as_dict().find("list")->as_list(), &a.as_dict().find("list")->as_list());
  EXPECT_NE(&d.as_dict().find("list")->as_list()[0].as_list(), &a.as_dict().find("list")->as_list()[0].as_list());
  EXPECT_NE(&d.as_dict().find("dict")->as_dict().find("x")->as_list(),
            &a.as_dict().find("dict")->as_dict().find("x")->as_list());
}

TEST(ValueCow, MutAccessConvertsAndAssignmentFromInsideIsSafe) {
  Value v = 3;
  // Reading an int as a list or dict gives an empty one and leaves the value as it was. The
  // mutable accessors below do convert: list_mut() drops the 3, and dict_mut() later drops the
  // list.
  EXPECT_TRUE(v.as_list().empty());
  EXPECT_TRUE(v.as_dict().empty());
  v.list_mut().push_back(1);
  EXPECT_EQ(v.to_text(), "[1]");
  v.dict_mut()["a"] = "b";
  EXPECT_EQ(v.to_text(), R"({"a": "b"})");

  Value w = Value::list({"only child, long enough to live on the heap"});
  w = w.as_list()[0];  // the source dies with the old content
  EXPECT_EQ(w, Value("only child, long enough to live on the heap"));
  w = Value::list({Value::list({1})});
  // The same case with a move: the element lies inside the list that w is about to release, so its
  // content must be taken out first.
  w = std::move(w.list_mut()[0]);
  EXPECT_EQ(w.to_text(), "[1]");
  Value x = std::move(w);
  EXPECT_TRUE(w.is_null());  // NOLINT(bugprone-use-after-move): documented moved-from state
  EXPECT_EQ(x.to_text(), "[1]");
}

// ---------------------------------------------------------------------------------------------
// Equality, truthiness, conversions

struct EqualityCase {
  Value a, b;
  bool equal;
};

TEST(ValueSemantics, Equality) {
  // 2^53 + 1 is the first positive integer that a double can't hold. Comparing by converting the
  // int to a double would round it to 2^53 as well and wrongly call the two equal.
  const int64_t big = (int64_t{1} << 53) + 1;
  // Order counts for dicts as well as lists: the same two pairs swapped are unequal. Numbers
  // compare across int and real even inside containers, but a bool doesn't equal 1, nor null
  // false.
  const EqualityCase cases[] = {
      {Value(), Value(), true},
      {1, 1.0, true},
      {1.0, 1, true},
      {1, 1.5, false},
      {big, static_cast<double>(big), false},  // the real rounded to 2^53
      {std::numeric_limits<int64_t>::max(), 9223372036854775807.0, false},
      {-0.0, 0, true},
      {true, 1, false},
      {"1", 1, false},
      {Value(), false, false},
      {"a", "a", true},
      {"a", "b", false},
      {Value::list({1, 2.0}), Value::list({1.0, 2}), true},
      {Value::list({1, 2}), Value::list({2, 1}), false},
      {Value::dict({{"a", 1}, {"b", 2}}), Value::dict({{"a", 1}, {"b", 2}}), true},
      {Value::dict({{"a", 1}, {"b", 2}}), Value::dict({{"b", 2}, {"a", 1}}), false},
      {Value::dict({{"a", Value::list({1})}}), Value::dict({{"a", Value::list({1.0})}}), true},
      {std::nan(""), std::nan(""), false},
      {Value::list(), Value::dict(), false},
  };
  for (const EqualityCase& c : cases) {
    SCOPED_TRACE(c.a.to_text() + " vs " + c.b.to_text());
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a != c.b, !c.equal);
  }
}

TEST(ValueSemantics, Truthiness) {
  // Text is false only when empty, so "0" and "false" are true here, although as_bool() reads "0"
  // as false. Containers go by size and ignore what they hold.
  const std::pair<Value, bool> cases[] = {
      {Value(), false},
      {false, false},
      {true, true},
      {0, false},
      {-1, true},
      {0.0, false},
      {-0.0, false},
      {0.5, true},
      {"", false},
      {"0", true},
      {"false", true},
      {Value::list(), false},
      {Value::list({0}), true},
      {Value::dict(), false},
      {Value::dict({{"a", nullptr}}), true},
  };
  for (const auto& [v, expected] : cases) EXPECT_EQ(v.truthy(), expected) << v.to_text();
}

TEST(ValueSemantics, LenientConversions) {
  // Numeric text may have spaces around it. Fractions are cut toward zero, so -2.7 becomes -2,
  // where rounding down would give -3.
  EXPECT_EQ(Value(" 12 ").as_int(), 12);
  EXPECT_EQ(Value("2.7").as_int(), 2);
  EXPECT_EQ(Value(-2.7).as_int(), -2);
  // A real beyond the int64 range is clamped to the nearest end, while NaN has no nearest end and
  // takes the fallback.
  EXPECT_EQ(Value(1e30).as_int(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Value(std::nan("")).as_int(5), 5);
  EXPECT_EQ(Value("abc").as_int(5), 5);
  // Text that spells a list is still no number, so it takes the fallback just like a real list
  // does.
  EXPECT_EQ(Value("[1]").as_int(5), 5);
  EXPECT_EQ(Value(true).as_int(), 1);
  EXPECT_EQ(Value::list({1}).as_int(5), 5);
  EXPECT_EQ(Value(3).as_real(), 3.0);
  EXPECT_EQ(Value("1e3").as_real(), 1000.0);
  EXPECT_EQ(Value().as_real(-1.0), -1.0);
  EXPECT_TRUE(Value(2).as_bool());
  // With true as the fallback, a false result proves that the value itself was converted.
  EXPECT_FALSE(Value(0.0).as_bool(true));
  EXPECT_TRUE(Value("true").as_bool());
  EXPECT_FALSE(Value("0").as_bool(true));
  EXPECT_TRUE(Value("yes").as_bool(true));  // not a flag or number: the fallback
  EXPECT_FALSE(Value("yes").as_bool(false));
  // Unlike a large real, an unsigned value isn't clamped: its 64 one bits are read as signed,
  // which gives -1.
  EXPECT_EQ(Value(std::numeric_limits<uint64_t>::max()).as_int(), -1);  // documented wrap
}

TEST(ValueSemantics, TypeNames) {
  EXPECT_STREQ(value_type_name(Value().type()), "null");
  EXPECT_STREQ(value_type_name(Value(true).type()), "bool");
  EXPECT_STREQ(value_type_name(Value(1).type()), "int");
  EXPECT_STREQ(value_type_name(Value(1.0).type()), "real");
  EXPECT_STREQ(value_type_name(Value("").type()), "text");
  EXPECT_STREQ(value_type_name(Value::list().type()), "list");
  EXPECT_STREQ(value_type_name(Value::dict().type()), "dict");
}

// ---------------------------------------------------------------------------------------------
// ValueDict

TEST(ValueDict, KeepsInsertionOrder) {
  ValueDict d{{"b", 1}, {"a", 2}, {"c", 3}};
  d.set("a", 20);  // in place
  d["d"] = 4;
  // The result tells whether the key was there, so a second erase of the same key returns false.
  EXPECT_TRUE(d.erase("b"));
  EXPECT_FALSE(d.erase("b"));
  EXPECT_EQ(d.keys(), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(d.get("a"), Value(20));
  // A missing key gives null or the caller's fallback from get(), but a null pointer from find().
  // Only find() can tell an absent key from one that holds null.
  EXPECT_TRUE(d.get("zz").is_null());
  EXPECT_EQ(d.get("zz", 7), Value(7));
  EXPECT_EQ(d.find("zz"), nullptr);
}

TEST(ValueDict, LargeDictStaysConsistent) {
  ValueDict d;
  for (int i = 0; i < 500; ++i) d.set("var_" + std::to_string(i), i);
  // Removes the 167 multiples of three from 0 to 498 and leaves 333 keys. Erasing from the middle
  // shifts later entries, so each lookup below checks that keys still lead to their own values.
  for (int i = 0; i < 500; i += 3) d.erase("var_" + std::to_string(i));
  d.set("var_1", "one");  // replace in place
  const ValueDict copy = d;
  ValueDict grown = copy;
  // Written after the copies were made: neither d nor copy may see the new key.
  grown["late"] = true;
  for (const ValueDict* dict : {static_cast<const ValueDict*>(&d), &copy}) {
    size_t n = 0;
    for (int i = 0; i < 500; ++i) {
      const Value* v = dict->find("var_" + std::to_string(i));
      if (i % 3 == 0) {
        EXPECT_EQ(v, nullptr) << i;
      } else {
        ASSERT_NE(v, nullptr) << i;
        EXPECT_EQ(*v, i == 1 ? Value("one") : Value(i));
        ++n;
      }
    }
    // n counts the keys found by lookup, so this ties size() to what can really be reached.
    EXPECT_EQ(n, dict->size());
    // var_0 was erased, and replacing the value of var_1 kept its place, so it now comes first.
    EXPECT_EQ(dict->begin()->first, "var_1");
    EXPECT_FALSE(dict->has("late"));
  }
  EXPECT_TRUE(grown.has("late"));
  EXPECT_EQ(grown.keys().back(), "late");
  while (grown.size() > 3) grown.erase(grown.begin()->first);  // shrinks below the index threshold
  // Erasing from the front removes the oldest keys first. 498 is a multiple of three and was
  // already gone, which leaves 497, 499 and the late key.
  EXPECT_EQ(grown.keys(), (std::vector<std::string>{"var_497", "var_499", "late"}));
  // Lookup must still work once the dict has become small again.
  EXPECT_TRUE(grown.has("var_499"));
}

}  // namespace
}  // namespace zad
