/*
 * Maps each voice id to its bus and its own volume, and turns the two into one linear gain for the
 * backend. play() records a voice, a bus change recomputes the gain of all recorded voices, a
 * voice change only its own, and update() forgets the voices the backend reports as ended. Bus 0
 * is Master, because the constructor adds it first, and a voice naming an unknown bus lands there.
 * Players find the server through current() and call attach() so that a tree's frame signal drives
 * update().
 */
#include "engine/audio/audio_server.h"

#include <cmath>

#include "engine/audio/audio_stream.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"

namespace zad {

namespace {
AudioServer* g_current = nullptr;
}  // namespace

// Servers nest: the new one becomes current and its destructor puts the previous one back, so they
// must be destroyed in the reverse order of their creation.
AudioServer::AudioServer(std::unique_ptr<AudioBackend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()), _previous(g_current) {
  for (const char* name : {MASTER, "Music", "SFX", "Voice", "MenuSound"}) add_bus(name);
  g_current = this;
}

AudioServer::~AudioServer() {
  // The connected lambdas capture this server, so they must be cut before it is gone.
  for (auto& [tree, connection] : _attached) connection.disconnect();  // safe after the tree went
  for (auto& [id, v] : _voices) _backend->stop(id);
  if (g_current == this) g_current = _previous;
}

AudioServer* AudioServer::current() { return g_current; }

std::unique_ptr<AudioBackend> AudioServer::open_device_backend() {
  auto sdl = std::make_unique<SdlAudioBackend>();
  std::string error;
  if (sdl->open(error)) return sdl;
  // Falling back here means the caller gets a usable backend either way and need not handle null.
  log::warning("No audio device (" + error + "): running without sound");
  return std::make_unique<NullAudioBackend>();
}

bool AudioServer::is_null_backend() const { return dynamic_cast<const NullAudioBackend*>(_backend.get()) != nullptr; }

// Every 20 dB is a factor of ten in amplitude: 0 dB gives 1, -20 dB gives 0.1.
double AudioServer::db_to_linear(double db) { return std::pow(10.0, db / 20.0); }

double AudioServer::linear_to_db(double linear) { return linear <= 0.0 ? SILENCE_DB : 20.0 * std::log10(linear); }

int AudioServer::get_bus_index(std::string_view name) const {
  for (size_t i = 0; i < _buses.size(); ++i) {
    if (_buses[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::string AudioServer::get_bus_name(int bus) const {
  return bus >= 0 && bus < bus_count() ? _buses[static_cast<size_t>(bus)].name : std::string();
}

int AudioServer::add_bus(std::string name, std::string send) {
  if (int existing = get_bus_index(name); existing >= 0) return existing;
  Bus b;
  // The name is compared before the next line moves it away. An empty send is what ends the walk
  // in bus_gain().
  b.send = name == MASTER ? std::string() : std::move(send);
  b.name = std::move(name);
  _buses.push_back(std::move(b));
  return bus_count() - 1;
}

void AudioServer::set_bus_volume_db(int bus, double db) {
  if (bus < 0 || bus >= bus_count()) return;
  _buses[static_cast<size_t>(bus)].volume_db = db;
  refresh_gains();
}

double AudioServer::get_bus_volume_db(int bus) const {
  return bus >= 0 && bus < bus_count() ? _buses[static_cast<size_t>(bus)].volume_db : 0.0;
}

void AudioServer::set_bus_mute(int bus, bool mute) {
  if (bus < 0 || bus >= bus_count()) return;
  _buses[static_cast<size_t>(bus)].mute = mute;
  refresh_gains();
}

bool AudioServer::is_bus_mute(int bus) const {
  return bus >= 0 && bus < bus_count() && _buses[static_cast<size_t>(bus)].mute;
}

void AudioServer::set_bus_send(int bus, std::string send) {
  if (bus <= 0 || bus >= bus_count()) return;  // Master sends nowhere
  _buses[static_cast<size_t>(bus)].send = std::move(send);
  refresh_gains();
}

std::string AudioServer::get_bus_send(int bus) const {
  return bus >= 0 && bus < bus_count() ? _buses[static_cast<size_t>(bus)].send : std::string();
}

// Multiplies the gains along the chain: a bus at -20 dB sending to Master at -20 dB gives 0.1 x
// 0.1 = 0.01. A send to an unknown name yields index -1 and ends the walk with the gain so far. A
// negative index gives 1; an index of bus_count() or more must not be passed.
double AudioServer::bus_gain(int bus) const {
  double gain = 1.0;
  // Walk the sends; the hop limit stops a send loop someone configured by mistake.
  for (int hops = 0; bus >= 0 && hops <= bus_count(); ++hops) {
    const Bus& b = _buses[static_cast<size_t>(bus)];
    if (b.mute) return 0.0;
    gain *= db_to_linear(b.volume_db);
    if (b.send.empty()) break;
    bus = get_bus_index(b.send);
  }
  return gain;
}

int AudioServer::resolve_bus(std::string_view name) const {
  const int i = get_bus_index(name);
  return i >= 0 ? i : 0;
}

double AudioServer::voice_gain(const VoiceInfo& v) const { return db_to_linear(v.volume_db) * bus_gain(v.bus); }

void AudioServer::refresh_gains() {
  for (const auto& [id, v] : _voices) _backend->set_gain(id, voice_gain(v));
}

VoiceId AudioServer::play(const AudioStream& stream, std::string_view bus, double volume_db, double from) {
  VoiceInfo info{resolve_bus(bus), volume_db};
  // The gain goes in with the start, so the voice does not begin at a wrong volume. Only a nonzero
  // id is recorded, since 0 means that nothing plays.
  const VoiceId id = _backend->play(stream, from, voice_gain(info));
  if (id) _voices[id] = info;
  return id;
}

VoiceId AudioServer::play_sound(const AudioStream& stream, std::string_view bus, double volume_db) {
  return play(stream, bus, volume_db, 0.0);
}

void AudioServer::stop(VoiceId voice) {
  _backend->stop(voice);
  _voices.erase(voice);
}

void AudioServer::set_voice_paused(VoiceId voice, bool paused) { _backend->set_paused(voice, paused); }

void AudioServer::set_voice_volume_db(VoiceId voice, double volume_db) {
  auto it = _voices.find(voice);
  if (it == _voices.end()) return;
  it->second.volume_db = volume_db;
  _backend->set_gain(voice, voice_gain(it->second));
}

void AudioServer::set_voice_bus(VoiceId voice, std::string_view bus) {
  auto it = _voices.find(voice);
  if (it == _voices.end()) return;
  it->second.bus = resolve_bus(bus);
  _backend->set_gain(voice, voice_gain(it->second));
}

bool AudioServer::is_voice_active(VoiceId voice) const { return voice != 0 && _backend->is_active(voice); }

double AudioServer::voice_position(VoiceId voice) const { return _backend->position(voice); }

void AudioServer::update(double delta) {
  // The backend advances first, so a voice that ends within this delta is forgotten in the same
  // call. Until then an ended voice keeps its entry.
  _backend->update(delta);
  for (auto it = _voices.begin(); it != _voices.end();) {
    it = _backend->is_active(it->first) ? std::next(it) : _voices.erase(it);
  }
}

void AudioServer::attach(SceneTree& tree) {
  for (auto& [t, connection] : _attached) {
    // The address alone does not identify a tree, as a later one may be allocated at the same
    // place, so an entry counts only while its connection is live.
    if (t == &tree && connection.connected()) return;
  }
  std::erase_if(_attached, [](auto& a) { return !a.second.connected(); });
  SceneTree* t = &tree;
  _attached.emplace_back(t, tree.process_frame.connect([this, t] { update(t->delta()); }));
}

}  // namespace zad
