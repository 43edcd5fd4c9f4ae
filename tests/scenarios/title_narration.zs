# The title's narration never covers its menu: while the welcome-back lines play, the menu and the
# links step aside (no click reaches them), and they come back when the lines end.
skip-first-start
expect-log ^Fading to Clear$ 5
expect-visible ExitButton
expect-visible CommunityButton
timeline title_welcome_back
expect-timeline title_welcome_back 2
wait 0.5
expect-hidden ExitButton
expect-hidden CreditsButton
expect-hidden CommunityButton
advance-all
expect-timeline none 3
expect-visible ExitButton
expect-visible CommunityButton
wait 0.5
click-node GalleryButton
frames 3
expect-visible GalleryPanel
expect-no-log ^ERROR: 0.5
quit
