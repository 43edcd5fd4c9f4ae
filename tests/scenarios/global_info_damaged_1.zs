# A damaged global info file is repaired, first run: a new game writes the save directory
# (the default slot and global_info.txt). Between the runs a test writes garbage over
# global_info.txt, and global_info_damaged_2.zs starts zad again on the same data.
# zad-args: --data-dir ../global_info_damaged_data
skip-first-start
expect-log ^Fading to Clear$ 5
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 10
advance-all
frames 30
expect-log ^\[Narrative\] Saved to slot "Default"\.$ 5
expect-no-log ^ERROR: 0.5
quit
