# The apartment's objects with rules of their own, in the running game: the hammer taken from the
# tool box once the middle window has been seen, the kitchen box opened and showing its tenant,
# the bathroom mirror before and after its close-up, and the office wall broken by the hammer and,
# on night six, by the creature, which is then seen staring at the crack. Screenshots of the box,
# the broken wall and the staring creature.
#
# By day: the kitchen box's tenant (an iris of its eyes) and the bulb in the room behind the
# broken office wall, with the bare wall where the creature stands on night six. The tolerance
# leaves room for the time-of-day tint; the night screenshot is not checked by pixel, since the
# night's looks darken it.
# check: pixels zad_box_pixels objects_zad_box.png 668,848=#b48cff --tolerance 40
# check: pixels wall_pixels objects_wall_broken.png 1530,318=#f5e7a8 1248,402=#aab39e --tolerance 40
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

# The hammer: only once the story has opened the way to the secret room and the middle window
# has been looked at (a window seen before that, as older saves hold, is not enough).
expect-visible Hammer
set ZADRoute.PlayerBehaviors.secret_room_window_interacted true
click-node tool_box
expect-timeline zad_hallway_tool_box 1
expect ZADRoute.PlayerBehaviors.has_hammer false
expect-visible Hammer
advance-all
expect-timeline none 1
set ZADRoute.SceneState.secret_room_open true
click-node tool_box
expect-timeline zad_hallway_tool_box 1
expect ZADRoute.PlayerBehaviors.has_hammer true
expect-hidden Hammer
expect-log ^Playing sound|^Clicked on interactable object: tool_box$ 1
advance-all
expect-timeline none 1

# The kitchen box: its own day-one timeline; opened, it shows what is inside.
click-node door_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 2
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_kitchen 1
advance-all
expect-timeline none 2
click-node zad_box
expect-timeline zad_box 1
advance-all
expect-timeline none 2
expect ZADRoute.SceneState.kitchen_day1_zad_box_opened true
wait 1.0
screenshot objects_zad_box.png
# A beat later it has ducked out: the box is as empty as the text said.
wait 0.8
expect-property zad_box image "empty"
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Fading to Clear$ 2

# The mirror: an ordinary object until its close-up has been seen, then the mirror's own timelines.
click-node door_bathroom
expect-log ^Started loading room apartment/bathroom/bathroom$ 2
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_bathroom 1
advance-all
expect-timeline none 2
click-node mirror
expect-log ^Clicked on interactable object: mirror$ 1
expect-timeline zad_bathroom_mirror 1
advance-all
expect-timeline none 1
set ZADRoute.SceneState.close_up_sink_mirror true
click-node mirror
expect-timeline close_up_sink_mirror_balckscreen 1
advance-all
expect-timeline none 1
set ZADRoute.TimelineConditions.night6_mirror true
click-node mirror
expect-timeline zad_interaction_condition_night6_mirror 1
advance-all
expect-timeline none 1
set ZADRoute.TimelineConditions.night6_mirror false
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Fading to Clear$ 2

# The office wall: the hammer breaks it at the first click, the next one plays the secret room.
click-node door_office
expect-log ^Started loading room apartment/office/office$ 2
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_office 1
advance-all
expect-timeline none 2
expect-hidden SecretRoomWallHole
# The wall's sound is skipped while another one (the door's) still plays.
wait 3
click-node secret_room_wall
expect-log ^Clicked on interactable object: secret_room_wall$ 1
expect ZADRoute.SceneState.office_wall_broken true
expect-visible SecretRoomWallHole
expect-log ^Playing sound: .*wall_break 1
advance-all
expect-timeline none 1
wait 0.5
screenshot objects_wall_broken.png
click-node secret_room_wall
expect-timeline zad_secret_room 1
advance-all
expect-timeline none 1

# Night six, no hammer, the wall whole again: the creature breaks it once its timeline has ended
# and stands staring at the crack.
set ZADRoute.PlayerBehaviors.has_hammer false
set ZADRoute.SceneState.office_wall_broken false
# The room was explored above; the creature's break is for a night six that has not been in it.
set ZADRoute.PlayerBehaviors.secret_room_discovered false
set ZADRoute.day 6
set ZADRoute.is_night true
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Fading to Clear$ 2
expect-timeline none 2
click-node door_office
expect-log ^Started loading room apartment/office/office$ 2
expect-log ^Fading to Clear$ 2
expect-timeline none 2
expect-hidden SecretRoomWallHole
expect-hidden ZadLookingAtWall
click-node secret_room_wall
expect-timeline zad_break_secret_room_wall_with_zad 1
expect ZADRoute.SceneState.office_wall_broken false
advance-all
expect-timeline none 1
expect ZADRoute.SceneState.office_wall_broken true
expect-visible SecretRoomWallHole
expect-visible ZadLookingAtWall
wait 0.5
screenshot objects_wall_night6.png

expect-no-log ^ERROR: 0.5
quit
