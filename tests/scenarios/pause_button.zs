# The on-screen pause button: a click opens the pause menu on its save menu and pauses the game;
# Resume closes it. The back request (a phone's back key) opens the same menu on its save menu
# and a second one closes it again.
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
click-node PauseButton
frames 3
expect-visible OverlayMenu
expect-visible SaveMenu
expect-visible SaveSlot_NEW_SAVE
click-node ResumeButton
frames 3
expect-hidden OverlayMenu
window go-back
frames 3
expect-visible SaveMenu
expect-visible SaveSlot_NEW_SAVE
window go-back
frames 3
expect-hidden OverlayMenu
expect-no-log ^ERROR: 0.5
quit
