# zad-args: --content @TESTS@/fixtures/sheep
# Night seven's sheep in sevens by keyboard, the big sheep of sevens typed out in full, and the
# hand-over to the ending router. First, the wrong night: day three in the sheep logs its error
# and sends the player back to the bedroom.
# check: file night7_counted data/meta_progress "zad_sheeps_night_7": {"completed": true}
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-timeline zad_day1_hallway 5
advance-all
expect-timeline none 1
set ZADRoute.day 3
set ZADRoute.is_night true
timeline fixture_count_sheep
expect-log ^Started loading room apartment/bedroom/sheep_minigame/sheep_minigame$ 3
expect-log ^ERROR: NIGHT IS NOT CORRECT! USING FALLBACK\.$ 3
expect-log ^Started loading room apartment/bedroom/bedroom$ 3
expect-log ^Prepared room: stages/rooms/apartment/bedroom/bedroom\.json$ 3
expect-log ^Fading to Clear$ 5
expect current_room_name "apartment/bedroom/bedroom"
advance-all
expect-timeline none 3

set ZADRoute.day 7
timeline fixture_count_sheep
expect-log ^Started loading room apartment/bedroom/sheep_minigame/sheep_minigame$ 3
expect-log ^Fading to Clear$ 3
expect-property SheepMinigame night 7
wait 1
key 7
expect-log ^Iteration 0$ 2
wait 1
type 14
expect-log ^Iteration 1$ 2
wait 1
# 21: a wrong 3 first.
key 3
wait 0.7
key 2
key 1
expect-log ^Iteration 2$ 2
wait 1
expect-property Sheep animation "comedic"
type 28
expect-log ^Iteration 3$ 2
wait 1
key Keypad 3
key Keypad 5
expect-log ^Iteration 4$ 2
wait 1
type 42
expect-log ^Iteration 5$ 2
wait 1
# 49 with a Backspace: 4, 4, that is wrong at once; then 4, Backspace, 4, 9.
key 4
key Backspace
key 4
key 9
expect-log ^Iteration 6$ 2
wait 1
expect-property Sheep animation "default"
type 56
expect-log ^Iteration 7$ 2
wait 1
type 63
expect-log ^Iteration 8$ 2
wait 1
type 70
expect-log ^Iteration 9$ 2
wait 1
type 77
expect-log ^Iteration 10$ 2
wait 1
type 777
expect-log ^Iteration 11$ 2
wait 1.5
expect-property SheepMinigame is_big true
expect-property SheepMinigame target_number "7777777"
set ZADRoute.relationship 5
type 7777777
expect-log ^Iteration 12$ 3
expect-log ^Sheep counted: zad_sheeps_night_7$ 1
expect-timeline zad_ending_router 1
expect-property SheepMinigame wrong_on_big 0
# The router picks the ending by the relationship (5, set before the last sheep: the good one)
# and the ending screen follows.
advance-all
expect-log ^Ending unlocked: zad_good$ 20
