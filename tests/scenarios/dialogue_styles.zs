# The game's two dialogue styles in the running game. The narrator's box at the bottom with the
# hallway's first choice; the room's colour grade the same with a line up and without one, warm
# and cold; ZAD's box hanging over the bed at night with its choices; the history opened after a
# few lines lists them, and closing it lets the story go on.
# check: pixels narrator_pixels narrator_choice.png 960,811=#b27538 1500,1000=#211522 580,410=#ffcf7a 700,410=#332841 700,488=#261f2e
# check: pixels zad_pixels zad_choice.png 1420,341=#8f62d6 1420,400=#130c1c 700,750=#2a1b3e 700,830=#1b1227 700,860=#7a52b8
# check: pixels grade_warm_open grade_warm_open.png 1200,150=#dbc4aa 300,700=#a96f45
# check: pixels grade_warm_closed grade_warm_closed.png 1200,150=#dbc4aa 300,700=#a96f45
# check: pixels grade_cold_open grade_cold_open.png 1200,150=#c0c3c7 300,700=#8e6e62
# check: pixels grade_cold_closed grade_cold_closed.png 1200,150=#c0c3c7 300,700=#8e6e62
skip-first-start
expect-log ^Fading to Clear$ 5
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Fading to Clear$ 5
expect-timeline zad_day1_hallway 1
advance
advance
advance
advance
expect-visible Choice1
expect-visible Choice2
expect-hidden Choice3
# Space again at once, as a player finishing lines would: it picks no choice.
key Space
frames 2
key Return
frames 2
expect-visible Choice1
expect ZADRoute.RoomDesign.temperature ""
wait 1
screenshot narrator_choice.png
advance-all 1
expect-timeline none 1
expect ZADRoute.RoomDesign.temperature "warm"

# Warm: the bedroom with its entry line up, then with no line.
click-node door_bedroom
expect-log ^Started loading room apartment/bedroom/bedroom$ 3
expect-log ^Fading to Clear$ 3
expect-timeline zad_day1_bedroom 1
wait 2
screenshot grade_warm_open.png
advance-all
expect-timeline none 1
wait 1
screenshot grade_warm_closed.png

# Cold, the same way, with an object's line.
set ZADRoute.RoomDesign.temperature "cold"
frames 2
click-node wardrobe
expect-timeline zad_bedroom_wardrobe 1
wait 2
screenshot grade_cold_open.png
advance-all
expect-timeline none 1
wait 1
screenshot grade_cold_closed.png

# Night one: ZAD's style, its box over the bed (the room's marker), then its choice.
timeline zad_night1_bedroom
expect-timeline zad_night1_bedroom 1
expect-visible DialogueStyle_zad
expect-hidden DialogueStyle
wait 2
advance
wait 2
advance
wait 1
advance
wait 1
expect-visible Choice1
screenshot zad_choice.png
choose 2
wait 1

# The history after those lines: ZAD's three lines and the choice are in it.
click-node HistoryButton
frames 3
expect-visible HistoryBox
expect-visible HistoryItem
expect-property DialogueRunner paused true
screenshot history_open.png
click-node HistoryClose
frames 2
expect-hidden HistoryBox
advance-all 1
expect-timeline none 5
expect-no-log ^ERROR: 0.1
