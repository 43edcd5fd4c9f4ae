# zad-args: --content @TESTS@/fixtures/saves
# Save slots in the running game: text lines and room changes autosave the default slot (state,
# info, a thumbnail of the room), a timeline saves to a named slot and File.load_game brings its
# room and variables back. The worker writes in real time while headless frames fly by, so its
# lines are waited for with long game-time limits, and their order among the game's own lines is
# not fixed. The slot files on disk are checked after the run (the checks below).
#
# What the run leaves in its data directory: the slot info of the default slot (written by the
# close request's autosave as the program ends) and of the named slot (day, night flag, room,
# date), the named slot's variables, the latest-slot record, the cross-slot seen record, and the
# named slot's 480 x 270 thumbnail of the one-colour room (under the game screen's warm filter,
# since the hallway's first choice makes the apartment warm).
# check: file default_info data/narrative/saves/Default/info.txt ^\{"is_night": false, "day": 7, "room": "fixture/save_room", "datetime": "@DATETIME@"\}
# check: file named_info "data/narrative/saves/Save 1/info.txt" ^\{"is_night": false, "day": 4, "room": "fixture/save_room", "datetime": "@DATETIME@"\}
# check: file named_variables "data/narrative/saves/Save 1/state.txt" "current_music_mute": true
# check: file latest_slot data/narrative/saves/global_info.txt latest_save_slot="Default"
# check: file seen_record data/narrative/saves/global_info.txt visited_event_history_content_global=\{"story/title/title_new_game.timeline0": true
# check: pixels thumbnail_pixels "data/narrative/saves/Save 1/thumbnail.png" 100,60=#508258 479,269=#508258
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
expect-timeline zad_day1_hallway 1
# Every line shown autosaves the default slot.
advance
expect-log ^\[Narrative\] Saved to slot "Default"\.$ 600
advance-all

# A room change: one autosave while leaving, one once the new room is shown.
timeline fixture_save_go_to_room
expect-log ^Prepared room: stages/rooms/fixture/save_room.json$ 5
wait 3
expect current_room_name "fixture/save_room"

# A named save, then the game moves on and changes.
timeline fixture_save_named
expect-log ^\[Narrative\] Saved to slot "Save 1"\.$ 600
advance-all
set ZADRoute.day 6
set current_music_mute false
timeline fixture_save_go_to_hallway
expect-log ^Prepared room: stages/rooms/apartment/hallway/hallway.json$ 5
wait 3
expect current_room_name "apartment/hallway/hallway"

# Loading the named slot: its room is loaded again and its variables are back.
timeline fixture_save_load_named
expect-log ^Prepared room: stages/rooms/fixture/save_room.json$ 5
expect current_room_name "fixture/save_room"
expect ZADRoute.day 4
expect current_music_mute true
wait 3
advance-all
expect-no-log ^(WARNING|ERROR): 0.5

# Closing the window: the game's close autosave (no thumbnail) is written before the program ends.
set ZADRoute.day 7
window close
