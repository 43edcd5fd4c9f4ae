#pragma once
// AudioServer: the bus model between players and the backend. It owns the backend and the buses
// ("Master", "Music", "SFX", "Voice", "MenuSound"; every other bus sends to Master), each with a
// volume in decibels and a mute flag, and it keeps the gain of every playing voice equal to
// voice volume x its bus x each bus it sends to. A change of bus volume reaches the voices that
// already play.
//
// One instance is current (the app's, or a test's). update() runs once per frame with the game
// delta; attach() connects it to a tree's frame start. Main thread only.

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/signal.h"

namespace zad {

class AudioStream;
class SceneTree;

class AudioServer {
public:
  static constexpr const char* MASTER = "Master";
  // The volume of silence: db_to_linear(SILENCE_DB) is 0.
  static constexpr double SILENCE_DB = -std::numeric_limits<double>::infinity();

  // Takes the backend; a null one means the NullAudioBackend.
  explicit AudioServer(std::unique_ptr<AudioBackend> backend = nullptr);
  ~AudioServer();
  AudioServer(const AudioServer&) = delete;
  AudioServer& operator=(const AudioServer&) = delete;

  static AudioServer* current();

  // The SDL2_mixer device, or the null backend with one warning line when there is no device.
  static std::unique_ptr<AudioBackend> open_device_backend();

  AudioBackend& backend() { return *_backend; }
  bool is_null_backend() const;

  // --- buses ---
  int bus_count() const { return static_cast<int>(_buses.size()); }
  // -1 for an unknown name.
  int get_bus_index(std::string_view name) const;
  std::string get_bus_name(int bus) const;
  // Adds a bus sending to `send` (default Master); answers its index (the existing one if the
  // name is taken).
  int add_bus(std::string name, std::string send = MASTER);
  void set_bus_volume_db(int bus, double db);
  double get_bus_volume_db(int bus) const;
  void set_bus_mute(int bus, bool mute);
  bool is_bus_mute(int bus) const;
  void set_bus_send(int bus, std::string send);
  std::string get_bus_send(int bus) const;
  // The linear gain the bus applies, through its sends up to Master (0 when any is muted).
  double bus_gain(int bus) const;

  // --- voices ---
  // Starts a voice on the named bus (Master when unknown). 0 when it cannot play.
  VoiceId play(const AudioStream& stream, std::string_view bus, double volume_db, double from = 0.0);
  void stop(VoiceId voice);
  void set_voice_paused(VoiceId voice, bool paused);
  void set_voice_volume_db(VoiceId voice, double volume_db);
  void set_voice_bus(VoiceId voice, std::string_view bus);
  bool is_voice_active(VoiceId voice) const;
  double voice_position(VoiceId voice) const;
  // A short sound that plays out on its own (menu clicks); nobody is told when it ends.
  VoiceId play_sound(const AudioStream& stream, std::string_view bus = "SFX", double volume_db = 0.0);

  // --- frame ---
  void update(double delta);
  // Drives update() from the tree's frame start (once per tree; players call it on entering).
  void attach(SceneTree& tree);

  static double db_to_linear(double db);
  static double linear_to_db(double linear);

private:
  struct Bus {
    std::string name;
    std::string send;
    double volume_db = 0.0;
    bool mute = false;
  };
  struct VoiceInfo {
    int bus;
    double volume_db;
  };
  int resolve_bus(std::string_view name) const;
  double voice_gain(const VoiceInfo& v) const;
  void refresh_gains();

  std::unique_ptr<AudioBackend> _backend;
  std::vector<Bus> _buses;
  std::unordered_map<VoiceId, VoiceInfo> _voices;
  std::vector<std::pair<SceneTree*, Connection>> _attached;
  AudioServer* _previous = nullptr;
};

}  // namespace zad
