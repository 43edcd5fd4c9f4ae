# The bedroom in its looks: a neutral, a warm and a cold day, evening, dull weather and night,
# each set the way the story sets it (a notified change, so every look node re-reads the story).
# The screenshots are checked pixel by pixel by the tests next to this script's name in
# CMakeLists.txt: the sky behind the window and the wall beside it.
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
expect-timeline zad_day1_hallway 1
advance-all
expect-timeline none 1
click-node door_bedroom
expect-log ^Started loading room apartment/bedroom/bedroom$ 2
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 2
wait 0.5
expect-visible DayOverlay
expect-hidden NightOverlay

set ZADRoute.RoomDesign.temperature "neutral"
expect-log ^Changing room day filter to neutral\.\.\.$ 1
frames 2
screenshot looks_bedroom_neutral.png

set ZADRoute.RoomDesign.temperature "warm"
expect-log ^Changing room day filter to warm\.\.\.$ 1
frames 2
screenshot looks_bedroom_warm.png

set ZADRoute.RoomDesign.temperature "cold"
expect-log ^Changing room day filter to cold\.\.\.$ 1
frames 2
screenshot looks_bedroom_cold.png

# Evening wins over the warm design.
set ZADRoute.RoomDesign.temperature "warm"
set ZADRoute.is_evening true
frames 2
screenshot looks_bedroom_evening.png

# Dull weather wins over evening.
set ZADRoute.SceneState.dull_weather true
frames 2
screenshot looks_bedroom_dull.png

# Night wins over both and ends the evening.
set ZADRoute.is_night true
frames 2
expect ZADRoute.is_evening false
expect-hidden DayOverlay
expect-visible NightOverlay
expect-visible NightStatic
screenshot looks_bedroom_night.png
quit
