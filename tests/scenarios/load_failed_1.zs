# A damaged save, first run: a new game, a manual save from the pause menu, then the window is
# closed in the hallway (the close request autosaves). The test between the runs overwrites both
# slots' states with bytes that do not read; load_failed_2.zs starts zad again on that data.
# zad-args: --data-dir ../load_failed_data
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
click-node SaveSlot_NEW_SAVE
expect-log ^\[Narrative\] Saved to slot "Save 0"\.$ 1200
click-node ResumeButton
frames 3
window close
