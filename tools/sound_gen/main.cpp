// sound_gen: writes the game's generated sounds and music loops as WAV files.
//
//   sound_gen OUT_DIR [--content SRC_DIR] [--manifest FILE]
//
// OUT_DIR is the built content folder (build/content). A file that the source content already
// has (a recorded asset in SRC_DIR) is not generated: the mirrored copy is used. The manifest
// lists every file written, one content path a line, so the build can tell generated files from
// stale ones.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "effects.h"
#include "effects_endings.h"
#include "effects_night.h"
#include "effects_objects.h"
#include "effects_props.h"
#include "effects_rooms.h"
#include "effects_sheep.h"
#include "effects_title.h"
#include "effects_voices.h"
#include "music.h"
#include "wav_writer.h"

using namespace zad::soundgen;

namespace {

// One output of the tool. The table holds recipes instead of finished sounds, so a skipped file
// costs no synthesis and the others can be made in parallel.
struct Entry {
  // Relative path with forward slashes. It is joined to OUT_DIR for writing and to SRC_DIR for the
  // recorded-asset check, and it is the line printed in the manifest, so all three must agree on
  // it.
  std::string path;
  // Runs on a worker thread, at the same time as the other entries, so a generator put here must
  // not change shared state.
  std::function<Stereo()> make;
  // Passed to write_wav, which then stores loop points in the file. It does not make the sound
  // seamless; the generator has to do that itself.
  bool loop;
};

// Leaves the right side empty, which main takes as the sign to write a one-channel file.
Stereo mono(Buffer b) { return Stereo{std::move(b), {}}; }

// The table of outputs. Where a sound has variants, file names count from 1 but the argument
// counts from 0: typing_tick_3.wav comes from typing_tick(2). Keep each path unique, since two
// jobs with the same path would write the same file at once.
std::vector<Entry> entries() {
  return {
      {"sounds/ui_click.wav", [] { return mono(ui_click()); }, false},
      {"sounds/ui_soft_click.wav", [] { return mono(ui_soft_click()); }, false},
      {"sounds/door_open.wav", [] { return mono(door_open()); }, false},
      {"sounds/door_close.wav", [] { return mono(door_close()); }, false},
      {"sounds/door_rattle.wav", [] { return mono(door_rattle()); }, false},
      {"sounds/blink_whoosh.wav", [] { return mono(blink_whoosh()); }, false},
      {"sounds/static_noise.wav", [] { return mono(static_noise()); }, true},
      {"sounds/typing_tick_1.wav", [] { return mono(typing_tick(0)); }, false},
      {"sounds/typing_tick_2.wav", [] { return mono(typing_tick(1)); }, false},
      {"sounds/typing_tick_3.wav", [] { return mono(typing_tick(2)); }, false},
      {"sounds/typing_tick_4.wav", [] { return mono(typing_tick(3)); }, false},
      {"sounds/voices/narrator/narrator_voice_1.wav", [] { return mono(narrator_voice(0)); }, false},
      {"sounds/voices/narrator/narrator_voice_2.wav", [] { return mono(narrator_voice(1)); }, false},
      {"sounds/voices/narrator/narrator_voice_3.wav", [] { return mono(narrator_voice(2)); }, false},
      {"sounds/voices/zad/zad_voice_1.wav", [] { return mono(zad_voice(0)); }, false},
      {"sounds/voices/zad/zad_voice_2.wav", [] { return mono(zad_voice(1)); }, false},
      {"sounds/voices/zad/zad_voice_3.wav", [] { return mono(zad_voice(2)); }, false},
      {"sounds/steam_puff.wav", [] { return mono(steam_puff()); }, false},
      {"sounds/horn.wav", [] { return mono(horn()); }, false},
      {"sounds/pickup.wav", [] { return mono(pickup()); }, false},
      {"sounds/unpacking.wav", [] { return mono(unpacking()); }, false},
      {"sounds/clock_tick.wav", [] { return mono(clock_tick()); }, true},
      {"sounds/pen_roll.wav", [] { return mono(pen_roll()); }, false},
      {"sounds/pen_falling.wav", [] { return mono(pen_falling()); }, false},
      {"sounds/hammer_pickup.wav", [] { return mono(hammer_pickup()); }, false},
      {"sounds/wall_break.wav", [] { return mono(wall_break()); }, false},
      {"sounds/middle_window_sting.wav", [] { return mono(middle_window_sting()); }, false},
      {"sounds/engine_start.wav", [] { return mono(engine_start()); }, false},
      {"sounds/electric_charge.wav", [] { return mono(electric_charge()); }, false},
      // The long night in bed.
      {"sounds/night_ambience.wav", [] { return mono(night_ambience()); }, true},
      {"sounds/zad_breath.wav", [] { return mono(zad_breath()); }, false},
      {"sounds/zad_stretch.wav", [] { return mono(zad_stretch()); }, false},
      {"sounds/zad_rise.wav", [] { return mono(zad_rise()); }, false},
      {"sounds/reveal_sting.wav", [] { return mono(reveal_sting()); }, false},
      {"sounds/bed_creak.wav", [] { return mono(bed_creak()); }, false},
      {"sounds/game_over_voice.wav", [] { return mono(game_over_voice()); }, false},
      {"sounds/sheep_jump.wav", [] { return mono(sheep_jump()); }, false},
      {"sounds/sheep_wrong.wav", [] { return mono(sheep_wrong()); }, false},
      {"sounds/big_sheep.wav", [] { return mono(big_sheep()); }, false},

      {"sounds/footsteps.wav", [] { return mono(footsteps()); }, false},
      {"sounds/look_shift.wav", [] { return mono(look_shift()); }, false},

      {"sounds/glass_tap.wav", [] { return mono(glass_tap()); }, false},
      {"sounds/glass_slam.wav", [] { return mono(glass_slam()); }, false},
      {"sounds/slimy_loop.wav", [] { return mono(slimy_loop()); }, true},
      {"sounds/charging.wav", [] { return mono(charging()); }, false},
      {"sounds/zap.wav", [] { return mono(zap()); }, false},
      {"sounds/tv_static.wav", [] { return mono(tv_static()); }, false},
      {"sounds/night4_game_over_voice.wav", [] { return mono(night4_game_over_voice()); }, false},
      {"music/breakout.wav", [] { return breakout(); }, true},
      {"music/apartment_day.wav", [] { return apartment_day(); }, true},
      {"music/title.wav", [] { return title(); }, true},
      {"music/night.wav", [] { return night(); }, true},
      {"music/sheep.wav", [] { return sheep(); }, true},
  };
}

}  // namespace

