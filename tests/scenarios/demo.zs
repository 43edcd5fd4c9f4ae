# zad-args: --demo
# The engine demo, end to end: controls and areas clicked by their node names, checked through
# the log and through the pixels of two screenshots (the checks below).
#
# The demo's lamp (a colour rectangle) and the middle of its crate sprite, before and after the
# clicks: the lamp switched on, the crate tinted green (0.4, 1, 0.4).
# check: pixels pixels_before demo_before.png 960,740=#40381f 1600,800=#8a5a2b
# check: pixels pixels_after demo.png 960,740=#ffd44a 1600,800=#375a11
expect-log ^demo: ready$ 1
expect-visible Lamp Button
expect-hidden No Such Node
screenshot demo_before.png

click-node Lamp Button
expect-log ^demo: lamp on$ 1

hover-node Crate Area
expect-log ^demo: pointer over the crate$ 1
click-node Crate Area
expect-log ^demo: crate clicked$ 1

# The slider jumps to where it is clicked and then follows the keyboard.
click-node Volume
expect-log ^demo: volume 50$ 1
key Right
expect-log ^demo: volume 51$ 1

click-node Name
type Ada Lovelace
key Return
expect-log ^demo: hello, Ada Lovelace$ 1

click-node Sound Switch
expect-log ^demo: sound on$ 1
expect-no-log ^ERROR: 0.5

window focus-lost
window focus-gained
frames 2
screenshot demo.png
window close
