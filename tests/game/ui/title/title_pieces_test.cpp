// The title's own pieces besides the menu and the first start: the continue tile, the address
// buttons, the steam puffs, the pipes and the language buttons' hover.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/timer.h"
#include "engine/platform/platform.h"
#include "engine/render/texture.h"
#include "engine/resources/packed_scene.h"
#include "engine/scene2d/sprite_frames.h"
#include "engine/ui/button.h"
#include "game/game_test_tree.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/ui/overlay_menu/save_slot.h"
#include "game/ui/title/continue_game_container.h"
#include "game/ui/title/language_button.h"
#include "game/ui/title/menu_decoration_pipes.h"
#include "game/ui/title/steam.h"
#include "game/ui/title/url_button.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace zad::game {
namespace {

class TitlePiecesTest : public testing::GameTestTree {
protected:
  TitlePiecesTest() {
    start_services();
    frames(2);
  }

  // Writes the scene text under the given path, loads it back through the content loader and adds
  // the new node under the root, which owns it; the returned pointer is only borrowed. A scene
  // that does not load gives nullptr, so callers assert on the result before using it. One frame
  // has run by the time the node is handed back.
  template <typename T>
  T* instance(const std::string& path, const std::string& scene_json) {
    write_content(path, scene_json);
    auto scene = loader.load_as<PackedScene>(path);
    if (!scene) return nullptr;
    T* node = root()->add_child(scene->instantiate_as<T>());
    frames(1);
    return node;
  }

  SaveStore& store() { return runner->saves(); }
};

// --- continue tile

class ContinueTileTest : public TitlePiecesTest {
protected:
  // Both tile scenes come from one template and differ only in their uid and root type. They are
  // written here, so they exist before a test adds a container.
  ContinueTileTest() {
    const std::string tile = R"({"uid": "uid://%s", "root": {"name": "Tile", "type": "%s",
      "properties": {"size": [460, 392]}, "children": [
        {"name": "SlotNameLabel", "type": "Label"}, {"name": "SlotInfoLabel", "type": "Label"},
        {"name": "Image", "type": "TextureRect"}]}})";
    // Each replace takes the first "%s" still left, so the order matters: the uid goes in first
    // and the type second. For example, "title_save_slot" completes the uid and "TitleSaveSlot"
    // then lands in the root's type.
    auto fill = [&](const char* uid, const char* type) {
      std::string text = tile;
      text.replace(text.find("%s"), 2, uid);
      text.replace(text.find("%s"), 2, type);
      return text;
    };
    write_content("ui/title/title_save_slot.json", fill("title_save_slot", "TitleSaveSlot"));
    write_content("ui/title/new_game_slot.json", fill("new_game_slot", "SaveSlot"));
  }

  // The root takes ownership and two frames run before the container is returned. A test that
  // wants a second container removes the first one itself.
  ContinueGameContainer* add_container() {
    auto owned = std::make_unique<ContinueGameContainer>();
    owned->set_name("ContinueGameContainer");
    auto* container = root()->add_child(std::move(owned));
    frames(2);
    return container;
  }

  // The picture is not an argument of save_slot: it is handed to the store beforehand as the
  // latest thumbnail. Passing false sets it to nullptr, so no picture from an earlier call is left
  // for this save.
  void save_default(bool with_thumbnail) {
    store().set_latest_thumbnail(with_thumbnail ? Texture::filled(48, 27, Color{0, 1, 0, 1}) : nullptr);
    // An ASSERT in a helper leaves only the helper, so after a failed save the calling test still
    // runs on to its own checks.
    ASSERT_EQ(store().save_slot(
                  store().default_slot_name(), true,
                  Value(ValueDict{
                      {"day", Value(3)}, {"is_night", Value(true)}, {"room", Value("apartment/hallway/hallway")}})),
              SaveError::Ok);
  }
};

