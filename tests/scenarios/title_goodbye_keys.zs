# Exit on the title plays the goodbye lines; the Exit button keeps no keyboard focus, so Space
# and Enter advance the lines instead of pressing Exit again.
skip-first-start
expect-log ^Fading to Clear$ 5
click-node ExitButton
expect-timeline title_goodbye 2
wait 2
key Space
expect-text i will keep the bed warm
wait 2
key Return
expect-timeline none 3
