/*
 * Posts to a real HTTP server on the loopback interface and checks when and how HttpClient reports
 * each result. The server answers on threads of its own, while the test thread steps the scene
 * tree by hand. Once a client is attached to that tree, stepping frames is what delivers its
 * callbacks, so the tests wait by running frames instead of blocking. A client without a tree is
 * driven through wait_all() instead.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/headless_tree.h"

namespace zad {
namespace {

// A cpp-httplib server on a free port of 127.0.0.1, listening on its own thread.
class LocalServer {
public:
  LocalServer() {
    server.Post("/capture/", [this](const httplib::Request& req, httplib::Response& res) {
      ++hits;
      last_body = req.body;
      last_content_type = req.get_header_value("Content-Type");
      res.status = 200;
      res.set_content("{\"status\": 1}", "application/json");
    });
    server.Post("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.Post("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Longer than the 0.3 limit the timeout test passes, so the client gives up before this
      // answer exists.
      std::this_thread::sleep_for(std::chrono::milliseconds(800));
      res.set_content("late", "text/plain");
    });
    // Binding comes before the thread starts, so the port is already known when url() is first
    // used. The loop below then holds the constructor until the server is running.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalServer() {
    // stop() makes listen_after_bind() return, which lets join() finish. Destroying the thread
    // object while it is still joinable would end the process.
    server.stop();
    thread.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::atomic<int> hits{0};
  std::string last_body;
  std::string last_content_type;
};

class HttpClientTest : public testing::HeadlessTree {
protected:
  // Frames in real time until the condition holds.
  template <class F>
  bool frames_until(F done, int limit_ms = 5000) {
    // Each pass runs a frame and sleeps at least 1 ms, so limit_ms counts passes and the real wait
    // can be longer.
    for (int i = 0; i < limit_ms && !done(); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Declared before the client, so it is destroyed after it: the server is still up when the
  // client drops its pending requests.
  LocalServer local;
  HttpClient client;
};

TEST_F(HttpClientTest, PostsJsonWithHeadersAndAnswersOnTheMainLoop) {
  client.attach(tree);
  const auto main_id = std::this_thread::get_id();
  std::vector<HttpResponse> got;
  client.post(local.url("/capture/"), R"({"event":"CHOICE"})", {"Content-Type:application/json"},
              [&](const HttpResponse& r) {
                EXPECT_EQ(std::this_thread::get_id(), main_id);
                got.push_back(r);
              });
  EXPECT_TRUE(got.empty());  // never inside post()
  EXPECT_EQ(client.in_flight(), 1u);
  ASSERT_TRUE(frames_until([&] { return !got.empty(); }));
  EXPECT_TRUE(got[0].transport_ok);
  EXPECT_EQ(got[0].status, 200);
  EXPECT_EQ(got[0].body, "{\"status\": 1}");
  EXPECT_EQ(local.last_body, R"({"event":"CHOICE"})");
  EXPECT_EQ(local.last_content_type, "application/json");
  EXPECT_EQ(client.in_flight(), 0u);
}

TEST_F(HttpClientTest, SeveralInFlightEachEndsOnceWithItsOwnResult) {
  client.attach(tree);
  std::map<std::string, HttpResponse> got;
  int calls = 0;
  for (const char* path : {"/capture/", "/missing", "/capture/"}) {
    client.post(local.url(path), "{}", {"Content-Type:application/json"},
                [&, p = std::string(path) + std::to_string(calls)](const HttpResponse& r) {
                  got[p] = r;
                  ++calls;
                });
  }
  EXPECT_EQ(client.in_flight(), 3u);
  ASSERT_TRUE(frames_until([&] { return calls == 3; }));
  // Extra frames after the third answer give a repeated callback the chance to show up in the
  // count.
  frames(10);
  EXPECT_EQ(calls, 3);
  // Only the /capture/ handler counts, so the /missing request adds nothing.
  EXPECT_EQ(local.hits, 2);
  EXPECT_EQ(got["/missing0"].status, 404);
  // transport_ok says that a response arrived, whatever its status; a 404 is still a completed
  // exchange.
  EXPECT_TRUE(got["/missing0"].transport_ok);
}

TEST_F(HttpClientTest, UnreachableHostAndTimeoutEndWithAnErrorWithoutBlockingFrames) {
  client.attach(tree);
  // A port nobody listens on: let the system pick a free one, close it, use it.
  int dead_port = 0;
  {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing leaves sin_port at 0, which asks bind() to choose a free port. getsockname() reads
    // the choice back in network byte order, hence the ntohs().
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    dead_port = ntohs(addr.sin_port);
    ::close(fd);
  }
  HttpResponse refused, slow;
  bool refused_done = false, slow_done = false;
  client.post("http://127.0.0.1:" + std::to_string(dead_port) + "/capture/", "{}", {}, [&](const HttpResponse& r) {
    refused = r;
    refused_done = true;
  });
  client.post(
      local.url("/slow"), "{}", {},
      [&](const HttpResponse& r) {
        slow = r;
        slow_done = true;
      },
      0.3);
  // Frames keep coming while the requests wait: a blocking poll would hold the first frame
  // until the timeout, and the slow request would end within a frame or two.
  int frames_while_waiting = 0;
  for (int i = 0; i < 5000 && !(refused_done && slow_done); ++i) {
    tree.step();
    // At about one frame per millisecond, a 0.3 second timeout leaves room for some hundreds of
    // frames. The check for more than 20 tolerates a slow machine yet still catches a poll that
    // blocks.
    if (!slow_done) ++frames_while_waiting;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(refused_done && slow_done) << refused_done << slow_done << client.in_flight();
  EXPECT_FALSE(refused.transport_ok);
  EXPECT_EQ(refused.status, 0);
  EXPECT_FALSE(refused.error.empty());
  EXPECT_FALSE(slow.transport_ok);
  // Leaving out the first letter matches both "Timed out" and "timed out".
  EXPECT_NE(slow.error.find("imed out"), std::string::npos) << slow.error;
  EXPECT_GT(frames_while_waiting, 20);
}

TEST_F(HttpClientTest, BadAddressFailsLaterAndDestructionDropsCallbacks) {
  HttpResponse bad;
  bool done = false;
  // This client is not attached to a tree, so no frame can deliver the failure; wait_all() must.
  // Even an address with the wrong scheme is reported through the callback and not from inside
  // post().
  client.post("ftp://127.0.0.1/x", "{}", {}, [&](const HttpResponse& r) {
    bad = r;
    done = true;
  });
  EXPECT_FALSE(done);
  client.wait_all(2.0);
  EXPECT_TRUE(done);
  EXPECT_FALSE(bad.transport_ok);

  bool dropped_called = false;
  {
    HttpClient short_lived;
    short_lived.attach(tree);
    // The server takes 800 ms to answer, so the client goes out of scope with this request still
    // pending.
    short_lived.post(local.url("/slow"), "{}", {}, [&](const HttpResponse&) { dropped_called = true; });
  }
  frames(3);  // the tree's frame hook was removed with the client
  EXPECT_FALSE(dropped_called);
}

}  // namespace
}  // namespace zad
