# zad-args: --feature mobile
# The on-screen blink button of touch screens (and debug builds): shown while the story lets the
# player blink and the lids are open, and a tap on it blinks.
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
advance-all
expect-timeline none 3
expect-hidden BlinkButton
set ZADRoute.can_blink true
frames 2
expect-visible BlinkButton
touch down 0 1784 952
frames 1
touch up 0 1784 952
expect-log ^Player Blinked\.\.\.$ 1
expect-hidden BlinkButton
wait 0.5
expect-visible BlinkButton
set ZADRoute.can_blink false
frames 2
expect-hidden BlinkButton
expect-no-log ^ERROR: 0.5
quit
