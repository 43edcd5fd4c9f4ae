/*
 * Plays timelines event by event. A start, a jump to another timeline and a loaded state all go
 * through begin(), which sets the position and enters run(). That loop executes events while the
 * state is Running; a text, choice or wait changes the state, and advance(), choose() or the end
 * of the wait resume through continue_at(). Listeners may restart or end the runner from inside a
 * signal, so code that notifies holds a ticket of _requests and gives up once it is stale.
 * _process() drives the letter reveal and the auto-advance and skip timers.
 */
#include "narrative/runner/dialogue_runner.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input_event.h"
#include "narrative/files/json_value.h"
#include "narrative/history/seen_history.h"
#include "narrative/saves/save_store.h"

namespace zad {
namespace {

// Instant events in a row before the runner assumes a loop without any wait and stops it.
constexpr int MAX_INSTANT_EVENTS = 100000;

// Letters as the player sees them: UTF-8 code points, markup tags like [b] not counted.
size_t letter_count(const std::string& text) {
  size_t n = 0;
  bool in_tag = false;
  for (unsigned char c : text) {
    if (c == '[') in_tag = true;
    if (!in_tag && (c & 0xC0) != 0x80) ++n;
    // Tested after the count so that the ']' itself is still inside the tag: "[b]Hi[/b]" gives 2.
    if (c == ']') in_tag = false;
  }
  return n;
}

}  // namespace

void DialogueRunner::bind(ClassBuilder<DialogueRunner>& b) {
  b.property("text_speed", &DialogueRunner::text_speed, &DialogueRunner::set_text_speed);
  b.property("paused", &DialogueRunner::is_paused, &DialogueRunner::set_paused);
  b.property("auto_advance_enabled", &DialogueRunner::auto_advance_enabled, &DialogueRunner::set_auto_advance_enabled);
  b.property("auto_skip_enabled", &DialogueRunner::auto_skip_enabled, &DialogueRunner::set_auto_skip_enabled);
  // The raw bindings take the argument list as it comes, so trailing arguments can be left out:
  // start with a name alone begins at the first event.
  b.method_raw("start", [](DialogueRunner& r, const ValueList& a) {
    if (a.empty() || !a[0].is_text()) return CallResult::failure("start: needs a timeline name");
    return CallResult::success(r.start(a[0].as_text(), a.size() > 1 ? a[1].as_text() : std::string()));
  });
  b.method_raw("has_timeline", [](DialogueRunner& r, const ValueList& a) {
    return CallResult::success(!a.empty() && a[0].is_text() && r.has_timeline(a[0].as_text()));
  });
  b.method_raw("end_timeline", [](DialogueRunner& r, const ValueList& a) {
    // The returned Task is not awaited, so the caller gets success while the ending animation may
    // still be running.
    r.end_timeline(!a.empty() && a[0].truthy());
    return CallResult::success();
  });
  b.method_raw("set_variable", [](DialogueRunner& r, const ValueList& a) {
    if (a.size() != 2 || !a[0].is_text()) return CallResult::failure("set_variable: needs a path and a value");
    return CallResult::success(r.set_variable(a[0].as_text(), a[1]));
  });
  b.method_raw("get_variable", [](DialogueRunner& r, const ValueList& a) {
    return CallResult::success(a.empty() ? Value() : r.get_variable(a[0].as_text()));
  });
  b.method_raw("advance", [](DialogueRunner& r, const ValueList&) { return CallResult::success(r.advance()); });
  b.method_raw("choose", [](DialogueRunner& r, const ValueList& a) {
    // A negative index is refused before the cast to size_t, which would turn it into a huge
    // number.
    if (a.empty() || !a[0].is_int() || a[0].as_int() < 0) return CallResult::failure("choose: needs a choice index");
    return CallResult::success(r.choose(static_cast<size_t>(a[0].as_int())));
  });
  b.method_raw("clear_state", [](DialogueRunner& r, const ValueList&) {
    r.clear_state();
    return CallResult::success();
  });
}

DialogueRunner::DialogueRunner() {
  // The lookup reads _variables at the time of each call, so expressions and rendered texts see
  // the current values.
  _lookup = [this](std::string_view path) { return _variables.find(path); };
  reset_runtime_settings();
  // The save store comes first because SeenHistory is built with a reference to it.
  _saves = std::make_unique<SaveStore>(*this);
  _seen = std::make_unique<SeenHistory>(*this, *_saves);
}

// Defined here, where SaveStore and SeenHistory are complete types, as their unique_ptr members
// need for deletion.
DialogueRunner::~DialogueRunner() = default;

// --- story ---

bool DialogueRunner::load_story(const std::shared_ptr<StoryFiles>& files) {
  // Apart from null files, only variables.json decides the result: missing or malformed gives
  // false. Problems in timelines and characters are logged, and the rest of the story is loaded in
  // either case.
  if (!files) return false;
  _timelines.load(files);
  for (const LoadProblem& p : _timelines.problems()) {
    log::warning("[Narrative] " + p.file + ":" + std::to_string(p.line) + ": " + p.message);
  }
  bool ok = true;
  _variables.set_default_tree(Value(ValueDict()));  // nothing of a story loaded before stays
  _characters.clear();
  if (auto text = files->read_text("variables.json")) {
    std::string error;
    if (auto tree = parse_json_value(*text, &error); tree && tree->is_dict()) {
      _variables.set_default_tree(*tree);
    } else {
      log::error("[Narrative] " + files->display_path("variables.json") + ": " +
                 (tree ? std::string("the variable tree must be a dictionary") : error));
      ok = false;
    }
  } else {
    log::warning("[Narrative] " + files->display_path("variables.json") + " is missing: the story has no variables");
    ok = false;
  }
  if (auto text = files->read_text("characters.json")) {
    std::vector<std::string> problems;
    _characters.load_json(*text, &problems);
    for (const std::string& p : problems)
      log::warning("[Narrative] " + files->display_path("characters.json") + ": " + p);
  }
  return ok;
}

// --- timelines ---

std::shared_ptr<Timeline> DialogueRunner::find_timeline(std::string_view name) const {
  // A timeline from the story files wins over an in-memory one of the same name.
  if (auto t = _timelines.find(name)) return t;
  auto it = _memory_timelines.find(name);
  return it == _memory_timelines.end() ? nullptr : it->second;
}

bool DialogueRunner::has_timeline(std::string_view name) const { return static_cast<bool>(find_timeline(name)); }

bool DialogueRunner::has_timeline(const std::shared_ptr<Timeline>& timeline) const {
  if (!timeline) return false;
  // An in-memory timeline must already be marked ready, while one from a file is parsed on demand
  // here.
  return timeline->is_in_memory() ? timeline->is_ready() : timeline->ensure_parsed();
}

bool DialogueRunner::start(std::string_view name, std::string_view label) {
  auto timeline = find_timeline(name);
  if (!timeline) {
    log::error("[Narrative] Timeline '" + std::string(name) + "' not found");
    return false;
  }
  return start(timeline, label);
}

// The label is resolved before anything changes, so an unknown one leaves a running timeline as it
// was.
bool DialogueRunner::start(const std::shared_ptr<Timeline>& timeline, std::string_view label) {
  if (!timeline) {
    log::error("[Narrative] Cannot start an unset timeline");
    return false;
  }
  int index = 0;
  if (!label.empty()) {
    if (!timeline->ensure_parsed()) return start_at(timeline, 0);  // reports why it cannot start
    index = timeline->label_index(label);
    if (index < 0) {
      log::error("[Narrative] Timeline '" + timeline->name() + "' has no label '" + std::string(label) + "'");
      return false;
    }
  }
  return start_at(timeline, index);
}

bool DialogueRunner::start_at(const std::shared_ptr<Timeline>& timeline, int event_index) {
  if (!timeline) return false;
  if (!timeline->ensure_parsed()) {
    if (timeline->is_in_memory()) {
      log::error("[Narrative] Timeline '" + timeline->name() + "' was not marked ready");
    } else {
      log::error("[Narrative] Timeline '" + timeline->name() + "' cannot start: it has errors");
      for (const std::string& line : timeline->error_lines()) log::error("[Narrative] " + line);
    }
    return false;
  }
  // Done here and not in begin(), so a jump to another timeline or a loaded state keeps the style
  // it has.
  change_style(DEFAULT_STYLE);
  return begin(timeline, std::max(0, event_index));
}

// Expects a parsed timeline and an index of 0 or more. An index at or past the event count is
// allowed and makes run() finish the timeline.
bool DialogueRunner::begin(const std::shared_ptr<Timeline>& timeline, int index) {
  // Remembered by name so that later jumps and saved states can find it again.
  if (timeline->is_in_memory()) _memory_timelines[timeline->name()] = timeline;
  _timeline = timeline;
  _index = index;
  _state = RunnerState::Running;
  _executing = false;
  _offered.clear();
  const auto request = _requests.renew();
  timeline_started.emit();
  // If a timeline_started listener started something else, the ticket is stale and that start has
  // taken over. Inside run() the state set above is enough: the outer loop goes on with the new
  // timeline instead of nesting a second loop.
  if (request.is_current() && !_in_loop) run();
  return true;
}

Task DialogueRunner::end_timeline(bool skip_ending_animation) {
  if (!_timeline) co_return;
  if (!skip_ending_animation && is_inside_tree()) {
    // From here until finish(), get_full_state() reports no running timeline, and clicks no longer
    // advance.
    _state = RunnerState::Ending;
    _offered.clear();
    const auto request = _requests.renew();
    hide_textbox();
    // A textbox_hidden listener may already have started another timeline, which must not be ended
    // by this call.
    if (request.is_stale()) co_return;
    if (!request.notify(ending_started)) co_return;
    // Gives a frame to pass before the running animations are counted; with none running the
    // ending completes right after it.
    co_await next_frame();
    while (request.is_current() && _animations > 0) co_await wait_for(animations_finished);
    if (request.is_stale()) co_return;  // something else started meanwhile
  }
  finish(true);
}

void DialogueRunner::finish(bool notify) {
  if (!_timeline && _state == RunnerState::Idle) return;
  // Everything is reset before the first signal, so listeners find an idle runner and may start a
  // timeline. If one does so while the text box is hidden, the ticket is stale and timeline_ended
  // is not emitted.
  _timeline.reset();
  _index = -1;
  _state = RunnerState::Idle;
  _executing = false;
  _offered.clear();
  const auto request = _requests.renew();
  hide_textbox();
  if (notify && request.is_current()) timeline_ended.emit();
}

void DialogueRunner::change_style(const std::string& name) {
  const std::string next = name.empty() ? std::string(DEFAULT_STYLE) : name;
  if (next == _style) return;
  _style = next;
  style_changed.emit(_style);
}

void DialogueRunner::hide_textbox() {
  if (!_textbox_visible) return;
  // Cleared before the signal, so a listener that ends up here again does not emit it twice.
  _textbox_visible = false;
  textbox_hidden.emit();
}

// --- the run loop ---

void DialogueRunner::run() {
  // While this is set, begin() and continue_at() only change the state and leave the execution to
  // this loop, which keeps the call stack flat.
  _in_loop = true;
  int steps = 0;
  while (_state == RunnerState::Running) {
    // Running past the last event is the normal end of a timeline.
    if (!_timeline || _index < 0 || _index >= _timeline->event_count()) {
      finish(true);  // listeners may start another timeline: the loop goes on with it
      continue;
    }
    // Counts over the whole run, across jumps and newly started timelines, so two labels jumping
    // to each other reach the limit too. A text, choice or wait leaves the loop, and the next run
    // starts again from 0.
    if (++steps > MAX_INSTANT_EVENTS) {
      report(*_timeline->event(_index),
             "stopped after " + std::to_string(MAX_INSTANT_EVENTS) + " events without a text, choice or wait");
      finish(true);
      break;
    }
    execute();
  }
  _in_loop = false;
}

void DialogueRunner::execute() {
  // Each kind must either leave the Running state or move _index or the timeline; otherwise the
  // loop would execute the same event again.
  TimelineEvent& e = *_timeline->event(_index);
  switch (e.kind) {
    case EventKind::Text:
      show_text(e);
      return;
    case EventKind::Choice:
      offer_choices(e);
      return;
    case EventKind::Wait:
      start_wait(e);
      return;
    case EventKind::Jump:
      jump(e);
      return;
    case EventKind::End: {
      const auto request = _requests.current();
      _executing = true;
      // A state saved by a listener of this event resumes past the last event, so loading it ends
      // the timeline instead of repeating the event.
      _resume_next = TimelineEvent::END;
      event_handled.emit(&e, false);
      if (request.is_current()) finish(true);
      return;
    }
    default:
      execute_instant(e);
      return;
  }
}

void DialogueRunner::execute_instant(TimelineEvent& e) {
  const auto request = _requests.current();
  int next = e.next;
  if (e.kind == EventKind::If || e.kind == EventKind::Elif) {
    // A condition that holds goes on into the branch through e.next; one that fails follows
    // else_target, to the next branch or past the block.
    if (!evaluate_condition(e)) next = e.else_target;
  }
  // While its effects and notifications run, a saved state resumes after this event.
  _executing = true;
  _resume_next = next;
  switch (e.kind) {
    case EventKind::Set: {
      std::string error;
      Value value = e.expression.evaluate(_lookup, &error);
      // Add and Subtract combine with the stored value: with 5 stored, adding 2 writes 7. After
      // any error the variable keeps its old value.
      if (e.set_operator != SetOperator::Assign && error.empty()) {
        value = Expression::arithmetic(e.set_operator == SetOperator::Add ? '+' : '-', _variables.get(e.path), value,
                                       &error);
      }
      if (!error.empty()) {
        report(e, "set " + e.path + ": " + error);
      } else if (!_variables.is_variable(e.path)) {
        report(e, "unknown variable '" + e.path + "'");
      } else {
        _variables.set_variable(e.path, value);
      }
      break;
    }
    case EventKind::Signal:
      text_signal.emit(e.argument);
      break;
    case EventKind::Call: {
      CallResult result;
      // A dispatcher, when set, takes every call, and the registered services are not consulted.
      if (_dispatcher) {
        result = _dispatcher(e.service, e.method, e.arguments);
      } else if (Object* service = find_service(e.service)) {
        result = service->has_method(e.method)
                     ? service->call(e.method, e.arguments)
                     : CallResult::failure("'" + e.service + "' has no method '" + e.method + "'");
      } else {
        result = CallResult::failure("unknown service '" + e.service + "'");
      }
      // A call may have started another timeline; report() would then give that timeline's path
      // with this event's line, so the error is dropped.
      if (!result.ok && request.is_current()) report(e, "call " + e.service + "." + e.method + ": " + result.error);
      break;
    }
    case EventKind::Background:
      // Stored before the signal, so a state saved by a listener already has the new background.
      _background = e.scene;
      background_changed.emit(e.scene, e.seconds);
      break;
    case EventKind::Style:
      change_style(e.style);
      break;
    case EventKind::Join: {
      _joined.set(e.character, Value(e.position));
      add_history(HistoryEntry::cast_change(display_name(e.character) + " joined"));
      character_joined.emit(e.character, e.position);
      break;
    }
    case EventKind::Leave: {
      // The names are collected first because the loop below erases from _joined. A character who
      // has not joined gives an empty list, so nothing is signalled.
      std::vector<std::string> leaving;
      if (e.character == "all") {
        leaving = _joined.keys();
      } else if (_joined.has(e.character)) {
        leaving.push_back(e.character);
      }
      for (const std::string& name : leaving) {
        _joined.erase(name);
        add_history(HistoryEntry::cast_change(display_name(name) + " left"));
        // If a listener moves the runner elsewhere, the remaining characters stay joined and the
        // rest of this event is dropped.
        if (!request.notify(character_left, name)) return;
      }
      break;
    }
    default:
      break;  // If, Elif, Else, Label: only the link matters
  }
  // Once stale, _executing and _index belong to whatever a listener started, so they must not be
  // written below.
  if (request.is_stale()) return;
  if (!request.notify(event_handled, &e, false)) return;
  _executing = false;
  _index = next;
}

bool DialogueRunner::evaluate_condition(const TimelineEvent& e) {
  std::string error;
  // A condition that cannot be evaluated is reported and counts as false.
  const bool result = e.expression.evaluate(_lookup, &error).truthy();
  if (!error.empty()) report(e, "condition '" + e.expression.source() + "': " + error);
  return result && error.empty();
}

void DialogueRunner::show_text(TimelineEvent& e) {
  _state = RunnerState::ShowingText;
  _shown = ShownText();
  _shown.character = e.character;
  if (!e.character.empty()) {
    // get_or_create also serves names missing from characters.json, so a line by an unknown
    // speaker still shows.
    const Character& c = _characters.get_or_create(e.character);
    _shown.display_name = c.display_name.render(_lookup);
    _shown.color = c.color;
  }
  _shown.text = e.text.render(_lookup);
  _shown.event_index = _index;
  _reveal_elapsed = 0.0;
  const double letters = static_cast<double>(letter_count(_shown.text));
  // Speed multiplies the delay, so larger values are slower: 10 letters at a delay of 0.02 and
  // speed 2 take 0.4 seconds. Speed 0 shows the line at once.
  _reveal_total = letters * _config.text_letter_delay * _text_speed;
  _revealed = _reveal_total <= 0.0;
  _auto_elapsed = 0.0;
  // Independent of the text speed: a delay of 1 second plus 0.1 per letter gives 2 seconds for 10
  // letters, counted once the line is fully shown.
  _auto_total = _config.autoadvance_delay + letters * _config.autoadvance_per_letter;
  add_history(HistoryEntry::line(_shown.text, _shown.display_name, _shown.color));
  const auto request = _requests.current();
  // Sent only when the box was hidden, and ahead of the text signals, so consecutive lines do not
  // bring the box in again.
  if (!_textbox_visible) {
    _textbox_visible = true;
    if (!request.notify(textbox_shown)) return;
  }
  // Every line replaces the text on screen; "append" is there for layers that also handle lines
  // added to the shown text.
  const Value info = Value::dict({{"text", _shown.text}, {"character", _shown.character}, {"append", false}});
  if (!request.notify(about_to_show_text, info)) return;
  if (!request.notify(text_shown, _shown)) return;
  event_handled.emit(&e, true);
}

void DialogueRunner::offer_choices(TimelineEvent& first) {
  _offered.clear();
  // Follows the next_choice links from the first choice of the group, skipping the events inside
  // each choice.
  for (int i = _index; i != TimelineEvent::END;) {
    TimelineEvent* c = _timeline->event(i);
    if (!c || c->kind != EventKind::Choice) break;
    const bool enabled = !c->has_condition || evaluate_condition(*c);
    // A choice whose condition fails is left out, or shown disabled when it asks for that. The
    // event index is stored because positions in _offered shift when choices are left out.
    if (enabled || c->disabled_when_false) _offered.push_back({c->text.render(_lookup), !enabled, i});
    i = c->next_choice;
  }
  // Also true for an empty list. The state is still Running, so after moving _index to the end of
  // the group the run loop simply goes on.
  if (std::none_of(_offered.begin(), _offered.end(), [](const OfferedChoice& c) { return !c.disabled; })) {
    report(first, "no choice can be taken here; the story goes on after the choices");
    _offered.clear();
    _index = first.group_end;
    return;
  }
  _state = RunnerState::OfferingChoices;
  const auto request = _requests.current();
  if (!request.notify(choices_offered, _offered)) return;
  event_handled.emit(&first, false);
}

void DialogueRunner::start_wait(TimelineEvent& e) {
  _state = RunnerState::Waiting;
  const auto request = _requests.current();
  if (!request.notify(event_handled, &e, false)) return;
  // The Task is not awaited; run() leaves its loop because of the Waiting state, and the coroutine
  // resumes the timeline later.
  wait_then_continue(request, e.seconds, e.next);
}

Task DialogueRunner::wait_then_continue(NewestRequest::Ticket request, double seconds, int next) {
  double left = seconds;
  while (left > 0.0) {
    co_await next_frame();
    // Checked right after waking, before the runner's state is used, since the timeline may have
    // been ended or replaced during the frame.
    if (request.is_stale()) co_return;
    // Paused frames do not count. A wait of 0.25 seconds at 0.1 per frame goes to 0.15, 0.05 and
    // -0.05, so it ends after three frames.
    if (!_paused && get_tree()) left -= get_tree()->delta();
  }
  if (request.is_current() && _state == RunnerState::Waiting) continue_at(next);
}

void DialogueRunner::jump(TimelineEvent& e) {
  std::shared_ptr<Timeline> target = _timeline;
  int index = -1;
  if (e.target_timeline.empty()) {
    // A bare name is tried as a label of this timeline first, and only then as a timeline to enter
    // at its first event.
    index = _timeline->label_index(e.label);
    if (index < 0) {
      target = find_timeline(e.label);
      index = 0;
    }
  } else {
    target = find_timeline(e.target_timeline);
    // An unknown timeline, one with errors or a missing label leaves the index negative, which is
    // reported after the notification.
    if (target && target->ensure_parsed()) index = target->label_index(e.label);
  }
  const auto request = _requests.current();
  _executing = true;
  _resume_next = TimelineEvent::END;
  if (!request.notify(event_handled, &e, false)) return;
  if (!target || index < 0 || !target->ensure_parsed()) {
    const std::string where = e.target_timeline.empty() ? e.label : e.target_timeline + ":" + e.label;
    report(e, target && !target->is_ready() ? "jump to '" + where + "': that timeline has errors"
                                            : "jump to unknown label or timeline '" + where + "'");
    finish(true);
    return;
  }
  // Within one timeline only the position moves: no timeline_started, and the step count of run()
  // carries on.
  if (target == _timeline) {
    _executing = false;
    _index = index;
    return;
  }
  // The old timeline is replaced without timeline_ended; listeners get only timeline_started for
  // the new one.
  begin(target, index);
}

bool DialogueRunner::continue_at(int index) {
  _state = RunnerState::Running;
  _executing = false;
  _index = index;
  // Makes older tickets stale, so a wait or notification still under way cannot move the position
  // afterwards.
  _requests.renew();
  if (!_in_loop) run();
  return true;
}

// --- advancing ---

bool DialogueRunner::handle_default_action() {
  // One press does one thing: it cuts a running animation short, else completes the reveal, else
  // advances. A first line clicked while the box is coming in therefore takes up to three presses.
  if (_paused || _state != RunnerState::ShowingText) return false;
  if (!_manual_advance || _manual_advance_temp_disabled) return false;
  if (is_animating()) {
    interrupt_animations();
    return true;
  }
  if (!_revealed) {
    finish_reveal();
    return true;
  }
  return advance();
}

bool DialogueRunner::advance() {
  if (_state != RunnerState::ShowingText) return false;
  TimelineEvent* e = _timeline->event(_index);
  // Read before the notification, because a listener may replace the timeline that the event
  // belongs to.
  const int next = e->next;
  // Leaving ShowingText first makes an advance() from inside a text_finished listener return false
  // instead of advancing twice.
  _state = RunnerState::Running;
  const auto request = _requests.renew();
  _executing = true;  // the line is done: a state saved now resumes after it
  _resume_next = next;
  // Still true when a listener took over: the line was finished, and the new course must not be
  // overwritten by continue_at().
  if (!request.notify(e->text_finished)) return true;
  return continue_at(next);
}

bool DialogueRunner::choose(size_t offered_index) {
  // The index counts the offered choices, not the events of the timeline.
  if (_state != RunnerState::OfferingChoices || offered_index >= _offered.size()) return false;
  if (_offered[offered_index].disabled) return false;
  std::vector<std::string> all;
  for (const OfferedChoice& c : _offered) all.push_back(c.disabled ? c.text + HistoryEntry::DISABLED_MARK : c.text);
  add_history(HistoryEntry::choice(_offered[offered_index].text, std::move(all)));
  // Read before _offered is cleared, since the event index is stored in the entry.
  const int next = _timeline->event(_offered[offered_index].event_index)->next;
  _offered.clear();
  return continue_at(next);
}

double DialogueRunner::reveal_progress() const {
  // Outside a text, or with nothing to reveal, the progress is 1.0, which also avoids dividing by
  // zero. With 0.1 of 0.4 seconds elapsed it is 0.25.
  if (_state != RunnerState::ShowingText || _revealed || _reveal_total <= 0.0) return 1.0;
  return std::clamp(_reveal_elapsed / _reveal_total, 0.0, 1.0);
}

void DialogueRunner::finish_reveal() {
  if (_state == RunnerState::ShowingText) _revealed = true;
}

bool DialogueRunner::is_skipping() const {
  if (!_auto_skip) return false;
  if (!_auto_skip_only_visited) return true;
  const std::string key = _timeline ? _timeline->event_key(_index) : std::string();
  // When only visited lines are skipped, a missing test or an event without a key counts as not
  // visited, so the line is not skipped.
  return _visited_test && !key.empty() && _visited_test(key);
}

double DialogueRunner::auto_advance_progress() const {
  // -1 means that no auto-advance countdown is running; otherwise the result lies between 0 and 1.
  if (_state != RunnerState::ShowingText || !_auto_advance || !_revealed || is_skipping()) return -1.0;
  return _auto_total <= 0.0 ? 1.0 : std::clamp(_auto_elapsed / _auto_total, 0.0, 1.0);
}

void DialogueRunner::_process(double delta) {
  if (_paused || _state != RunnerState::ShowingText) return;
  const bool skipping = is_skipping();
  if (!_revealed) {
    if (_animations > 0 && !skipping) return;  // the text box is still coming in
    _reveal_elapsed += delta;
    // The frame that completes the reveal ends here, so its time does not count towards the
    // advance timers below.
    if (skipping || _reveal_elapsed >= _reveal_total) _revealed = true;
    return;
  }
  if (skipping) {
    // Skipping and auto-advance share this timer, which show_text() resets; time gathered in one
    // mode still counts if the other takes over during the line.
    _auto_elapsed += delta;
    if (_auto_elapsed >= _config.autoskip_delay) advance();
    return;
  }
  if (_auto_advance) {
    _auto_elapsed += delta;
    if (_auto_elapsed >= _auto_total) advance();
  }
}

void DialogueRunner::_unhandled_input(InputEvent& event) {
  if (!event.is_action_pressed(DEFAULT_ACTION)) return;
  // Marked as handled only when the press did something, so other receivers can still use it while
  // paused or at a choice.
  if (handle_default_action() && get_tree()) get_tree()->set_input_as_handled();
}

// --- state ---

int DialogueRunner::resume_index() const {
  if (!_timeline) return -1;
  // A line on screen at event 4 resumes at 4, so it is shown again; while its text_finished
  // listeners run, the result is the following event. An END link becomes the event count, which
  // run() treats as finished.
  if (!_executing) return _index;
  return _resume_next == TimelineEvent::END ? _timeline->event_count() : _resume_next;
}

Value DialogueRunner::get_full_state() const {
  ValueDict state;
  const bool running = _timeline && _state != RunnerState::Ending;
  state.set("timeline", running ? Value(_timeline->name()) : Value());
  state.set("event_index", running ? resume_index() : -1);
  // Copied deeply so that later changes to the variables do not reach into the saved state.
  state.set("variables", _variables.tree().deep_copy());
  state.set("manual_advance",
            Value::dict({{"enabled", _manual_advance}, {"temp_disabled", _manual_advance_temp_disabled}}));
  state.set("background", _background);
  state.set("style", _style);
  state.set("characters", Value(_joined).deep_copy());
  if (_save_history_in_state) {
    ValueList history;
    for (const HistoryEntry& entry : _history) history.push_back(entry.to_value());
    state.set("history", Value(std::move(history)));
  }
  return Value(std::move(state));
}

bool DialogueRunner::load_full_state(const Value& state) {
  if (!state.is_dict()) {
    log::error("[Narrative] Cannot load a runner state that is not a dictionary");
    return false;
  }
  const ValueDict& s = state.as_dict();
  // Variables come first and the timeline last, because begin() may execute events at once and
  // they must see the restored values. Missing variables reset to the defaults, while missing
  // manual_advance or history entries leave the current ones.
  if (const Value* v = s.find("variables"); v && v->is_dict()) {
    _variables.replace_tree(*v);
  } else {
    _variables.reset();
  }
  if (const Value* m = s.find("manual_advance"); m && m->is_dict()) {
    _manual_advance = m->as_dict().get("enabled", true).as_bool(true);
    _manual_advance_temp_disabled = m->as_dict().get("temp_disabled", false).as_bool(false);
  }
  if (const Value* h = s.find("history"); h && h->is_list()) {
    _history.clear();
    for (const Value& v : h->as_list()) {
      if (auto entry = HistoryEntry::from_value(v)) _history.push_back(std::move(*entry));
    }
  }

  const std::string background = s.get("background", Value("")).as_text();
  // Background, style and cast are signalled only where they differ from the present, so layers
  // already showing the right thing are not disturbed.
  if (background != _background) {
    _background = background;
    background_changed.emit(_background, 0.0);
  }
  change_style(s.get("style", Value(DEFAULT_STYLE)).as_text());
  const ValueDict cast = s.get("characters").as_dict();
  // Characters absent from the saved cast leave before the new ones join.
  for (const std::string& name : _joined.keys()) {
    if (!cast.has(name)) {
      _joined.erase(name);
      character_left.emit(name);
    }
  }
  for (const auto& [name, position] : cast) {
    if (_joined.get(name) == position) continue;
    _joined.set(name, position);
    character_joined.emit(name, position.as_text());
  }

  const Value name = s.get("timeline");
  // A state saved with no timeline running loads successfully and ends the current one.
  if (!name.is_text() || name.as_text().empty()) {
    if (_timeline) finish(true);
    return true;
  }
  auto timeline = find_timeline(name.as_text());
  if (!timeline || !timeline->ensure_parsed()) {
    log::error("[Narrative] Cannot resume timeline '" + name.as_text() +
               "': " + (timeline ? "it has errors" : "it does not exist"));
    if (_timeline) finish(true);
    return false;
  }
  return begin(timeline, static_cast<int>(std::max<int64_t>(0, s.get("event_index", 0).as_int())));
}

void DialogueRunner::clear_state() {
  // Comes first so that timeline_ended listeners still find the old variables and history.
  if (_timeline) finish(true);
  _variables.reset();
  _history.clear();
  _background.clear();
  _joined.clear();
  _manual_advance = _config.manual_advance_enabled;
  _manual_advance_temp_disabled = false;
}

// --- settings ---

void DialogueRunner::set_text_speed(double speed) { _text_speed = std::max(0.0, speed); }

void DialogueRunner::configure(const ValueDict& settings) {
  for (const auto& [name, value] : settings) _settings.set(name, value);
  // Values with a runtime copy, such as the text speed and the auto-advance switch, change only at
  // the next reset_runtime_settings(); those read straight from _config, such as the delays, apply
  // from their next use.
  _config.read(settings);
}

void DialogueRunner::set_setting(const std::string& name, const Value& value) { configure(ValueDict{{name, value}}); }

void DialogueRunner::reset_runtime_settings() {
  set_text_speed(_config.text_speed);
  _auto_advance = _config.autoadvance_enabled;
  _auto_skip = _config.autoskip_enabled;
  _auto_skip_only_visited = _config.autoskip_only_visited;
  _manual_advance = _config.manual_advance_enabled;
  _manual_advance_temp_disabled = false;
}

// --- history, services, animations ---

void DialogueRunner::add_history(HistoryEntry entry) {
  if (_history_enabled) _history.push_back(std::move(entry));
}

std::string DialogueRunner::display_name(const std::string& character) {
  const std::string shown = _characters.get_or_create(character).display_name.render(_lookup);
  // A character whose display name renders empty goes by its identifier.
  return shown.empty() ? character : shown;
}

void DialogueRunner::register_service(const std::string& name, Object* service) {
  // Registering null removes the service. Otherwise the runner keeps only a Weak to it and does
  // not own the object.
  if (service) {
    _services[name] = Weak<Object>(service);
  } else if (auto it = _services.find(name); it != _services.end()) {
    _services.erase(it);
  }
}

Object* DialogueRunner::find_service(std::string_view name) const {
  auto it = _services.find(name);
  return it == _services.end() ? nullptr : it->second.get();
}

void DialogueRunner::animation_finished() {
  // A late report after an interruption is ignored; without this the count would go below zero.
  // With two animations running, only the second report emits animations_finished.
  if (_animations == 0) return;
  if (--_animations == 0) animations_finished.emit();
}

void DialogueRunner::interrupt_animations() {
  if (_animations == 0) return;
  animation_interrupted.emit();
  // Layers cut short by the signal need not report back; the count is cleared for them here, which
  // lets a waiting end_timeline() go on.
  _animations = 0;
  animations_finished.emit();
}

void DialogueRunner::report(const TimelineEvent& e, const std::string& message) const {
  const std::string where = _timeline ? _timeline->display_path() : std::string("timeline");
  // The line number is added only when the event has one, giving "path:12: message".
  log::error("[Narrative] " + where + (e.line > 0 ? ":" + std::to_string(e.line) : std::string()) + ": " + message);
}

}  // namespace zad
