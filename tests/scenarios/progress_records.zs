# zad-args: --content @TESTS@/fixtures/progress_records
# The commands that record progress, called from timelines in the running game: night-six
# scoring with its lines, an ending and a minigame recorded in the meta progress. The records on
# disk are checked after the run (the checks below).
#
# What the run leaves in its data directory: the ending, the run, the minigame and an ending the
# default tree does not know in the meta progress; an id and counted play time in the game
# context.
# check: file good_ending data/meta_progress "good_ending": true
# check: file run_finished data/meta_progress "run_finished": true
# check: file new_ending_id data/meta_progress "secret_ending": true
# check: file minigame data/meta_progress "zad_sheeps_night_4": {"completed": true}
# check: file other_endings_locked data/meta_progress "true_ending": false
# check: file distinct_id data/game_context "distinct_id": "kbt-[0-9]+-[0-9]+"
# check: file play_time data/game_context "time_played_seconds": [0-9.]*[1-9]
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
