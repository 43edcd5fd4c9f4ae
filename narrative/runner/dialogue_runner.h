#pragma once
// DialogueRunner: the story engine. It owns the timeline library, the story variables and the
// characters, plays one timeline at a time event by event, and raises notifications that a layout
// (or the zad-story terminal player) turns into something on screen: a text shown, choices
// offered, a background, characters joining and leaving. It never draws.
//
// Lives in the scene tree as a node: it reveals text and counts auto-advance and auto-skip time
// in _process, takes the "narrative_default_action" in the unhandled-input phase (so an open
// panel can consume it first), and waits (`wait`, the end animation) with coroutines. Pausing the
// tree or the runner's own paused flag freezes all of that.
//
// A run is a chain of events executed synchronously until one waits (a text, a choice list, a
// wait). Listeners may start, end or load from inside any notification: a NewestRequest ticket
// tells the event that was interrupted to stop, so the newest request always wins and nothing
// recurses. Starting a timeline over a running one replaces it without a timeline-ended
// notification; get_full_state() before and load_full_state() after an interruption resumes the
// replaced timeline where it was.
//
// The runner owns its save store (slots, global info, autosave) and its seen-event history, and
// tells a layout what to show: the text box notifications (shown, hidden, about to show text,
// text_shown as the new text), the animation protocol (animation_started / animation_finished,
// interrupt_animations) and history open and close requests. The layout shown now registers
// itself as the active layout node.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/task.h"
#include "narrative/characters/character_roster.h"
#include "narrative/files/story_files.h"
#include "narrative/runner/history_entry.h"
#include "narrative/runner/newest_request.h"
#include "narrative/runner/runner_settings.h"
#include "narrative/timeline/timeline.h"
#include "narrative/timeline/timeline_library.h"
#include "narrative/variables/story_variables.h"

namespace zad {

class SaveStore;
class SeenHistory;

// A line of text as the runner shows it: names and places already filled in.
struct ShownText {
  std::string character;     // as the timeline writes it; "" for narration
  std::string display_name;  // "" for narration and for characters shown without a name
  std::string color;
  std::string text;
  int event_index = -1;
};

struct OfferedChoice {
  std::string text;
  bool disabled = false;
  int event_index = -1;
};

enum class RunnerState { Idle, Running, ShowingText, OfferingChoices, Waiting, Ending };

class DialogueRunner : public Registered<DialogueRunner, Node> {
public:
  static constexpr const char* TYPE_NAME = "DialogueRunner";
  static constexpr const char* DEFAULT_ACTION = "narrative_default_action";
  static constexpr const char* DEFAULT_STYLE = "default";
  static void bind(ClassBuilder<DialogueRunner>& b);

  DialogueRunner();
  ~DialogueRunner() override;

  // --- story ---
  // Indexes the timelines and reads variables.json and characters.json of the root. Problems are
  // logged; whatever is valid is kept. False when the root has no variables.json or it is broken.
  bool load_story(const std::shared_ptr<StoryFiles>& files);
  TimelineLibrary& timelines() { return _timelines; }
  StoryVariables& variables() { return _variables; }
  const StoryVariables& variables() const { return _variables; }
  CharacterRoster& characters() { return _characters; }

  // --- timelines ---
  // By name in the library, then among in-memory timelines started before; null when unknown.
  std::shared_ptr<Timeline> find_timeline(std::string_view name) const;
  bool has_timeline(std::string_view name) const;
  // A reference counts when it is set and its events parse (in memory: when marked ready).
  bool has_timeline(const std::shared_ptr<Timeline>& timeline) const;
  // Starts at the top or at a label, replacing a running timeline. False (and an error line)
  // for an unknown timeline or label, or one with parse errors.
  bool start(std::string_view name, std::string_view label = "");
  bool start(const std::shared_ptr<Timeline>& timeline, std::string_view label = "");
  // Ends the running timeline; with the end animation it first raises ending_started and waits a
  // frame and for every animation a layout reported (animation_started). Awaitable; raises
  // timeline_ended unless something else started meanwhile.
  Task end_timeline(bool skip_ending_animation = false);
  bool is_running() const { return static_cast<bool>(_timeline); }
  std::shared_ptr<Timeline> current_timeline() const { return _timeline; }
  // The event being handled or waited on; -1 when no timeline runs.
  int current_event_index() const { return _timeline ? _index : -1; }
  // An instant event (a call, a set, a signal) of the running timeline is being handled now.
  bool is_executing_event() const { return _timeline && _executing; }
  RunnerState state() const { return _state; }

