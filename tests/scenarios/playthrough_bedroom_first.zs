# Day one the other way round: the bedroom before the kitchen, so the first kitchen visit is
# already dinner ("checked everything"); the living room's first visit is the evening itself; the
# kitchen's plain entry afterwards only remarks on the smell. Night one with the friendly answers
# (+1 twice) and the warm light, into the morning of day two.
skip-first-start
expect-log ^Fading to Clear$ 5
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Fading to Clear$ 5
expect-timeline zad_day1_hallway 1
# Warm bulbs.
advance-all 1
expect-timeline none 1
expect ZADRoute.RoomDesign.temperature "warm"

# The bedroom first: the goal becomes dinner at once.
click-node door_bedroom
expect-log ^Started loading room apartment/bedroom/bedroom$ 3
expect-log ^Fading to Clear$ 3
expect-timeline zad_day1_bedroom 1
advance-all
expect-timeline none 1
expect quest_state "zad_dinner"
click-node kitchen_entrance
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3

# The first kitchen visit is dinner, and it unpacks the kitchen on the way.
click-node door_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 3
expect-log ^Checking for timeline zad_day1_kitchen_checked_everything$ 1
expect-log ^Fading to Clear$ 3
expect-timeline zad_day1_kitchen_checked_everything 1
advance-all 1
expect-timeline none 1
expect ZADRoute.SceneState.unpacked.kitchen true
expect ZADRoute.SceneState.kitchen_day1_zad_box_opened false
expect quest_state "zad_living_room"

# The living room seen for the first time after dinner: its entry is the evening.
click-node door_living_room
expect-log ^Started loading room apartment/living_room/living_room$ 3
expect-log ^Fading to Clear$ 3
expect-timeline zad_day1_living_room 1
expect-text a clock that ticks
advance
expect-text Cushions out
advance
expect-timeline zad_day1_evening 2
advance-all 1
expect-timeline none 1
expect quest_state "zad_bed"

# Back in the kitchen the plain day-one entry plays once, as an afterthought.
click-node door_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 3
expect-log ^Checking for timeline zad_day1_kitchen$ 1
expect-log ^Fading to Clear$ 3
expect-timeline zad_day1_kitchen 1
expect-text a smell nothing needs
advance
expect-text smells of dinner
advance-all
expect-timeline none 1
expect quest_state "zad_bed"
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3

# Bed, and the friendly night: every first answer.
click-node door_bedroom
expect-log ^Started loading room apartment/bedroom/bedroom$ 3
expect-log ^Fading to Clear$ 3
click-node bed
expect-timeline zad_day1_bed_end 2
advance-all 1
expect ZADRoute.relationship 2
expect ZADRoute.zad_choices_counter 2
expect-log ^Started loading room apartment/bedroom/bedroom$ 5
expect-log ^Fading to Clear$ 3
expect-timeline zad_day2_bedroom 1
expect-text Morning.
advance
expect-text I lie still
advance
expect-text just a gap
advance
expect-text chatty dream
expect ZADRoute.day 2
expect quest_state "zad_breakfast"
advance-all
expect-timeline none 1
expect-no-log ^ERROR: 0.5
quit
