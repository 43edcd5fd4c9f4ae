# Day five: from the end of night four the player finally goes out; the street's middle window
# shows the room the apartment does not have; back inside, the tool box's hammer breaks the
# office wall and the room behind it is explored (its picture on screen, its notes read, a note
# of the player's own left). The way in closes again with the day, at the bed.
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-timeline zad_day1_hallway 5
advance-all
expect-timeline none 1
set ZADRoute.RoomDesign.office_style "cozy"
set ZADRoute.SceneState.unpacked.office true
set ZADRoute.day 4
set ZADRoute.is_night true
set quest_state "zad_night4"
expect ZADRoute.SceneState.secret_room_open false
timeline zad_condition_night4_after_sheeps
advance-all

# --- The morning of day five: the door will open, and the way to the secret room is open.
expect-log ^Started loading room apartment/bedroom/bedroom$ 5
expect-timeline zad_day5_bedroom 5
expect ZADRoute.day 5
expect ZADRoute.is_night false
expect quest_state "zad_exit_apartment"
expect ZADRoute.TimelineConditions.day5_can_exit_apartment true
expect ZADRoute.SceneState.secret_room_open true
advance-all 1
expect-timeline none 1
expect ZADRoute.relationship 1
click-node kitchen_entrance
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-timeline zad_day5_hallway 3
advance-all
expect-timeline none 1
click-node door_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 3
expect-timeline zad_day5_kitchen 3
advance-all 1
expect-timeline none 1
expect ZADRoute.relationship 2
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3
# Before the street, the hammer stays in the box.
click-node tool_box
expect-timeline zad_hallway_tool_box 1
advance-all
expect-timeline none 1
expect ZADRoute.PlayerBehaviors.has_hammer false

# --- Out of the front door, all the way this time.
click-node outside
expect-timeline day5_go_outside 1
expect-text my legs are on my side
advance-all
expect-log ^Started loading room apartment/outside/outside$ 5
expect-timeline zad_day5_outside 5
expect ZADRoute.TimelineConditions.day5_can_exit_apartment false
expect-text bread and exhaust
advance
advance
advance
expect-text There is a light on in there.
wait 0.8
screenshot story_day5_lit_window.png
advance-all
expect-timeline none 1
expect quest_state "zad_secret_room"
# A closer look at the lit window.
click-node middle_window
frames 2
expect ZADRoute.PlayerBehaviors.secret_room_window_interacted true
wait 1
screenshot story_day5_middle_window.png
wait 1.5
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 5
expect-log ^Fading to Clear$ 3

# --- The hammer, then the office wall.
click-node tool_box
expect-timeline zad_hallway_tool_box 1
expect-text The previous tenant's
advance
expect-text We understand each other.
expect ZADRoute.PlayerBehaviors.has_hammer true
expect-hidden Hammer
advance-all
expect-timeline none 1
click-node door_office
expect-log ^Started loading room apartment/office/office$ 3
expect-timeline zad_day5_office 3
expect-text the wall has a pencil mark
advance-all
expect-timeline none 1
expect-hidden SecretRoomWallHole
click-node secret_room_wall
expect-timeline zad_office_secret_room_wall 1
expect ZADRoute.SceneState.office_wall_broken true
expect-visible SecretRoomWallHole
advance-all
expect-timeline none 1

# --- The secret room: its picture, its notes, a note of the player's own.
click-node secret_room_wall
expect-timeline zad_secret_room 1
expect-text I climb through the hole.
wait 1
screenshot story_day5_secret_room.png
advance
advance
advance
expect-text in the spider handwriting
advance
choose 2
expect-text how to be scary
advance
expect-text practise the neck
advance
expect-text just the size of a note
advance
choose 1
expect-text Can I visit?
advance-all
expect-timeline none 1
expect ZADRoute.relationship 3
expect ZADRoute.PlayerBehaviors.secret_room_discovered true
expect quest_state "zad_bed"
expect ZADRoute.is_evening true
# Explored once: the hole only breathes lavender now.
click-node secret_room_wall
expect-timeline zad_office_secret_room_wall 1
expect-text cold air that smells of lavender
advance-all
expect-timeline none 1

# --- The bed: the way in closes with the day; night five opens.
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3
click-node door_bedroom
expect-log ^Started loading room apartment/bedroom/bedroom$ 3
expect-log ^Fading to Clear$ 3
click-node bed
expect-timeline zad_day5_bed_end 1
expect-text a mattress creak
advance-all
expect-timeline none 1
expect ZADRoute.SceneState.secret_room_open false
expect quest_state "zad_night5"
expect ZADRoute.is_night true
expect-no-log ^ERROR: 0.5
