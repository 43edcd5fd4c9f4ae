# A damaged global info file is repaired, second run on the data of global_info_damaged_1.zs with
# garbage over its global_info.txt: one warning names the file, which is kept aside; autosaves of
# a new game and a settings change succeed and land in a fresh global_info.txt (checked after the
# run, CMakeLists.txt).
# zad-args: --data-dir ../global_info_damaged_data
# check: file kept_aside ../global_info_damaged_data/narrative/saves/global_info.txt.unreadable not = a config
# check: file latest_slot ../global_info_damaged_data/narrative/saves/global_info.txt latest_save_slot="Default"
# check: file text_speed ../global_info_damaged_data/narrative/saves/global_info.txt text_speed=[0-9]
skip-first-start
expect-log ^WARNING: \[Narrative\] The global info '.*global_info\.txt' did not read .*kept it as '.*global_info\.txt\.unreadable' 5
expect-log ^Fading to Clear$ 5
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 10
advance-all
frames 30
expect-log ^\[Narrative\] Saved to slot "Default"\.$ 5
key Escape
frames 5
click-node SettingsButton
frames 3
drag-slider TextSpeedSlider 7
expect-property TextSpeedSlider value 7
frames 10
expect-no-log did not read 0.5
expect-no-log ^WARNING: Failed to save slot 0.5
expect-no-log Failed to write the global info 0.5
expect-no-log ^ERROR: 0.5
quit
