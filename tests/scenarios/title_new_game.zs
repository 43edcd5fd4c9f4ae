# From start-up to the title, then New game: the first screen hands over to the title, which fades
# in; New game plays its timeline, resets the run and fades out towards the game screen.
skip-first-start
expect-log ^Fading to Clear$ 5
expect-visible NewGameButton
expect-no-log ^ERROR: 0.6
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-timeline none 2
expect-log ^Starting new game\.\.\.$ 1
expect-log ^Setting starting room to apartment/hallway/hallway$ 1
expect-log ^Changing scene\.\.\.$ 1
expect-log ^Fading to Black$ 1
expect current_room_name "apartment/hallway/hallway"
