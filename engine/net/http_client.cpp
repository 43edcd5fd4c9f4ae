/*
 * Runs HTTP POST requests without blocking the caller, on libcurl's multi interface. post() sets
 * up a transfer and returns; poll() moves transfers forward, collects finished ones and runs their
 * callbacks. Something must therefore keep calling poll(): a tree's process_frame after attach(),
 * wait_all(), or the owner. Requests that can't start are queued for poll() too, so callbacks
 * never run inside post(). Each client remembers the one that was current before it.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/scene_tree.h"

namespace zad {

namespace {

HttpClient* g_current = nullptr;

// The static initialiser runs curl_global_init once per process and keeps the answer for later
// clients.
bool curl_ready() {
  static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ok;
}

// libcurl may deliver a response in several chunks, so this appends. Returning a count other than
// the one given would abort the transfer.
size_t write_body(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

}  // namespace

// One transfer and the memory libcurl points into while it runs: body, response, error buffer and
// header list. Requests are held by unique_ptr so these addresses stay put when ownership moves
// into the map.
struct HttpClient::Request {
  uint64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::string response;
  char error[CURL_ERROR_SIZE] = {0};
  Callback done;

  ~Request() {
    // The easy handle goes first, because it still refers to the header list.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

HttpClient::HttpClient() : _previous(g_current) {
  if (curl_ready()) _multi = curl_multi_init();
  g_current = this;
}

HttpClient::~HttpClient() {
  // The connected lambdas capture this client, so they must be cut before it goes. cancel_all then
  // takes the easy handles out of the multi handle before that is freed.
  for (auto& [tree, connection] : _attached) connection.disconnect();
  cancel_all();
  if (_multi) curl_multi_cleanup(static_cast<CURLM*>(_multi));
  if (g_current == this) g_current = _previous;
}

HttpClient* HttpClient::current() { return g_current; }

uint64_t HttpClient::post(const std::string& url, std::string body, const std::vector<std::string>& headers,
                          Callback done, double timeout_seconds) {
  const uint64_t id = ++_next_id;
  auto r = std::make_unique<Request>();
  r->id = id;
  r->done = std::move(done);
  r->body = std::move(body);
  r->easy = _multi ? curl_easy_init() : nullptr;
  if (!r->easy) {
    HttpResponse failed;
    failed.error = "HTTP client unavailable";
    _failed_at_start.emplace_back(std::move(r->done), std::move(failed));
    return id;
  }
  for (const auto& h : headers) r->headers = curl_slist_append(r->headers, h.c_str());
  CURL* e = r->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_POST, 1L);
  // libcurl keeps this pointer and doesn't copy the data, so it must point into the stored
  // r->body. The explicit size lets the body contain zero bytes.
  curl_easy_setopt(e, CURLOPT_POSTFIELDS, r->body.data());
  curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r->body.size()));
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, r->headers);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &write_body);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &r->response);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r->error);
  curl_easy_setopt(e, CURLOPT_PRIVATE, r.get());
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);  // timeouts must not raise signals in a game process
  const long timeout_ms = static_cast<long>(timeout_seconds * 1000.0);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout_ms);
  // Connecting gets at most 5 seconds of the total: a 30 s timeout gives 5000 ms here, a 2 s one
  // gives 2000 ms.
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeout_ms, 5000L));
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_USERAGENT, "zad");
  if (curl_multi_add_handle(static_cast<CURLM*>(_multi), e) != CURLM_OK) {
    HttpResponse failed;
    failed.error = "cannot start the request";
    _failed_at_start.emplace_back(std::move(r->done), std::move(failed));
    return id;
  }
  _requests.emplace(id, std::move(r));
  return id;
}

void HttpClient::poll() {
  // Callbacks run after the bookkeeping, so one may start a new request or free others.
  std::vector<std::pair<Callback, HttpResponse>> ready;
  // Swapping empties the queue, so if a callback's new request fails at once, the next poll
  // reports it, not this loop.
  ready.swap(_failed_at_start);
  if (_multi && !_requests.empty()) {
    CURLM* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Request* r = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &r);
      HttpResponse response;
      // Success here means the exchange completed, whatever the server answered: a 404 has
      // transport_ok true and status 404.
      if (msg->data.result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        response.transport_ok = true;
        response.status = static_cast<int>(status);
      } else {
        response.error = r->error[0] ? r->error : curl_easy_strerror(msg->data.result);
      }
      response.body = std::move(r->response);
      // `msg` is not valid after this call, so its result is read above. The callback is moved out
      // before erase destroys the Request.
      curl_multi_remove_handle(multi, msg->easy_handle);
      auto it = _requests.find(r->id);
      ready.emplace_back(std::move(r->done), std::move(response));
      _requests.erase(it);
    }
  }
  for (auto& [done, response] : ready) {
    if (done) done(response);
  }
}

// Blocks and runs callbacks until nothing is pending or time is up, including requests those
// callbacks post. Unfinished ones stay pending for a later poll; with 0 seconds it returns without
// polling.
void HttpClient::wait_all(double max_seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(max_seconds);
  while ((!_requests.empty() || !_failed_at_start.empty()) && std::chrono::steady_clock::now() < until) {
    if (_multi && !_requests.empty()) curl_multi_poll(static_cast<CURLM*>(_multi), nullptr, 0, 10, nullptr);
    poll();
  }
}

// Drops the requests without running their callbacks.
void HttpClient::cancel_all() {
  for (auto& [id, r] : _requests) {
    if (_multi && r->easy) curl_multi_remove_handle(static_cast<CURLM*>(_multi), r->easy);
  }
  _requests.clear();
  _failed_at_start.clear();
}

// Connects at most once per tree while that connection lasts, since a second one would poll twice
// a frame. Ended connections are removed before a new one is added.
void HttpClient::attach(SceneTree& tree) {
  for (auto& [t, connection] : _attached) {
    if (t == &tree && connection.connected()) return;
  }
  std::erase_if(_attached, [](auto& a) { return !a.second.connected(); });
  _attached.emplace_back(&tree, tree.process_frame.connect([this] { poll(); }));
}

}  // namespace zad
