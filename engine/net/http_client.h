#pragma once
// HttpClient: JSON POSTs (analytics events) that never hold up a frame. Requests go through
// libcurl's multi interface and advance only when poll() runs, once per frame on the main loop
// (attach() hooks it to a tree's frame start); name lookups run on curl's resolver thread.
// Several requests can be in flight; each ends exactly once with its callback on the main loop:
// the HTTP status and body, or a transport error (unreachable host, timeout) with status 0.
//
// The client owns its requests: destroying it drops those in flight without calling back.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace zad {

class SceneTree;

struct HttpResponse {
  bool transport_ok = false;  // a response arrived (whatever its status)
  int status = 0;             // HTTP status; 0 when no response arrived
  std::string body;
  std::string error;  // why no response arrived
};

class HttpClient {
public:
  using Callback = std::function<void(const HttpResponse&)>;
  static constexpr double DEFAULT_TIMEOUT = 10.0;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  static HttpClient* current();

  // Header lines are passed as written ("Content-Type:application/json"). Answers the request's
  // id; the callback never runs inside this call, even for a request that fails at once.
  uint64_t post(const std::string& url, std::string body, const std::vector<std::string>& headers, Callback done,
                double timeout_seconds = DEFAULT_TIMEOUT);

  // Moves every request forward without waiting and runs the callbacks of those that ended.
  void poll();
  // Tests and shutdown: polls until nothing is in flight or `max_seconds` pass (real time).
  void wait_all(double max_seconds);
  size_t in_flight() const { return _requests.size(); }
  // Drops every request without calling back.
  void cancel_all();

  void attach(SceneTree& tree);

private:
  struct Request;

  void* _multi = nullptr;  // CURLM*
  std::map<uint64_t, std::unique_ptr<Request>> _requests;
  std::vector<std::pair<Callback, HttpResponse>> _failed_at_start;
  uint64_t _next_id = 0;
  std::vector<std::pair<SceneTree*, Connection>> _attached;
  HttpClient* _previous = nullptr;
};

}  // namespace zad
