# Day four: the work day that does not happen. From the end of night three (a harsh review of the
# scare) the morning's entries play; the front door opens but the player does not go, and the
# game saves the street as the room and returns to the title. Continue finds the player on the
# pavement; the evening passes, the player is walked back in, the front door only rattles now,
# and the bed hands over to night four's opening from the bed.
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-timeline zad_day1_hallway 5
advance-all
expect-timeline none 1
set ZADRoute.RoomDesign.office_style "hightech"
set ZADRoute.SceneState.unpacked.kitchen true
set ZADRoute.day 3
set ZADRoute.is_night true
set quest_state ""
timeline zad_night3_bedroom
expect-text two slits open
# "More scared by the boiler."
advance-all 3
expect ZADRoute.relationship -1

# --- The morning: stamping on the floor, and a lunchbox packed by someone else, binned.
expect-log ^Started loading room apartment/bedroom/bedroom$ 5
expect-timeline zad_day4_bedroom 5
expect quest_state "zad_exit_apartment"
expect-text The first one from the new flat
advance-all 2
expect-timeline none 1
expect ZADRoute.relationship -2
click-node kitchen_entrance
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-timeline zad_day4_hallway 3
expect-text polished
advance-all
expect-timeline none 1
click-node door_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 3
expect-timeline zad_day4_kitchen 3
expect-text which I left empty in the fridge
advance-all 2
expect-timeline none 1
expect ZADRoute.relationship -2
click-node kettle
expect-timeline zad_kitchen_kettle 1
expect-text It is making a point.
advance-all
expect-timeline none 1
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3

# --- The front door: the legs say no; the day ends at the title.
click-node outside
expect-timeline hallway_day4_go_outside 1
expect-text Work is waiting.
advance-all
expect-log ^Changing scene\.\.\.$ 3
wait 3
expect-visible ContinueButton

# --- Continue: the pavement, the missed bus, the evening; then back into the hallway.
click-node ContinueButton
expect-log ^Prepared room: stages/rooms/apartment/outside/outside\.json$ 8
expect-log ^Fading to Clear$ 5
expect-timeline zad_day4_outside 2
expect ZADRoute.day 4
expect ZADRoute.relationship -2
expect ZADRoute.RoomDesign.office_style "hightech"
expect ZADRoute.TimelineConditions.day4_leave_house_not_yet false
expect-text I made it this far.
wait 1
screenshot story_day4_outside.png
advance-all
expect-log ^Started loading room apartment/hallway/hallway$ 5
expect-log ^Fading to Clear$ 3
expect-timeline none 1
expect quest_state "zad_bed"
expect ZADRoute.is_evening true
# The way out is used up: the door only rattles and says why it stays shut.
click-node outside
frames 3
advance-all
expect-timeline none 1
expect ZADRoute.day 4

# --- The bed: ZAD's big plan; night four opens from the bed.
click-node door_bedroom
expect-log ^Started loading room apartment/bedroom/bedroom$ 3
expect-log ^Fading to Clear$ 3
expect-timeline none 1
click-node bed
expect-timeline zad_day4_bed_end 1
expect-text I know what is under there.
advance-all
expect quest_state "zad_night4"
expect ZADRoute.is_night true
expect ZADRoute.is_evening false
expect-no-log ^ERROR: 0.5
