# zad-args: --content @TESTS@/fixtures/progress_records
# The commands that record progress, called from timelines in the running game: night-six
# scoring with its lines, an ending and a minigame recorded in the meta progress. The records on
# disk are checked after the run (see CMakeLists.txt beside this file).
skip-first-start
frames 3
timeline fixture_record_ending
expect-log ^Adding Night 6 interactions to relationship score...$ 1
expect-log ^current value: 0$ 1
# The reactions in the folder's order.
expect-log ^night6_window is A$ 1
expect-log ^night6_wardrobe is not set$ 1
expect-log ^night6_bed is N$ 1
expect-log ^night6_fridge is O$ 1
expect-log ^new value: 1$ 1
expect ZADRoute.relationship 1
expect ZADRoute.zad_choices_counter 3
advance-all

# Scoring again adds the same reactions once more.
timeline fixture_record_ending
expect-log ^current value: 1$ 1
expect-log ^new value: 2$ 1
expect ZADRoute.zad_choices_counter 6
advance-all

timeline fixture_record_secret
expect-log ^Emitting Signal to change room temperature...$ 1
advance-all
expect-no-log ^(WARNING|ERROR): 0.5
quit