TEST_F(ContinueTileTest, TheAutosaveWithAPictureIsShownAndANewGameOtherwise) {
  auto* container = add_container();
  ASSERT_TRUE(container->tile());
  EXPECT_EQ(container->tile()->name(), ContinueGameContainer::NEW_GAME_TILE);
  // Each save state gets a fresh container, so each check shows what a container picks by itself
  // on being added, without the menu_closed signal.
  root()->remove_child(container);

  // A default slot without a thumbnail still offers a new game.
  save_default(false);
  container = add_container();
  EXPECT_EQ(container->tile()->name(), ContinueGameContainer::NEW_GAME_TILE);
  root()->remove_child(container);

  save_default(true);
  container = add_container();
  SaveSlot* tile = container->tile();
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->name(), ContinueGameContainer::SAVE_TILE);
  EXPECT_EQ(tile->slot_name, store().default_slot_name());
  // The label is built from the saved values: day 3 with is_night true gives "Night 3", and the
  // room "apartment/hallway/hallway" loses its last part.
  EXPECT_EQ(tile->info_label_text(), "Night 3\napartment/hallway");
  ASSERT_TRUE(tile->image_texture());
  // The width is that of the 48 by 27 texture given to save_default, so the picture has come
  // through the store to the tile.
  EXPECT_EQ(tile->image_texture()->width(), 48);
  EXPECT_FALSE(tile->delete_enabled());
}

TEST_F(ContinueTileTest, AClosingMenuRebuildsTheTileSoErasedSavesOfferANewGame) {
  save_default(true);
  auto* container = add_container();
  ASSERT_EQ(container->tile()->name(), ContinueGameContainer::SAVE_TILE);
  ASSERT_EQ(store().delete_slot(store().default_slot_name()), SaveError::Ok);
  // The slot is deleted while its tile is on show, and this signal is what makes the container
  // look again. The tile is then fetched anew, because a pointer taken before the rebuild would
  // belong to the replaced one.
  events().ui.menu_closed.emit();
  frames(2);
  ASSERT_TRUE(container->tile());
  EXPECT_EQ(container->tile()->name(), ContinueGameContainer::NEW_GAME_TILE);
  // Exactly one tile: the one it replaced is gone.
  int tiles = 0;
  // Each cast that succeeds adds 1. Both kinds of tile are reached through SaveSlot, so a save
  // tile left beside the new one would make the count 2.
  for (const auto& child : container->children()) tiles += dynamic_cast<SaveSlot*>(child.get()) != nullptr;
  EXPECT_EQ(tiles, 1);
}

// --- address buttons

TEST_F(TitlePiecesTest, AnAddressButtonFallsBackWhenTheFirstAddressCannotBeOpened) {
  std::vector<std::string> asked;
  bool first_works = true;
  // The opener stands in for the system handler: it notes each address first and then answers
  // whether it opened. While first_works is true everything opens; after that only the steam
  // address fails, so the fallback still succeeds.
  Platform::current().set_address_opener([&](const std::string& url) {
    asked.push_back(url);
    return first_works || url != "steam://store/1";
  });
  auto owned = std::make_unique<UrlButton>();
  owned->_url = "steam://store/1";
  owned->_fallback_url = "https://example.org/store";
  UrlButton* button = root()->add_child(std::move(owned));
  frames(1);

  button->activate();
  // One entry means the fallback is not touched when the first address opens.
  EXPECT_EQ(asked, (std::vector<std::string>{"steam://store/1"}));

  first_works = false;
  asked.clear();
  button->activate();
  EXPECT_EQ(asked, (std::vector<std::string>{"steam://store/1", "https://example.org/store"}));

  // No fallback: nothing more is tried and nothing is reported.
  button->_fallback_url.clear();
  asked.clear();
  EXPECT_FALSE(button->open_url());
  // The failed first address is still counted, since the opener records it before it answers.
  EXPECT_EQ(asked.size(), 1u);

  // Only addresses the system handler may be given reach it at all.
  button->_url = "--help";
  asked.clear();
  EXPECT_FALSE(button->open_url());
  // The opener records whatever reaches it, so an empty list shows that the button turned the text
  // down before calling it.
  EXPECT_TRUE(asked.empty());
  // The opener holds references to this test's local variables and is set on the shared platform
  // object, so it has to be taken off before they go out of scope.
  Platform::current().set_address_opener(nullptr);
}

