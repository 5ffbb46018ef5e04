/*
 * Runs a form with a name, a card number and a phone number. on_commitBtn() tests the two numbers
 * against their patterns and sets verified_; close() then decides whether the form may go and
 * whether it leads to the hall itself. The mode is read from the model at each use rather than
 * kept, so those decisions follow its present value. verified_ only ever turns true, and from then
 * on close() no longer refuses.
 */
#include "hall/login/real_certif.h"

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/DigitPad.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextField.h"
#include "hall/login/LoginFlow.h"
#include "hall/login/RealNameChecks.h"

namespace {

constexpr const char* kSheet = "zjh_comm/niuniu_common.plist";
constexpr int kMustPass = 2;
constexpr kit::PadRule kPhonePad{.longest = 14};

int mode() { return RQ_ZJHModel::getInstance()->realCertifVar; }

}  // namespace

real_certif* real_certif::create() { return engine::createWith<real_certif>(); }

bool real_certif::init() {
  if (!Layer::init()) return false;
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  form_ = engine::LayoutReader::widgetFromFile(kLayout);
  if (!form_) return false;
  addWidgets(form_);

  engine::Widget* bg = engine::seekWidgetByName(form_, "bg");
  engine::Widget* closeButton = engine::seekWidgetByName(bg, "close");
  kit::onTap(closeButton, this, &real_certif::on_closeBtn, kit::Click::Silent);
  // The button is hidden once, while the form is built; close() and keyBackClicked() look at the
  // mode again for themselves.
  if (closeButton && mode() == kMustPass) {
    closeButton->setTouchEnabled(false);
    closeButton->setVisible(false);
  }
  kit::onTap(bg, "assure_btn", this, &real_certif::on_commitBtn, kit::Click::Silent);
  struct Field {
    const char* name;
    const char* hint;
    bool numeric;
  };
  // The card field is not numeric because an 18-character number may end in X.
  for (const Field& f : {Field{"name_text", "请输入姓名", false}, Field{"card_text", "请输入有效身份证号码", false},
                         Field{"phone_text", "请输入手机号码", true}}) {
    if (auto* field = engine::seekWidgetByName<engine::TextField>(bg, f.name)) {
      field->setPlaceHolder(f.hint);
      field->setKeyboardHint(f.hint);
      field->setNumeric(f.numeric);
    }
  }
  for (const char* name : {"name_bg", "card_bg", "phone_bg"}) {
    if (engine::Widget* w = engine::seekWidgetByName(bg, name)) w->setVisible(false);
  }
  return true;
}

// The log line carries the pattern and the verdict, not the text that was typed.
int real_certif::StringVerification(std::string text, std::string pattern) {
  const bool legal = login::matchesPattern(text, pattern.c_str());
  engine::logf("%s is %s\n", pattern.c_str(), legal ? "legal" : "illegal");
  return legal ? 1 : 0;
}

int real_certif::is_idcard(std::string text) { return StringVerification(std::move(text), login::kIdCardPattern); }

// A missing field reads as an empty text. Both number patterns demand digits, so without its field
// a number cannot pass.
std::string real_certif::textOf(const char* name) const {
  auto* field = engine::seekWidgetByName<engine::TextField>(form_, name);
  return field ? field->getString() : std::string();
}

// The name is read but not checked: the checks are the numbers' patterns.
void real_certif::on_commitBtn() {
  const std::string name = textOf("name_text");
  const std::string card = textOf("card_text");
  const std::string phone = textOf("phone_text");
  // The card is tested first, and the phone only if the card matched. A card ending in a
  // lower-case x fails, and so does an 11-digit phone that begins with 19.
  if (is_idcard(card) == 1 && StringVerification(phone, login::kMobilePattern) == 1) {
    // Has to be set before close(), which outside mode 1 refuses for as long as it is false.
    verified_ = true;
    close();
    return;
  }
  MyToast::show(kFailed, 2);
}

void real_certif::on_closeBtn() { close(); }

// Asked from outside too: the Wi-Fi choice stays away from the hall while this is true.
bool real_certif::mustBePassed() const { return mode() == kMustPass && !verified_; }

void real_certif::close() {
  // Any mode but 1 needs a passed form, not just mode 2. In mode 0, for example, mustBePassed() is
  // false and the back key does call close(), yet an unverified form answers with the toast and
  // stays.
  if (mode() != 1 && !verified_) {
    MyToast::show(kFailed, 2);
    return;
  }
  // While the login still runs, its last step finds the form gone and goes to the hall with everything loaded;
  // going there now would leave the rest of the login undone.
  const bool loginRunning = login::loginChainRunning();
  // The removal may release the form, so what follows uses only the local flag and a static call.
  removeFromParent();
  if (!loginRunning) RQ_ZJHModel::replaceSceneToHall();
}

void real_certif::keyBackClicked() {
  if (mode() != kMustPass) {
    close();
    return;
  }
  offerToQuit();
}

void real_certif::on_phoneinputBtn() { kit::openDigitPad(this, &real_certif::dataPhoneCallback); }

void real_certif::on_cardinputBtn() {
  // The callback is registered before the input opens, so that it is in place when the input
  // reports back.
  RQ_ZJHModel::getInstance()->setChatSelector(this, &real_certif::dataCardCallback);
  AppInfo::showTextFieldAndCnt(2, 15, "请输入有效身份证号码", textOf("card_text"));
}

void real_certif::dataPhoneCallback(int digit) {
  kit::padInto(engine::seekWidgetByName<engine::TextField>(form_, "phone_text"), digit, kPhonePad);
}

// The platform's text input has nothing to give back here: the field keeps what it holds.
void real_certif::dataCardCallback(int) { (void)textOf("card_text"); }
