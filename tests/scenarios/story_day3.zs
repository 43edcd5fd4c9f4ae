# Day three from the end of night two to the bed and through night three into day four. A new
# game is moved on to the last sheep of night two; the morning's entry, the kitchen with the moved
# kettle and its note, the bathroom's swan and every other room's entry play with their choices,
# the goals follow (start the day, make tea, bed), the relationship moves with each choice, and the
# bed hands over to night three, which wakes the player on day four. The saved slot is checked by
# the CMake file.
# check: file slot_info data/narrative/saves/Default/info.txt ^\{"is_night": false, "day": 4, "room": "apartment/bedroom/bedroom", "datetime": "@DATETIME@"\}
# check: file slot_goal data/narrative/saves/Default/state.txt "quest_state": "zad_exit_apartment"
# check: file slot_relationship data/narrative/saves/Default/state.txt "relationship": 3,
# check: file slot_day4_exit data/narrative/saves/Default/state.txt "day4_leave_house_not_yet": true
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-timeline zad_day1_hallway 5
advance-all
expect-timeline none 1
# What days one and two leave behind: the office furnished, every room unpacked, the toilet door
# freed.
set ZADRoute.RoomDesign.office_style "minimalist"
set ZADRoute.SceneState.unpacked.bedroom true
set ZADRoute.SceneState.unpacked.kitchen true
set ZADRoute.SceneState.unpacked.living_room true
set ZADRoute.SceneState.unpacked.bathroom true
set ZADRoute.SceneState.unpacked.office true
set ZADRoute.SceneState.unpacked.wc true
set ZADRoute.SceneState.hallway_wc_door true
set ZADRoute.SceneState.hallway_wc_door_2 true
set ZADRoute.day 2
set ZADRoute.is_night true
set quest_state "zad_sheep"
timeline zad_night2_bedroom
advance-all

# --- The morning: tucked in with hospital corners; a thank-you to the gap under the bed.
expect-log ^Started loading room apartment/bedroom/bedroom$ 5
expect-timeline zad_day3_bedroom 5
expect ZADRoute.day 3
expect ZADRoute.is_night false
expect quest_state "zad_start_day"
expect-text in the hundreds
advance-all 1
expect-timeline none 1
expect ZADRoute.relationship 1
click-node nightstand
expect-timeline zad_bedroom_nightstand 1
expect-text It has chosen a side.
advance-all
expect-timeline none 1
click-node wardrobe
expect-timeline zad_bedroom_wardrobe 1
advance
expect-text in order of colour
advance-all
expect-timeline none 1

# --- The hallway's tidied shoes; the kitchen: the kettle turned to the window with a note under
# it, and the goal becomes tea.
click-node kitchen_entrance
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-timeline zad_day3_hallway 3
expect-text sorted by size
advance-all
expect-timeline none 1
click-node door_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 3
expect-timeline zad_day3_kitchen 3
expect-text Something is wrong with it
advance-all
expect-timeline none 1
expect quest_state "zad_kettle"
click-node kettle
expect-timeline zad_day3_kettle_tea 1
expect-text It is warm already.
advance
expect-text spider wrote it in mittens
advance
expect-text you SNORE
wait 0.6
screenshot story_day3_note.png
advance
expect-text pleese stay awake tonite
advance
expect-text yours with dread
advance
# An answer on the back of the note.
choose 1
expect-text Nice corners.
advance-all
expect-timeline none 1
expect ZADRoute.relationship 2
expect quest_state "zad_bed"
expect ZADRoute.is_evening true
# After the tea the kettle only comments.
click-node kettle
expect-timeline zad_kitchen_kettle 1
expect-text back by the socket
advance-all
expect-timeline none 1

# --- The bathroom's swan (unfolded), the other rooms' entries.
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3
click-node door_bathroom
expect-log ^Started loading room apartment/bathroom/bathroom$ 3
expect-timeline zad_day3_bathroom 3
expect-text folded out of my big grey towel
advance
expect-text Neck curved, wings tucked.
wait 0.6
screenshot story_day3_swan.png
advance-all 2
expect-timeline none 1
expect ZADRoute.relationship 1
click-node big_towel
expect-timeline zad_bathroom_big_towel 1
expect-text proud of itself
advance
expect-text duck with a back problem
advance-all
expect-timeline none 1
screenshot story_day3_bathroom.png
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3
click-node door_living_room
expect-log ^Started loading room apartment/living_room/living_room$ 3
expect-timeline zad_day3_living_room 3
expect-text I measured. Exactly.
advance-all
expect-timeline none 1
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3
click-node door_office
expect-log ^Started loading room apartment/office/office$ 3
expect-timeline zad_day3_office 3
expect-text The chair is turned
advance-all
expect-timeline none 1
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3
click-node wc_door
expect-log ^Started loading room apartment/wc/wc$ 3
expect-timeline zad_day3_wc 3
expect-text Not into a triangle
advance-all
expect-timeline none 1
click-node toilet_paper
expect-timeline zad_wc_toilet_paper 1
advance-all
expect-timeline none 1
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3

# --- The bed ends the day; night three: ZAD's whole repertoire, and a kind review of the stretch.
click-node door_bedroom
expect-log ^Started loading room apartment/bedroom/bedroom$ 3
expect-log ^Fading to Clear$ 3
expect-timeline none 1
click-node bed
expect-timeline zad_day3_bed_end 1
expect-text A pencil, chewed flat.
advance
advance
expect-text one at a time
expect ZADRoute.is_night true
expect quest_state ""
expect current_music "uid://music_night"
advance
expect-timeline zad_night3_bedroom 2
expect-text two slits open
advance-all 2
expect-log ^Started loading room apartment/bedroom/bedroom$ 5
expect ZADRoute.relationship 2

# --- Day four's morning: a work day, and the front door is the goal.
expect-timeline zad_day4_bedroom 5
expect ZADRoute.day 4
expect ZADRoute.is_night false
expect quest_state "zad_exit_apartment"
expect ZADRoute.TimelineConditions.day4_leave_house_not_yet true
expect current_music "uid://music_apartment_day"
advance-all 1
expect-timeline none 1
expect ZADRoute.relationship 3
expect-no-log ^ERROR: 0.5
# The close request's autosave leaves the morning of day four in the default slot.
window close
