/*
 * Both buttons lead to answer(), which sets the flag before saving so that the save carries the
 * new choice.
 */
#include "game/ui/title/privacy_agreement.h"

#include "engine/ui/base_button.h"
#include "game/services/file.h"
#include "game/services/services.h"

namespace zad::game {

void PrivacyAgreement::bind(ClassBuilder<PrivacyAgreement>& b) {
  b.method("answer", &PrivacyAgreement::answer, {"send_data"});
}

void PrivacyAgreement::_ready() {
  if (auto* agree = dynamic_cast<BaseButton*>(find_child("AgreeButton"))) {
    agree->pressed.connect(this, [this] { answer(true); });
  }
  if (auto* disagree = dynamic_cast<BaseButton*>(find_child("DisagreeButton"))) {
    disagree->pressed.connect(this, [this] { answer(false); });
  }
}

void PrivacyAgreement::answer(bool send_data) {
  if (has_game_services()) {
    if (GameContext* context = file().progress().game_context()) {
      context->send_data = send_data;
      (void)file().save_game_context();
    }
  }
  // Reached on every path: with no services or no game context nothing is stored, and the save's
  // result is not looked at, yet the overlay still closes.
  hide();
}

}  // namespace zad::game