  // --- advancing ---
  // What the default action does: completes a text still being revealed, else advances. Refused
  // while paused or while manual advance is off or temporarily disabled.
  bool handle_default_action();
  // Moves past the text on screen (from code and tools; ignores the manual-advance flags).
  bool advance();
  // Picks an offered choice by its position in offered_choices(); false for a disabled one.
  bool choose(size_t offered_index);
  bool is_awaiting_text() const { return _state == RunnerState::ShowingText; }
  bool is_awaiting_choice() const { return _state == RunnerState::OfferingChoices; }
  const std::vector<OfferedChoice>& offered_choices() const { return _offered; }
  const ShownText& shown_text() const { return _shown; }
  bool is_revealing() const { return _state == RunnerState::ShowingText && !_revealed; }
  // 0 to 1 while a text is revealed letter by letter, 1 once it is complete.
  double reveal_progress() const;
  void finish_reveal();

  // --- state ---
  // Deep copy: "timeline" (name or null), "event_index" (where it resumes), "variables",
  // "manual_advance" {"enabled", "temp_disabled"}, "background", "style", "characters", and
  // "history" when save_history_in_state is on.
  Value get_full_state() const;
  // Restores a state from get_full_state(); a saved timeline starts again at its event (raising
  // timeline_started), one running now is replaced. False for a state that is not a dictionary
  // or names an unknown timeline.
  bool load_full_state(const Value& state);
  // Ends a running timeline, variables back to the default tree, history and cast cleared.
  void clear_state();
  Value default_variables() const { return _variables.default_tree().deep_copy(); }
  // Shortcuts to the story variables (set_variable notifies, the others are silent).
  bool set_variable(std::string_view path, const Value& value) { return _variables.set_variable(path, value); }
  Value get_variable(std::string_view path) const { return _variables.get(path); }
  bool has_variable(std::string_view path) const { return _variables.has(path); }

  // --- run-time settings ---
  // Text speed multiplies the delay per revealed letter: 0 shows text at once, 1 is normal.
  double text_speed() const { return _text_speed; }
  void set_text_speed(double speed);
  bool manual_advance_enabled() const { return _manual_advance; }
  void set_manual_advance_enabled(bool enabled) { _manual_advance = enabled; }
  bool manual_advance_temp_disabled() const { return _manual_advance_temp_disabled; }
  void set_manual_advance_temp_disabled(bool disabled) { _manual_advance_temp_disabled = disabled; }
  bool auto_advance_enabled() const { return _auto_advance; }
  void set_auto_advance_enabled(bool enabled) { _auto_advance = enabled; }
  // 0 to 1 while auto-advance counts towards the next line, -1 when it is not running.
  double auto_advance_progress() const;
  bool auto_skip_enabled() const { return _auto_skip; }
  void set_auto_skip_enabled(bool enabled) { _auto_skip = enabled; }
  // Whether the line on screen is being skipped now (auto-skip on, and for "only visited" a seen line).
  bool is_skipping() const;
  bool auto_skip_only_visited() const { return _auto_skip_only_visited; }
  void set_auto_skip_only_visited(bool only) { _auto_skip_only_visited = only; }
  // Answers whether an event key was seen before; used by "skip only visited".
  void set_visited_test(std::function<bool(const std::string& key)> test) { _visited_test = std::move(test); }
  bool is_paused() const { return _paused; }
  void set_paused(bool paused) { _paused = paused; }

  // --- configured settings ---
  // Settings by name, as a project configures them; the runner's own ones (RunnerSettings) are
  // read into settings() once, others (a game's) are kept for whoever asks by name.
  void configure(const ValueDict& settings);
  void set_setting(const std::string& name, const Value& value);
  bool has_setting(std::string_view name) const { return _settings.has(name); }
  Value setting(std::string_view name, const Value& fallback) const { return _settings.get(name, fallback); }
  const RunnerSettings& settings() const { return _config; }
  void reset_runtime_settings();

  // --- history ---
  // What has been said and chosen, oldest first (see HistoryEntry).
  bool simple_history_enabled() const { return _history_enabled; }
  void set_simple_history_enabled(bool enabled) { _history_enabled = enabled; }
  const std::vector<HistoryEntry>& simple_history() const { return _history; }
  void clear_simple_history() { _history.clear(); }
  bool save_history_in_state() const { return _save_history_in_state; }
  void set_save_history_in_state(bool save) { _save_history_in_state = save; }

  // --- the cast, the background and the dialogue style (kept in the state for the layout) ---
  const std::string& background() const { return _background; }
  // The style named by the running timeline's last `style` line; "default" until one runs (a
  // start goes back to it, a jump keeps it).
  const std::string& style_name() const { return _style; }
  const ValueDict& joined_characters() const { return _joined; }

  // --- calls into the game ---
  // Timelines' `call Service.method(...)` reaches these objects, kept weakly: a freed one counts
  // as unknown. A null service removes the name.
  void register_service(const std::string& name, Object* service);
  Object* find_service(std::string_view name) const;
  // Replaces how calls are carried out (the terminal player prints them instead).
  using CallDispatcher =
      std::function<CallResult(const std::string& service, const std::string& method, const ValueList& arguments)>;
  void set_call_dispatcher(CallDispatcher dispatcher) { _dispatcher = std::move(dispatcher); }

