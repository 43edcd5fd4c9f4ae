# The bedroom in its looks: a neutral, a warm and a cold day, evening, dull weather and night,
# each set the way the story sets it (a notified change, so every look node re-reads the story).
# The screenshots are checked pixel by pixel by the checks below:
# the sky behind the window and the wall beside it.
#
# Each look: a point of sky in the window (blue, blue, blue, the evening's violet, grey, the
# night's dark blue) and a point of wall, whose tint tells the neutral, warm and cold days apart
# as well as evening, dull weather and night.
# check: pixels neutral_pixels looks_bedroom_neutral.png 700,215=#80aeda 1750,300=#848e9e
# check: pixels warm_pixels looks_bedroom_warm.png 700,215=#94abc3 1750,300=#989091
# check: pixels cold_pixels looks_bedroom_cold.png 700,215=#79aae0 1750,300=#7d8fae
# check: pixels evening_pixels looks_bedroom_evening.png 700,215=#966b78 1750,300=#9e8384
# check: pixels dull_pixels looks_bedroom_dull.png 700,215=#787f89 1750,300=#697283
# check: pixels night_pixels looks_bedroom_night.png 700,215=#202547 1750,300=#23294d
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
