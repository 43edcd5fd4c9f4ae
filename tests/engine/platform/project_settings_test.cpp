/*
 * Checks how settings are read from a JSON text or from mounted content, and how environment
 * variables named after the keys win over them. The environment is consulted at lookup, not at
 * load, so a variable set after loading still counts. The static setting_text goes through the
 * current instance if there is one, and works from the environment and the fallback if not. EnvVar
 * keeps each variable inside one test.
 */
#include "engine/platform/project_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/files/content_fs.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zad {
namespace {

constexpr const char* PROJECT = R"({
  // comments are allowed
  "version": "0.3.1",
  "default_slot_name": "Default",
  "save_password": "",
  "analytics_host": "",
  "analytics_key": "",
  "autosave_seconds": 30,
  "store_urls": {"steam": "steam://store/1"}
})";

// Sets a variable for one scope, replacing any value it had, and removes it at the end. It keeps
// the bare name pointer, so the name must outlive it, as a literal does.
struct EnvVar {
  EnvVar(const char* n, const char* v) : name(n) { setenv(n, v, 1); }
  ~EnvVar() { unsetenv(name); }
  const char* name;
};

TEST(ProjectSettings, ReadsTheFileAndTheEnvironmentOverridesEachKey) {
  ProjectSettings s;
  ASSERT_TRUE(s.load_text(PROJECT));
  EXPECT_EQ(ProjectSettings::current(), &s);
  EXPECT_EQ(s.get_text("version"), "0.3.1");
  EXPECT_EQ(s.get("autosave_seconds"), Value(30));
  EXPECT_EQ(s.get("store_urls").as_dict().get("steam"), Value("steam://store/1"));
  EXPECT_EQ(s.get_text("missing", "fb"), "fb");
  EXPECT_EQ(ProjectSettings::env_name("analytics_key"), "ZAD_ANALYTICS_KEY");
  // Dashes and dots both become underscores, since a shell variable name can hold neither.
  EXPECT_EQ(ProjectSettings::env_name("store-url.web"), "ZAD_STORE_URL_WEB");

  EnvVar key("ZAD_ANALYTICS_KEY", "cGhjX2tleQ==");
  EnvVar host("ZAD_ANALYTICS_HOST", "https://eu.example.org:8443/?x=1");
  // The file holds a number for this key, so the text is read as one: 45, not "45".
  EnvVar secs("ZAD_AUTOSAVE_SECONDS", "45");
  EnvVar ver("ZAD_VERSION", "1.0");  // text in the file: stays text
  // With no value in the file to give a type, the text itself decides, and this becomes a boolean.
  EnvVar extra("ZAD_NOT_IN_FILE", "true");
  EXPECT_EQ(s.get_text("analytics_key"), "cGhjX2tleQ==");
  EXPECT_EQ(s.get_text("analytics_host"), "https://eu.example.org:8443/?x=1");
  EXPECT_EQ(s.get("autosave_seconds"), Value(45));
  EXPECT_EQ(s.get("version"), Value("1.0"));
  EXPECT_EQ(s.get("not_in_file"), Value(true));
  EXPECT_TRUE(s.has("not_in_file"));
  EXPECT_EQ(ProjectSettings::setting_text("analytics_key"), "cGhjX2tleQ==");
}

TEST(ProjectSettings, LoadsFromTheContentAndWarnsWhenMissingOrBroken) {
  testing::LogCapture logs;
  testing::TempDir dir;
  dir.write("project.json", PROJECT);
  dir.write("broken/project.json", "{\"version\": ");
  ContentFS fs;
  ASSERT_TRUE(fs.mount(dir.str()));
  ProjectSettings s;
  ASSERT_TRUE(s.load(fs));
  EXPECT_EQ(s.get_text("default_slot_name"), "Default");
  EXPECT_FALSE(s.load(fs, "broken/project.json"));
  EXPECT_TRUE(logs.contains("WARNING: Project settings broken/project.json are not a JSON object"));
  // The first load had set this key: a failed load leaves none of the earlier values behind.
  EXPECT_FALSE(s.has("version"));
  EXPECT_FALSE(s.load(fs, "nope.json"));
  EXPECT_TRUE(logs.contains("WARNING: Project settings nope.json not found"));
}

TEST(ProjectSettings, WithoutAnInstanceTheEnvironmentAndFallbackServe) {
  // Holds only if the instances of earlier tests have unregistered themselves on destruction.
  ASSERT_EQ(ProjectSettings::current(), nullptr);
  EXPECT_EQ(ProjectSettings::setting_text("version", "dev"), "dev");
  EnvVar v("ZAD_VERSION", "9.9.9");
  EXPECT_EQ(ProjectSettings::setting_text("version", "dev"), "9.9.9");
}

}  // namespace
}  // namespace zad
