/*
 * Checks the tree of unlock flags in memory, without any file. Text paths are first resolved to a
 * list of keys, and reads, writes and minigame calls all work through those keys, so two spellings
 * of one path reach the same entry. Writes merge the defaults in before storing and report whether
 * the stored value changed. The merge itself must fill gaps and repair folders while leaving
 * existing values and their order alone.
 */
#include "game/common/custom_resources/unlocks.h"

#include <gtest/gtest.h>

namespace zad::game {
namespace {

using Keys = std::vector<std::string>;

TEST(UnlocksPaths, ResolveTrimsSplitsAndPutsGalleryPathsUnderGallery) {
  struct Case {
    const char* path;
    Keys keys;
  };
  const Case cases[] = {
      {" unlocks/zad/good_ending \t", {"gallery", "unlocks", "zad", "good_ending"}},
      {"scenes/uid://kitchen", {"gallery", "scenes", "uid:", "kitchen"}},
      {"music//stages/title.ogg/", {"gallery", "music", "stages", "title.ogg"}},
      {"gallery/unlocks/zad", {"gallery", "unlocks", "zad"}},
      {"minigames/zad_sheeps_night_2/completed", {"minigames", "zad_sheeps_night_2", "completed"}},
      {"unlocksX/a", {"unlocksX", "a"}},
      {"Scenes/a", {"Scenes", "a"}},  // the gallery roots are matched as written
      {" /// ", {}},
      {"a/ /b", {"a", " ", "b"}},  // only the ends are trimmed
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Unlocks::resolve_path(c.path), c.keys) << c.path;
}

TEST(UnlocksPaths, SanitizedKeysAreTrimmedLowerCaseWithUnderscores) {
  EXPECT_EQ(Unlocks::sanitize_key("  Zad Sheeps Night 2 "), "zad_sheeps_night_2");
  EXPECT_EQ(Unlocks::sanitize_key("ZAD_SHEEPS_NIGHT_4"), "zad_sheeps_night_4");
  // An id of nothing but whitespace ends up empty, which the minigame calls treat as no entry.
  EXPECT_EQ(Unlocks::sanitize_key(" \t "), "");
  EXPECT_EQ(Unlocks::sanitize_key("Über Ä"), "Über_Ä");  // only ASCII letters change case
}

TEST(Unlocks, NewTreeIsTheDefaultTreeInOrder) {
  Unlocks unlocks;
  EXPECT_EQ(unlocks.data(), Unlocks::default_tree());
  // The text form also pins the order of the keys, which is the order in which missing defaults
  // are later added.
  EXPECT_EQ(unlocks.data().to_text(),
            R"({"gallery": {"unlocks": {"zad": {"run_finished": false, "good_ending": false, "true_ending": false, )"
            R"("bad_ending": false}}, "scenes": {}, "music": {}}, "minigames": {"zad_sheeps_night_2": {"completed": )"
            R"(false}, "zad_sheeps_night_4": {"completed": false}, "zad_sheeps_night_7": {"completed": false}}})");
  EXPECT_FALSE(unlocks.ensure_defaults());
}

TEST(Unlocks, OnlyTheFlagTrueCountsAsUnlocked) {
  Unlocks unlocks;
  unlocks.set_value("unlocks/zad/a", Value(1));
  unlocks.set_value("unlocks/zad/b", Value("true"));
  unlocks.set_value("unlocks/zad/c", Value(true));
  EXPECT_FALSE(unlocks.is_unlocked("unlocks/zad/a"));
  EXPECT_FALSE(unlocks.is_unlocked("unlocks/zad/b"));
  EXPECT_TRUE(unlocks.is_unlocked("unlocks/zad/c"));
  // Resolves to the zad dictionary, which exists but is not the flag true.
  EXPECT_FALSE(unlocks.is_unlocked("unlocks/zad"));  // a folder is no flag
  // Here c holds a plain true, so there is nothing to step into. The flag of a parent does not
  // unlock what is asked for below it.
  EXPECT_FALSE(unlocks.is_unlocked("unlocks/zad/c/deeper"));
  // Replacing a number by the flag true is a change.
  EXPECT_TRUE(unlocks.set_unlocked("unlocks/zad/a"));
  EXPECT_TRUE(unlocks.is_unlocked("unlocks/zad/a"));
}

TEST(Unlocks, SetValueAnswersWhetherTheStoredValueChanged) {
  Unlocks unlocks;
  // A blank path resolves to no keys, so there is no place to store the value and the tree stays
  // as it is.
  EXPECT_FALSE(unlocks.set_value("  ", Value(true)));
  EXPECT_TRUE(unlocks.set_unlocked("unlocks/zad/good_ending"));
  EXPECT_FALSE(unlocks.set_unlocked("unlocks/zad/good_ending"));
  EXPECT_FALSE(unlocks.set_unlocked("gallery/unlocks/zad/good_ending"));  // the same entry
  // A key that did not exist counts as changed even when it is set to false.
  EXPECT_TRUE(unlocks.set_unlocked("unlocks/zad/secret_ending", false));
  EXPECT_EQ(unlocks.get_value("unlocks/zad/secret_ending"), Value(false));
  // A plain value on the way is replaced by a dictionary.
  unlocks.set_value("other", Value(3));
  // The 3 stored under "other" is lost: a write makes way for its path, while a read along such a
  // path gives the fallback.
  EXPECT_TRUE(unlocks.set_value("other/inner", Value(true)));
  EXPECT_EQ(unlocks.get_value("other"), Value::dict({{"inner", Value(true)}}));
}

TEST(Unlocks, GetValueFallsBackForMissingKeysAndPlainValuesOnTheWay) {
  Unlocks unlocks;
  const Value fallback("none");
  EXPECT_EQ(unlocks.get_value("", fallback), fallback);
  EXPECT_EQ(unlocks.get_value("unlocks/zad/unknown", fallback), fallback);
  // good_ending is a flag and not a folder, so the step to x fails and the fallback is returned.
  EXPECT_EQ(unlocks.get_value("unlocks/zad/good_ending/x", fallback), fallback);
  // The path resolves to gallery/scenes, which exists as an empty dictionary. An empty folder is
  // still a found value, so the fallback is not used.
  EXPECT_EQ(unlocks.get_value("scenes", fallback), Value::dict());
}

TEST(Unlocks, IdentifiersWithSlashesNestAndReadBackUnderTheSameText) {
  Unlocks unlocks;
  // Becomes the nested keys uid:, apartment and kitchen. Reading splits the text the same way, so
  // callers can pass identifiers unescaped; the price is that identifiers differing only in
  // repeated slashes share one entry.
  const std::string scene = "scenes/uid://apartment/kitchen";
  const std::string track = "music/res://music/night loop.ogg";
  EXPECT_TRUE(unlocks.set_unlocked(scene));
  EXPECT_TRUE(unlocks.set_unlocked(track));
  EXPECT_TRUE(unlocks.is_unlocked(scene));
  // The outer spaces are trimmed, while the one inside "night loop.ogg" belongs to the key and
  // stays.
  EXPECT_TRUE(unlocks.is_unlocked(" " + track + " "));
  EXPECT_EQ(unlocks.data().as_dict().get("gallery").as_dict().get("scenes").to_text(),
            R"({"uid:": {"apartment": {"kitchen": true}}})");
  EXPECT_EQ(unlocks.data().as_dict().get("gallery").as_dict().get("music").to_text(),
            R"({"res:": {"music": {"night loop.ogg": true}}})");
}

TEST(Unlocks, MinigamesUseSanitizedIds) {
  Unlocks unlocks;
  EXPECT_FALSE(unlocks.is_minigame_completed("Zad Sheeps Night 2"));
  EXPECT_TRUE(unlocks.set_minigame_completed(" Zad Sheeps Night 2 "));
  EXPECT_TRUE(unlocks.is_minigame_completed("zad_sheeps_night_2"));
  EXPECT_EQ(unlocks.get_value("minigames/zad_sheeps_night_2/completed"), Value(true));
  EXPECT_FALSE(unlocks.set_minigame_completed("zad sheeps night 2"));
  const Value before = unlocks.data();
  EXPECT_FALSE(unlocks.set_minigame_completed("   "));
  EXPECT_FALSE(unlocks.is_minigame_completed("   "));
  // Refusing the blank id must leave no trace, such as an entry under an empty key.
  EXPECT_EQ(unlocks.data(), before);
}

TEST(UnlocksDefaults, MergeAddsMissingKeysAndRepairsFoldersWithoutOverwritingValues) {
  // A record of an older build: no zad_sheeps_night_7, a gallery that is not a folder, an
  // unlocked minigame and an extra key of its own.
  Unlocks unlocks(*Value::parse(R"({
    "minigames": {"zad_sheeps_night_2": {"completed": true}, "zad_sheeps_night_4": {"completed": true}},
    "gallery": 5,
    "custom": {"kept": 1}
  })"));
  EXPECT_TRUE(unlocks.ensure_defaults());
  EXPECT_TRUE(unlocks.is_minigame_completed("zad_sheeps_night_2"));
  EXPECT_EQ(unlocks.get_value("minigames/zad_sheeps_night_7/completed"), Value(false));
  // The 5 is not a folder, so the complete default gallery takes its place, but at the key's old
  // position: second, between minigames and custom.
  EXPECT_EQ(unlocks.get_value("gallery"), Unlocks::default_tree().as_dict().get("gallery"));
  EXPECT_EQ(unlocks.get_value("custom/kept"), Value(1));
  // Existing keys keep their place; new ones follow in the defaults' order.
  EXPECT_EQ(unlocks.data().as_dict().keys(), (std::vector<std::string>{"minigames", "gallery", "custom"}));
  EXPECT_EQ(unlocks.get_value("minigames").as_dict().keys(),
            (std::vector<std::string>{"zad_sheeps_night_2", "zad_sheeps_night_4", "zad_sheeps_night_7"}));
  EXPECT_FALSE(unlocks.ensure_defaults());

  // A leaf that holds something else is a value: the default does not replace it.
  Unlocks odd(*Value::parse(R"({"minigames": {"zad_sheeps_night_2": {"completed": "yes"}}})"));
  // The result is not checked because this tree lacks other defaults and changes anyway; the point
  // is that the "yes" stays.
  odd.ensure_defaults();
  EXPECT_EQ(odd.get_value("minigames/zad_sheeps_night_2/completed"), Value("yes"));

  // Even the root may be something other than a dictionary. It is then replaced as a whole by the
  // default tree.
  Unlocks not_a_tree(Value(7));
  EXPECT_TRUE(not_a_tree.ensure_defaults());
  EXPECT_EQ(not_a_tree.data(), Unlocks::default_tree());
}

TEST(UnlocksDefaults, EveryWriteMergesTheDefaultsFirst) {
  // Starting from an empty dictionary shows that the setter itself fills in the defaults: the
  // entries read below were not set by anyone.
  Unlocks unlocks(Value::dict());
  EXPECT_TRUE(unlocks.set_unlocked("scenes/hallway"));
  EXPECT_EQ(unlocks.get_value("unlocks/zad/run_finished"), Value(false));
  EXPECT_EQ(unlocks.get_value("minigames/zad_sheeps_night_4/completed"), Value(false));
}

}  // namespace
}  // namespace zad::game
