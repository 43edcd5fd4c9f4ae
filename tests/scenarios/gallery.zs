# zad-args: --content @TESTS@/fixtures/endings
# The gallery shows what the player reached and nothing else: after one story picture, the night's
# track and the good ending, the story tree lights the finished run and the good ending with their
# edges; the scene list opens only the seen picture, which shows full screen once however often it
# is chosen; the music list plays the heard night track and keeps the unheard ones locked.
# check: pixels edge_pixels gallery_unlocks.png 690,445=#ffffff 1230,445=#000000
skip-first-start
expect-log ^Fading to Clear$ 5
timeline fixture_seen_desk
advance-all
timeline fixture_good_ending
advance
expect-log ^Ending unlocked: zad_good$ 10
wait 3.5
click-node ContinueButton
expect-timeline title_demo_finished 10
advance-all
wait 2
click-node GalleryButton
frames 2
expect-visible GalleryPanel
expect-visible UnlocksButton

click-node UnlocksButton
frames 2
expect-visible UnlocksGallery
expect-hidden ScenesButton
expect-property RunFinished unlocked true
expect-property GoodEnding unlocked true
expect-property TrueEnding unlocked false
expect-property BadEnding unlocked false
expect-property EdgeGoodEnding width 10
expect-property EdgeGoodEnding default_color [1.0,1.0,1.0,1.0]
expect-property EdgeTrueEnding width 4
expect-property EdgeBadEnding default_color [0.0,0.0,0.0,1.0]
screenshot gallery_unlocks.png
click-node ReturnButton
frames 2
expect-hidden UnlocksGallery

expect-visible GlitchyOverlay
click-node ScenesButton
frames 2
expect-visible SceneGallery
# The screen's glitch overlays are put away while the scenes are shown, and come back after.
expect-hidden GlitchyOverlay
expect-property SceneItem_desk_close_up unlocked true
expect-property SceneItem_zad_hiding_day_6 unlocked false
expect-property SceneItem_zuro_preview unlocked false
# A locked entry ignores the click.
click-node SceneItem_zuro_preview
frames 2
expect-property SceneGallery current_scene_uid ""
click-node SceneItem_desk_close_up
expect-log ^Gallery shows uid://desk_close_up$ 2
expect-property SceneItem_desk_close_up selected true
expect-property SceneItem_desk_close_up title_color [0.216,1.0,0.078,0.95]
expect-property SceneItem_zad_hiding_day_6 title_color [0.75,0.75,0.75,0.95]
expect-visible DeskCloseUp
click-node SceneItem_desk_close_up
expect-no-log ^Gallery shows 1
# Away from the list it slides 24 pixels right and fades out with the return button, and comes
# back when the pointer does.
move 1500 500
wait 1.2
expect-property SceneSelectorPanel position [104.0,120.0]
expect-property SceneSelectorPanel modulate [1.0,1.0,1.0,0.0]
screenshot gallery_scene.png
move 300 500
wait 1.2
expect-property SceneSelectorPanel position [80.0,120.0]
expect-property SceneSelectorPanel modulate [1.0,1.0,1.0,1.0]
click-node ReturnButton
frames 2
expect-hidden SceneGallery
expect-visible GlitchyOverlay

click-node MusicButton
frames 2
expect-visible MusicGallery
expect-property Track_music_title unlocked true
expect-property Track_music_night unlocked true
expect-property Track_music_sheep unlocked false
expect-property Track_music_breakout unlocked false
screenshot gallery_music.png
click-node PlayButton_music_night
frames 2
expect current_music "uid://music_night"
wait 1
expect-property Track_music_night playing true
expect-property Track_music_title playing false
quit
