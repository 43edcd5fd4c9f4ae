# The room command: from the title straight into a room on the game screen, the story variables
# kept as the script set them; then in place on the game screen, without a door's autosave.
skip-first-start
frames 3
set ZADRoute.day 6
set ZADRoute.is_night true
room apartment/living_room/living_room
expect current_room_name "apartment/living_room/living_room"
expect ZADRoute.day 6
expect ZADRoute.is_night true
expect-visible Game
expect-log ^Added new room to the game$ 1
advance-all
expect-timeline none 3

room apartment/kitchen/kitchen
expect current_room_name "apartment/kitchen/kitchen"
expect ZADRoute.day 6
expect-no-log Saved to slot 1
advance-all
expect-timeline none 3
screenshot room_command_kitchen.png
quit
