# zad-args: --content @TESTS@/fixtures/saves
# A timeline that saves a slot and loads it on the next line: the saved state resumes at the
# load call, so loading it would load it again for ever. The load is refused with one error and
# the story goes on with the next line.
skip-first-start
frames 3
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 5
advance-all
timeline fixture_save_then_load
expect-log ^ERROR: Failed to load slot 'Loop': load loop: save slot 'Loop' resumes at the load that asks for it \(timeline 'fixture_save_then_load', event 2\) 600
expect-timeline fixture_save_then_load 2
expect ZADRoute.day 6
expect-no-log ^ERROR: 2
expect-no-log Loading room 2
advance-all
