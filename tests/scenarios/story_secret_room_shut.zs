# The secret room stays shut before day five: on days three and four the story keeps the way
# closed, the tool box keeps its hammer and the office wall stays whole, and no click reaches the
# room behind it.
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-timeline zad_day1_hallway 5
advance-all
expect-timeline none 1
set ZADRoute.RoomDesign.office_style "minimalist"
set ZADRoute.SceneState.unpacked.office true

# --- Day three, as night two leaves it.
set ZADRoute.day 2
set ZADRoute.is_night true
set quest_state "zad_sheep"
timeline zad_night2_bedroom
advance-all
expect-timeline zad_day3_bedroom 5
advance-all
expect-timeline none 1
expect ZADRoute.day 3
expect ZADRoute.SceneState.secret_room_open false
click-node kitchen_entrance
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-timeline zad_day3_hallway 3
advance-all
expect-timeline none 1
click-node tool_box
expect-timeline zad_hallway_tool_box 1
expect-text The previous tenant's
advance
expect-text has opinions
advance-all
expect-timeline none 1
expect ZADRoute.PlayerBehaviors.has_hammer false
expect-visible Hammer
click-node door_office
expect-log ^Started loading room apartment/office/office$ 3
expect-timeline zad_day3_office 3
advance-all
expect-timeline none 1
click-node secret_room_wall
expect-timeline zad_office_secret_room_wall 1
expect-text sounds like it is waiting
advance-all
expect-timeline none 1
click-node secret_room_wall
expect-timeline zad_office_secret_room_wall 1
advance-all
expect-timeline none 1
expect ZADRoute.SceneState.office_wall_broken false
expect-hidden SecretRoomWallHole

# --- Day four, as night three leaves it.
set ZADRoute.is_night true
timeline zad_night3_bedroom
advance-all
expect-log ^Started loading room apartment/bedroom/bedroom$ 5
expect-timeline zad_day4_bedroom 5
advance-all
expect-timeline none 1
expect ZADRoute.day 4
expect ZADRoute.SceneState.secret_room_open false
click-node kitchen_entrance
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-timeline zad_day4_hallway 3
advance-all
expect-timeline none 1
click-node tool_box
expect-timeline zad_hallway_tool_box 1
expect-text The previous tenant's
advance
expect-text has opinions
advance-all
expect-timeline none 1
expect ZADRoute.PlayerBehaviors.has_hammer false
click-node door_office
expect-log ^Started loading room apartment/office/office$ 3
expect-timeline zad_day4_office 3
advance-all
expect-timeline none 1
click-node secret_room_wall
expect-timeline zad_office_secret_room_wall 1
advance-all
expect-timeline none 1
expect ZADRoute.SceneState.office_wall_broken false
expect-hidden SecretRoomWallHole
expect ZADRoute.PlayerBehaviors.secret_room_discovered false
expect-no-log ^ERROR: 0.5
