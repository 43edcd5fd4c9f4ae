# The title's menu: without a saved game there is no Continue; Gallery and Credits open their panels
# and come back (by their Return button or Escape); Settings and Load open the options overlay, which the pause key closes again; Exit
# plays its goodbye timeline.
skip-first-start
expect-log ^Fading to Clear$ 5
expect-visible NewGameButton
expect-hidden ContinueButton
expect-visible VersionLabel
click-node GalleryButton
frames 2
expect-visible GalleryPanel
expect-hidden NewGameButton
click-node ReturnButton
frames 2
expect-hidden GalleryPanel
expect-visible NewGameButton
click-node CreditsButton
frames 2
expect-visible CreditsPanel
click-node ReturnButton
frames 2
expect-hidden CreditsPanel
click-node GalleryButton
frames 2
expect-visible GalleryPanel
key Escape
frames 2
expect-hidden GalleryPanel
expect-visible NewGameButton
click-node CreditsButton
frames 2
expect-visible CreditsPanel
key Escape
frames 2
expect-hidden CreditsPanel
expect-visible NewGameButton
click-node SettingsButton
frames 3
expect-visible TextSpeedSlider
expect-hidden NewGameButton
key Escape
frames 3
expect-hidden TextSpeedSlider
expect-visible NewGameButton
click-node LoadButton
frames 3
expect-visible LoadMenu
key Escape
frames 3
expect-hidden LoadMenu
expect-visible NewGameButton
expect-no-log ^ERROR: 0.3
click-node ExitButton
expect-timeline title_goodbye 2
quit