// --- steam

class SteamTest : public TitlePiecesTest {
protected:
  // Builds a steam with a two-frame animation and its timer child, all before it enters the tree,
  // because entering already draws the first wait or starts a puff. The bounds, the visibility and
  // the timer would come too late if they were set after add_child. The root owns the result.
  Steam* add_steam(double min_s, double max_s, bool visible = true) {
    auto frames_res = std::make_shared<SpriteFrames>();
    frames_res->add_animation("default");
    // Looping is switched on deliberately: a test checks that the steam has switched it off again.
    frames_res->set_animation_loop("default", true);
    frames_res->set_animation_speed("default", 20.0);
    // Two frames at 20 per second make one puff last 0.1 s.
    for (int i = 0; i < 2; ++i) frames_res->add_frame("default", Texture::filled(4, 4, Color{1, 1, 1, 1}));
    auto owned = std::make_unique<Steam>();
    owned->set_sprite_frames(frames_res);
    owned->min_interval_seconds = min_s;
    owned->max_interval_seconds = max_s;
    owned->set_visible(visible);
    auto timer = std::make_unique<Timer>();
    timer->set_name(Steam::TIMER);
    owned->add_child(std::move(timer));
    Steam* steam = root()->add_child(std::move(owned));
    // With a fixed seed, the waits drawn from here on are the same in each run.
    steam->seed(7);
    return steam;
  }
  // The first wait was drawn on entering, before the seed: a short one would puff in the middle of
  // a test that counts only the puffs it starts.
  Steam* add_quiet_steam(double min_s, double max_s) {
    Steam* steam = add_steam(min_s, max_s);
    // Stopping the wait already under way leaves the test's own puff() calls as the source of
    // puffs, until one of them ends and starts the next wait.
    if (Timer* t = timer(steam)) t->stop();
    return steam;
  }
  // Gives nullptr when the steam has no child of that name or the child is not a Timer.
  Timer* timer(Steam* s) { return dynamic_cast<Timer*>(s->find_child(Steam::TIMER)); }
};

TEST_F(SteamTest, AfterAPuffTheWaitIsDrawnBetweenTheBoundsAndTheAnimationPlaysOnce) {
  Steam* steam = add_quiet_steam(2.0, 5.0);
  // The helper set the loop to true, so false comes from the steam itself. The next wait starts
  // when a puff ends, and a looping animation would not come to an end.
  EXPECT_FALSE(steam->get_sprite_frames()->get_animation_loop("default"));
  steam->puff();
  EXPECT_TRUE(steam->is_playing());
  frames(8);  // two frames at 20 fps, and the finish
  EXPECT_FALSE(steam->is_playing());
  EXPECT_EQ(steam->get_frame(), 0);
  ASSERT_FALSE(timer(steam)->is_stopped());
  // The wait began when the puff finished, and the rest of the eight frames has already run off
  // it, hence the slack of 0.05 s below. The upper bound needs none, because the time left only
  // shrinks.
  EXPECT_GE(timer(steam)->time_left(), 2.0 - 0.05);
  EXPECT_LE(timer(steam)->time_left(), 5.0);
}

TEST_F(SteamTest, AMinimumAboveTheMaximumWaitsTheMaximumAndAZeroMaximumPuffsWithoutPause) {
  Steam* steam = add_quiet_steam(6.0, 3.0);
  // Read when the puff ends: the steam's own handler, connected first, has just started the wait.
  std::vector<double> waits;
  steam->animation_finished.connect([&] { waits.push_back(timer(steam)->time_left()); });
  for (int i = 0; i < 3; ++i) {
    steam->puff();
    // Twelve frames are more than the eight that see a puff through in the test above, so each
    // round adds one entry to waits.
    frames(12);
  }
  ASSERT_EQ(waits.size(), 3u);
  // With a minimum of 6 and a maximum of 3 there is no range to draw from, and each wait is 3. The
  // tolerance can be this tight because the time is read at the moment the wait starts.
  for (double w : waits) EXPECT_NEAR(w, 3.0, 1e-9);

  // The plain helper is used because the puff on entering is part of the check. A maximum of 0
  // overrides the minimum of 1, so there is no wait at all and the timer stays stopped between
  // puffs.
  Steam* eager = add_steam(1.0, 0.0);
  EXPECT_TRUE(eager->is_playing());  // at once on entering
  frames(12);
  EXPECT_TRUE(eager->is_playing());  // and again as soon as a puff ends
  EXPECT_TRUE(timer(eager)->is_stopped());
}

