#include "game/services/save_queue.h"

#include <algorithm>
#include <optional>

namespace zad::game {

SaveQueue::SaveQueue(ResultHandler on_result) : _on_result(std::move(on_result)) {}

SaveQueue::~SaveQueue() = default;

std::vector<const SaveJob*> SaveQueue::waiting_jobs() const {
  std::vector<const SaveJob*> jobs;
  for (const auto& job : _queue) jobs.push_back(job.get());
  return jobs;
}

void SaveQueue::enqueue(std::shared_ptr<SaveJob> job) {
  if (!job) return;
  auto replaced = [&](const SaveJob& waiting) {
    if (job->global_info_only()) return waiting.global_info_only();
    return job->is_autosave && waiting.is_autosave && !waiting.global_info_only() &&
           waiting.slot_name == job->slot_name;
  };
  // The newest job takes the place of the oldest one it replaces: a stream of other saves can
  // then never push it back for ever.
  std::optional<size_t> place;
  for (size_t i = 0; i < _queue.size();) {
    if (!replaced(*_queue[i])) {
      ++i;
      continue;
    }
    for (const auto& [key, value] : _queue[i]->global_info) {
      if (!job->global_info.has(key)) job->global_info.set(key, value);
    }
    if (!place) place = i;
    _queue.erase(_queue.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (!place) {
    _queue.push_back(std::move(job));
  } else {
    // Jobs behind it now run after it: their copies of its entries are older and must not win.
    for (size_t i = *place; i < _queue.size(); ++i) {
      for (const auto& [key, value] : job->global_info) _queue[i]->global_info.erase(key);
    }
    _queue.insert(_queue.begin() + static_cast<std::ptrdiff_t>(*place), std::move(job));
  }
  start();
}

void SaveQueue::start() {
  // A result handler may queue another save; the loop below (or the flush) picks it up.
  if (_starting || _flushing) return;
  _starting = true;
  while (!_worker.busy() && !_flight && !_queue.empty()) {
    auto flight = std::make_shared<Flight>();
    flight->job = std::move(_queue.front());
    _queue.pop_front();
    _flight = flight;
    const bool started =
        _worker.start([flight] { flight->result = flight->job->run(); }, [this, flight] { complete(flight); });
    if (started) break;
    // No thread: write it here and go on with the next one.
    _flight.reset();
    flight->result = flight->job->run();
    if (_on_result) _on_result(flight->result);
  }
  _starting = false;
}

void SaveQueue::complete(const std::shared_ptr<Flight>& flight) {
  if (_flight != flight) return;
  _flight.reset();
  if (_on_result) _on_result(flight->result);
  start();
}

void SaveQueue::flush() {
  _flushing = true;
  if (_worker.join() && _flight) {
    std::shared_ptr<Flight> flight = std::move(_flight);
    _flight.reset();
    if (_on_result) _on_result(flight->result);
  }
  while (!_queue.empty()) {
    std::shared_ptr<SaveJob> job = std::move(_queue.front());
    _queue.pop_front();
    const SaveJobResult result = job->run();
    if (_on_result) _on_result(result);
  }
  _flushing = false;
}

}  // namespace zad::game
