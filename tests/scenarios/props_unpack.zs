# zad-args: --content @TESTS@/fixtures/props
# The story unpacks the living room while the player stands in it: the boxes fade out and the
# bookshelf fades in over two seconds, the group's flag is set at once, and the room is still
# unpacked when the player comes back. Then the lamp's light comes on by its text signal, and the
# desk close-up is shown and its pen rolled. Screenshots before, during and after.
#
# The living room in the day-one look: cardboard where the boxes stand before the unpacking and
# the bookshelf's dark inside after it; the lamp's pole lit once its light is on. The colours
# told apart are at least twice the tolerance apart; a new time-of-day look means new colours
# here.
# check: pixels boxes_pixels props_before.png 1300,820=#e2b37c 1420,930=#d9a76d --tolerance 20
# check: pixels furniture_pixels props_after.png 1300,820=#895738 1420,930=#865436 1185,420=#765f58 --tolerance 12
# check: pixels lamp_pixels props_lamp.png 1185,420=#a88474 --tolerance 12
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_hallway 1
advance-all
expect-timeline none 2

click-node door_living_room
expect-log ^Started loading room apartment/living_room/living_room$ 2
expect-log ^living_room is false\. This room is still full of boxes$ 2
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_living_room 1
advance-all
expect-timeline none 2
expect ZADRoute.SceneState.unpacked.living_room false
expect-visible boxes
expect-hidden Unpacked
wait 1.5
screenshot props_before.png

timeline fixture_unpack_room
expect ZADRoute.SceneState.unpacked.living_room true
wait 1.0
expect-visible boxes
expect-visible Unpacked
screenshot props_fading.png
wait 1.3
expect-hidden boxes
expect-visible Unpacked
screenshot props_after.png

# Out through the open doorway and back: unpacked at once, no fade.
click-node door_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 2
expect-log ^Fading to Clear$ 2
advance-all
expect-timeline none 3
click-node door_living_room
expect-log ^Started loading room apartment/living_room/living_room$ 2
expect-log ^living_room is true\. This room is unpacked$ 2
expect-log ^Fading to Clear$ 2
expect-hidden boxes
expect-visible Unpacked

# The lamp's glow is dark until its text signal.
expect-hidden LampLight
timeline fixture_lamp_on
expect-visible LampLight
wait 1.5
screenshot props_lamp.png

# The desk close-up: the pen rolls off the desk.
timeline fixture_desk_close_up
frames 3
expect-visible Pen
advance
wait 1.0
screenshot props_desk_rolling.png
wait 2.0
advance-all
expect-timeline none 3
