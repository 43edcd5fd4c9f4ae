/*
 * Turns the growing count of shown letters into blips. begin_line() resets the counters and picks
 * the speaker's sounds, update() then compares the letters shown with those already handled and
 * asks play_one() for at most one blip per call, plus the end sound once. begin_line() has to come
 * before a line's first update(), or the counts of the line before still apply.
 */
#include "narrative/layout/layers/typing_sounds.h"

#include "engine/audio/audio_one_shot_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/files/content_fs.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad {
namespace {

bool is_sound_file(const std::string& name) {
  // The strict size test refuses a file named just ".wav". The comparison is case-sensitive, so
  // "A.WAV" is not taken.
  auto ends = [&](std::string_view e) {
    return name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
  };
  return ends(".wav") || ends(".ogg");
}

// The UTF-8 code point that starts at byte `i`.
std::string_view letter_at(const std::string& text, size_t i, size_t* next) {
  // Continuation bytes have the form 10xxxxxx, so "é" (C3 A9) at byte 0 gives both bytes and *next
  // = 2.
  size_t j = i + 1;
  while (j < text.size() && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80) ++j;
  *next = j;
  return std::string_view(text).substr(i, j - i);
}

}  // namespace

void TypingSounds::bind(ClassBuilder<TypingSounds>& b) {
  b.field("enabled", &TypingSounds::enabled);
  b.field("mode", &TypingSounds::mode);
  b.field("every_nths_character", &TypingSounds::every_nths_character);
  b.field("pitch", &TypingSounds::pitch);
  b.field("pitch_variance", &TypingSounds::pitch_variance);
  b.field("volume_db", &TypingSounds::volume_db);
  b.field("volume_variance", &TypingSounds::volume_variance);
  b.field("ignore_characters", &TypingSounds::ignore_characters);
  b.method("set_sounds_folder", &TypingSounds::set_sounds_folder);
  b.method("set_end_sound", &TypingSounds::set_end_sound);
}

TypingSounds::TypingSounds() {
  _player = make_child<AudioOneShotPlayer>("TypingPlayer");
  _player->set_bus(BUS);
}

std::vector<std::shared_ptr<AudioStream>> TypingSounds::load_folder(const std::string& folder) {
  std::vector<std::shared_ptr<AudioStream>> out;
  ContentFS* fs = ContentFS::current();
  if (folder.empty() || !fs) return out;
  for (const std::string& name : fs->list(folder)) {
    if (!is_sound_file(name)) continue;
    // A file that fails to load is left out, so the list holds no null streams.
    if (auto s = AudioStream::load(folder + "/" + name)) out.push_back(std::move(s));
  }
  return out;
}

void TypingSounds::set_sounds_folder(const std::string& folder) { _sounds = load_folder(folder); }

void TypingSounds::set_end_sound(const std::string& path) {
  _end_sound = path.empty() ? nullptr : AudioStream::load(path);
}

void TypingSounds::set_runner(DialogueRunner* runner) { _runner.reset(runner); }

void TypingSounds::begin_line(const std::string& speaker_folder) {
  // The folder is read again only when it changes; an empty one leaves no speaker sounds, and
  // update() falls back to the layer's.
  if (speaker_folder != _speaker_folder) {
    _speaker_folder = speaker_folder;
    _speaker_sounds = load_folder(speaker_folder);
  }
  _letters_done = 0;
  _count = 0;
  _ended = false;
}

void TypingSounds::update(const std::string& shown_text, size_t letters_shown, bool complete) {
  DialogueRunner* r = _runner.get();
  const bool skipping = r && r->is_skipping();
  const auto& from = _speaker_sounds.empty() ? _sounds : _speaker_sounds;
  const int every = std::max(1, every_nths_character);
  size_t letter = 0;
  bool blip = false;
  // The walk restarts at byte 0 because a letter's index does not give its byte offset in UTF-8.
  for (size_t i = 0, next = 0; i < shown_text.size() && letter < letters_shown; i = next, ++letter) {
    const std::string_view c = letter_at(shown_text, i, &next);
    if (letter < _letters_done) continue;
    if (c.size() == 1 && ignore_characters.find(c[0]) != std::string::npos) continue;
    // Ignored letters never get here, so they do not move the count: with every = 3 the 1st, 4th
    // and 7th counted letters blip.
    if (_count++ % every == 0) blip = true;
  }
  _letters_done = std::max(_letters_done, letters_shown);
  // Several letters in one frame make one blip: a burst would only sound like noise.
  if (blip && enabled && !skipping) play_one(from);
  // Marked as ended even when disabled or skipping, so the end sound cannot come late.
  if (complete && !_ended) {
    _ended = true;
    if (_end_sound && enabled && !skipping) play_one({_end_sound});
  }
}

void TypingSounds::play_one(const std::vector<std::shared_ptr<AudioStream>>& from) {
  // Needed before the pick below: size() - 1 would wrap around on an empty list.
  if (from.empty()) return;
  if (mode == Mode::Await && _player->playing_count() > 0) return;
  if (mode == Mode::Interrupt) _player->stop_all();
  std::uniform_int_distribution<size_t> pick(0, from.size() - 1);
  std::uniform_real_distribution<double> spread(-1.0, 1.0);
  // At -10 dB with a variance of 3 the volume falls between -13 and -7.
  _player->set_volume_db(volume_db + volume_variance * spread(_random));
  _player->play_stream(from[pick(_random)]);
  ++_played;
}

}  // namespace zad
