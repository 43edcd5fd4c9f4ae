/*
 * Checks the analytics service by starting the game services against a real HTTP server on the
 * loopback address and comparing the JSON text that arrives with the text expected. The fixture
 * fills in settings and variables before the services start, then sets consent, id and play time
 * in the game context. The server answers on its own thread, so the tests run frames until the
 * body has arrived and no request is in flight. Further tests cover missing consent, an empty
 * host, a bad key and a release build.
 */
#include "game/services/analytics.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/platform/base64.h"
#include "engine/platform/platform.h"
#include "engine/platform/project_settings.h"
#include "game/common/custom_resources/progress_store.h"
#include "game/game_test_tree.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/file.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

// A capture endpoint on a free port of 127.0.0.1, answering on its own thread.
class CaptureServer {
public:
  // The port is bound before the thread starts, so host() is valid once the constructor returns.
  // Waiting for is_running matters to the destructor too: stop() acts on a server that is already
  // listening, and the join would hang otherwise.
  CaptureServer() {
    _server.Post("/capture/", [this](const httplib::Request& req, httplib::Response& res) {
      {
        // Handlers run on the server's threads while the test reads from its own, so both lists
        // are guarded. They grow under one lock, so the same index in each belongs to the same
        // request.
        std::lock_guard lock(_mutex);
        _bodies.push_back(req.body);
        _content_types.push_back(req.get_header_value("Content-Type"));
      }
      res.set_content("{\"status\": 1}", "application/json");
    });
    // One request per connection: a kept-alive connection would hold the server's stop.
    _server.set_keep_alive_max_count(1);
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~CaptureServer() {
    // listen_after_bind returns once the server is stopped, so joining first would wait forever.
    _server.stop();
    _thread.join();
  }
  std::string host() const { return "http://127.0.0.1:" + std::to_string(_port); }
  std::vector<std::string> bodies() const {
    std::lock_guard lock(_mutex);
    return _bodies;
  }
  std::vector<std::string> content_types() const {
    std::lock_guard lock(_mutex);
    return _content_types;
  }

private:
  httplib::Server _server;
  int _port = 0;
  std::thread _thread;
  mutable std::mutex _mutex;
  std::vector<std::string> _bodies;
  std::vector<std::string> _content_types;
};

class AnalyticsTest : public testing::GameTestTree {
protected:
  static constexpr const char* KEY = "phc_local_test_key";

  // These values reappear in the expected bodies: relationship -2, choices counter 7, the two room
  // design words and version 1.2.3. The key is stored as Base64, while the bodies must carry it
  // decoded. With release off, is_developer is true.
  AnalyticsTest() {
    runner->variables().set_default_tree(*Value::parse(R"({
      "current_room_name": "",
      "ZADRoute": {"day": 2, "is_night": false, "relationship": -2, "zad_choices_counter": 7,
                   "RoomDesign": {"temperature": "warm", "office_style": "cosy"}}
    })"));
    settings.set("version", Value("1.2.3"));
    settings.set("analytics_key", Value(base64_encode_text(KEY)));
    platform.set_feature("release", false);
  }

  // The context is filled in after the services start because it is reached through the file
  // service. Tests that change other settings, such as the key or the release feature, do so
  // before calling this.
  void start(const std::string& host) {
    settings.set("analytics_host", Value(host));
    start_services();
    frames(1);
    context().send_data = true;
    context().distinct_id = "kbt-1700000000-42";
    context().time_played_seconds = 12.5;
  }
  GameContext& context() { return *file().progress().game_context(); }

