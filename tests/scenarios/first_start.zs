# The first start on a fresh data directory, as a player meets it: the consent covers the title
# (the engine and the language wait beneath it, and the menu takes no clicks), Agree stores it;
# the engine switch lights the lamps and the overlay goes 5 s later; a language button is hovered
# and German chosen, which ends the first start with the introduction over a German title. No
# Continue without a saved game, and the tile beside the menu offers a new game. The records on
# disk are checked after the run (the checks below).
#
# What the run leaves: the first start done, the consent and the chosen language stored; and the
# language choice as drawn: the German button's flag (its gold stripe) and the English one's (its
# blue corner).
# check: file game_started data/meta_progress "game_started": true
# check: file consent data/game_context "send_data": true
# check: file language data/narrative/saves/global_info.txt language=1
# check: pixels language_pixels first_start_language.png 1084,466=#f2c230 530,420=#23356e
frames 3
expect-visible AgreeButton
expect-visible DisagreeButton
expect-visible PrivacyPolicyButton
# The menu beneath takes no clicks while the first start covers it.
click-node NewGameButton
frames 5
expect-timeline none 0
click-node AgreeButton
frames 2
expect-hidden AgreeButton
expect-visible EngineStartButton
click-node EngineStartButton
frames 2
expect-hidden EngineStartButton
expect-visible LightShine
wait 4.5
expect-visible LightShine
wait 0.7
expect-hidden LightShine
expect-visible LanguageButton_zh
hover-node LanguageButton_de
frames 2
screenshot first_start_language.png
click-node LanguageButton_de
expect-log ^Changing Language to de\.\.\.$ 1
expect-timeline title_introduction 3
expect-hidden LanguageButton_de
advance-all
expect-timeline none 3
expect-visible NewGameButton
expect-hidden ContinueButton
expect-visible NewGameSlot
expect-no-log ^ERROR: 0.5
quit
