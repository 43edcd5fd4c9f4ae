/*
 * Checks how Player turns the pause and help actions into calls on the pause menu, the hints and
 * the game screen. Fakes of those three append the name of each call to a journal owned by the
 * running fixture, so the tests can compare which calls came and in what order. Node names and
 * nesting in the fixture matter, because Player finds its references by their position in the
 * tree.
 */
#include "game/stages/main_scene/player.h"

#include <gtest/gtest.h>

#include "engine/input/input_event.h"
#include "engine/input/key_names.h"
#include "engine/ui/line_edit.h"
#include "game/game_test_tree.h"
#include "game/stages/main_scene/hints.h"
#include "game/stages/scene_manager.h"
#include "game/ui/overlay_menu/overlay_menu.h"

namespace zad::game {
namespace {

// Stand-ins for the game screen's pause menu, hints and screen, recording what Player asks; their
// own start and input are left out, since this scene has none of their parts.
std::vector<std::string>* g_journal = nullptr;

// The fakes use g_journal without a null check, so their recording methods may be called only
// while a PlayerTest is alive.
class FakeOverlayMenu : public Registered<FakeOverlayMenu, OverlayMenu> {
public:
  static constexpr const char* TYPE_NAME = "PlayerTestOverlayMenu";
  void open_save_menu() override { g_journal->push_back("open_save_menu"); }
  void _enter_tree() override {}
  void _ready() override {}
  void _input(InputEvent&) override {}
};

class FakeHints : public Registered<FakeHints, Hints> {
public:
  static constexpr const char* TYPE_NAME = "PlayerTestHints";
  void on_helper_box_pause() override { g_journal->push_back("on_helper_box_pause"); }
  void toggle_help() override { g_journal->push_back("toggle_help"); }
  void _ready() override {}
  void _input(InputEvent&) override {}
};

// Since toggle_pause only records here, a pause action leaves the tree running and later frames go
// on as usual.
class FakeGame : public Registered<FakeGame, SceneManager> {
public:
  static constexpr const char* TYPE_NAME = "PlayerTestGame";
  void toggle_pause() override { g_journal->push_back("toggle_pause"); }
};

class PlayerTest : public testing::GameTestTree {
protected:
  // The journal pointer is set before any fake exists, and the whole scene is built before
  // change_scene, so that Player finds its neighbours in place when it enters.
  PlayerTest() {
    g_journal = &journal;
    start_services();
    tree.input_map().add_action(Player::PAUSE_ACTION);
    tree.input_map().add_action(Player::HELP_ACTION);
    auto game = std::make_unique<FakeGame>();
    game->set_name("Game");
    Node* ui = game->make_child<Node>("UI");
    menu = ui->make_child<FakeOverlayMenu>("OverlayMenu");
    menu->hide();  // the pause menu is closed until the player pauses
    ui->make_child<FakeHints>("Hints");
    player = game->make_child<Player>("Player");
    tree.change_scene(std::move(game));
    frames(1);
  }
  // The journal dies with the fixture; clearing the pointer keeps it from dangling into the next
  // test.
  ~PlayerTest() override { g_journal = nullptr; }

  // Pushes the action itself, so no key has to be bound to it. It carries no letter, which is why
  // the text field test sends real key events instead.
  void action(const char* name) {
    auto e = std::make_unique<InputEventAction>();
    e->action = name;
    e->pressed = true;
    tree.push_input(std::move(e));
    frames(1);
  }

  std::vector<std::string> journal;
  FakeOverlayMenu* menu = nullptr;
  Player* player = nullptr;
};

TEST_F(PlayerTest, FindsItsReferencesByPosition) {
  EXPECT_EQ(player->game(), tree.current_scene());
  EXPECT_EQ(player->overlay_menu(), menu);
  EXPECT_EQ(player->hints(), tree.current_scene()->get_node("UI/Hints"));
}

TEST_F(PlayerTest, PauseRunsItsThreeStepsInOrder) {
  action(Player::PAUSE_ACTION);
  EXPECT_EQ(journal, (std::vector<std::string>{"open_save_menu", "toggle_pause", "on_helper_box_pause"}));
  journal.clear();
  player->on_pause_pressed();  // the on-screen pause button
  // The order was compared above, so the count is enough to show that the button takes the same
  // path.
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(PlayerTest, HelpIsIgnoredWhileATimelineRunsOrThePauseMenuIsShown) {
  action(Player::HELP_ACTION);
  EXPECT_EQ(journal, (std::vector<std::string>{"toggle_help"}));

  journal.clear();
  add_timeline("player_test_talk", "zad: hello.\nzad: still here.\n");
  ASSERT_TRUE(runner->start("player_test_talk"));
  action(Player::HELP_ACTION);
  EXPECT_TRUE(journal.empty());
  // Once the timeline has ended the same action works again, which shows that the timeline was
  // what held it back.
  runner->end_timeline(true);
  frames(1);
  action(Player::HELP_ACTION);
  EXPECT_EQ(journal, (std::vector<std::string>{"toggle_help"}));

  journal.clear();
  menu->show();
  action(Player::HELP_ACTION);
  EXPECT_TRUE(journal.empty());
}

TEST_F(PlayerTest, TheHelpKeyTypedIntoATextFieldIsALetter) {
  InputEventKey h;
  h.keycode = key_from_name("H");
  // Binding H makes the key mean two things, a letter for the field and the help action for
  // Player.
  tree.input_map().action_add_event(Player::HELP_ACTION, h);
  auto* field = tree.current_scene()->make_child<LineEdit>("Field");
  field->set_size({300, 50});
  field->grab_focus();
  const auto press_h = [this] {
    key(key_from_name("H"), true);
    frames(1);
    key(key_from_name("H"), false);
    frames(1);
  };
  press_h();
  EXPECT_TRUE(journal.empty());
  // A field that cannot be typed into leaves the key to the game, as does one without the focus.
  field->set_editable(false);
  press_h();
  EXPECT_EQ(journal, (std::vector<std::string>{"toggle_help"}));
  field->set_editable(true);
  field->release_focus();
  press_h();
  // The journal is not cleared between these presses, so the second entry is the one from the
  // unfocused field.
  EXPECT_EQ(journal, (std::vector<std::string>{"toggle_help", "toggle_help"}));
}

}  // namespace
}  // namespace zad::game
