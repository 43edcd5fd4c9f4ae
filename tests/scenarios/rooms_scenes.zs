# zad-args: --content @TESTS@/fixtures/rooms_scenes
# The rooms' own rules in the running game: on day one the bedroom before the kitchen turns the
# kitchen's entry into its "checked everything" variant; on day two the street ends the timeline
# that walked the player out, plays its own entry and, once that is over and the return timer has
# run out, walks the player back into the hallway by itself. The toilet's ceiling silences the
# music while the player looks at it, and the end of night six clears the night's conditions there.
#
# The street before and after the bedroom window was clicked: a point of the facade next to the
# roof is wall, then the info text box's dark panel over it. The tolerance is wide because the
# room's time-of-day tint (which follows the story's choices) colours both.
# check: pixels street_pixels rooms_outside.png 480,90=#e0c8a0 --tolerance 60
# check: pixels info_text_pixels rooms_outside_info_text.png 480,90=#303030 --tolerance 60
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_hallway 1
advance-all
expect-timeline none 1

# The bedroom first, then the kitchen.
click-node door_bedroom
expect-log ^Started loading room apartment/bedroom/bedroom$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_bedroom 1
advance-all
expect-timeline none 1
expect ZADRoute.SceneState.bedroom_day1_visited true
click-node kitchen_entrance
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Fading to Clear$ 3
click-node door_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 2
expect-log ^Checking for timeline zad_day1_kitchen_checked_everything$ 2
expect-log ^Timeline is not in the history: zad_day1_kitchen_checked_everything$ 1
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_kitchen_checked_everything 1
expect ZADRoute.SceneState.bedroom_day1_visited false
expect ZADRoute.TimelineConditions.dinner_no_kitchen true
advance-all
expect-timeline none 1

# Day two: out into the street with a timeline still talking. The street ends it, waits a frame
# and plays its own entry.
set ZADRoute.day 2
set ZADRoute.is_evening false
timeline fixture_rooms_step_outside
expect-log ^Started loading room apartment/outside/outside$ 2
expect-log ^Outside is force ending current timeline$ 3
expect-log ^Added new room to the game$ 1
expect-log ^Checking for timeline zad_day2_outside$ 1
expect-log ^Starting timeline...$ 1
expect-log ^Fading to Clear$ 2
expect-timeline zad_day2_outside 1
expect current_room_name "apartment/outside/outside"
advance-all
expect-timeline none 1

# Until the return timer runs out the street stays; the bedroom window from outside shows its
# info text.
screenshot rooms_outside.png
click-node window_interaction
frames 2
expect-visible InfoTextbox
wait 0.6
screenshot rooms_outside_info_text.png
expect-no-log ^Started loading room 4
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3
expect current_room_name "apartment/hallway/hallway"
advance-all
expect-timeline none 1

# The toilet's ceiling: the music goes quiet while the player looks at it and comes back after.
click-node wc_door
expect-timeline hallway_try_wc_door 1
advance-all
expect-timeline none 1
click-node wc_door
expect-timeline hallway_try_wc_door_resolve 1
advance-all
expect-log ^Started loading room apartment/wc/wc$ 2
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 1
expect current_music_mute false
click-node door_wc_ceiling
expect-log ^Started loading room apartment/wc_ceiling/wc_ceiling$ 2
expect-log ^Fading to Clear$ 3
expect current_music_mute true
advance-all
expect-timeline none 1
click-node door_wc
expect-log ^Started loading room apartment/wc/wc$ 2
expect-log ^Fading to Clear$ 3
expect current_music_mute false

# The end of night six, raised in the toilet: the night's object conditions and the locked toilet
# door are ordinary again.
set ZADRoute.TimelineConditions.night6_mirror true
set ZADRoute.TimelineConditions.night6_toilet_bowl true
set ZADRoute.SceneState.night6_cannot_go_to_wc true
timeline fixture_rooms_night6_end
advance-all
expect-timeline none 1
expect ZADRoute.TimelineConditions.night6_mirror false
expect ZADRoute.TimelineConditions.night6_toilet_bowl false
expect ZADRoute.TimelineConditions.night6_cannot_go_to_wc false
expect ZADRoute.SceneState.night6_cannot_go_to_wc false

expect-no-log ^ERROR: 0.5
quit
