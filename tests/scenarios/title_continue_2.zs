# Quitting and coming back, second run on the data of title_continue_1.zs: the first start is
# done, so the title welcomes the player back once; Continue is there and loads the autosave
# into the hallway; the load menu lists the autosave and the manual save, and loading the manual
# save there reloads the room in place (no change of screen) and closes the menu unpaused.
# zad-args: --data-dir ../title_continue_data
expect-timeline title_welcome_back 5
advance-all
expect-timeline none 3
expect-hidden AgreeButton
expect-visible ContinueButton
expect-visible ContinueSaveSlot
click-node ContinueButton
expect-log ^Changing scene...$ 5
expect-log ^Added new room to the game$ 10
expect current_room_name "apartment/hallway/hallway"
frames 30
key Escape
frames 5
click-node LoadMenuButton
frames 5
expect-visible SaveSlot_Default
expect-visible SaveSlot_Save 0
click-node SaveSlot_Save 0
expect-no-log ^Changing scene 1
expect-log ^Added new room to the game$ 10
expect-hidden OverlayMenu
expect-hidden LoadMenu
expect current_room_name "apartment/hallway/hallway"
expect-no-log ^ERROR: 0.5
quit
