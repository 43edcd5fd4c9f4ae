# Every menu in every language: the title's menu, its gallery and credits panels, the pause menu
# with its save, load and settings submenus, and a popup, each laid out in English, German,
# Russian, Chinese, Turkish and Spanish with no text cut off, no buttons on top of each other and
# nothing outside its panel or the screen.
skip-first-start
expect-log ^Fading to Clear$ 5
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 10
advance-all
frames 30
key Escape
frames 5
click-node SaveSlot_NEW_SAVE
expect-log ^\[Narrative\] Saved to slot "Save 0"\.$ 1200
frames 5

# --- en
click-node SettingsButton
frames 3
click-node LanguageButton_en
frames 5
expect-tidy-layout OverlayMenu
click-node SaveMenuButton
frames 5
expect-tidy-layout OverlayMenu
click-node SaveSlot_Save 0
frames 3
expect-tidy-layout OverwriteWarning
click-node BackButton
frames 3
click-node LoadMenuButton
frames 5
expect-tidy-layout OverlayMenu

# --- de
click-node SettingsButton
frames 3
click-node LanguageButton_de
frames 5
expect-tidy-layout OverlayMenu
click-node SaveMenuButton
frames 5
expect-tidy-layout OverlayMenu
click-node SaveSlot_Save 0
frames 3
expect-tidy-layout OverwriteWarning
click-node BackButton
frames 3
click-node LoadMenuButton
frames 5
expect-tidy-layout OverlayMenu

# --- ru
click-node SettingsButton
frames 3
click-node LanguageButton_ru
frames 5
expect-tidy-layout OverlayMenu
click-node SaveMenuButton
frames 5
expect-tidy-layout OverlayMenu
click-node SaveSlot_Save 0
frames 3
expect-tidy-layout OverwriteWarning
click-node BackButton
frames 3
click-node LoadMenuButton
frames 5
expect-tidy-layout OverlayMenu

# --- zh
click-node SettingsButton
frames 3
click-node LanguageButton_zh
frames 5
expect-tidy-layout OverlayMenu
click-node SaveMenuButton
frames 5
expect-tidy-layout OverlayMenu
click-node SaveSlot_Save 0
frames 3
expect-tidy-layout OverwriteWarning
click-node BackButton
frames 3
click-node LoadMenuButton
frames 5
expect-tidy-layout OverlayMenu

# --- tr
click-node SettingsButton
frames 3
click-node LanguageButton_tr
frames 5
expect-tidy-layout OverlayMenu
click-node SaveMenuButton
frames 5
expect-tidy-layout OverlayMenu
click-node SaveSlot_Save 0
frames 3
expect-tidy-layout OverwriteWarning
click-node BackButton
frames 3
click-node LoadMenuButton
frames 5
expect-tidy-layout OverlayMenu

# --- es
click-node SettingsButton
frames 3
click-node LanguageButton_es
frames 5
expect-tidy-layout OverlayMenu
click-node SaveMenuButton
frames 5
expect-tidy-layout OverlayMenu
click-node SaveSlot_Save 0
frames 3
expect-tidy-layout OverwriteWarning
click-node BackButton
frames 3
click-node LoadMenuButton
frames 5
expect-tidy-layout OverlayMenu

# The title in the last language, then each language again from the title's settings.
click-node MainMenuButton
expect-log ^Changing scene...$ 5
expect-log ^Fading to Clear$ 10

# --- en
click-node SettingsButton
frames 3
click-node LanguageButton_en
frames 5
expect-tidy-layout OverlayMenu
key Escape
frames 3
expect-tidy-layout MenuButtons
click-node GalleryButton
frames 3
expect-tidy-layout GalleryPanel
click-node ReturnButton
frames 3
click-node CreditsButton
frames 3
expect-tidy-layout CreditsPanel
click-node ReturnButton
frames 3

# --- de
click-node SettingsButton
frames 3
click-node LanguageButton_de
frames 5
expect-tidy-layout OverlayMenu
key Escape
frames 3
expect-tidy-layout MenuButtons
click-node GalleryButton
frames 3
expect-tidy-layout GalleryPanel
click-node ReturnButton
frames 3
click-node CreditsButton
frames 3
expect-tidy-layout CreditsPanel
click-node ReturnButton
frames 3

# --- ru
click-node SettingsButton
frames 3
click-node LanguageButton_ru
frames 5
expect-tidy-layout OverlayMenu
key Escape
frames 3
expect-tidy-layout MenuButtons
click-node GalleryButton
frames 3
expect-tidy-layout GalleryPanel
click-node ReturnButton
frames 3
click-node CreditsButton
frames 3
expect-tidy-layout CreditsPanel
click-node ReturnButton
frames 3

# --- zh
click-node SettingsButton
frames 3
click-node LanguageButton_zh
frames 5
expect-tidy-layout OverlayMenu
key Escape
frames 3
expect-tidy-layout MenuButtons
click-node GalleryButton
frames 3
expect-tidy-layout GalleryPanel
click-node ReturnButton
frames 3
click-node CreditsButton
frames 3
expect-tidy-layout CreditsPanel
click-node ReturnButton
frames 3

# --- tr
click-node SettingsButton
frames 3
click-node LanguageButton_tr
frames 5
expect-tidy-layout OverlayMenu
key Escape
frames 3
expect-tidy-layout MenuButtons
click-node GalleryButton
frames 3
expect-tidy-layout GalleryPanel
click-node ReturnButton
frames 3
click-node CreditsButton
frames 3
expect-tidy-layout CreditsPanel
click-node ReturnButton
frames 3

# --- es
click-node SettingsButton
frames 3
click-node LanguageButton_es
frames 5
expect-tidy-layout OverlayMenu
key Escape
frames 3
expect-tidy-layout MenuButtons
click-node GalleryButton
frames 3
expect-tidy-layout GalleryPanel
click-node ReturnButton
frames 3
click-node CreditsButton
frames 3
expect-tidy-layout CreditsPanel
click-node ReturnButton
frames 3
expect-no-log ^ERROR: 0.5
quit
