# zad-args: --data-dir ../ending_chain_data --content @TESTS@/fixtures/endings
# The end of the demo across runs, third run: after the preview and the breakout the title plays
# only its welcome-back text; the preview tile is inert again and no breakout starts.
expect-log ^Fading to Clear$ 5
expect-timeline title_welcome_back 2
advance-all
expect-property ZuroPreviewContainer is_active false
expect-hidden PreviewImage
expect-no-log ^Starting the breakout$ 3
quit
