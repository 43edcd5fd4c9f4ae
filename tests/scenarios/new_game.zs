# From start-up to the title, New game, and into the hallway with its day-one entry timeline:
# the room-loading and entry lines in the order the game screen prints them.
skip-first-start
frames 3
expect-visible NewGameButton
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Changing scene...$ 5

expect-log ^Started loading room $ 5
expect-log ^Prepared room: stages/rooms/apartment/hallway/hallway.json$ 1
expect-log ^Checking for timeline zad_day1_hallway$ 1
expect-log ^Timeline exists. Checking History if it has already played...$ 1
expect-log ^Timeline is not in the history: zad_day1_hallway$ 1
expect-log ^Starting timeline...$ 1
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 1
expect current_room_name "apartment/hallway/hallway"
expect-timeline zad_day1_hallway 1
expect quest_state "zad_explore_apartment"
expect-visible Hallway

# The game screen pauses into the pause menu and resumes.
expect-hidden OverlayMenu
key Escape
frames 2
expect-visible OverlayMenu
key Escape
frames 2
expect-hidden OverlayMenu

advance-all
expect-timeline none 1

# With no timeline running, the help action opens the help box on the current goal; the
# dialogue's advance action closes it again.
key F1
frames 2
expect-visible HelperBox
expect-visible HelpLine
key Space
frames 2
expect-hidden HelperBox
expect-no-log ^ERROR: 0.5
quit
