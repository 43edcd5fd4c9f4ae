# A first start left before a language was chosen, first run: the consent is given and the engine
# started, then the game ends. first_start_interrupted_2.zs starts again on the same data; the
# records between the runs are checked by CMakeLists.txt (consent stored, game not started).
# zad-args: --data-dir ../first_start_interrupted_data
frames 3
click-node AgreeButton
frames 2
click-node EngineStartButton
wait 5.5
expect-visible LanguageButton_en
quit
