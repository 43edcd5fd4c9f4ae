# zad-args: --debug
# The marketing panel with --debug: the pointer touching the right edge brings it out, the mood
# drop-down restyles the room through the story variables, a typed line plays as ZAD's, and the
# empty timeline clears the screen.
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_hallway 1
advance-all
expect-timeline none 2
expect-hidden MoodOption
# Near the edge is still the room's.
move 1880 500
frames 1
expect-hidden MoodOption

move 1912 500
frames 1
expect-visible MoodOption
# Cold, then evening: evening keeps the cold temperature.
click-node MoodOption
frames 1
click-node Item_1
frames 1
expect ZADRoute.RoomDesign.temperature "cold"
expect-property DebugLabel text "COLD"
click-node MoodOption
frames 1
click-node Item_2
frames 1
expect ZADRoute.RoomDesign.temperature "cold"
expect ZADRoute.is_evening true
expect-log ^false$ 1
expect-property DebugLabel text "EVENING"

# A blank line plays nothing; a typed one plays as ZAD's and the mood survives its start.
click-node LineText
type    
click-node ShowLineButton
frames 2
expect-timeline none 1
click-node CharacterOption
frames 1
click-node Item_1
frames 1
expect-property MarketingPanel speaker "zad"
click-node LineText
key Ctrl+A
type Hello, camera.
click-node ShowLineButton
expect-timeline marketing_demo_line 1
frames 2
expect ZADRoute.is_evening true
expect ZADRoute.RoomDesign.temperature "cold"
screenshot marketing_line.png

# The empty timeline takes the line's place and ends at once: the screen is clear.
click-node EmptyTimelineButton
expect-timeline none 1

# Away from the edge the panel goes.
move 400 500
frames 1
expect-hidden MoodOption
