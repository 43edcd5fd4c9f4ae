# zad-args: --content @TESTS@/fixtures/props
# The living room's clock on night six in the running game: it ticks when the player felt nothing
# fond about it, and the story's "stop_clock" silences it.
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
advance-all
expect-timeline none 3

set ZADRoute.SceneState.unpacked.living_room true
set ZADRoute.Night6InteractedObjects.night6_clock "N"
set ZADRoute.day 6
set ZADRoute.is_night true
timeline fixture_go_living_room
expect-log ^Started loading room apartment/living_room/living_room$ 3
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 3
expect-property ClockTicking playing true

timeline fixture_stop_clock
advance-all
expect-timeline none 3
expect-property ClockTicking playing false
expect-no-log ^ERROR: 0.5
quit
