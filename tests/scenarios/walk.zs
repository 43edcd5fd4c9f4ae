# zad-args: --content @TESTS@/fixtures/apartment_walk
# A new game, then through every door of the apartment and back to where it led from, each
# room change checked by its loading lines; each room's day-one entry is read on the first visit.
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

# The kitchen first (visiting the bedroom first would change the kitchen's day-one entry), on to
# the living room through the open doorway, back, then its close-up at the sink and back.
click-node door_kitchen
expect-log ^Clicked on interactable object: door_kitchen$ 1
expect-log ^Started loading room apartment/kitchen/kitchen$ 2
expect-log ^Prepared room: stages/rooms/apartment/kitchen/kitchen.json$ 2
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/kitchen/kitchen"
expect-timeline zad_day1_kitchen 1
advance-all
expect-timeline none 1

click-node door_living_room
expect-log ^Clicked on interactable object: door_living_room$ 1
expect-log ^Started loading room apartment/living_room/living_room$ 2
expect-log ^Prepared room: stages/rooms/apartment/living_room/living_room.json$ 2
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/living_room/living_room"
expect-timeline zad_day1_living_room 1
advance-all
expect-timeline none 1

click-node door_kitchen
expect-log ^Clicked on interactable object: door_kitchen$ 1
expect-log ^Started loading room apartment/kitchen/kitchen$ 2
expect-log ^Prepared room: stages/rooms/apartment/kitchen/kitchen.json$ 2
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/kitchen/kitchen"

# The sink's timeline leans in: the close-up, and its strip at the bottom back to the kitchen.
click-node kitchen_sink
expect-timeline zad_kitchen_kitchen_sink 1
advance-all
expect-log ^Started loading room apartment/close_up_kitchen_sink/close_up_kitchen_sink$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2
expect-timeline none 1

click-node door_kitchen
expect-log ^Clicked on interactable object: door_kitchen$ 1
expect-log ^Started loading room apartment/kitchen/kitchen$ 2
expect-log ^Prepared room: stages/rooms/apartment/kitchen/kitchen.json$ 2
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/kitchen/kitchen"

click-node door_hallway
expect-log ^Clicked on interactable object: door_hallway$ 1
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Prepared room: stages/rooms/apartment/hallway/hallway.json$ 2
expect-log ^zad_day1_hallway has already been played, skipping!$ 1
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/hallway/hallway"

# The living room from the hallway, and back.
click-node door_living_room
expect-log ^Clicked on interactable object: door_living_room$ 1
expect-log ^Started loading room apartment/living_room/living_room$ 2
expect-log ^Prepared room: stages/rooms/apartment/living_room/living_room.json$ 2
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/living_room/living_room"

click-node door_hallway
expect-log ^Clicked on interactable object: door_hallway$ 1
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Prepared room: stages/rooms/apartment/hallway/hallway.json$ 2
expect-log ^zad_day1_hallway has already been played, skipping!$ 1
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/hallway/hallway"

# The bedroom's one exit is the script that the story can hide.
click-node door_bedroom
expect-log ^Clicked on interactable object: door_bedroom$ 1
expect-log ^Started loading room apartment/bedroom/bedroom$ 2
expect-log ^Prepared room: stages/rooms/apartment/bedroom/bedroom.json$ 2
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/bedroom/bedroom"
expect-timeline zad_day1_bedroom 1
advance-all
expect-timeline none 1

click-node kitchen_entrance
expect-log ^Clicked on interactable object: kitchen_entrance$ 1
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Prepared room: stages/rooms/apartment/hallway/hallway.json$ 2
expect-log ^zad_day1_hallway has already been played, skipping!$ 1
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/hallway/hallway"

click-node door_bathroom
expect-log ^Clicked on interactable object: door_bathroom$ 1
expect-log ^Started loading room apartment/bathroom/bathroom$ 2
expect-log ^Prepared room: stages/rooms/apartment/bathroom/bathroom.json$ 2
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/bathroom/bathroom"
expect-timeline zad_day1_bathroom 1
advance-all
expect-timeline none 1

click-node door_hallway
expect-log ^Clicked on interactable object: door_hallway$ 1
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Prepared room: stages/rooms/apartment/hallway/hallway.json$ 2
expect-log ^zad_day1_hallway has already been played, skipping!$ 1
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/hallway/hallway"

click-node door_office
expect-log ^Clicked on interactable object: door_office$ 1
expect-log ^Started loading room apartment/office/office$ 2
expect-log ^Prepared room: stages/rooms/apartment/office/office.json$ 2
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/office/office"
expect-timeline zad_day1_office 1
advance-all
expect-timeline none 1

click-node door_hallway
expect-log ^Clicked on interactable object: door_hallway$ 1
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Prepared room: stages/rooms/apartment/hallway/hallway.json$ 2
expect-log ^zad_day1_hallway has already been played, skipping!$ 1
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/hallway/hallway"

# The toilet door is stuck on the first try and gives on the second, which walks in when its
# timeline ends.
click-node wc_door
expect-timeline hallway_try_wc_door 1
advance-all
expect-timeline none 1
expect ZADRoute.SceneState.hallway_wc_door true
click-node wc_door
expect-timeline hallway_try_wc_door_resolve 1
advance-all
expect-log ^Started loading room apartment/wc/wc$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_wc 1
advance-all
expect-timeline none 1
click-node door_hallway
expect-log ^Clicked on interactable object: door_hallway$ 1
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Prepared room: stages/rooms/apartment/hallway/hallway.json$ 2
expect-log ^zad_day1_hallway has already been played, skipping!$ 1
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/hallway/hallway"

# From now on it is an ordinary door.
click-node wc_door
expect-log ^Clicked on interactable object: wc_door$ 1
expect-log ^Started loading room apartment/wc/wc$ 2
expect-log ^Prepared room: stages/rooms/apartment/wc/wc.json$ 2
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/wc/wc"

click-node door_wc_ceiling
expect-log ^Clicked on interactable object: door_wc_ceiling$ 1
expect-log ^Started loading room apartment/wc_ceiling/wc_ceiling$ 2
expect-log ^Prepared room: stages/rooms/apartment/wc_ceiling/wc_ceiling.json$ 2
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/wc_ceiling/wc_ceiling"
expect-timeline zad_day1_wc_ceiling 1
advance-all
expect-timeline none 1

click-node door_wc
expect-log ^Clicked on interactable object: door_wc$ 1
expect-log ^Started loading room apartment/wc/wc$ 2
expect-log ^Prepared room: stages/rooms/apartment/wc/wc.json$ 2
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/wc/wc"

click-node door_hallway
expect-log ^Clicked on interactable object: door_hallway$ 1
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Prepared room: stages/rooms/apartment/hallway/hallway.json$ 2
expect-log ^zad_day1_hallway has already been played, skipping!$ 1
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/hallway/hallway"

# On day one the front door only rattles; the street is reached through the fixture's timeline
# (the story opens the door on later days), and its front door leads back into the hallway.
click-node outside
expect-no-log ^Started loading room 1
timeline fixture_walk_outside
expect-log ^Started loading room apartment/outside/outside$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/outside/outside"
click-node door_hallway
expect-log ^Clicked on interactable object: door_hallway$ 1
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Prepared room: stages/rooms/apartment/hallway/hallway.json$ 2
expect-log ^zad_day1_hallway has already been played, skipping!$ 1
expect-log ^Added new room to the game$ 1
expect-log ^Fading to Clear$ 2
expect current_room_name "apartment/hallway/hallway"

expect-no-log ^ERROR: 0.5
quit
