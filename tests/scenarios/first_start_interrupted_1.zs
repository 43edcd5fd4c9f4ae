# A first start left before a language was chosen, first run: the consent is given and the engine
# started, then the game ends. first_start_interrupted_2.zs starts again on the same data; the
# records between the runs are checked below (consent stored, game not started).
# zad-args: --data-dir ../first_start_interrupted_data
#
# What the first run leaves for the second: the consent but no finished first start.
# checks-named: first_start_interrupted
# check: file consent_kept ../first_start_interrupted_data/game_context "send_data": true
# check: file not_started ../first_start_interrupted_data/meta_progress "game_started": false
frames 3
click-node AgreeButton
frames 2
click-node EngineStartButton
wait 5.5
expect-visible LanguageButton_en
quit
