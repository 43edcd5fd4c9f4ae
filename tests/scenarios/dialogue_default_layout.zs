# zad-args: --content @TESTS@/fixtures/dialogue_layout
# A timeline played in the running game, shown by the dialogue runner's default layers: the text
# box with the speaker's name and typed text, a background, a portrait, choice buttons clicked by
# name (the greyed one does nothing), a slot saved and loaded back by the save store, and the end.
#
# The default layers over the running game: the background's sky, the speaker's silhouette in
# its colour and the inside of the text box; then a choice and the greyed one.
# check: pixels text_box_pixels dialogue_text_box.png 960,200=#14183a 480,645=#b48cff 1500,950=#171220
# check: pixels choice_pixels dialogue_choices.png 700,370=#211c2e 700,450=#171526
skip-first-start
frames 30
timeline dialogue_layout_check
expect-timeline dialogue_layout_check 1
expect-text The default text box types
expect-visible NameLabel
expect-visible DialogText
expect-visible Portrait_zad
expect-visible LayoutCheckNight
# Half a second: the box has come in and part of the line is typed.
wait 0.5
screenshot dialogue_typing.png
wait 3
screenshot dialogue_text_box.png
advance
expect-text A line without a speaker
expect-hidden NameLabel
advance
expect-text Pick one.
advance
expect-visible Choice1
expect-visible Choice3
expect-hidden Choice4
screenshot dialogue_choices.png
# The greyed choice cannot be taken: the choices stay.
click-node Choice2
frames 5
expect-visible Choice1
save-slot Layout Check
expect-log ^\[Narrative\] Saved to slot "Layout Check"\.$ 1
click-node Choice3
expect-text You turned on the light.
expect-hidden Choice1
advance
expect-text The room is empty again.
expect-hidden Portrait_zad
# The background has gone: the line shows over the game itself.
wait 0.5
screenshot dialogue_over_game.png
# Back to the choices as the slot has them.
load-slot Layout Check
expect-visible Choice1
click-node Choice1
expect-text You stayed.
advance
advance
expect-timeline none 2
expect-no-log ^ERROR: 0.1
