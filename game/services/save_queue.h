#pragma once
// SaveQueue: the save jobs waiting to be written, first in first out, and the one worker thread
// that writes them one at a time. Owned by the File service; everything here but SaveJob::run
// happens on the main loop.
//
// An autosave that is still waiting when a newer autosave of the same slot arrives is replaced
// (manual saves and the job being written are never dropped), so a burst of text lines writes at
// most one autosave after the one in progress. The newer job takes the replaced one's place in
// the queue (the newest state at the oldest position), so a stream of manual saves can never
// keep it waiting for ever. A waiting global-info-only job gives way to a newer one the same way.
// The global info entries of a dropped job move to the job that replaced it (its own entries,
// being newer, win), and jobs that now run after it lose their older copies of its entries, so
// no entry is lost and none goes back in time. When no thread can be started the job runs on the
// main loop at once, so the queue still drains. Each result goes to the handler given at
// construction, on the main loop: at the end of the frame in which the worker finished, or at
// once for jobs run here.
//
// flush() is for program end: it waits for the job in flight, then writes every queued job on
// the main loop, in order. A queue destroyed with a job in flight waits for its thread; that
// result is dropped.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/worker.h"
#include "game/services/save_job.h"

namespace zad::game {

class SaveQueue {
public:
  using ResultHandler = std::function<void(const SaveJobResult&)>;

  explicit SaveQueue(ResultHandler on_result);
  ~SaveQueue();
  SaveQueue(const SaveQueue&) = delete;
  SaveQueue& operator=(const SaveQueue&) = delete;

  void enqueue(std::shared_ptr<SaveJob> job);
  void flush();

  // The job on the worker thread, or null.
  const SaveJob* running_job() const { return _flight ? _flight->job.get() : nullptr; }
  // The jobs waiting, oldest first (the one being written is not among them).
  std::vector<const SaveJob*> waiting_jobs() const;
  size_t waiting_count() const { return _queue.size(); }

private:
  struct Flight {
    std::shared_ptr<const SaveJob> job;
    SaveJobResult result;  // written by the worker; read only after its thread has ended
  };

  void start();
  void complete(const std::shared_ptr<Flight>& flight);

  ResultHandler _on_result;
  std::deque<std::shared_ptr<SaveJob>> _queue;
  std::shared_ptr<Flight> _flight;
  bool _starting = false;
  bool _flushing = false;
  // Last: destroying it waits for the thread, which still uses the flight above.
  Worker _worker;
};

}  // namespace zad::game
