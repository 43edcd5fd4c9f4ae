# Settings that persist across a restart, second run on the data of settings_restart_1.zs: the
# stored language applies at start, and the settings menu shows the volumes, the text speed, full
# screen and skip-seen as stored.
# zad-args: --data-dir ../settings_restart_data
#
# What the two runs leave in their data directory.
# checks-named: settings_restart
# check: file window_mode ../settings_restart_data/narrative/saves/global_info.txt window_mode=3
# check: file skip_seen ../settings_restart_data/narrative/saves/global_info.txt skip_seen_text=true
# check: file language ../settings_restart_data/narrative/saves/global_info.txt language=1
skip-first-start
expect-log ^Changing Language to de\.\.\.$ 5
expect-log ^Fading to Clear$ 5
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 10
advance-all
frames 30
key Escape
frames 5
click-node SettingsButton
frames 3
expect-visible FullscreenButton
expect-property MasterSlider value 0.8
expect-property MusicSlider value 0
expect-property SfxSlider value 0.25
expect-property VoiceSlider value 1
expect-property TextSpeedSlider value 7
expect-property SkipSeenSwitch button_pressed true
expect-property FullscreenButton disabled true
expect-property WindowedButton disabled false
expect-no-log ^ERROR: 0.5
quit
