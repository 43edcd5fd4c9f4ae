# A damaged save, second run: Continue, the continue tile and the load menu each say in a popup
# that the save did not load and leave the player on the title (no change of screen); in the game,
# loading the damaged slot from the pause menu says so too and the hallway stays. The slots'
# files are left as they were (checked after the run).
# zad-args: --data-dir ../load_failed_data
# check: file slot_untouched "../load_failed_data/narrative/saves/Save 0/state.txt" ^not a save$
skip-first-start
expect-log ^Fading to Clear$ 5
expect-visible ContinueButton
click-node ContinueButton
expect-log ^ERROR: Failed to load slot 'Default'
frames 3
expect-visible LoadFailedNotice
expect-hidden BackButton
expect-no-log ^Changing scene 1
click-node OkButton
frames 3
expect-hidden LoadFailedNotice
expect-visible NewGameButton

click-node ContinueSaveSlot
expect-log ^ERROR: Failed to load slot 'Default'
frames 3
expect-visible LoadFailedNotice
click-node OkButton
frames 3

click-node LoadButton
frames 3
click-node SaveSlot_Save 0
expect-log ^ERROR: Failed to load slot 'Save 0'
frames 3
expect-visible LoadFailedNotice
expect-no-log ^Changing scene 1
click-node OkButton
frames 3
expect-visible LoadMenu
key Escape
frames 3

click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 10
advance-all
frames 30
key Escape
frames 5
click-node LoadMenuButton
frames 5
click-node SaveSlot_Save 0
expect-log ^ERROR: Failed to load slot 'Save 0'
frames 3
expect-visible LoadFailedNotice
click-node OkButton
frames 3
expect current_room_name "apartment/hallway/hallway"
expect-visible LoadMenu
quit
