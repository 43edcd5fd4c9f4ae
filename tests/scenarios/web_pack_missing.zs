# zad-args: --feature web
# A web build without its content pack: one error line, and the first screen stays.
expect-log ^ERROR: Could not mount zad\.zip$ 2
expect-no-log ^(Fading to Clear|ERROR: Could not mount)$ 1
expect-hidden NewGameButton
