/*
 * Checks translation tables from CSV parsing through key lookup to locale changes. A lookup tries
 * the current locale, then English, then returns the key itself. The fixture loads one table from
 * memory for the lookup, formatting and signal tests, while the last test merges several files
 * from a mounted folder.
 */
#include "engine/i18n/translation_server.h"

#include <gtest/gtest.h>

#include "engine/files/content_fs.h"
#include "support/headless_tree.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zad {
namespace {

// Covers the awkward CSV forms in one table: CRLF row ends, a quoted cell with doubled quotes and
// a line break inside, a blank row, and empty cells.
constexpr const char* MENU_CSV =
    "key,en,de,ru,zh,tr,es\r\n"
    "MENU_CONTINUE,Continue,Weiter,Продолжить,继续,Devam,Continuar\r\n"
    "SAVE_SLOT_NAME,Save {number},Spielstand {number},,,,\r\n"
    "HELP_ZOOM,\"Hold the button, then \"\"zoom\"\"\nin\",,,,,\r\n"
    "\r\n"
    "ONLY_GERMAN,,Nur Deutsch,,,,\r\n";

// The log capture is declared before the server, so it is already active when the server is built
// and outlives it.
class TranslationServerTest : public testing::HeadlessTree {
protected:
  TranslationServerTest() { EXPECT_TRUE(server.load_csv(MENU_CSV, "menu.csv")); }
  testing::LogCapture logs;
  TranslationServer server;
};

TEST_F(TranslationServerTest, LooksUpLocaleThenEnglishThenTheKey) {
  // Locales keep the column order of the header; the key column is not one of them.
  EXPECT_EQ(server.loaded_locales(), (std::vector<std::string>{"en", "de", "ru", "zh", "tr", "es"}));
  EXPECT_EQ(server.tr("MENU_CONTINUE"), "Continue");
  server.set_locale("ru");
  EXPECT_EQ(server.tr("MENU_CONTINUE"), "Продолжить");
  EXPECT_EQ(server.tr("SAVE_SLOT_NAME"), "Save {number}");  // empty cell: English
  EXPECT_EQ(server.tr("HELP_ZOOM"), "Hold the button, then \"zoom\"\nin");
  EXPECT_EQ(server.tr("ONLY_GERMAN"), "ONLY_GERMAN");  // neither locale nor English: the key
  server.set_locale("de_AT");
  EXPECT_EQ(server.tr("MENU_CONTINUE"), "Weiter");  // served by the language column
  EXPECT_EQ(server.tr("ONLY_GERMAN"), "Nur Deutsch");

  EXPECT_EQ(server.tr("NO_SUCH_KEY"), "NO_SUCH_KEY");
  EXPECT_EQ(server.tr("NO_SUCH_KEY"), "NO_SUCH_KEY");
  // Both lookups above return the key, but the warning is given once per missing key, not per
  // call.
  EXPECT_EQ(logs.count("WARNING: Missing translation for 'NO_SUCH_KEY'"), 1u);  // once
}

TEST_F(TranslationServerTest, FormatsNamedPlaceholders) {
  EXPECT_EQ(server.tr_format("SAVE_SLOT_NAME", {{"number", 3}}), "Save 3");
  server.set_locale("de");
  EXPECT_EQ(server.tr_format("SAVE_SLOT_NAME", {{"number", 12}}), "Spielstand 12");
  // Text that is not a known placeholder passes through unchanged. A name must match exactly, so a
  // space inside the braces prevents it, and in "{{a}}" the inner "{a}" is replaced while the
  // outer braces stay.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"{a} and {b}", "1 and two"},           {"{a}{a}", "11"},
      {"{missing} stays", "{missing} stays"}, {"{ a}", "{ a}"},
      {"open { brace {a}", "open { brace 1"}, {"{{a}}", "{1}"},
      {"no close {a", "no close {a"},         {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TranslationServer::format(c.in, {{"a", 1}, {"b", "two"}}), c.out) << c.in;
}

// Counts the locale notifications that reach a node in the tree.
class Listener : public Node {
public:
  void _notification(Notification what) override {
    if (what == Notification::TranslationChanged) ++changes;
  }
  int changes = 0;
};

TEST_F(TranslationServerTest, SwitchingLocaleSignalsOnceAndNotifiesTheTree) {
  auto* node = add<Listener>("L");
  std::vector<std::string> seen;
  server.locale_changed.connect([&](const std::string& l) { seen.push_back(l); });
  server.set_locale("zh");
  server.set_locale("zh");  // no change, no signal
  server.set_locale("tr");
  EXPECT_EQ(seen, (std::vector<std::string>{"zh", "tr"}));
  EXPECT_EQ(node->changes, 2);
  EXPECT_EQ(server.locale(), "tr");
  EXPECT_EQ(server.tr("MENU_CONTINUE"), "Devam");
}

TEST(TranslationServerFiles, LoadsEveryCsvOfTheFolderAndLaterFilesAddOrReplace) {
  testing::LogCapture logs;
  testing::TempDir dir;
  dir.write("translations/a_menu.csv", "key,en,de\nA,Apple,Apfel\nB,Bee,\n");
  dir.write("translations/b_extra.csv", "de,KEY,es\nBiene,B,Abeja\n");  // columns in another order
  dir.write("translations/notes.txt", "not a table");
  // Has no key heading, so the file is skipped with a warning while load still succeeds. The
  // upper-case KEY in the file before it is accepted.
  dir.write("translations/c_broken.csv", "en,de\nx,y\n");
  ContentFS fs;
  ASSERT_TRUE(fs.mount(dir.str()));
  TranslationServer server;
  EXPECT_EQ(TranslationServer::current(), &server);
  ASSERT_TRUE(server.load(fs));
  EXPECT_TRUE(logs.contains("WARNING: Translations translations/c_broken.csv have no key column"));
  server.set_locale("de");
  EXPECT_EQ(server.tr("A"), "Apfel");
  // The first file left this German cell empty and the second one filled it.
  EXPECT_EQ(server.tr("B"), "Biene");
  server.set_locale("es");
  EXPECT_EQ(server.tr("B"), "Abeja");
  // Spanish has no text for A, so the English one is used.
  EXPECT_EQ(server.tr("A"), "Apple");
  EXPECT_TRUE(server.has_key("B"));
}

}  // namespace
}  // namespace zad
