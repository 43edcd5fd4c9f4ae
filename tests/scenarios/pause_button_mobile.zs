# zad-args: --feature mobile
# On a phone the pause button is there too: a tap opens the pause menu on its save menu, and the
# back key closes it.
skip-first-start
expect-log ^Fading to Clear$ 5
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 10
advance-all
expect-timeline none 2
frames 10
expect-visible PauseButton
touch down 0 1635 75
frames 1
touch up 0 1635 75
frames 3
expect-visible SaveMenu
window go-back
frames 3
expect-hidden OverlayMenu
expect-no-log ^ERROR: 0.5
quit
