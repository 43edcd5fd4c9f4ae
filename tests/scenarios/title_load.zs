# Saving, quitting to the title and coming back: a manual save from the pause menu, Main menu
# back to the title, whose tile now shows the autosave and whose Continue is there; the tile
# continues the autosave; back at the title, Load opens the title's load menu and the saved slot
# loads into the game; back at the title, Erase all (after
# its popup) deletes every slot, the autosave too, and once the menu closes the tile offers a new
# game again (Continue stays as it was when the title was entered).
skip-first-start
expect-log ^Fading to Clear$ 5
expect-visible NewGameSlot
expect-hidden ContinueButton
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 10
advance-all
frames 30
key Escape
frames 5
click-node SaveSlot_NEW_SAVE
expect-log ^\[Narrative\] Saved to slot "Save 0"\.$ 1200
frames 5
expect-visible SaveSlot_Save 0
click-node MainMenuButton
expect-log ^Changing scene...$ 5
expect-log ^Fading to Clear$ 10
expect-visible ContinueButton
expect-visible ContinueSaveSlot
expect-hidden NewGameSlot
click-node ContinueSaveSlot
expect-log ^Changing scene...$ 5
expect-log ^Added new room to the game$ 10
expect current_room_name "apartment/hallway/hallway"
frames 30
key Escape
frames 5
click-node MainMenuButton
expect-log ^Changing scene...$ 5
expect-log ^Fading to Clear$ 10

click-node LoadButton
frames 3
expect-visible LoadMenu
expect-visible SaveSlot_Default
expect-visible SaveSlot_Save 0
click-node SaveSlot_Save 0
expect-log ^Changing scene...$ 5
expect-log ^Added new room to the game$ 10
expect current_room_name "apartment/hallway/hallway"
expect-hidden LoadMenu
advance-all
frames 30

key Escape
frames 5
click-node MainMenuButton
expect-log ^Changing scene...$ 5
expect-log ^Fading to Clear$ 10
click-node LoadButton
frames 3
expect-visible SaveSlot_Save 0
click-node EraseAllButton
frames 2
click-node OkButton
expect-log ^Pressed OK$ 1
frames 5
expect-hidden SaveSlot_Save 0
expect-hidden SaveSlot_Default
key Escape
frames 3
expect-visible NewGameSlot
expect-hidden ContinueSaveSlot
expect-visible ContinueButton
expect-no-log ^ERROR: 0.5
quit
