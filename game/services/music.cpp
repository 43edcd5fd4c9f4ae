/*
 * Ties the story's music variables to a single audio player. At start, and again on each room
 * load, the runner's track and mute flag are read and passed to play_music and apply_mute.
 * play_music loads the track, records it in the story and hands it to play_track, which fades out,
 * swaps the stream and fades in through fade_volume. Two tweens share the player's volume: the
 * track fade also keeps _base_volume up to date, while the mute fade changes only the output, so
 * unmuting knows which level to return to.
 */
#include "game/services/music.h"

#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/resources/resource_loader.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/services/services.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

namespace {

using variable_paths::CURRENT_MUSIC;
using variable_paths::CURRENT_MUSIC_MUTE;
constexpr const char* HEARD_PREFIX = "music/";

// Looked up on each use instead of being kept, because the services or the runner may be absent;
// callers must handle null.
DialogueRunner* story_runner() {
  GameServices* services = GameServices::current();
  return services ? services->dialogue_runner.get() : nullptr;
}

// The track the story asks for; none when the variable is missing or not a text.
std::string story_track(const DialogueRunner& runner) {
  const Value track = runner.get_variable(CURRENT_MUSIC);
  return track.is_text() ? track.as_text() : std::string();
}

// The music gallery lists tracks by identifier when they have one, else by content path.
std::string track_key(const AudioStream& stream) {
  // An identifier path is used as it is, then the stream's own id, then the loader's lookup; the
  // plain path is the last resort. A stream without a path gives an empty key, which mark_heard
  // ignores.
  const std::string& path = stream.resource_path();
  if (path.empty()) return {};
  if (path.rfind(ResourceLoader::IDENTIFIER_PREFIX, 0) == 0) return path;
  if (!stream.resource_id().empty()) return stream.resource_id();
  if (ResourceLoader* loader = ResourceLoader::current()) {
    std::string id = loader->identifier_of(path);
    if (!id.empty()) return id;
  }
  return path;
}

void mark_heard(const std::string& key) {
  if (key.empty()) return;
  GameServices* services = GameServices::current();
  if (File* file = services ? services->file.get() : nullptr) file->set_unlockable_unlocked(HEARD_PREFIX + key);
}

}  // namespace

void Music::bind(ClassBuilder<Music>& b) {
  b.field("fade_time", &Music::fade_time);
  b.field("music_bus", &Music::music_bus);
  b.method("play_music", &Music::play_music, {"uid", "custom_bus"}, {Value(""), Value("")});
  b.method("mute_music", &Music::mute_music, {"new_fade_time"}, {Value(-1.0)});
  b.method("unmute_music", &Music::unmute_music, {"new_fade_time"}, {Value(-1.0)});
  b.method("change_bus", &Music::change_bus, {"new_bus"}, {Value("")});
  // The Task is dropped, so the caller gets success without waiting for the fade. A missing
  // argument becomes -1, which fade_out turns into fade_time.
  b.method_raw("fade_out", [](Music& self, const ValueList& args) {
    self.fade_out(args.empty() ? -1.0 : args[0].as_real(-1.0));
    return CallResult::success();
  });
}

Music::Music() {
  set_process_mode(ProcessMode::Always);
  _player = make_child<AudioStreamPlayer>("MusicPlayer");
  _player->set_process_mode(ProcessMode::Always);
  _player->set_bus(music_bus);
  _player->set_volume_db(AudioServer::linear_to_db(0.0));
}

void Music::_ready() {
  // music_bus is a bound setting that may have changed since the constructor applied it.
  _player->set_bus(music_bus);
  set_output_volume(0.0);
  // The services after this one do not exist yet, so ask for the bus itself.
  GameServices* services = GameServices::current();
  if (Events* bus = services ? services->events.get() : nullptr)
    bus->room.on_load.connect(this, &Music::on_room_loaded);
  start_when_runner_ready();
}

Task Music::start_when_runner_ready() {
  DialogueRunner* runner = story_runner();
  while (runner && !runner->is_ready()) {
    co_await next_frame();
    // Fetched again after every frame, so a runner that disappears during the wait ends the loop
    // instead of leaving a stale pointer.
    runner = story_runner();
  }
  if (!runner) co_return;
  play_music(story_track(*runner));
  apply_mute(runner->variables().is_true(CURRENT_MUSIC_MUTE), 0.0);
}

// The inverse of set_output_volume: a linear 1 is 0 dB and 0.5 is about -6 dB.
double Music::output_volume() const { return AudioServer::db_to_linear(_player->volume_db()); }

void Music::set_output_volume(double linear) { _player->set_volume_db(AudioServer::linear_to_db(linear)); }

