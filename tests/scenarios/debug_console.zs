# zad-args: --debug
# The story-variable console with --debug: F3 opens it over the game screen, a typed command sets
# a story variable and the room's look follows it, mistakes are reported in red, the editor keys
# work, and F3 closes it again.
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
expect-log ^Fading to Clear$ 2
expect-timeline zad_day1_hallway 1
advance-all
expect-timeline none 2
expect-hidden VariableConsole
expect-property DebugLabel text "WARM"

key F3
expect-visible VariableConsole
expect-visible DumpLabel
# The letter keys belong to the editor now: H does not open the help box.
key H
expect-hidden HelperBox
key Backspace
type is_night = true
key Return
expect ZADRoute.is_night true
expect-log ^\{"variable": "ZADRoute.is_night", "value": true\}$ 1
expect-property DebugLabel text "NIGHT"
expect-visible NightStatic
expect-property CommandEdit text ""
expect-property VariableConsole has_error false

# A name nothing has: the error is printed and the editor keeps the text.
type nothing_like_this=1
click-node ConfirmButton
frames 1
expect-log ^ERROR: \[Debug\] Unknown variable: nothing_like_this$ 1
expect-property VariableConsole has_error true
expect-property CommandEdit text "nothing_like_this=1"
# Select everything and type over it: a path in braces, then evening by its base name.
key Ctrl+A
type {ZADRoute.is_night} = false
key Return
expect ZADRoute.is_night false
expect-property VariableConsole has_error false
# Cut and paste go through the clipboard: the command comes back whole.
type is_evening = true
key Ctrl+A
key Ctrl+X
expect-property CommandEdit text ""
key Ctrl+V
key Return
expect ZADRoute.is_evening true
expect-property DebugLabel text "EVENING"

# The hide button takes the editor away and brings it back.
click-node HideButton
frames 1
expect-hidden CommandEdit
click-node HideButton
frames 1
expect-visible CommandEdit

key F3
expect-hidden VariableConsole
