# zad-args: --data-dir ../ending_chain_data --content @TESTS@/fixtures/endings
# The end of the demo across runs, second run: the demo-finished text does not play again; the
# awake preview tile leads to the preview screen, whose timeline moves the picture by its
# signals; back on the title the breakout plays through to the newsletter panel, whose store
# button (on a machine that can open nothing) still offers Continue, which rebuilds the title.
# check: pixels newsletter_pixels breakout_newsletter.png 960,300=#171320 200,200=#000000 --tolerance 4
# check: file preview_watched ../ending_chain_data/meta_progress "zuro_preview_finished": true
# check: file breakout_watched ../ending_chain_data/meta_progress "zuro_breakout_finished": true
address-opener refuse
expect-log ^Fading to Clear$ 5
expect-no-log ^Starting the breakout$ 1
expect-timeline title_welcome_back 2
advance-all
expect-property ZuroPreviewContainer is_active true
click-node Picture
expect-timeline zuro_preview_1 10
advance
advance
advance
advance
advance
advance
wait 2
screenshot preview_closer.png
advance-all 2
expect-log ^Starting the breakout$ 20
wait 1.2
expect current_music "uid://music_breakout"
wait 3
expect-visible Creature
wait 1.5
screenshot breakout_creature.png
expect-log ^Breakout finished$ 60
expect-visible NewsletterPanel
expect-hidden ContinueButton
screenshot breakout_newsletter.png
click-node StoreButton
expect-log ^Address opener asked for steam://store/0$ 2
expect-log ^Address opener asked for https://example.org/zad/store\?utm_source=kbt_demo_endcard&utm_campaign=community$ 2
expect-log ^WARNING: Could not open the store page$ 2
click-node ContinueButton
expect-log ^Changing scene...$ 5
expect-log ^Fading to Clear$ 5
expect-no-log ^Starting the breakout$ 2
window close
