# zad-args: --content @TESTS@/fixtures/props
# Day seven after a night six in which the player had a feeling about every object: every room is
# unpacked, each object carries its coloured note (the office and the hallway have none), the office stands in the style chosen; then
# the creature hides in the living room and gets the notes stuck on it. A screenshot per room.
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
advance-all
expect-timeline none 3

set ZADRoute.Night6InteractedObjects.night6_window "N"
set ZADRoute.Night6InteractedObjects.night6_wardrobe "O"
set ZADRoute.Night6InteractedObjects.night6_bed "P"
set ZADRoute.Night6InteractedObjects.night6_nightstand "A"
set ZADRoute.Night6InteractedObjects.night6_microwave "N"
set ZADRoute.Night6InteractedObjects.night6_stove "O"
set ZADRoute.Night6InteractedObjects.night6_oven "P"
set ZADRoute.Night6InteractedObjects.night6_bar "A"
set ZADRoute.Night6InteractedObjects.night6_kettle "N"
set ZADRoute.Night6InteractedObjects.night6_cupboards "O"
set ZADRoute.Night6InteractedObjects.night6_fridge "P"
set ZADRoute.Night6InteractedObjects.night6_kitchen_sink "A"
set ZADRoute.Night6InteractedObjects.night6_rainy_window "N"
set ZADRoute.Night6InteractedObjects.night6_kitchen_vent "O"
set ZADRoute.Night6InteractedObjects.night6_freezer "P"
set ZADRoute.Night6InteractedObjects.night6_plants "A"
set ZADRoute.Night6InteractedObjects.night6_lamp "N"
set ZADRoute.Night6InteractedObjects.night6_dresser "O"
set ZADRoute.Night6InteractedObjects.night6_clock "P"
set ZADRoute.Night6InteractedObjects.night6_tv "A"
set ZADRoute.Night6InteractedObjects.night6_sofa "N"
set ZADRoute.Night6InteractedObjects.night6_big_towel "O"
set ZADRoute.Night6InteractedObjects.night6_small_towel "P"
set ZADRoute.Night6InteractedObjects.night6_bath "A"
set ZADRoute.Night6InteractedObjects.night6_bath_furniture "N"
set ZADRoute.Night6InteractedObjects.night6_mirror "O"
set ZADRoute.Night6InteractedObjects.night6_bathroom_sink "P"
set ZADRoute.Night6InteractedObjects.night6_toothbrush "A"
set ZADRoute.Night6InteractedObjects.night6_soap "N"
set ZADRoute.Night6InteractedObjects.night6_trash_bin "O"
set ZADRoute.Night6InteractedObjects.night6_plunger "P"
set ZADRoute.Night6InteractedObjects.night6_broom "A"
set ZADRoute.Night6InteractedObjects.night6_toilet_brush "N"
set ZADRoute.Night6InteractedObjects.night6_toilet_paper "O"
set ZADRoute.Night6InteractedObjects.night6_toilet_bowl "P"
set ZADRoute.SceneState.unpacked.bedroom true
set ZADRoute.SceneState.unpacked.kitchen true
set ZADRoute.SceneState.unpacked.living_room true
set ZADRoute.SceneState.unpacked.bathroom true
set ZADRoute.SceneState.unpacked.office true
set ZADRoute.SceneState.unpacked.hallway true
set ZADRoute.SceneState.unpacked.wc true
set ZADRoute.day 7
set ZADRoute.RoomDesign.office_style "hightech"

timeline fixture_go_bedroom
expect-log ^Started loading room apartment/bedroom/bedroom$ 3
expect-log ^bedroom is true\. This room is unpacked$ 2
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 3
expect-hidden boxes
expect-visible Unpacked
expect-visible Note
wait 1
screenshot props_day7_bedroom.png

timeline fixture_go_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 3
expect-log ^kitchen is true\. This room is unpacked$ 2
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 3
expect-hidden boxes
expect-visible Unpacked
expect-visible Note
wait 1
screenshot props_day7_kitchen.png

timeline fixture_go_living_room
expect-log ^Started loading room apartment/living_room/living_room$ 3
expect-log ^living_room is true\. This room is unpacked$ 2
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 3
expect-hidden boxes
expect-visible Unpacked
expect-visible Note
wait 1
screenshot props_day7_living_room.png

timeline fixture_go_bathroom
expect-log ^Started loading room apartment/bathroom/bathroom$ 3
expect-log ^bathroom is true\. This room is unpacked$ 2
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 3
expect-hidden boxes
expect-visible Unpacked
expect-visible Note
wait 1
screenshot props_day7_bathroom.png

timeline fixture_go_office
expect-log ^Started loading room apartment/office/office$ 3
expect-log ^office is true\. This room is unpacked$ 2
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 3
expect-hidden boxes
expect-visible Unpacked
expect-visible Hightech
expect-hidden Cozy
wait 1
screenshot props_day7_office.png

timeline fixture_go_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^hallway is true\. This room is unpacked$ 2
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 3
expect-hidden boxes
expect-visible Unpacked
wait 1
screenshot props_day7_hallway.png

timeline fixture_go_wc
expect-log ^Started loading room apartment/wc/wc$ 3
expect-log ^wc is true\. This room is unpacked$ 2
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 3
expect-hidden boxes
expect-visible Unpacked
expect-visible Note
wait 1
screenshot props_day7_wc.png

# Back in the living room the creature hides behind the sofa and gets the notes stuck on it.
timeline fixture_go_living_room
expect-log ^Fading to Clear$ 3
advance-all
expect-timeline none 3
timeline fixture_zad_hiding
frames 3
expect-hidden StickyNotes
expect ZADRoute.ZADInteractions.attached_sticky_notes false
wait 1
screenshot props_day7_zad_hiding.png
advance
frames 3
expect-visible StickyNotes
expect ZADRoute.ZADInteractions.attached_sticky_notes true
wait 1
screenshot props_day7_zad_notes.png
advance-all
expect-timeline none 3
