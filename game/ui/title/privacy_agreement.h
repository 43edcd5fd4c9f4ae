#pragma once
// PrivacyAgreement: the first-start overlay that asks for consent to sending game data. Its
// AgreeButton and DisagreeButton store the answer in the game context (the same flag as the
// settings menu's send-data switch), save it and hide the overlay. It lives with the title.

#include "engine/ui/control.h"

namespace zad::game {

class PrivacyAgreement : public Registered<PrivacyAgreement, Control> {
public:
  static constexpr const char* TYPE_NAME = "privacy_agreement";
  static void bind(ClassBuilder<PrivacyAgreement>& b);

  void answer(bool send_data);

  void _ready() override;
};

}  // namespace zad::game