// Exits with 2 on bad arguments, 1 if at least one file could not be written and 0 otherwise. A
// failed file does not stop the rest.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sound_gen OUT_DIR [--content SRC_DIR] [--manifest FILE]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::path content, manifest;
  // Options come as flag and value pairs after OUT_DIR, hence the step of two: the flag is at i
  // and its value at i + 1.
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--content") {
      content = argv[i + 1];
    } else if (flag == "--manifest") {
      manifest = argv[i + 1];
    } else {
      std::fprintf(stderr, "sound_gen: unknown option %s\n", flag.c_str());
      return 2;
    }
  }

  // Kept in table order, and read back in that order, so the manifest comes out the same whichever
  // job finishes first.
  std::vector<std::pair<std::string, std::future<bool>>> jobs;
  for (auto& e : entries()) {
    // Skipping before a job exists also keeps the file out of the manifest and out of the final
    // count. Without --content the path is empty and everything is generated.
    if (!content.empty() && std::filesystem::exists(content / e.path)) continue;  // a recorded asset wins
    // The async policy starts the work now; the default one may put it off until get(), which
    // would run the sounds one by one. The entry is captured by copy because the vector from
    // entries() is gone once this loop ends, while jobs may still be running.
    jobs.emplace_back(e.path, std::async(std::launch::async, [e, out] {
                        Stereo s = e.make();
                        return write_wav((out / e.path).string(), s.left, s.right.empty() ? nullptr : &s.right, e.loop);
                      }));
  }
  int failures = 0;
  std::string listing;
  for (auto& [path, job] : jobs) {
    // Waits for this job. Only a file that was fully written gets into the listing.
    if (job.get()) {
      listing += path + "\n";
    } else {
      std::fprintf(stderr, "sound_gen: cannot write %s\n", (out / path).c_str());
      ++failures;
    }
  }
  // Written after all the jobs are done, even if some failed, and it replaces the previous
  // manifest.
  if (!manifest.empty()) std::ofstream(manifest) << listing;
  std::printf("sound_gen: wrote %zu sounds to %s\n", jobs.size() - static_cast<size_t>(failures), out.c_str());
  return failures ? 1 : 0;
}
