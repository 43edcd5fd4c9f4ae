# zad-args: --feature mobile --content @TESTS@/fixtures/blink
# The flashlight on a touch screen, in the dark living room: it starts in the middle of the view,
# goes where a finger touches and stays there once the finger lifts. The screenshots are checked
# pixel by pixel by the tests next to this script's name in CMakeLists.txt.
# check: pixels centre_pixels flashlight_touch_centre.png 960,540=#7f8268 520,420=#1b1e39 --tolerance 12
# check: pixels lifted_pixels flashlight_touch_lifted.png 520,420=#676c83 960,540=#14182b --tolerance 12
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
advance-all
expect-timeline none 3

set ZADRoute.SceneState.unpacked.living_room true
set ZADRoute.day 6
set ZADRoute.is_night true
timeline fixture_go_living_room
expect-log ^Started loading room apartment/living_room/living_room$ 3
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 3
# The day card of the day set above fades out first.
wait 3

timeline fixture_flashlight_on
expect ZADRoute.flashlight_active true
frames 2
screenshot flashlight_touch_centre.png
touch down 0 500 400
frames 2
touch move 0 520 420
frames 2
touch up 0 520 420
frames 2
screenshot flashlight_touch_lifted.png
expect-no-log ^ERROR: 0.5
quit
