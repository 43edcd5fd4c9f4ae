# zad-args: --content @TESTS@/fixtures/saves
# Save slots in the running game: text lines and room changes autosave the default slot (state,
# info, a thumbnail of the room), a timeline saves to a named slot and File.load_game brings its
# room and variables back. The worker writes in real time while headless frames fly by, so its
# lines are waited for with long game-time limits, and their order among the game's own lines is
# not fixed. The slot files on disk are checked after the run (CMakeLists.txt).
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
