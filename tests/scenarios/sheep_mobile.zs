# zad-args: --feature mobile --content @TESTS@/fixtures/sheep
# On a phone the sheep count themselves: night two plays through to the morning of day three and
# night seven to the ending router without a key or a touch.
# check: file night2_counted data/meta_progress "zad_sheeps_night_2": {"completed": true}
# check: file night7_counted data/meta_progress "zad_sheeps_night_7": {"completed": true}
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-timeline zad_day1_hallway 5
advance-all
expect-timeline none 1
set ZADRoute.day 2
set ZADRoute.is_night true
set quest_state "zad_sheep"
timeline fixture_count_sheep
expect-log ^Started loading room apartment/bedroom/sheep_minigame/sheep_minigame$ 3
expect-log ^Added new room to the game$ 3
expect-property SheepMinigame auto_play true
expect-hidden DebugButton
expect-log ^Iteration 0$ 5
expect-log ^Iteration 5$ 15
expect-log ^Iteration 11$ 20
expect-log ^Sheep counted: zad_sheeps_night_2$ 1
expect-timeline zad_night2_bedroom 5
advance-all
expect-timeline zad_day3_bedroom 5
expect ZADRoute.day 3
advance-all
expect-timeline none 2

set ZADRoute.day 7
set ZADRoute.is_night true
timeline fixture_count_sheep
expect-log ^Started loading room apartment/bedroom/sheep_minigame/sheep_minigame$ 3
expect-log ^Iteration 11$ 40
expect-log ^Iteration 12$ 5
expect-log ^Sheep counted: zad_sheeps_night_7$ 1
expect-timeline zad_ending_router 1
