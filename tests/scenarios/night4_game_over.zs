# zad-args: --content @TESTS@/fixtures/night4
# Night four lost and tried again: a night saved after the reveal replays the reveal; a second close
# look too soon plays the first warning over the story; every answer
# a shake of the head leads to the game over (the overlay, the music muted, the voice line), and
# trying again plays the night again from where its room was entered.
# check: pixels panel_pixels night4_game_over.png 200,200=#06040b --tolerance 30
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-timeline zad_day1_hallway 5
advance-all
expect-timeline none 1
timeline fixture_night4_revealed
expect-log ^Started loading room apartment/bedroom/night/from_bed_interactive$ 5
expect-log ^Night 4: the true reveal$ 5
expect-property FromBedInteractive can_move true
expect-hidden ZAD_ShadowAtBed
expect-timeline zad_night4_zad_revealed 8

# Looking closely again too soon after a close look: a warning interrupts the story, which then goes
# on where it was.
advance
advance
advance
advance
move 960 60
wait 1.5
tap zoom_in
expect-log ^Current hover id: $ 1
wait 0.7
tap zoom_in
expect-log ^You zoomed in too much\.\.\.$ 1
expect-log ^Interrupting with timeline: zad_night4_zoom_warning_1$ 1
expect-timeline zad_night4_zoom_warning_1 2
advance-all
expect-timeline zad_night4_zad_revealed 3
expect-property ZoomInMechanics warnings_left 4
expect-property ZoomInMechanics zoomed_in false
move 960 540

advance-all
expect-log ^Starting interactive yes/no question$ 15
wait 0.3
move 10 540
frames 10
move 1910 540
expect-log ^Answered NO$ 2
advance
expect ZADRoute.relationship -1
advance-all
expect-log ^Starting interactive yes/no question$ 15
wait 0.3
move 10 540
frames 10
move 1910 540
expect-log ^Answered NO$ 2
advance-all
expect-log ^Starting interactive yes/no question$ 15
wait 0.3
move 10 540
frames 10
move 1910 540
expect-log ^Answered NO$ 2
expect-timeline zad_night4_scary_no 1
advance-all
expect-log ^Starting interactive yes/no question$ 15
wait 0.3
move 10 540
frames 10
move 1910 540
expect-log ^Answered NO$ 2
expect-timeline zad_night4_last_chance_no 1
advance-all
expect-log ^Game over: night four is lost$ 10
expect-property Night4GameOver showing true
expect-visible YesButton
expect-property VoiceSound playing true
screenshot night4_game_over.png

# Trying again: the night begins again where its room was entered (here: after the reveal).
click-node YesButton
expect-log ^Game over: trying night four again$ 2
expect-log ^Started loading room apartment/bedroom/night/from_bed_interactive$ 5
expect-log ^Night 4: the true reveal$ 5
expect-timeline zad_night4_zad_revealed 8
expect ZADRoute.relationship 0
expect-property Night4GameOver showing false