TEST_F(SteamTest, HiddenSteamWaitsForNothingAndShowingItSchedulesAgain) {
  Steam* steam = add_steam(2.0, 5.0);
  ASSERT_FALSE(timer(steam)->is_stopped());
  steam->hide();
  EXPECT_TRUE(timer(steam)->is_stopped());
  // Being hidden stops more than the timer: a direct call to puff() does nothing either.
  steam->puff();
  EXPECT_FALSE(steam->is_playing());
  steam->show();
  EXPECT_FALSE(timer(steam)->is_stopped());
  EXPECT_LE(timer(steam)->time_left(), 5.0);

  // Steam that enters the tree already hidden does not schedule a first wait.
  Steam* hidden = add_steam(2.0, 5.0, false);
  EXPECT_TRUE(timer(hidden)->is_stopped());
}

// --- pipes

TEST_F(TitlePiecesTest, AfterTheAlarmTheChargesLightUpOneByOneAndTheLightsSwitch) {
  // The alarm animation has no tracks; its length of 0.5 s is all that counts, since the charges
  // start from its end. The red parts are hidden in the scene, so seeing one later is the work of
  // a call.
  auto* pipes = instance<MenuDecorationPipes>("ui/title/pipes_test.json", R"({"uid": "uid://pipes_test",
    "resources": {"alarm": {"type": "Animation", "properties": {"length": 0.5, "tracks": []}}},
    "root": {"name": "Pipes", "type": "menu_decoration_pipes", "children": [
      {"name": "Lights", "type": "Node2D"}, {"name": "Electricity", "type": "Node2D"}, {"name": "Glow", "type": "Node2D"},
      {"name": "Steam", "type": "Node2D"},
      {"name": "RedLights", "type": "Node2D", "properties": {"visible": false}},
      {"name": "RedGlow", "type": "Node2D", "properties": {"visible": false}},
      {"name": "RedFlare", "type": "Node2D", "properties": {"visible": false}},
      {"name": "ElectricCharges", "type": "Node2D", "children": [
        {"name": "ElectricCharge1", "type": "AnimatedSprite2D"}, {"name": "ElectricCharge2", "type": "AnimatedSprite2D"},
        {"name": "ElectricCharge3", "type": "AnimatedSprite2D"}, {"name": "ElectricCharge4", "type": "AnimatedSprite2D"},
        {"name": "ElectricCharge5", "type": "AnimatedSprite2D"}, {"name": "ElectricCharge6", "type": "AnimatedSprite2D"}]},
      {"name": "AnimationPlayer", "type": "AnimationPlayer", "properties": {"animations": {"alarm": {"sub": "alarm"}}}}]}})");
  ASSERT_TRUE(pipes);
  // Counts the visible charges by adding each true as 1. They sit one level further down, under
  // ElectricCharges, and are found by name.
  auto shown = [&] {
    int n = 0;
    for (int i = 1; i <= 6; ++i) n += pipes->find_child("ElectricCharge" + std::to_string(i))->is_visible();
    return n;
  };
  // The scene does not hide the charges, so a count of zero means the pipes did so on entering.
  EXPECT_EQ(shown(), 0);
  pipes->alarm();
  seconds(0.45);
  EXPECT_EQ(shown(), 0);
  // The alarm ends at 0.5 s; the charges follow at 0, 1.2, 2.4, 3.3, 4.2 and 5.1 s after it.
  const double at[] = {0.0, 1.2, 2.4, 3.3, 4.2, 5.1};
  double now = 0.45;
  for (int i = 0; i < 6; ++i) {
    // Advances only by what is missing to 0.05 s after the next charge is due. The first step is
    // 0.5 + 0.0 + 0.05 - 0.45 = 0.1 s and the second is 1.75 - 0.55 = 1.2 s.
    seconds(0.5 + at[i] + 0.05 - now);
    now = 0.5 + at[i] + 0.05;
    // Charges stay lit once they have come on, so the count grows by one each time.
    EXPECT_EQ(shown(), i + 1) << "at " << at[i] << " s";
  }
  // Stopped half way through a new charge-up, nothing comes back later.
  pipes->increasing_electric();
  seconds(0.1);
  pipes->stop_electric_charge();
  // Six seconds reach past the last delay of 5.1 s, so a charge still pending after the stop would
  // have shown itself by now.
  seconds(6.0);
  EXPECT_EQ(shown(), 0);

  pipes->lights_red();
  EXPECT_TRUE(pipes->find_child("RedFlare")->is_visible());
  pipes->lights_off();
  for (const char* part : {"Lights", "Electricity", "Glow", "Steam"})
    EXPECT_FALSE(pipes->find_child(part)->is_visible()) << part;
  pipes->reset_lights();
  for (const char* part : {"Lights", "Electricity", "Glow"}) EXPECT_TRUE(pipes->find_child(part)->is_visible()) << part;
  for (const char* part : {"RedLights", "RedGlow", "RedFlare"})
    EXPECT_FALSE(pipes->find_child(part)->is_visible()) << part;
  EXPECT_FALSE(pipes->find_child("Steam")->is_visible());  // reset_lights leaves the steam alone
}

