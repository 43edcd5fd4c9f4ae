# zad-args: --content @TESTS@/fixtures/looks
# The toilet's zoom: "zoom_in" moves the view to the zoom camera and hides the day overlay at
# once; "zoom_out" moves it back and the overlay returns one second later, not when the timeline
# ends. The room filter is off the screen while the text box is up and back once it is gone.
#
# Before and after the zoom, and zoomed in: a point above the cistern is back wall, then the
# cistern's white lid under the zoom camera.
# check: pixels room_pixels looks_wc_day.png 960,250=#f7dfbc
# check: pixels zoomed_pixels looks_wc_zoomed.png 960,250=#f6e7d9
# check: pixels back_pixels looks_wc_back.png 960,250=#f7dfbc
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
expect-timeline zad_day1_hallway 1
advance-all
expect-timeline none 1
timeline looks_go_to_wc
expect-log ^Started loading room apartment/wc/wc$ 2
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 2
wait 1.5
expect-visible DayOverlay
expect-visible ApartmentFilter
screenshot looks_wc_day.png

timeline looks_wc_zoom
expect-timeline looks_wc_zoom 1
frames 2
expect-hidden DayOverlay
expect-hidden ApartmentFilter
wait 1.5
screenshot looks_wc_zoomed.png

# zoom_out, then the timeline ends at once: the overlay still waits for its second.
advance-all
expect-timeline none 1
wait 0.5
expect-hidden DayOverlay
expect-visible ApartmentFilter
wait 0.7
expect-visible DayOverlay
wait 1
screenshot looks_wc_back.png
quit