  // --- save store and seen-event history (live as long as the runner) ---
  SaveStore& saves() { return *_saves; }
  const SaveStore& saves() const { return *_saves; }
  SeenHistory& seen_history() { return *_seen; }
  const SeenHistory& seen_history() const { return *_seen; }

  // --- layout ---
  // A layer that animates reports the start and the finish; a text is revealed only once no
  // animation runs, and the end animation waits for them. The default action while one runs
  // interrupts them instead of advancing.
  void animation_started() { ++_animations; }
  void animation_finished();
  bool is_animating() const { return _animations > 0; }
  // Raises animation_interrupted (layers stop what they play), then counts every animation done.
  void interrupt_animations();
  // Whether a text box should be on screen (between the first text and the end of the timeline).
  bool is_textbox_visible() const { return _textbox_visible; }
  // The layout node that shows this runner's timelines now (null when none); kept weakly.
  Node* active_layout_node() const { return _active_layout.get(); }
  void set_active_layout_node(Node* layout) { _active_layout.reset(layout); }
  // Asks the layout's history layer to open or close (it pauses the runner while open).
  void request_history_open() { history_open_requested.emit(); }
  void request_history_close() { history_close_requested.emit(); }

  // --- notifications ---
  Signal<> timeline_started;                   // a timeline became current (start, load, jump to another timeline)
  Signal<> timeline_ended;                     // no timeline runs any more
  Signal<TimelineEvent*, bool> event_handled;  // the event, and whether it is a text event
  Signal<Value> text_signal;
  Signal<ShownText> text_shown;
  Signal<std::vector<OfferedChoice>> choices_offered;
  Signal<std::string, double> background_changed;     // scene ("" cleared), fade seconds
  Signal<std::string> style_changed;                  // the style name
  Signal<std::string, std::string> character_joined;  // name, position
  Signal<std::string> character_left;
  Signal<> ending_started;
  Signal<> animations_finished;
  Signal<> animation_interrupted;
  // Text box notifications, in this order for a line: textbox_shown (first line only),
  // about_to_show_text {"text", "character", "append"}, text_shown. textbox_hidden comes before
  // ending_started, or with the end when there is no end animation.
  Signal<> textbox_shown;
  Signal<> textbox_hidden;
  Signal<Value> about_to_show_text;
  Signal<> history_open_requested;
  Signal<> history_close_requested;

  void _process(double delta) override;
  void _unhandled_input(InputEvent& event) override;

private:
  bool start_at(const std::shared_ptr<Timeline>& timeline, int event_index);
  bool begin(const std::shared_ptr<Timeline>& timeline, int index);
  void run();
  void execute();
  void execute_instant(TimelineEvent& e);
  void show_text(TimelineEvent& e);
  void offer_choices(TimelineEvent& first);
  void start_wait(TimelineEvent& e);
  Task wait_then_continue(NewestRequest::Ticket request, double seconds, int next);
  void jump(TimelineEvent& e);
  void finish(bool notify);
  bool continue_at(int index);  // leaves a waiting state for `index`
  void report(const TimelineEvent& e, const std::string& message) const;
  bool evaluate_condition(const TimelineEvent& e);
  int resume_index() const;
  void add_history(HistoryEntry entry);
  void hide_textbox();
  void change_style(const std::string& name);
  std::string display_name(const std::string& character);

  TimelineLibrary _timelines;
  std::map<std::string, std::shared_ptr<Timeline>, std::less<>> _memory_timelines;
  StoryVariables _variables;
  CharacterRoster _characters;
  Expression::Lookup _lookup;

  std::shared_ptr<Timeline> _timeline;
  int _index = -1;
  RunnerState _state = RunnerState::Idle;
  NewestRequest _requests;  // the newest request wins (see newest_request.h)
  bool _in_loop = false;
  bool _executing = false;  // an instant event is being handled: a saved state resumes after it
  int _resume_next = -1;

  ShownText _shown;
  bool _revealed = true;
  double _reveal_elapsed = 0.0;
  double _reveal_total = 0.0;
  double _auto_elapsed = 0.0;
  double _auto_total = 0.0;
  std::vector<OfferedChoice> _offered;

  ValueDict _settings;
  RunnerSettings _config;
  double _text_speed = 1.0;
  bool _manual_advance = true;
  bool _manual_advance_temp_disabled = false;
  bool _auto_advance = false;
  bool _auto_skip = false;
  bool _auto_skip_only_visited = false;
  std::function<bool(const std::string&)> _visited_test;
  bool _paused = false;

  bool _history_enabled = true;
  bool _save_history_in_state = false;
  std::vector<HistoryEntry> _history;

  std::string _background;
  std::string _style = DEFAULT_STYLE;
  ValueDict _joined;

  std::map<std::string, Weak<Object>, std::less<>> _services;
  CallDispatcher _dispatcher;
  int _animations = 0;
  bool _textbox_visible = false;
  Weak<Node> _active_layout;

  // Last: they connect to the signals above and must go first.
  std::unique_ptr<SaveStore> _saves;
  std::unique_ptr<SeenHistory> _seen;
};

}  // namespace zad
