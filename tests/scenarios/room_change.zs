# zad-args: --content @TESTS@/fixtures/room_loading
# Room changes on the game screen, with the fixture study mounted over the game's content: the
# fades, the exact loading and entry lines, condition timelines falling through, a timeline that
# keeps running through a change, the variant that ends it, and a room that cannot be loaded.
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_hallway 1
advance-all

# A timeline command changes the room; the timeline ends right after, so the study's entry plays.
timeline fixture_go_to_study
expect-log ^Started loading room fixture/study$ 1
expect-log ^Fading to Black$ 1
expect-log ^Prepared room: stages/rooms/fixture/study.json$ 2
expect-log ^Checking for timeline zad_day1_fixture_study$ 1
expect-log ^Timeline exists. Checking History if it has already played...$ 1
expect-log ^Timeline is not in the history: zad_day1_fixture_study$ 1
expect-log ^Starting timeline...$ 1
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "fixture/study"
expect-timeline zad_day1_fixture_study 1
advance-all

# Back to the hallway with a timeline still talking: no entry timeline may start over it.
timeline fixture_talk_through_change
expect-log ^Started loading room apartment/hallway/hallway$ 1
expect-log ^Prepared room: stages/rooms/apartment/hallway/hallway.json$ 2
expect-log ^Cannot play entry timeline, because there is a timeline already playing: Timeline\(fixture_talk_through_change\)$ 1
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect-timeline fixture_talk_through_change 1
expect current_room_name "apartment/hallway/hallway"

# The stop variant ends it first; the study's entry was read already, so it is skipped now.
timeline fixture_stop_and_change
expect-log ^changing room and stopping timeline$ 1
expect-timeline none 1
expect-log ^Started loading room fixture/study$ 1
expect-log ^Checking for timeline zad_day1_fixture_study$ 2
expect-log ^Timeline exists. Checking History if it has already played...$ 1
expect-log ^zad_day1_fixture_study has already been played, skipping!$ 1
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
frames 2

# With its first condition true but without a timeline, the study falls through to the second.
set ZADRoute.TimelineConditions.night6_toilet_paper true
set ZADRoute.TimelineConditions.night6_plunger true
timeline fixture_stop_and_change
expect-log ^Condition true: night6_toilet_paper$ 2
expect-log ^Checking for condition timeline zad_condition_night6_toilet_paper$ 1
expect-log ^Timeline does not exist, checking further...$ 1
expect-log ^Condition true: night6_plunger$ 1
expect-log ^Checking for condition timeline zad_condition_night6_plunger$ 1
expect-log ^Starting timeline...$ 1
expect-timeline zad_condition_night6_plunger 2
expect-log ^Fading to Clear$ 2
advance-all

# A room that cannot be loaded: the error line, the old name stays, the screen fades back in.
timeline fixture_go_to_broken
expect-log ^ERROR: Failed to load room 'fixture/broken' at 'stages/rooms/fixture/broken.json'.$ 2
expect-log ^Fading to Clear$ 2
expect current_room_name "fixture/study"
quit
