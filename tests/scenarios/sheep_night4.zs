# zad-args: --content @TESTS@/fixtures/sheep
# Night four's sheep by keyboard: the long numbers typed and pressed, a wrong digit, a Backspace,
# the upside-down sheep, the drop to 1 with ZAD's heckle, and the big sheep with its endless number
# passed after three wrong answers. The hand-over starts night four's after-sheep timeline.
# check: file night4_counted data/meta_progress "zad_sheeps_night_4": {"completed": true}
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-timeline zad_day1_hallway 5
advance-all
expect-timeline none 1
set ZADRoute.day 4
set ZADRoute.is_night true
timeline fixture_count_sheep
expect-log ^Started loading room apartment/bedroom/sheep_minigame/sheep_minigame$ 3
expect-log ^Fading to Clear$ 3
expect-property SheepMinigame night 4
wait 1
expect-property SheepMinigame target_number "233"
type 233
expect-log ^Iteration 0$ 2
wait 1
key 3
key 7
key 7
expect-log ^Iteration 1$ 2
wait 1
# 610: a 9 where the 1 goes shakes the plate.
key 6
key 9
wait 0.7
expect-property SheepMinigame input_buffer ""
key Keypad 6
key Keypad 1
key Keypad 0
expect-log ^Iteration 2$ 2
wait 1
type 987
expect-log ^Iteration 3$ 2
wait 1
# 1597 with a digit taken back: 1, 5, Backspace, 5, 9, 7.
key 1
key 5
key Backspace
expect-property SheepMinigame input_buffer "1"
type 597
expect-log ^Iteration 4$ 2
wait 1
type 2584
expect-log ^Iteration 5$ 2
wait 1
type 4181
expect-log ^Iteration 6$ 2

# The upside-down sheep, then back to one (ZAD is pleased with itself).
wait 1
expect-property Sheep animation "comedic"
expect-timeline zad_sheep_heckle_night4_upside_down 1
type 6765
expect-log ^Iteration 7$ 2
wait 1
expect-property Sheep animation "default"
expect-property SheepMinigame target_number "1"
expect-timeline zad_sheep_heckle_night4_drop 1
key 1
expect-log ^Iteration 8$ 2
wait 1
key 1
expect-log ^Iteration 9$ 2

# The big sheep: a start, then three wrong answers pass it.
wait 1.5
expect-property SheepMinigame is_big true
expect-property SheepMinigame target_number "10946177112865746368542069100"
expect-timeline zad_sheep_heckle_night4_big_sheep 1
screenshot sheep_night4_big_sheep.png
type 10946
key 2
wait 0.7
key Return
wait 0.7
expect-property SheepMinigame wrong_on_big 2
key A
expect-property SheepMinigame wrong_on_big 3
expect-log ^Iteration 10$ 3
expect-log ^Sheep counted: zad_sheeps_night_4$ 1
expect-timeline zad_condition_night4_after_sheeps 1
expect-property SheepMinigame finished true
expect-no-log ^ERROR: 0.5
