/*
 * Runs one dialogue timeline and leaves for the title when it ends or cannot start. Both ways go
 * through finish, which saves the progress first.
 */
#include "game/ui/endings/zuro_preview_scene.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "game/common/custom_resources/meta_progress.h"
#include "game/services/file.h"
#include "game/services/services.h"
#include "game/story/timeline_names.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void ZuroPreviewScene::bind(ClassBuilder<ZuroPreviewScene>& b) {
  b.field("_title_screen", &ZuroPreviewScene::_title_screen);
}

void ZuroPreviewScene::_ready() {
  resolve_settings();
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  // Connected before start, so that even a timeline ending at once is heard.
  runner.timeline_ended.connect(
      this, [this] { finish(); }, ConnectFlags::Once);
  if (!runner.start(timeline_names::demo_end::ZURO_PREVIEW_1)) {
    // Drops the pending connection so that a later timeline cannot call finish.
    runner.timeline_ended.disconnect(this);
    finish();
  }
}

void ZuroPreviewScene::finish() {
  if (_finished) return;
  _finished = true;
  // Used without a check because _ready returns early when there are no services.
  ProgressStore& progress = file().progress();
  if (MetaProgress* meta = progress.meta_progress()) {
    meta->zuro_preview_finished = true;
    progress.save_meta_progress();
  }
  // This screen does not listen to change_scenes, so it changes itself.
  change_scenes(_title_screen);
}

}  // namespace zad::game
