# A manual save from the pause menu: New game, into the hallway, pause; the save submenu opens with
# the new-save tile first; pressing it writes "Save 0" on the worker and the list shows it; an
# overwrite asks first, and the popup's Back saves nothing. Resume unpauses.
skip-first-start
expect-log ^Fading to Clear$ 5
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 10
advance-all
frames 30
key Escape
frames 5
expect-visible SaveSlot_NEW_SAVE
expect-visible ResumeButton
click-node SaveSlot_NEW_SAVE
expect-log ^\[Narrative\] Saved to slot "Save 0"\.$ 1200
frames 5
expect-visible SaveSlot_Save 0
click-node SaveSlot_Save 0
frames 2
expect-visible OverwriteWarning
click-node BackButton
expect-log ^Pressed Back$ 1
expect-hidden OverwriteWarning
click-node ResumeButton
frames 3
expect-hidden OverlayMenu
expect-no-log ^ERROR: 0.5
quit
