/*
 * Checks that a class described once in a static bind function can be read, written, called and
 * created purely by name. Lamp binds plain data, accessor pairs, typed methods and one raw method,
 * and the fixture registers it before each test. The tests then pass strings and values through
 * set, get, call and create, and compare the outcome with Lamp's own C++ members, so an error in
 * the conversion between the two sides shows up.
 */
#include "engine/core/class_registry.h"

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace zad {
namespace {

class Lamp : public Registered<Lamp, Node> {
public:
  static constexpr const char* TYPE_NAME = "lamp_test";
  static void bind(ClassBuilder<Lamp>& b) {
    b.field("energy", &Lamp::energy);
    b.property("tint", &Lamp::get_tint, &Lamp::set_tint);
    b.read_only("switch_count", &Lamp::switch_count);
    // The two defaults belong to the last two parameters, so room stays required and a call may
    // carry one to three arguments.
    b.method("switch_on", &Lamp::switch_on, {"room", "brightness", "fade"}, {Value(1.0), Value(false)});
    b.method("label", &Lamp::label);
    b.method_raw("sum", [](Lamp&, const ValueList& args) {
      int64_t total = 0;
      for (const auto& a : args) total += a.as_int();
      return CallResult::success(total);
    });
  }

  double energy = 0.5;
  Color tint;
  int switches = 0;
  std::string last_room;
  double last_brightness = 0;
  bool last_fade = true;

  void set_tint(Color c) { tint = c; }
  Color get_tint() const { return tint; }
  int switch_count() const { return switches; }
  bool switch_on(std::string_view room, double brightness, bool fade) {
    ++switches;
    last_room = room;
    last_brightness = brightness;
    last_fade = fade;
    return true;
  }
  std::string label() const { return "lamp in " + last_room; }
};

struct RegistryTest : ::testing::Test {
  // Runs before each test, so the same class is added to the shared registry again and again; a
  // repeated add has to be harmless.
  void SetUp() override { ClassRegistry::instance().add<Lamp>(); }
};

TEST_F(RegistryTest, PropertiesByName) {
  Lamp lamp;
  EXPECT_TRUE(lamp.set("energy", 2.0));
  EXPECT_DOUBLE_EQ(lamp.energy, 2.0);
  EXPECT_EQ(lamp.get("energy"), Value(2.0));
  // A list of three numbers is enough for a Color; the missing alpha becomes 1.0.
  EXPECT_TRUE(lamp.set("tint", Value::list({0.5, 0.25, 1.0})));
  EXPECT_EQ(lamp.tint, Color(0.5, 0.25, 1.0, 1.0));
  // Inherited from Node.
  EXPECT_TRUE(lamp.set("visible", false));
  EXPECT_FALSE(lamp.is_visible());
  // Wrong kind, unknown name, read-only: nothing changes.
  EXPECT_FALSE(lamp.set("energy", "bright"));
  EXPECT_DOUBLE_EQ(lamp.energy, 2.0);
  EXPECT_FALSE(lamp.set("no_such", 1));
  EXPECT_TRUE(lamp.get("no_such").is_null());
  EXPECT_FALSE(lamp.set("switch_count", 3));
}

TEST_F(RegistryTest, MethodsByNameFillDefaultsAndCheckArguments) {
  Lamp lamp;
  struct Case {
    ValueList args;
    bool ok;
    std::string error_part;
  };
  const Case cases[] = {
      {{"kitchen"}, true, ""},
      {{"kitchen", 0.25}, true, ""},
      {{"kitchen", 0.25, true}, true, ""},
      {{}, false, "takes 1 to 3 argument(s), got 0"},
      {{"kitchen", 0.25, true, 4}, false, "got 4"},
      {{42}, false, "argument 1 has the wrong type"},
  };
  for (const auto& c : cases) {
    CallResult r = lamp.call("switch_on", c.args);
    EXPECT_EQ(r.ok, c.ok) << r.error;
    if (!c.ok) {
      EXPECT_NE(r.error.find(c.error_part), std::string::npos) << r.error;
    }
  }
  // Only the first three cases reach the method body. The rejected ones fail while their arguments
  // are checked, so they leave the counter alone, and the last values seen are those of the third
  // case.
  EXPECT_EQ(lamp.switches, 3);
  EXPECT_DOUBLE_EQ(lamp.last_brightness, 0.25);
  EXPECT_TRUE(lamp.last_fade);

  // The loop left 0.25 and true behind, which differ from the defaults 1.0 and false, so the
  // checks below show that the defaults really were passed.
  EXPECT_TRUE(lamp.call("switch_on", {"hallway"}).ok);
  EXPECT_DOUBLE_EQ(lamp.last_brightness, 1.0);
  EXPECT_FALSE(lamp.last_fade);
  EXPECT_EQ(lamp.call("label").value, Value("lamp in hallway"));
  EXPECT_EQ(lamp.call("sum", {1, 2, 3}).value, Value(6));

  CallResult unknown = lamp.call("explode");
  EXPECT_FALSE(unknown.ok);
  EXPECT_NE(unknown.error.find("no method 'explode'"), std::string::npos);
}

TEST_F(RegistryTest, CreatesByTypeNameAndKnowsAncestry) {
  auto obj = ClassRegistry::instance().create("lamp_test");
  ASSERT_NE(obj, nullptr);
  EXPECT_NE(dynamic_cast<Lamp*>(obj.get()), nullptr);
  // The class check accepts ancestors as well as the type itself, while type_name gives only the
  // most derived name.
  EXPECT_TRUE(obj->is_class("Node"));
  EXPECT_TRUE(obj->is_class("Object"));
  EXPECT_FALSE(obj->is_class("Timer"));
  EXPECT_EQ(obj->type_name(), "lamp_test");
  EXPECT_EQ(ClassRegistry::instance().create("no_such_type"), nullptr);
}

}  // namespace
}  // namespace zad
