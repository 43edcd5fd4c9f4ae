# Night four from the bed with the mouse: the opening, three blinks, the up-and-down and the
# left-and-right tutorial, the shadow slipping away, the second look right and the reveal; a zoom on
# the closet, the door frame, the creature's body and face; a yes by nodding and a no by shaking;
# the creature's crawl, a blink-out once it sits on the bed, and the way into the sheep.
# The screenshots are checked by pixel by the tests next to this script's name in CMakeLists.txt.
# check: pixels reveal_pixels night4_reveal.png 911,412=#575fa1 955,690=#130f32 --tolerance 40
# check: pixels zoom_pixels night4_zoom_closet.png 420,720=#181621 60,540=#04040b --tolerance 30
# check: pixels crawl_pixels night4_crawl.png 880,470=#5c63a5 960,700=#130f32 --tolerance 40
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-timeline zad_day1_hallway 5
advance-all
expect-timeline none 1

# Day four's bed leads here.
timeline zad_night4_start
advance-all
expect-log ^Started loading room apartment/bedroom/night/from_bed_interactive$ 5
expect-timeline zad_night4_first_from_bed_interaction 5
expect quest_state "zad_night4"
expect-property FromBedInteractive tutorial_stage "blink"
advance-all
expect-timeline none 2
expect ZADRoute.can_blink true
move 960 540

# Three blinks, spread out, start the up-and-down tutorial.
tap blink
expect-log ^On Blink: Tutorial-finished=false; Counter=0$ 1
wait 1.5
tap blink
wait 0.6
tap blink
expect-timeline night4_tutorial_movement_up_down 1
advance-all
expect-timeline none 2
expect-property FromBedInteractive tutorial_stage "up"
expect-property FromBedInteractive can_move true

# Down first does nothing; then up, then down.
move 960 1079
wait 1.5
expect-property FromBedInteractive tutorial_stage "up"
move 960 0
wait 1.5
expect-property FromBedInteractive tutorial_stage "down"
move 960 1079
expect-timeline night4_tutorial_movement_left_right 3
advance-all
expect-timeline none 2
expect-property FromBedInteractive tutorial_stage "right"

# Right: the shadow slips away to the left; left; right again: the head peeks, then the reveal.
move 1919 540
wait 3
expect-property FromBedInteractive tutorial_stage "left"
expect-hidden ZAD_ShadowAtBed
move 0 540
wait 3
expect-property FromBedInteractive tutorial_stage "second_examination"
move 1919 540
wait 3
expect-property FromBedInteractive tutorial_stage "free"
expect-visible ZAD_ShadowAtBedHead
move 960 540
expect-log ^Night 4: the true reveal$ 8
expect-timeline zad_night4_zad_revealed 5
wait 1
screenshot night4_reveal.png
expect ZADRoute.SceneState.from_bed_interactive_zad_revealed true
expect-property ZAD_AtBed body_animation "breathing"
expect-property ZAD_AtBed eyes "standing"

# The zoom comes on during the timeline; look at each spot.
advance
advance
advance
advance
wait 5
expect-property ZoomInMechanics can_zoom_in true
move 300 600
wait 1.5
press zoom_in
frames 2
release zoom_in
expect-log ^Current hover id: closet$ 1
expect-property ZoomInMechanics zoomed_in true
wait 0.5
expect-property ZoomInMechanics showing_zoom_text true
expect-property ZoomText text "ZOOM_TEXT_CLOSET_1"
screenshot night4_zoom_closet.png
# The lock holds the zoom for two seconds after the short press.
wait 1.7
expect-property ZoomInMechanics zoomed_in false
wait 2.5

move 1700 600
wait 1.5
press zoom_in
wait 0.5
expect-log ^Current hover id: door_frame$ 1
expect-property ZoomText text "ZOOM_TEXT_DOOR_FRAME_1"
release zoom_in
wait 3.5

move 960 650
wait 1.5
tap zoom_in
expect-log ^Current hover id: zad_body$ 1
wait 3.5

move 960 500
wait 1.5
tap zoom_in
expect-log ^Current hover id: zad_face$ 1
wait 0.5
expect-property ZoomText text "ZOOM_TEXT_ZAD_FACE_1"
wait 3.5

# The question: a nod, top then bottom.
advance-all
expect-log ^Starting interactive yes/no question$ 15
wait 0.3
expect-visible EdgeTop
move 960 10
frames 10
move 960 1075
expect-log ^Answered YES$ 2
expect-timeline zad_night4_afraid_yes 1
advance
expect ZADRoute.relationship 1
advance
advance
wait 5
expect-property ZAD_AtBed crawl_state 1
expect-property ZAD_AtBed body_animation "hands_on_bed_breathing"
expect-visible ZADHand

# Second question: a shake, left then right; the creature leans over the bed.
advance-all
expect-log ^Starting interactive yes/no question$ 15
wait 0.3
move 10 540
frames 10
move 1910 540
expect-log ^Answered NO$ 2
expect-timeline zad_night4_closer_no 1
advance
wait 1
expect-property ZAD_AtBed crawl_state 2
expect-property ZAD_AtBed body_animation "leans_on_bed"
expect-property ZAD_AtBed eyes "hidden"
# The stun close-up and the struggle, then the third question: yes, it was scary.
advance-all
expect-log ^Starting interactive yes/no question$ 15
wait 0.3
move 960 10
frames 10
move 960 1075
expect-log ^Answered YES$ 2
expect-timeline zad_night4_scary_yes 1
advance
advance
wait 5
expect-property ZAD_AtBed crawl_state 3
wait 1
expect-property ZAD_AtBed eyes "sitting"
screenshot night4_crawl.png

# Five quick blinks push it back from the bed: the alert, the retreat, and the story goes on where it was.
tap blink
wait 0.5
tap blink
wait 0.5
tap blink
wait 0.5
tap blink
wait 0.5
tap blink
expect-log ^Reversing with crawl state 3$ 1
expect-timeline zad_night4_alert_sit 2
advance-all
wait 5
expect-property ZAD_AtBed crawl_state 0
wait 3
expect-property ZAD_AtBed is_reversing false
expect-property ZAD_AtBed body_animation "breathing"
expect-timeline zad_night4_scary_yes 2


# Last question: yes, go back under the bed; into the sheep.
advance-all
expect-log ^Starting interactive yes/no question$ 15
wait 0.3
move 960 10
frames 10
move 960 1075
expect-log ^Answered YES$ 2
advance-all
expect-log ^Started loading room apartment/bedroom/sheep_minigame/sheep_minigame$ 15
wait 5
expect-property SheepMinigame night 4