Task Music::fade_volume(double target, double duration) {
  if (_fade) _fade->kill();
  _fade = create_tween();
  _fade->tween_method(
      [this](double value) {
        _base_volume = value;
        set_output_volume(_muted ? 0.0 : value);
      },
      output_volume(), target, duration);
  // Only the tree holds the tween: a killed one goes, and with it this frame, unresumed.
  co_await wait_for(*_fade);
}

Task Music::play_track(std::shared_ptr<AudioStream> stream, double duration, std::string custom_bus) {
  if (duration < 0.0) duration = fade_time;
  if (custom_bus.empty()) custom_bus = music_bus;
  log::info("Start playing Music...");
  if (stream) mark_heard(track_key(*stream));
  if (stream && _player->stream() == stream && _player->is_playing()) {
    // A local copy of the handle keeps this wait on the fade that was running, even if _fade_task
    // is reassigned meanwhile.
    Task running = _fade_task;
    co_await running;
    co_return;
  }
  _fade_task = fade_volume(0.0, duration);
  {
    Task fading = _fade_task;
    co_await fading;
  }
  // The stream and bus change only after the fade out has completed, so the swap happens in
  // silence.
  _player->set_stream(stream);
  _player->set_bus(custom_bus);
  _player->play();
  _fade_task = fade_volume(1.0, duration);
  Task fading_in = _fade_task;
  co_await fading_in;
}

Task Music::fade_out(double duration) {
  if (duration < 0.0) duration = fade_time;
  _fade_task = fade_volume(0.0, duration);
  Task fading = _fade_task;
  co_await fading;
  _player->stop();
  _player->set_stream(nullptr);
}

void Music::play_music(const std::string& uid, const std::string& custom_bus) {
  log::info("Loading music for UID: " + uid);
  DialogueRunner* runner = story_runner();
  if (uid.empty()) {
    // Clearing the variable keeps the next room load from asking for the old track again.
    if (runner) runner->variables().write(CURRENT_MUSIC, Value(""));
    log::info("No UID specified! Fading out music!");
    fade_out();
    return;
  }
  ResourceLoader* loader = ResourceLoader::current();
  std::shared_ptr<AudioStream> track = loader ? loader->load_as<AudioStream>(uid) : nullptr;
  // A track that cannot be loaded changes nothing: the current music plays on and the story
  // variable keeps its value.
  if (!track) return;
  mark_heard(uid);
  // Room loads ask for the story's track every time; this return lets music carry on across rooms
  // that share it.
  if (_player->stream() == track && _player->is_playing()) return;
  if (runner) runner->variables().write(CURRENT_MUSIC, Value(uid));
  _player->set_stream(track);
  play_track(track, fade_time, custom_bus);
}

// The negative default must be replaced here, since apply_mute treats anything up to 0 as
// immediate: -1 becomes fade_time (0.5 unless changed), while 0 mutes at once.
void Music::mute_music(double new_fade_time) {
  if (DialogueRunner* runner = story_runner()) runner->variables().write(CURRENT_MUSIC_MUTE, Value(true));
  apply_mute(true, new_fade_time < 0.0 ? fade_time : new_fade_time);
}

void Music::unmute_music(double new_fade_time) {
  if (DialogueRunner* runner = story_runner()) runner->variables().write(CURRENT_MUSIC_MUTE, Value(false));
  apply_mute(false, new_fade_time < 0.0 ? fade_time : new_fade_time);
}

void Music::apply_mute(bool muted, double duration) {
  if (_mute_fade) _mute_fade->kill();
  _mute_fade.reset();
  // Set before any fade begins, because a running track fade reads it on each step to choose
  // between silence and its own value.
  _muted = muted;
  const double target = muted ? 0.0 : _base_volume;
  if (duration <= 0.0) {
    set_output_volume(target);
    return;
  }
  _mute_fade = create_tween();
  _mute_fade->tween_method([this](double value) { set_output_volume(value); }, output_volume(), target, duration);
}

// Lasts until the next track starts, since play_track sets the bus again from its own argument.
void Music::change_bus(const std::string& new_bus) { _player->set_bus(new_bus.empty() ? music_bus : new_bus); }

void Music::on_room_loaded() {
  DialogueRunner* runner = story_runner();
  if (!runner) return;
  const bool muted = runner->variables().is_true(CURRENT_MUSIC_MUTE);
  // A room that mutes as it enters (the toilet ceiling) has already started that fade; cutting it
  // short would turn it into a click.
  const bool fading_there = _mute_fade && _mute_fade->is_running() && _muted == muted;
  // Reached also when a mute fade runs in the opposite direction to the story's flag; apply_mute
  // kills it and sets the volume at once.
  if (!fading_there) apply_mute(muted, 0.0);
  play_music(story_track(*runner));
}

}  // namespace zad::game
