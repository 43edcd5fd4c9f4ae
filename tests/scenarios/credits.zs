# The credits panel: the team's tiles, and the licence scroller holding the copyright text of every
# library and font the game ships, in the order of the build's list. Holding the default action
# scrolls fast, letting go slow; at the end the hint changes and the next press closes the
# scroller; opened again it starts from the bottom at slow speed.
# check: pixels licenses_hint_pixels credits_licenses.png 20,1040=#0d0a14 --tolerance 6
address-opener accept
skip-first-start
expect-log ^Fading to Clear$ 5
click-node CreditsButton
frames 2
expect-visible CreditsPanel
expect-visible CreditCode
expect-hidden LicenseManager
expect-property LicenseManager entry_count 13
# A team tile crackles under the pointer and opens its page on a press.
expect-property CreditCode hovered false
hover-node CreditCode
frames 2
expect-property CreditCode hovered true
click-node CreditCode
expect-log ^Address opener asked for https://example.org/zad/team$ 2
move 960 60
frames 2
expect-property CreditCode hovered false
screenshot credits_panel.png
click-node LicensesButton
frames 2
expect-visible LicenseManager
expect-property LicenseManager current_speed 128
expect-property Heading_0 text "SDL2"
expect-property Heading_10 text "zlib"
frames 30
screenshot credits_licenses.png
press narrative_default_action
frames 2
expect-property LicenseManager current_speed 1024
release narrative_default_action
frames 2
expect-property LicenseManager current_speed 128
press narrative_default_action
wait 100
expect-property LicenseManager is_at_end true
expect-property Hint text "CREDITS_HINT_2"
# The list stops with its bottom on the bottom of the scroller.
expect-property LicenseManager content_bottom 1080
release narrative_default_action
frames 2
screenshot credits_licenses_end.png
tap narrative_default_action
frames 2
expect-hidden LicenseManager
expect-visible CreditsPanel
click-node LicensesButton
frames 1
expect-property LicenseManager is_at_end false
expect-property LicenseManager current_speed 128
# One frame at the slow speed from 1080: 1080 - 128 / 60.
expect-property LicenseManager content_y 1077.8667
click-node ReturnButton
quit
