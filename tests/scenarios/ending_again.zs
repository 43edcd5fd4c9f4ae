# zad-args: --content @TESTS@/fixtures/endings
# A run that ends without unlocking a new ending goes straight back to the title: the good ending
# a second time shows no ending screen, and the demo-finished text does not play again; a new
# ending after that shows its screen once more, with its own picture.
skip-first-start
expect-log ^Fading to Clear$ 5
timeline fixture_good_ending
advance
expect-log ^Ending unlocked: zad_good$ 10
wait 3.5
click-node ContinueButton
expect-timeline title_demo_finished 10
advance-all
wait 2
timeline fixture_good_ending
advance
expect-log ^Changing scene...$ 5
expect-no-log ^Ending unlocked 3
expect-visible NewGameButton
expect-timeline none
timeline fixture_bad_ending
advance
expect-log ^Ending unlocked: zad_bad$ 10
expect-visible zad_bad
expect-hidden zad_good
quit
