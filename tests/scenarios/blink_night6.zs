# zad-args: --content @TESTS@/fixtures/blink
# Blinking in the running game: the eyelids close over the screen with the blink sound, four quick
# blinks start the armed timeline, and on night six four quick blinks ask whether to end the night:
# no lets the night go on (and asks again after a room change and a
# load), yes ends it. The story's forced
# blink is the longer, darker one. The screenshots are checked pixel by pixel by the tests next to
# this script's name in CMakeLists.txt.
# check: pixels open_pixels blink_open.png 960,150=#dbcda6 300,900=#cbb49b --tolerance 12
# check: pixels closed_pixels blink_closed.png 960,150=#150c0f 960,540=#2f1619 300,900=#1f1014 --tolerance 12
# check: pixels end_early_pixels blink_end_early.png 1400,700=#181321 422,500=#b27538 --tolerance 12
# check: pixels forced_dark_pixels blink_forced_dark.png 960,540=#000000 300,900=#000000
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
advance-all
expect-timeline none 3

# Not allowed yet: nothing happens.
tap blink
expect-no-log ^Player Blinked 0.5
set ZADRoute.can_blink true
screenshot blink_open.png

# Four quick blinks into a timeline; the lids are shut a few frames into the first.
timeline fixture_arm_blinking_fast
expect-timeline none 1
tap blink
expect-log ^Player Blinked\.\.\.$ 1
frames 6
screenshot blink_closed.png
expect-property BlinkSound playing true
wait 0.5
expect-hidden UpperLid
tap blink
wait 0.5
tap blink
wait 0.5
tap blink
expect-timeline fixture_blinked_fast 1
advance-all
expect-timeline none 2

# Night six: four quick blinks ask, and the game waits for the answer.
set ZADRoute.day 6
set ZADRoute.is_night true
timeline fixture_arm_night6_skip
expect ZADRoute.SceneState.night6_can_skip_night true
wait 0.5
tap blink
wait 0.5
tap blink
wait 0.5
tap blink
wait 0.5
tap blink
expect-log ^Skip night question window opens\.\.\.$ 1
expect-visible EndEarlyPanel
expect-property ZAD_SpeakingLabel text "END_EARLY_NIGHT_6"
frames 30
screenshot blink_end_early.png
click-node NoButton
frames 2
expect-hidden EndEarlyPanel
expect ZADRoute.SceneState.night6_can_skip_night true
expect-timeline none 1

# The skip survives a room change (whose autosave keeps it) and a load of that save.
timeline fixture_go_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 3
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 3
# Both autosaves of the room change are asked for by the time the room has faded in (the worker
# writes them in its own time, and either holds the skip).
wait 1.5
timeline fixture_disarm_night6_skip
expect ZADRoute.SceneState.night6_can_skip_night false
key Escape
frames 5
click-node LoadMenuButton
frames 5
click-node SaveSlot_Default
expect-log ^Added new room to the game$ 10
expect-hidden OverlayMenu
expect current_room_name "apartment/kitchen/kitchen"
expect ZADRoute.SceneState.night6_can_skip_night true
advance-all
expect-timeline none 3

# Four quick blinks ask again, and yes ends the night.
wait 0.5
tap blink
wait 0.5
tap blink
wait 0.5
tap blink
wait 0.5
tap blink
expect-visible EndEarlyPanel
click-node YesButton
frames 2
expect-hidden EndEarlyPanel
expect-timeline zad_night6_skip 1
expect ZADRoute.SceneState.night6_can_skip_night false
advance-all
expect-timeline none 2
# The skipped night ends as the tour would: the morning of day seven in the bedroom.
expect ZADRoute.day 7
expect ZADRoute.is_night false
expect quest_state "zad_close_bedroom_window"
expect-log ^Started loading room apartment/bedroom/bedroom$ 5
expect-log ^Fading to Clear$ 5
advance-all
expect-timeline none 2

# The story's blink plays even when the player may not blink, and goes dark.
set ZADRoute.can_blink false
timeline fixture_forced_blink
expect-log ^Player Blinked\.\.\.$ 1
wait 0.6
screenshot blink_forced_dark.png
wait 1.2
expect-hidden UpperLid
expect-no-log ^ERROR: 0.5
quit