  // Real-time frames until the condition holds (the server answers on its own thread).
  bool frames_until(const std::function<bool()>& done) {
    // Gives up after 5000 rounds of at least 1 ms, so a lost request fails the test after five
    // seconds or more instead of hanging it.
    for (int i = 0; i < 5000 && !done(); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Sends one event and answers the body the server received.
  std::string capture(const std::function<void(Analytics&)>& send) {
    // The handler stores the body before the reply goes out, so a grown count alone could leave
    // the request in flight. Waiting for zero in flight as well keeps events from overlapping,
    // which makes the last body the one just sent.
    const size_t before = server.bodies().size();
    context().time_played_seconds = 12.5;  // frames in between count play time
    send(analytics());
    if (!frames_until([&] { return server.bodies().size() > before && analytics().requests_in_flight() == 0; })) {
      return "<nothing arrived>";
    }
    return server.bodies().back();
  }
  // data_json is pasted in as raw JSON, so a string brings its own quotes and a number has none: 3
  // gives "event_data":3. The comparison is textual, so the order of the fields counts too.
  static std::string body(const std::string& event, const std::string& data_json,
                          const std::string& distinct_id = "kbt-1700000000-42") {
    return std::string("{\"api_key\":\"") + KEY + "\",\"event\":\"" + event + "\",\"properties\":{\"distinct_id\":\"" +
           distinct_id + "\",\"event_data\":" + data_json +
           ",\"is_developer\":true,\"game_version\":\"1.2.3\",\"time_played_seconds\":12.5}}";
  }

  ProjectSettings settings;
  Platform platform;
  CaptureServer server;
};

TEST_F(AnalyticsTest, EveryEventIsOnePostWithItsExactBody) {
  start(server.host());
  EXPECT_EQ(analytics().capture_url(), server.host() + "/capture/");
  EXPECT_EQ(analytics().project_key(), KEY);
  struct Case {
    const char* what;
    std::function<void(Analytics&)> send;
    std::string expected;
  };
  const Case cases[] = {
      {"achievement", [](Analytics& a) { a.send_achievement_event("finished_zuro_preview"); },
       body("ACHIEVEMENT", R"("finished_zuro_preview")")},
      {"choice", [](Analytics& a) { a.send_choice_event("secret_room_window_interacted"); },
       body("CHOICE", R"("secret_room_window_interacted")")},
      {"temperature", [](Analytics& a) { a.send_temperature(); }, body("CHOICE", R"("zad_temperature_warm")")},
      {"office style", [](Analytics& a) { a.send_office_style(); }, body("CHOICE", R"("zad_office_style_cosy")")},
      // Numbers stay numbers.
      {"relationship", [](Analytics& a) { a.send_relationship_event(); }, body("ZAD_RELATIONSHIP", "-2")},
      {"choices counter", [](Analytics& a) { a.send_choices_counter_event(); }, body("ZAD_CHOICES_COUNTER", "7")},
      {"day", [](Analytics& a) { a.send_day_checkpoint(3); }, body("DAY_CHECKPOINT", "3")},
      {"language", [](Analytics& a) { a.send_language_select("English"); }, body("LANGUAGE_SELECT", R"("English")")},
      // Escaped once by the event and once more by the JSON writing.
      {"name", [](Analytics& a) { a.send_zad_name_event("Mr \"Z\"\\"); }, body("ZAD_NAME", R"("Mr \\\"Z\\\"\\\\")")},
  };
  for (const Case& c : cases) EXPECT_EQ(capture(c.send), c.expected) << c.what;
  const auto types = server.content_types();
  EXPECT_TRUE(std::all_of(types.begin(), types.end(), [](const std::string& t) { return t == "application/json"; }));
  EXPECT_EQ(analytics().requests_sent(), static_cast<int>(std::size(cases)));
}

TEST_F(AnalyticsTest, AnIdLessContextSendsUnknownAndTheResponseIsPrinted) {
  start(server.host());
  context().distinct_id = "";
  // Capturing starts before the send, and capture() waits for the request to finish, so the reply
  // has been handled by the time the log is checked.
  testing::LogCapture log;
  EXPECT_EQ(capture([](Analytics& a) { a.send_achievement_event("game_over"); }),
            body("ACHIEVEMENT", R"("game_over")", "unknown"));
  EXPECT_TRUE(log.contains("{\"status\": 1}"));
}

TEST_F(AnalyticsTest, NothingIsSentWithoutConsentOrWithoutAHost) {
  start(server.host());
  context().send_data = false;
  analytics().send_choice_event("before_consent");
  EXPECT_EQ(analytics().requests_sent(), 0);
  EXPECT_EQ(analytics().requests_in_flight(), 0u);
  // Agreeing later sends only what comes after.
  context().send_data = true;
  EXPECT_EQ(capture([](Analytics& a) { a.send_choice_event("after_consent"); }), body("CHOICE", R"("after_consent")"));
  // One body in total shows that the refused event was dropped, not held back until consent.
  EXPECT_EQ(server.bodies().size(), 1u);
}

TEST_F(AnalyticsTest, WithoutAHostNoRequestIsMade) {
  start("");
  EXPECT_EQ(analytics().capture_url(), "");
  // events_requested counts the call even though nothing can go out, whereas requests_sent stays
  // at 0.
  const int before = analytics().events_requested();
  analytics().send_achievement_event("game_over");
  EXPECT_EQ(analytics().events_requested(), before + 1);
  EXPECT_EQ(analytics().requests_sent(), 0);
  frames(5);
  EXPECT_TRUE(server.bodies().empty());
}

TEST_F(AnalyticsTest, AKeyThatIsNotBase64WarnsAndDisablesSending) {
  // Replaces the fixture's valid key before start(). The warning is logged during start(), so the
  // log capture must exist by then too.
  settings.set("analytics_key", Value("not base64!"));
  testing::LogCapture log;
  start(server.host());
  EXPECT_TRUE(log.contains("WARNING: The analytics key is not Base64 text; no analytics event is sent."));
  analytics().send_achievement_event("game_over");
  EXPECT_EQ(analytics().requests_sent(), 0);
}

TEST_F(AnalyticsTest, ANewEndingSendsItsAchievementThenTheCounterAndTheScore) {
  start(server.host());
  custom_narrative_events().meta_progress_finish_zad_end("good");
  ASSERT_TRUE(frames_until([&] { return server.bodies().size() == 3 && analytics().requests_in_flight() == 0; }));
  // Three requests in flight at once reach the server in any order.
  std::vector<std::string> got = server.bodies();
  std::vector<std::string> expected = {body("ACHIEVEMENT", R"("zad_demo_ending_good")"),
                                       body("ZAD_CHOICES_COUNTER", "7"), body("ZAD_RELATIONSHIP", "-2")};
  std::sort(got.begin(), got.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(got, expected);
}

TEST_F(AnalyticsTest, AReleaseBuildIsNoDeveloperBuild) {
  platform.set_feature("release", true);
  start(server.host());
  const Value sent = analytics().build_event_body("CHOICE", Value("x"));
  EXPECT_EQ(sent.as_dict().get("properties").as_dict().get("is_developer"), Value(false));
}

}  // namespace
}  // namespace zad::game
