# The long soak, run by hand (docs/PERFORMANCE.md): an hour of game time of the seeded random
# player, then the same checks as tests/scenarios/soak.zs.
#   build/app/zad --headless --data-dir /tmp/zad-soak --script tests/soak/hour.zs
skip-first-start
frames 3
random-play 3600 20261230
