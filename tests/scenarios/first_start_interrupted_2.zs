# A first start left before a language was chosen, second run on the data of
# first_start_interrupted_1.zs: the whole first start runs again, consent included; this time it
# is refused, and English ends it. The title then plays the introduction, not the welcome back.
# zad-args: --data-dir ../first_start_interrupted_data
frames 3
expect-visible AgreeButton
click-node DisagreeButton
frames 2
expect-visible EngineStartButton
click-node EngineStartButton
wait 5.5
click-node LanguageButton_en
expect-log ^Changing Language to en\.\.\.$ 1
expect-timeline title_introduction 3
advance-all
expect-timeline none 3
expect-visible NewGameButton
click-node SettingsButton
frames 3
expect-visible SendDataSwitch
expect-property SendDataSwitch button_pressed false
key Escape
frames 3
expect-visible NewGameButton
quit
