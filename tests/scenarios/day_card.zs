# When the story moves on to the next day a short card says which day it is, then fades away;
# it takes no clicks meanwhile.
skip-first-start
expect-log ^Fading to Clear$ 5
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 10
advance-all
expect-timeline none 2
expect-hidden DayCard
set ZADRoute.day 2
frames 20
expect-visible DayCard
expect-property DayCardText text "Day\u00202"
screenshot day_card.png
click-node door_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 3
wait 3
expect-hidden DayCard
expect-no-log ^ERROR: 0.5
quit
