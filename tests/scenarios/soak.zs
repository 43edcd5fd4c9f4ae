# A short soak: a seeded random player clicks, types, blinks, opens menus, saves and loads across
# the screens for five minutes of game time; then no error line was logged, memory stayed within
# its bound and every slot loads. The hour-long run is tests/soak/hour.zs (docs/PERFORMANCE.md).
skip-first-start
frames 3
random-play 300 7
