# zad-args: --content @TESTS@/fixtures/endings
# The game-over overlay on the game screen: a lost game shows it and mutes the music; Yes leaves
# the game as it was with the music back; a second loss answered No goes to the title.
skip-first-start
expect-log ^Fading to Clear$ 5
expect-hidden GameOver
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 10
advance-all
frames 30
expect-hidden GameOver
timeline fixture_game_over
advance
expect-log ^Game over$ 5
expect-visible GameOver
expect current_music_mute true
screenshot game_over.png
click-node YesButton
frames 2
expect-hidden GameOver
expect current_music_mute false
expect current_room_name "apartment/hallway/hallway"
timeline fixture_game_over
advance
expect-log ^Game over$ 5
click-node NoButton
expect-log ^Changing scene...$ 5
expect current_music_mute false
expect-log ^Fading to Clear$ 5
expect-visible NewGameButton
quit