// --- language buttons

TEST_F(TitlePiecesTest, ALanguageButtonShowsItsStaticWhileHoveredAndRaisesItsId) {
  auto* button = instance<LanguageButton>("ui/title/language_button_test.json", R"({"uid": "uid://language_button_test",
    "resources": {"noise": {"type": "ShaderMaterial", "properties": {"shader": "static_noise",
                                                                     "shader_parameters": {"enabled": false}}}},
    "root": {"name": "LanguageButton_de", "type": "language_button",
      "properties": {"_language_id": "de", "_language_text": "Deutsch", "size": [400, 100]},
      "children": [
        {"name": "Button", "type": "Button", "properties": {"size": [400, 100], "material": {"sub": "noise"}}},
        {"name": "StaticNoise", "type": "AudioStreamPlayer"}]}})");
  ASSERT_TRUE(button);
  auto* inner = dynamic_cast<Button*>(button->find_child("Button"));
  auto* noise = dynamic_cast<AudioStreamPlayer*>(button->find_child("StaticNoise"));
  ASSERT_TRUE(inner && noise);
  EXPECT_EQ(inner->get_text(), "Deutsch");
  // The argument of as_bool is the fallback, and it is the opposite of what is expected each time,
  // so a missing parameter cannot pass for the right answer.
  EXPECT_FALSE(inner->get_shader_parameter("enabled").as_bool(true));
  std::vector<std::string> raised;
  button->change_language.connect([&](const std::string& id) { raised.push_back(id); });

  // This is the middle of the 400 by 100 button, while {900, 900} further down lies well outside
  // it.
  mouse_move({200, 50});
  frames(1);
  EXPECT_TRUE(inner->get_shader_parameter("enabled").as_bool(false));
  mouse_move({900, 900});
  frames(1);
  EXPECT_FALSE(inner->get_shader_parameter("enabled").as_bool(true));
  EXPECT_FALSE(noise->is_playing());

  mouse_button({200, 50}, true);
  mouse_button({200, 50}, false);
  frames(1);
  // The press and release together raise the signal once, with _language_id and not the text shown
  // on the button.
  EXPECT_EQ(raised, (std::vector<std::string>{"de"}));
}

}  // namespace
}  // namespace zad::game
