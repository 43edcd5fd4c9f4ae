# Day two's bed through the sheep into the morning of day three. A new game is moved on to the
# evening of day two; the bed ends the day, ZAD complains, and the sheep are counted by real key
# presses: digits, the keypad, a wrong digit, a partial answer with Enter, a Backspace. The last
# sheep hands over to the bedroom, which wakes the player on day three with its first goal. The
# saved slot and the progress record are checked by the CMake file.
# check: file slot_info data/narrative/saves/Default/info.txt ^\{"is_night": false, "day": 3, "room": "apartment/bedroom/bedroom", "datetime": "@DATETIME@"\}
# check: file slot_goal data/narrative/saves/Default/state.txt "quest_state": "zad_start_day"
# check: file night2_counted data/meta_progress "zad_sheeps_night_2": {"completed": true}
# check: file night4_not_counted data/meta_progress "zad_sheeps_night_4": {"completed": false}
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-timeline zad_day1_hallway 5
advance-all
expect-timeline none 1
set ZADRoute.day 2
set quest_state "zad_bed"
set ZADRoute.is_evening true
click-node door_bedroom
expect-log ^Started loading room apartment/bedroom/bedroom$ 3
expect-log ^Fading to Clear$ 3
expect-timeline zad_day2_bedroom 2
advance-all
expect-timeline none 1

# --- The bed: ZAD would rather scare than count.
click-node bed
expect-timeline zad_day2_bed_end 2
expect-text I check under the bed
advance
expect-text pull the blanket up
advance
expect-text clears its throat
advance
expect-text a whole night of dread
advance
expect-text nobody can be scared while they are ASLEEP
advance
expect-text the one rule
advance
expect-text A sheep.
advance
expect-log ^Started loading room apartment/bedroom/sheep_minigame/sheep_minigame$ 3
expect-log ^Loading music for UID: uid://music_sheep$ 3
expect-log ^Fading to Clear$ 3
expect quest_state "zad_sheep"
expect ZADRoute.is_night true
# ZAD heckles the first sheep while the counting goes on.
expect-timeline zad_sheep_heckle_night2_start 1
expect-property SheepMinigame night 2
screenshot sheep_night2_first.png

# --- 1, 1, 2, 3, 5, 8: typed, pressed and from the keypad.
wait 1
expect-property SheepMinigame target_number "1"
key 1
expect-log ^Iteration 0$ 2
wait 1
type 1
expect-log ^Iteration 1$ 2
wait 1
key 2
expect-log ^Iteration 2$ 2
wait 1
key Keypad 3
expect-log ^Iteration 3$ 2
wait 1
type 5
expect-log ^Iteration 4$ 2
expect-timeline none 3
wait 1
key 8
expect-log ^Iteration 5$ 2

# --- 13 with a wrong digit first: the plate shakes and the input goes.
wait 1
key 1
key 4
expect-property SheepMinigame input_buffer "14"
wait 0.7
expect-property SheepMinigame input_buffer ""
expect-property SheepMinigame step 6
key 1
key 3
expect-log ^Iteration 6$ 2

# --- 21, 34; then 55 answered too early with Enter, which is wrong.
wait 1
type 21
expect-log ^Iteration 7$ 2
wait 1
key 3
key 4
expect-log ^Iteration 8$ 2
wait 1
key 5
key Return
wait 0.7
expect-property SheepMinigame input_buffer ""
key 5
key 5
expect-log ^Iteration 9$ 2

# --- The upside-down sheep with 67 (ZAD again), then 144 with a Backspace.
wait 1
expect-property SheepMinigame target_number "67"
expect-property Sheep animation "comedic"
expect-timeline zad_sheep_heckle_night2_upside_down 1
screenshot sheep_night2_upside_down.png
key 6
key 7
expect-log ^Iteration 10$ 2
wait 1
expect-property Sheep animation "default"
key 1
key 4
key Backspace
expect-property SheepMinigame input_buffer "1"
key 4
key Keypad 4
expect-log ^Iteration 11$ 2
expect-log ^Sheep counted: zad_sheeps_night_2$ 1

# --- The morning of day three.
expect-log ^Started loading room apartment/bedroom/bedroom$ 3
expect-timeline zad_night2_bedroom 3
expect-text I sleep. Properly.
advance
expect-text you actually SLEPT
advance
expect-text going to be a RATTLE
advance
expect-text i am going to sulk now
advance
expect-text until the window goes grey
advance
expect-log ^Started loading room apartment/bedroom/bedroom$ 5
expect-timeline zad_day3_bedroom 5
expect ZADRoute.day 3
expect ZADRoute.is_night false
expect quest_state "zad_start_day"
expect current_music "uid://music_apartment_day"
advance-all
expect-timeline none 1
expect current_room_name "apartment/bedroom/bedroom"
expect-no-log ^ERROR: 0.5
# The close request's autosave leaves the morning of day three in the default slot.
window close
