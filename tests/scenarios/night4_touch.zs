# zad-args: --content @TESTS@/fixtures/night4 --feature mobile
# Night four on a phone, played by fingers: a drag turns the view the way the finger goes and the
# view stays where the finger lifted; the zoom button shows while zooming is allowed and zooms onto
# what the dragging finger points at; a nod and a shake are fingers put down at opposite edges.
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
wait 1
expect-property FromBedInteractive touch_controls true
expect-visible MobileControls
expect-hidden ZoomHoldButton
expect-timeline zad_night4_zad_revealed 8

# The view follows the finger: a drag to the left looks left; lifting the finger keeps it there.
touch down 1 1200 540
touch move 1 900 540
touch move 1 600 540
frames 2
expect-property FromBedInteractive dragging true
expect-property FromBedInteractive marker_x 1000
expect-property FromBedInteractive marker_y 760
touch up 1 600 540
frames 2
expect-property FromBedInteractive dragging false
wait 1
expect-property FromBedInteractive marker_x 1000
expect-property FromBedInteractive marker_y 760
# And back to the creature.
touch down 1 600 540
touch move 1 1200 540
frames 2
expect-property FromBedInteractive marker_x 1600
expect-property FromBedInteractive marker_y 760

# Zooming by the button while the finger points at the creature's body.
advance
advance
advance
advance
wait 5
expect-visible ZoomHoldButton
touch down 0 1750 935
expect-log ^Current hover id: zad_body$ 2
expect-property ZoomInMechanics zoomed_in true
touch up 0 1750 935
touch up 1 1200 540
wait 3
expect-property ZoomInMechanics zoomed_in false

# A nod by fingers: top, then bottom.
advance-all
expect-log ^Starting interactive yes/no question$ 15
wait 0.3
touch down 1 960 10
touch up 1 960 10
frames 10
touch down 1 960 1075
touch up 1 960 1075
expect-log ^Answered YES$ 2
expect-timeline zad_night4_afraid_yes 1
advance-all
# A shake: right, then left.
expect-log ^Starting interactive yes/no question$ 15
wait 0.3
touch down 1 1910 540
touch up 1 1910 540
frames 10
touch down 1 10 540
touch up 1 10 540
expect-log ^Answered NO$ 2
expect-timeline zad_night4_closer_no 1
