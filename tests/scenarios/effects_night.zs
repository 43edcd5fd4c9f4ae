# zad-args: --content @TESTS@/fixtures/blink
# The screen effects over a night room in the running game: the flashlight lights the dark living
# room where the pointer is and leaves the rest dark, the vignette closes in around the view and
# lets it go again, and a hover door's edge shadow is white at night. The screenshots are checked
# pixel by pixel by the tests next to this script's name in CMakeLists.txt.
# check: pixels night_pixels effects_night.png 1300,500=#3c3551 300,800=#343b60 --tolerance 12
# check: pixels flashlight_pixels effects_flashlight.png 1300,500=#6f7276 300,800=#171c38 --tolerance 12
# check: pixels flashlight_moved_pixels effects_flashlight_moved.png 500,400=#666a81 1300,500=#16172f --tolerance 12
# check: pixels vignette_pixels effects_vignette.png 60,1020=#04040a 500,400=#56596c --tolerance 12
# check: pixels edge_shadow_pixels effects_edge_shadow.png 1900,540=#a2a3b1 1000,540=#2d3643 --tolerance 12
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
move 1300 500
wait 0.5
screenshot effects_night.png

# The flashlight: the room goes dark but for the torch's light, which follows the pointer.
timeline fixture_flashlight_on
expect ZADRoute.flashlight_active true
expect-visible Flashlight
frames 2
screenshot effects_flashlight.png
move 500 400
frames 2
screenshot effects_flashlight_moved.png

# The vignette over the lit room, then gone again.
vignette show
wait 0.5
expect-visible Vignette
screenshot effects_vignette.png
vignette hide
wait 0.5
expect-hidden Rect

timeline fixture_flashlight_off
expect ZADRoute.flashlight_active false
expect-hidden Flashlight

# The edge of a hover door, white at night.
hover-node door_kitchen
wait 0.4
screenshot effects_edge_shadow.png
move 960 500
wait 0.4
expect-hidden GradientScreenShadow
expect-no-log ^ERROR: 0.5
quit
