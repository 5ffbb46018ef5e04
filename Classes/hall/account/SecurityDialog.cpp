/*
 * Gives the account dialogs their shared machinery: the panel, the text fields, the code button's
 * countdown and the request flag. A subclass calls initDialog() first, registers its fields with
 * keepField(), and guards its requests with begin() and ended(). The countdown is driven by a
 * scheduled tick that takes itself off when the count is over.
 */
#include "hall/account/SecurityDialog.h"

#include "RQ_MyGUI/Loading.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextField.h"
#include "hall/settings/HallWindowLevel.h"

bool SecurityDialog::initDialog(std::string_view layout, const CodeCountdown::Look& codeLook) {
  inFlight_ = false;
  countdown_ = CodeCountdown(codeLook);
  if (!initOverLevel(layout, kHallWindowLevel)) return false;
  panel_ = widget("bg");
  // The cast gives null for a missing panel or one that is no image, and no picture is loaded
  // then.
  if (auto* picture = dynamic_cast<engine::ImageView*>(panel_)) picture->loadTexture(kPanelPicture);
  return true;
}

CodeCountdown::Look SecurityDialog::codeLook(int tipOpacity, bool tipBackAtTheEnd) {
  return {.format = "再次获取(%d)",
          .counting = "gongyong_putonganniu2_huise.png",
          .ready = "gongyong_putonganniu2_lvse.png",
          .source = engine::ImageSource::Frame,
          .tipOpacity = tipOpacity,
          .tipBackAtTheEnd = tipBackAtTheEnd};
}

void SecurityDialog::startCountdown(engine::Widget* codeButton) {
  countdown_.start(codeButton);
  schedule(&SecurityDialog::updateVerifyTime, CodeCountdown::kTick);
}

void SecurityDialog::stopCountdown() {
  countdown_.stop();
  unschedule(&SecurityDialog::updateVerifyTime);
}

void SecurityDialog::updateVerifyTime(float) {
  if (!countdown_.tick()) unschedule(&SecurityDialog::updateVerifyTime);
}

// Only fields that were found are stored, so closeKeyboards() can call each one without a null
// check.
engine::TextField* SecurityDialog::keepField(engine::Widget* within, const char* name, bool numeric, const char* hint) {
  auto* field = widget<engine::TextField>(within, name);
  if (!field) return nullptr;
  field->setNumeric(numeric);
  field->setKeyboardHint(hint);
  fields_.push_back(field);
  return field;
}

// A missing field reads as empty text.
std::string SecurityDialog::textOf(engine::Widget* within, const char* name) const {
  auto* field = widget<engine::TextField>(within, name);
  return field ? field->getString() : std::string();
}

// The flag stays set until ended(); a reply handler that left that call out would have every later
// tap refused.
bool SecurityDialog::begin() {
  if (inFlight_) return false;
  inFlight_ = true;
  return true;
}

void SecurityDialog::closeKeyboards() {
  for (engine::TextField* field : fields_) field->detachWithIME();
}

bool SecurityDialog::ccTouchBegan(engine::Touch*) {
  closeKeyboards();
  return true;
}

void SecurityDialog::closeDialog() {
  Loading::stopLoading1();
  close();
}

void SecurityDialog::onBack() {
  closeKeyboards();
  closeDialog();
}

void SecurityDialog::alertCallback(int) { RQ_ZJHModel::restartGame(); }
