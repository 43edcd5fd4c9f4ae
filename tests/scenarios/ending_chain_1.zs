# zad-args: --data-dir ../ending_chain_data --content @TESTS@/fixtures/endings
# The end of the demo across runs, first run: a run finishes with the good ending; the ending
# screen names it and offers Continue only after its animation; the title then plays the
# demo-finished text and wakes the preview tile. ending_chain_2.zs starts zad again on the same data.
# check: pixels ending_pixels ending_good.png 960,300=#fff3b0 960,600=#6b4a8a 100,100=#0f0c16
# check: file good_ending ../ending_chain_data/meta_progress "good_ending": true
# check: file demo_finished ../ending_chain_data/meta_progress "demo_finished": true
# check: file demo_finished_told ../ending_chain_data/meta_progress "demo_finished_text_played": true
skip-first-start
expect-log ^Fading to Clear$ 5
expect-property ZuroPreviewContainer is_active false
# Before the end of the demo the tile is inert: no static under the pointer.
hover-node ZuroPreviewContainer
frames 2
expect-property ZuroPreviewContainer crackling false
move 960 60
timeline fixture_good_ending
advance
expect-log ^Ending unlocked: zad_good$ 10
expect-hidden ContinueButton
expect-property EndingLabel text "ZAD_GOOD_ENDING"
wait 1.5
screenshot ending_good_reveal.png
wait 1.6
expect-visible ContinueButton
expect-visible zad_good
expect-hidden zad_bad
screenshot ending_good.png
click-node ContinueButton
expect-timeline title_demo_finished 10
advance-all
expect-property ZuroPreviewContainer is_active true
expect-visible PreviewImage
hover-node ZuroPreviewContainer
frames 3
expect-property ZuroPreviewContainer crackling true
screenshot ending_chain_title.png
window close
