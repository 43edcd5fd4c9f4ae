# Every way out of a room is heard, on day one: the open doorway between kitchen and living room
# gives footsteps, leaving the sink's close-up and looking up from the toilet a turn of the head,
# the doors open with their sound; the stuck toilet door rattles and asks for a second try, and
# the front door rattles and says why it stays shut. No sound is ever played as null.
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_hallway 1
advance-all
expect-timeline none 1

click-node outside
expect-timeline hallway_front_door_shut 1
expect-property DoorRattle playing true
advance-all
expect-timeline none 1

click-node door_kitchen
expect-log ^Playing sound: sounds/door_open.wav$ 1
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 1
click-node door_living_room
expect-log ^Playing sound: sounds/footsteps.wav$ 1
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 1
click-node door_kitchen
expect-log ^Playing sound: sounds/footsteps.wav$ 1
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 1

click-node kitchen_sink
expect-timeline zad_kitchen_kitchen_sink 1
advance-all
expect-log ^Started loading room apartment/close_up_kitchen_sink/close_up_kitchen_sink$ 2
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 1
click-node door_kitchen
expect-log ^Playing sound: sounds/look_shift.wav$ 1
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 1
click-node door_hallway
expect-log ^Playing sound: sounds/door_open.wav$ 1
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 1

click-node wc_door
expect-log ^Playing sound: sounds/door_rattle.wav$ 1
expect-timeline hallway_try_wc_door 1
advance-all
expect-timeline none 1
click-node wc_door
expect-timeline hallway_try_wc_door_resolve 1
advance-all
expect-log ^Playing sound: sounds/door_open.wav$ 2
expect-log ^Started loading room apartment/wc/wc$ 2
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 1
click-node door_wc_ceiling
expect-log ^Playing sound: sounds/look_shift.wav$ 1
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 1
click-node door_wc
expect-log ^Playing sound: sounds/look_shift.wav$ 1
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 1
expect-no-log ^Playing sound: null 0.5
quit
