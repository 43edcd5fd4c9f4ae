# zad-args: --content @TESTS@/fixtures/room_interaction
# Clicking in a room: objects start their default timelines by day, nothing while a timeline
# talks, only their condition timelines by night; a door plays its sound and changes the room.
# The fixture room (two objects, a door, a hover door) is mounted over the game's content.
#
# The lamp outlined while hovered: a point just above its shade is wall before the hover and
# the outline colour during it (both under the game screen's warm filter).
# check: pixels outline_pixels room_interaction_idle.png 1150,260=#676062
# check: pixels outline_pixels_hovered room_interaction_hover.png 1150,260=#ffd562
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_hallway 2
advance-all
expect-timeline none 1

timeline fixture_go_to_interaction_room
expect-log ^Started loading room fixture/interaction_room$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2
wait 0.6

# Hovered by day, the lamp draws its outline (pixels checked against the unhovered frame); the
# hover door at the right edge shows its arrow.
move 1700 950
frames 2
screenshot room_interaction_idle.png
hover-node lamp
frames 2
screenshot room_interaction_hover.png

click-node lamp
expect-log ^Clicked on interactable object: lamp$ 1
expect-timeline fixture_lamp 1
# While the lamp talks, the plants take no click.
click-node plants
expect-no-log ^Clicked on interactable object: plants$ 0.5
advance-all
expect-timeline none 1
click-node plants
expect-log ^Clicked on interactable object: plants$ 1
expect-timeline fixture_plants 1
advance-all
expect-timeline none 1

# By night the default timelines are off; the lamp's night-six condition plays its own.
set ZADRoute.is_night true
click-node plants
expect-no-log ^Clicked on interactable object: plants$ 0.5
set ZADRoute.TimelineConditions.night6_lamp true
click-node lamp
expect-log ^Clicked on interactable object: lamp$ 1
expect-timeline zad_interaction_condition_night6_lamp 1
advance-all
expect-timeline none 1
set ZADRoute.is_night false

# The door: its two lines, its sound, and the way back to the hallway.
hover-node door_kitchen
frames 2
click-node door_hallway
expect-log ^Clicked on door to room: apartment/hallway/hallway$ 1
expect-log ^Clicked on interactable object: door_hallway$ 1
expect-log ^Playing sound: sounds/door_open.wav$ 1
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Added new room to the game$ 2
expect current_room_name "apartment/hallway/hallway"
quit
