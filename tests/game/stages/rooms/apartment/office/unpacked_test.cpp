/*
 * Checks which style sprite an Unpacked node shows for a stored style and day. Both are set before
 * the node is added, since visibility is read straight afterwards.
 */
#include "game/stages/rooms/apartment/office/unpacked.h"

#include <gtest/gtest.h>

#include "engine/scene2d/sprite2d.h"
#include "game/stages/rooms/apartment/props_test_tree.h"

namespace zad::game::office {
namespace {

class OfficeUnpackedTest : public testing::PropsTestTree {};

TEST_F(OfficeUnpackedTest, TheChosenStyleOrTheCozySetFromDaySix) {
  // A known style wins on early and late days alike. Otherwise nothing shows up to day 5 and Cozy
  // from day 6. Matching is case-sensitive: "Hightech" counts as unknown and gives Cozy.
  const struct {
    const char* style;
    int day;
    const char* shown;  // "" none
  } cases[] = {
      {"minimalist", 1, "Minimalist"},
      {"cozy", 2, "Cozy"},
      {"hightech", 7, "Hightech"},
      {"", 5, ""},
      {"", 6, "Cozy"},
      {"baroque", 1, ""},
      {"baroque", 7, "Cozy"},
      {"Hightech", 6, "Cozy"},
  };
  for (const auto& c : cases) {
    set_variable(Unpacked::OFFICE_STYLE, Value(c.style));
    set_variable("ZADRoute.day", Value(c.day));
    auto office = std::make_unique<Unpacked>();
    office->set_name("Unpacked");
    // All start hidden, so a visible sprite was shown by the node itself.
    for (const char* name : {"Minimalist", "Cozy", "Hightech"}) office->make_child<Sprite2D>(name)->hide();
    Unpacked* node = root()->add_child(std::move(office));
    for (const char* name : {"Minimalist", "Cozy", "Hightech"}) {
      EXPECT_EQ(node->get_node(name)->is_visible(), std::string(name) == c.shown)
          << name << " with style '" << c.style << "' on day " << c.day;
    }
    node->queue_free();
    frames(1);
  }
}

}  // namespace
}  // namespace zad::game::office
