# Outside links when no browser can be started (a headless run starts none): the privacy policy
# of the first start shows its text in the game with the address, which Copy puts on the
# clipboard; the title's community link shows its address in a popup; the settings' shield shows
# the policy too. Each popup lays out tidily and OK closes it.
frames 3
expect-visible PrivacyPolicyButton
click-node PrivacyPolicyButton
frames 3
expect-visible PrivacyPolicyNotice
expect-property Address text "https://example.org/zad/privacy"
expect-tidy-layout PrivacyPolicyNotice
click-node CopyButton
expect-log ^Copied address: https://example.org/zad/privacy$ 1
click-node OkButton
frames 3
expect-hidden PrivacyPolicyNotice
expect-visible AgreeButton
click-node AgreeButton
frames 2
click-node EngineStartButton
wait 5.5
click-node LanguageButton_en
expect-timeline title_introduction 3
advance-all
expect-timeline none 3
wait 0.5

click-node CommunityButton
expect-log ^No handler opened 'https://example.org/zad/community'; showing the address$ 1
frames 3
expect-visible LinkNotice
expect-property Address text "https://example.org/zad/community"
expect-tidy-layout LinkNotice
click-node OkButton
frames 3
expect-hidden LinkNotice

click-node SettingsButton
frames 3
click-node PrivacyPolicy
frames 3
expect-visible PrivacyPolicyNotice
click-node OkButton
frames 3
expect-hidden PrivacyPolicyNotice
expect-visible SendDataSwitch
expect-no-log ^ERROR: 0.5
quit
