# Settings that persist across a restart, first run: from the pause menu's settings, drag the four
# volume sliders and the text speed slider (the Music one down to 0, which mutes), switch to full
# screen and German and turn skip-seen on. settings_restart_2.zs starts zad again on the same data.
# zad-args: --data-dir ../settings_restart_data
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
click-node SettingsButton
frames 3
expect-visible TextSpeedSlider
drag-slider MasterSlider 0.8
drag-slider MusicSlider 0
drag-slider SfxSlider 0.25
drag-slider VoiceSlider 1
drag-slider TextSpeedSlider 7
expect-property MasterSlider value 0.8
expect-property TextSpeedSlider value 7
click-node FullscreenButton
click-node SkipSeenSwitch
click-node LanguageButton_de
expect-log ^Changing Language to de\.\.\.$ 1
frames 3
screenshot settings_de.png
quit
