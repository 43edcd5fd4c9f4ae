# zad-args: --content @TESTS@/fixtures/apartment_walk
# Day one: every clickable object of the apartment clicked once, each starting its own timeline.
# Rooms are entered through their doors; each room's day-one entry is read first.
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

# The hallway.
# The hammer stays on the box until the middle window outside has been seen.
click-node tool_box
expect-log ^Clicked on interactable object: tool_box$ 1
expect-timeline zad_hallway_tool_box 1
advance-all
expect-timeline none 1
expect ZADRoute.PlayerBehaviors.has_hammer false
expect-visible Hammer

# The kitchen; the sink last, since its timeline leans in to the close-up.
click-node door_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_kitchen 1
advance-all
expect-timeline none 1
click-node rainy_window
expect-log ^Clicked on interactable object: rainy_window$ 1
expect-timeline zad_kitchen_rainy_window 1
advance-all
expect-timeline none 1
click-node kitchen_vent
expect-log ^Clicked on interactable object: kitchen_vent$ 1
expect-timeline zad_kitchen_kitchen_vent 1
advance-all
expect-timeline none 1
click-node cupboards
expect-log ^Clicked on interactable object: cupboards$ 1
expect-timeline zad_kitchen_cupboards 1
advance-all
expect-timeline none 1
click-node freezer
expect-log ^Clicked on interactable object: freezer$ 1
expect-timeline zad_kitchen_freezer 1
advance-all
expect-timeline none 1
click-node fridge
expect-log ^Clicked on interactable object: fridge$ 1
expect-timeline zad_kitchen_fridge 1
advance-all
expect-timeline none 1
click-node kettle
expect-log ^Clicked on interactable object: kettle$ 1
expect-timeline zad_kitchen_kettle 1
advance-all
expect-timeline none 1
click-node stove
expect-log ^Clicked on interactable object: stove$ 1
expect-timeline zad_kitchen_stove 1
advance-all
expect-timeline none 1
click-node oven
expect-log ^Clicked on interactable object: oven$ 1
expect-timeline zad_kitchen_oven 1
advance-all
expect-timeline none 1
click-node microwave
expect-log ^Clicked on interactable object: microwave$ 1
expect-timeline zad_kitchen_microwave 1
advance-all
expect-timeline none 1
# The box that is not mine plays its own day-one timeline rather than a default one; the first
# choice opens it.
click-node zad_box
expect-timeline zad_box 1
advance-all
expect-timeline none 1
expect ZADRoute.SceneState.kitchen_day1_zad_box_opened true
click-node bar
expect-log ^Clicked on interactable object: bar$ 1
expect-timeline zad_kitchen_bar 1
advance-all
expect-timeline none 1

click-node kitchen_sink
expect-log ^Clicked on interactable object: kitchen_sink$ 1
expect-timeline zad_kitchen_kitchen_sink 1
advance-all
expect-log ^Started loading room apartment/close_up_kitchen_sink/close_up_kitchen_sink$ 2
expect-log ^Fading to Clear$ 2
click-node door_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2

# The living room, through the kitchen's open doorway.
click-node door_living_room
expect-log ^Started loading room apartment/living_room/living_room$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_living_room 1
advance-all
expect-timeline none 1
click-node clock
expect-log ^Clicked on interactable object: clock$ 1
expect-timeline zad_living_room_clock 1
advance-all
expect-timeline none 1
click-node plants
expect-log ^Clicked on interactable object: plants$ 1
expect-timeline zad_living_room_plants 1
advance-all
expect-timeline none 1
click-node sofa
expect-log ^Clicked on interactable object: sofa$ 1
expect-timeline zad_living_room_sofa 1
advance-all
expect-timeline none 1
click-node lamp
expect-log ^Clicked on interactable object: lamp$ 1
expect-timeline zad_living_room_lamp 1
advance-all
expect-timeline none 1
click-node dresser
expect-log ^Clicked on interactable object: dresser$ 1
expect-timeline zad_living_room_dresser 1
advance-all
expect-timeline none 1
click-node tv
expect-log ^Clicked on interactable object: tv$ 1
expect-timeline zad_living_room_tv 1
advance-all
expect-timeline none 1

click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2

# The bedroom.
click-node door_bedroom
expect-log ^Started loading room apartment/bedroom/bedroom$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_bedroom 1
advance-all
expect-timeline none 1
click-node wardrobe
expect-log ^Clicked on interactable object: wardrobe$ 1
expect-timeline zad_bedroom_wardrobe 1
advance-all
expect-timeline none 1
click-node window
expect-log ^Clicked on interactable object: window$ 1
expect-timeline zad_bedroom_window 1
advance-all
expect-timeline none 1
click-node nightstand
expect-log ^Clicked on interactable object: nightstand$ 1
expect-timeline zad_bedroom_nightstand 1
advance-all
expect-timeline none 1
click-node bed
expect-log ^Clicked on interactable object: bed$ 1
expect-timeline zad_bedroom_bed 1
advance-all
expect-timeline none 1

click-node kitchen_entrance
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2

# The bathroom.
click-node door_bathroom
expect-log ^Started loading room apartment/bathroom/bathroom$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_bathroom 1
advance-all
expect-timeline none 1
click-node mirror
expect-log ^Clicked on interactable object: mirror$ 1
expect-timeline zad_bathroom_mirror 1
advance-all
expect-timeline none 1
click-node big_towel
expect-log ^Clicked on interactable object: big_towel$ 1
expect-timeline zad_bathroom_big_towel 1
advance-all
expect-timeline none 1
click-node small_towel
expect-log ^Clicked on interactable object: small_towel$ 1
expect-timeline zad_bathroom_small_towel 1
advance-all
expect-timeline none 1
click-node bath_furniture
expect-log ^Clicked on interactable object: bath_furniture$ 1
expect-timeline zad_bathroom_bath_furniture 1
advance-all
expect-timeline none 1
click-node bath
expect-log ^Clicked on interactable object: bath$ 1
expect-timeline zad_bathroom_bath 1
advance-all
expect-timeline none 1
click-node trash_bin
expect-log ^Clicked on interactable object: trash_bin$ 1
expect-timeline zad_bathroom_trash_bin 1
advance-all
expect-timeline none 1
click-node bathroom_sink
expect-log ^Clicked on interactable object: bathroom_sink$ 1
expect-timeline zad_bathroom_bathroom_sink 1
advance-all
expect-timeline none 1
click-node toothbrush
expect-log ^Clicked on interactable object: toothbrush$ 1
expect-timeline zad_bathroom_toothbrush 1
advance-all
expect-timeline none 1
click-node soap
expect-log ^Clicked on interactable object: soap$ 1
expect-timeline zad_bathroom_soap 1
advance-all
expect-timeline none 1

click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2

# The office.
click-node door_office
expect-log ^Started loading room apartment/office/office$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_office 1
advance-all
expect-timeline none 1
click-node secret_room_wall
expect-log ^Clicked on interactable object: secret_room_wall$ 1
expect-timeline zad_office_secret_room_wall 1
advance-all
expect-timeline none 1
expect ZADRoute.SceneState.office_wall_broken false
click-node office_desk
expect-log ^Clicked on interactable object: office_desk$ 1
expect-timeline zad_office_office_desk 1
advance-all
expect-timeline none 1

click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2

# The toilet, once its door has given in (two tries).
click-node wc_door
expect-timeline hallway_try_wc_door 1
advance-all
click-node wc_door
expect-timeline hallway_try_wc_door_resolve 1
advance-all
expect-log ^Started loading room apartment/wc/wc$ 2
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_wc 1
advance-all
expect-timeline none 1
click-node toilet_paper
expect-log ^Clicked on interactable object: toilet_paper$ 1
expect-timeline zad_wc_toilet_paper 1
advance-all
expect-timeline none 1
click-node broom
expect-log ^Clicked on interactable object: broom$ 1
expect-timeline zad_wc_broom 1
advance-all
expect-timeline none 1
click-node toilet_bowl
expect-log ^Clicked on interactable object: toilet_bowl$ 1
expect-timeline zad_wc_toilet_bowl 1
advance-all
expect-timeline none 1
click-node toilet_brush
expect-log ^Clicked on interactable object: toilet_brush$ 1
expect-timeline zad_wc_toilet_brush 1
advance-all
expect-timeline none 1
click-node plunger
expect-log ^Clicked on interactable object: plunger$ 1
expect-timeline zad_wc_plunger 1
advance-all
expect-timeline none 1

click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 2
expect-log ^Added new room to the game$ 2
expect-log ^Fading to Clear$ 2

# The street, reached through the fixture's timeline: its two windows.
timeline fixture_walk_outside
expect-log ^Started loading room apartment/outside/outside$ 2
expect-log ^Fading to Clear$ 2
expect-timeline none 1
# The two windows start no timeline: the bedroom window shows the info box; the middle one is
# only facade until the story opens the way to the secret room, then it draws the view to
# itself for a moment and is noted in the story.
click-node window_interaction
frames 3
expect-visible InfoTextbox
expect-timeline none 1
click-node middle_window
frames 3
expect ZADRoute.PlayerBehaviors.secret_room_window_interacted false
expect-property middle_window can_interact false
set ZADRoute.SceneState.secret_room_open true
frames 2
click-node middle_window
frames 3
expect ZADRoute.PlayerBehaviors.secret_room_window_interacted true
expect-timeline none 1
wait 4.5

expect-no-log ^ERROR: 0.5
quit
