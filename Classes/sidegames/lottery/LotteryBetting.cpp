/*
 * Handles the player's side of the lottery's betting: the first class covers the bet areas, the
 * second the controls for chip, repeat and auto-follow. Both read and write the shared
 * RQ_LotteryDataManager, which holds the round's state, the bets, the chosen chip and the
 * auto-follow rounds. A tap checks that state and then sends a command through
 * lottery::sendWithUid(); it does not write the stakes on the areas itself. Those are written by
 * the update methods, and checkButtonClickStatus() brings the controls in line with the shared
 * state. A player who is the banker gets a toast in place of a bet, a repeat or an auto-follow.
 */
#include "sidegames/lottery/LotteryBetting.h"

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "sidegames/lottery/LotteryCardTypes.h"
#include "sidegames/lottery/LotteryCommands.h"
#include "sidegames/lottery/LotteryRules.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"

namespace {

// One area per card type, so area numbers and bet ids run from 0 to kAreas - 1.
constexpr int kAreas = lottery::kCardTypes;
constexpr int kToastSeconds = 2;
constexpr const char* kBankerText = "您当前正在上庄，金币暂时锁定，无法进行下注，下庄后自动解锁~";
constexpr const char* kRepeatShortText = "重复下注金币不足";
constexpr const char* kNormalArea = "shishicai_room/ssc_xiazhu_normal.png";
constexpr const char* kWinArea = "shishicai_room/ssc_xiazhu_click.png";
constexpr const char* kCancelPicture = "shishicai_room/ssc_cancel_genzhu.png";
constexpr const char* kAutoPicture = "shishicai_room/ssc_autogenzhu_label.png";
constexpr const char* kWinArmature = "zjh_ssc_anniu_dh";
constexpr const char* kWinMovement = "ssc_anniu_g";
constexpr float kChipSkew = 30, kRoundsSkew = 15;

RQ_LotteryDataManager* manager() { return RQ_LotteryDataManager::getInstance(); }

void showPicture(engine::Widget* widget, const char* picture) {
  if (auto* image = dynamic_cast<engine::ImageView*>(widget)) {
    image->loadTexture(picture);
  } else if (auto* button = dynamic_cast<engine::Button*>(widget)) {
    button->loadTextureNormal(picture);
  }
}

void bankerToast() { MyToast::show(kBankerText, kToastSeconds); }

}  // namespace

namespace lottery {

// Takes the message by value and adds the command and the player's uid to it. A null message
// becomes an object with the first key, so a command without fields needs no body.
void sendWithUid(int cmd, Json::Value message) {
  message["cmd"] = cmd;
  message["uid"] = RQ_ZJHModel::getInstance()->uid;
  manager()->send(std::move(message));
}

bool bankerLocked() { return RQ_ZJHModel::getInstance()->isBanker; }

}  // namespace lottery

// The bet areas.

bool RQ_LotteryXiaZhuAreaLayer::init(engine::Widget* layout) {
  layout_ = layout;
  // A missing layout is not a failure: the layer counts as set up, with no button wired.
  if (!layout_) return true;
  layout_->setTouchEnabled(false);
  for (int i = 0; i < kAreas; ++i) {
    engine::Widget* area = button(i);
    if (!area) continue;
    // The tag carries the area number to touchXiaZhuEvent(), which takes kFirstAreaTag off again
    // to get the bet id.
    area->setTag(kFirstAreaTag + i);
    kit::onTap(area, this, &RQ_LotteryXiaZhuAreaLayer::touchXiaZhuEvent);
  }
  // Without auto-follow the areas are opened and their stakes cleared; while it runs they are only
  // closed to taps.
  if (manager()->autoFollowRounds < 1) {
    resetAreaInfo();
  } else {
    updateAllAreaStateUnEnable(0);
  }
  // Has to follow resetAreaInfo(), which writes zeros over the stakes that are restored here.
  initClientAndAreaInfo();
  return true;
}

// Gives null for an area out of range or missing in the layout, so callers test the result and not
// the number.
engine::Widget* RQ_LotteryXiaZhuAreaLayer::button(int area) const {
  if (area < 0 || area >= kAreas) return nullptr;
  return kit::widget(kit::widget(layout_, "area" + std::to_string(area)), "xiazhu_btn");
}

void RQ_LotteryXiaZhuAreaLayer::initClientAndAreaInfo() {
  RQ_LotteryDataManager* lottery = manager();
  auto showAll = [](const std::map<int, int64_t>& bets, auto show) {
    if (bets.empty()) return;
    // Walks up to the highest id and not just the stored ones, so that gaps are written as 0: bets
    // {0: 100, 3: 50} show 100, 0, 0 and 50. Labels past id 3 stay as they were, and an empty map
    // changes nothing.
    for (int id = 0; id <= bets.rbegin()->first; ++id) {
      auto found = bets.find(id);
      show(id, found == bets.end() ? 0 : found->second);
    }
  };
  showAll(lottery->ownBets, [this](int id, int64_t amount) { updateAreaClientMoney(id, amount); });
  showAll(lottery->totalBets, [this](int id, int64_t amount) { updateAreaPlayerMoney(id, amount); });
}

void RQ_LotteryXiaZhuAreaLayer::touchXiaZhuEvent(engine::Widget* sender) {
  if (lottery::bankerLocked()) return bankerToast();
  RQ_LotteryDataManager* lottery = manager();
  // During settlement or a running auto-follow the tap is dropped without a message; only the
  // banker is told why.
  if (lottery->state == lottery::kSettling || lottery->autoFollowRounds >= 1) return;
  send_request_bet(sender->getTag() - kFirstAreaTag);
}

// Only sends the bet, with the chip chosen at this moment; neither the player's money nor a label
// changes here.
void RQ_LotteryXiaZhuAreaLayer::send_request_bet(int betid) {
  Json::Value bet(Json::objectValue);
  bet["betid"] = betid;
  bet["money"] = manager()->currentChip;
  lottery::sendWithUid(lottery::kBet, std::move(bet));
}

void RQ_LotteryXiaZhuAreaLayer::setStake(int area, const char* label, int64_t amount) {
  if (area < 0 || area >= kAreas) return;
  engine::Widget* place = kit::widget(layout_, "area" + std::to_string(area));
  // Zero and negative amounts are written as a plain "0" and skip the money format.
  kit::setText(place, label, amount <= 0 ? "0" : kit::moneyText(amount));
}

void RQ_LotteryXiaZhuAreaLayer::updateAreaClientMoney(int area, int64_t amount) {
  setStake(area, "user_xiazhu", amount);
}

void RQ_LotteryXiaZhuAreaLayer::updateAreaPlayerMoney(int area, int64_t amount) {
  setStake(area, "total_xiazhu", amount);
}

void RQ_LotteryXiaZhuAreaLayer::updateAreaBeiNum(int area, int value) {
  char text[32];
  // Area 0 pays a share of the pot, the others a multiple of the stake: a value of 5 reads "彩池金5%"
  // on area 0 and "5倍" on area 1.
  if (area == 0) {
    std::snprintf(text, sizeof text, "彩池金%d%%", value);
  } else {
    std::snprintf(text, sizeof text, "%d倍", value);
  }
  updateAreaBeiNum(area, std::string(text));
}

void RQ_LotteryXiaZhuAreaLayer::updateAreaBeiNum(int area, const std::string& text) {
  kit::setText(button(area), "label", text);
}

// Also clears the marks of the last win: the effect is hidden and the normal picture comes back,
// whether the area is opened or closed.
void RQ_LotteryXiaZhuAreaLayer::changeAreaStatus(int area, bool enable) {
  engine::Widget* place = button(area);
  if (!place) return;
  place->setTouchEnabled(enable);
  if (engine::Widget* effect = kit::widget(place, "effect")) effect->setVisible(false);
  showPicture(place, kNormalArea);
}

// The winning area is left touchable, but touchXiaZhuEvent() still makes its own checks before it
// sends a bet.
void RQ_LotteryXiaZhuAreaLayer::changeWinAreaStatus(int area) {
  engine::Widget* place = button(area);
  if (!place) return;
  place->setTouchEnabled(true);
  if (engine::Widget* effect = kit::widget(place, "effect")) effect->setVisible(false);
  showPicture(place, kWinArea);
}

// The flag works the opposite way to the name: 0 closes all areas and any other value opens them.
void RQ_LotteryXiaZhuAreaLayer::updateAllAreaStateUnEnable(int flag) {
  for (int i = 0; i < kAreas; ++i) changeAreaStatus(i, flag != 0);
}

void RQ_LotteryXiaZhuAreaLayer::resetAreaInfo() {
  // The areas open only when no auto-follow is running; the stakes are cleared in both cases.
  const bool open = manager()->autoFollowRounds <= 0;
  for (int i = 0; i < kAreas; ++i) {
    changeAreaStatus(i, open);
    updateAreaClientMoney(i, 0);
    updateAreaPlayerMoney(i, 0);
  }
}

void RQ_LotteryXiaZhuAreaLayer::showWinCardTypeEffect(bool animate, int cardType) {
  // Any value outside the known card types is ignored before it is turned into an area, so the
  // board keeps its state.
  if (cardType < lottery::kLeopard || cardType > lottery::kHighCard) return;
  const int winner = lottery::betIdOf(cardType);
  engine::Widget* place = button(winner);
  if (animate && place) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("shishicai_room/zjh_ssc_anniu_dh.ExportJson");
    if (engine::Armature* effect = engine::Armature::create(kWinArmature)) {
      effect->setAnchorPoint({0.5f, 0.5f});
      effect->setPosition(place->getContentSize().width / 2, place->getContentSize().height / 2);
      // The armature hangs on the area's button and is placed at the middle of its size, so it
      // moves with the button.
      place->addNode(effect, 1);
      effect->getAnimation()->setMovementEventCallFunc({this, &RQ_LotteryXiaZhuAreaLayer::winEnded});
      effect->getAnimation()->play(kWinMovement);
      // Remembers the animation that started last; winEnded() compares against it.
      winAnimation_ = effect;
    }
  }
  // Runs whether or not the animation was asked for: the winner gets its win picture and each
  // other area is closed.
  for (int i = 0; i < kAreas; ++i) {
    if (i == winner) {
      changeWinAreaStatus(i);
    } else {
      changeAreaStatus(i, false);
    }
  }
}

void RQ_LotteryXiaZhuAreaLayer::winEnded(engine::Armature* armature, engine::MovementEventType type,
                                         const std::string&) {
  // The first event other than the start ends the effect, so a looping movement would be removed
  // after its first pass.
  if (type == engine::MovementEventType::Start) return;
  // A newer win may have taken the place of this one in the meantime. Only the armature's own
  // entry is cleared, so the member neither loses the newer one nor keeps one that is gone.
  if (armature == winAnimation_) winAnimation_ = nullptr;
  armature->removeFromParent();
}

// The bet controls.

bool RQ_LotteryXiaZhuAction::init(engine::Widget* layout) {
  layout_ = layout;
  if (!layout_) return true;
  autoButton_ = kit::widget(layout_, "auto_genzhu");
  chipButton_ = kit::widget(layout_, "cur_select");
  repeatButton_ = kit::widget(layout_, "repeat_xiazhu");
  roundsLabel_ = kit::widget(layout_, "auto_count");
  chipLabel_ = kit::widget(chipButton_, "label");
  if (chipLabel_) chipLabel_->setSkewX(kChipSkew);
  if (roundsLabel_) roundsLabel_->setSkewX(kRoundsSkew);
  kit::onTap(autoButton_, this, &RQ_LotteryXiaZhuAction::autoFollowTapped);
  kit::onTap(chipButton_, this, &RQ_LotteryXiaZhuAction::chipTapped);
  kit::onTap(repeatButton_, this, &RQ_LotteryXiaZhuAction::repeatTapped);
  kit::onTap(layout_, "auto_add", this, &RQ_LotteryXiaZhuAction::addTapped);
  kit::onTap(layout_, "auto_minus", this, &RQ_LotteryXiaZhuAction::minusTapped);
  // Last, because it writes to the buttons and labels found above.
  checkButtonClickStatus();
  return true;
}

// The "unclick" overlay shows exactly when the control is off, so look and touch state change
// together.
void RQ_LotteryXiaZhuAction::enable(engine::Widget* control, bool on) {
  if (!control) return;
  control->setTouchEnabled(on);
  if (engine::Widget* overlay = kit::widget(control, "unclick")) overlay->setVisible(!on);
}

void RQ_LotteryXiaZhuAction::changeBtnStatus(int which, int on) {
  switch (which) {
    // The plus and minus buttons follow the auto-follow button, but the exception below applies to
    // that button alone: a running auto-follow can be cancelled while its round count cannot be
    // changed.
    case kAutoFollow:
      enable(autoButton_, on != 0);
      enable(kit::widget(layout_, "auto_add"), on != 0);
      enable(kit::widget(layout_, "auto_minus"), on != 0);
      // A running auto-follow can always be cancelled.
      if (on == 0 && manager()->autoFollowRounds > 0) enable(autoButton_, true);
      break;
    case kChips: enable(chipButton_, on != 0); break;
    case kRepeat: enable(repeatButton_, on != 0); break;
    default: break;
  }
}

// Gathers the shared state, lets lottery::controlsFor() decide and applies the three answers. To
// be called again after a change to one of those inputs, as the controls do not watch them.
void RQ_LotteryXiaZhuAction::checkButtonClickStatus() {
  RQ_LotteryDataManager* lottery = manager();
  // Passes the stored value back in, so the number stays the same and only the picture and the
  // label are refreshed.
  updateAutoGenZhu(lottery->autoFollowRounds);
  lottery::ControlInputs in;
  in.state = lottery->state;
  in.hasLastBets = !lottery->lastBets.empty();
  in.autoFollowRounds = lottery->autoFollowRounds;
  in.repeatDone = lottery->repeatDone;
  in.betPlaced = lottery->betPlaced;
  in.autoFollowAnswered = lottery->autoFollowAnswered;
  in.money = RQ_ZJHModel::getInstance()->money;
  in.repeatSum = lottery::repeatSum(lottery->lastBets);
  in.minBetMoney = lottery->minBetMoney;
  const lottery::ControlStates on = lottery::controlsFor(in);
  changeBtnStatus(kAutoFollow, on.autoFollow);
  changeBtnStatus(kChips, on.chips);
  changeBtnStatus(kRepeat, on.repeat);
}

void RQ_LotteryXiaZhuAction::showRounds(int rounds) {
  if (roundsLabel_) kit::setText(roundsLabel_, getCiNumOfFont(rounds));
}

// Stores the rounds and redraws the button. With options 10, 20 and 50 and the second one chosen,
// 7 rounds show "7次" with the cancel picture, while 0 rounds show "20次" with the start picture.
void RQ_LotteryXiaZhuAction::updateAutoGenZhu(int rounds) {
  RQ_LotteryDataManager* lottery = manager();
  lottery->autoFollowRounds = rounds;
  engine::Widget* label = kit::widget(autoButton_, "label");
  if (rounds > 0) {
    showPicture(label, kCancelPicture);
    showRounds(rounds);
    return;
  }
  showPicture(label, kAutoPicture);
  if (!options_.empty()) showRounds(lottery::elementOr(options_, lottery->autoFollowOption, options_.front()));
}

void RQ_LotteryXiaZhuAction::initAutoGenZhuData(const std::vector<int>& options) {
  options_ = options;
  // A new list starts at its first option, so an index chosen in an older, longer list cannot
  // point past its end.
  manager()->autoFollowOption = 0;
  if (!options_.empty()) showRounds(options_.front());
}

void RQ_LotteryXiaZhuAction::initChooseBestChip() {
  RQ_LotteryDataManager* lottery = manager();
  if (lottery->chipValues.empty()) return;
  // A stored index past a shorter chip list starts again at the first chip.
  if (lottery->chipIndex < 0 || lottery->chipIndex >= static_cast<int>(lottery->chipValues.size()))
    lottery->chipIndex = 0;
  lottery->currentChip = lottery->chipValues[lottery->chipIndex];
  updateSelectMoneyBtnData();
}

void RQ_LotteryXiaZhuAction::updateSelectMoneyBtnData() {
  if (chipLabel_) kit::setText(chipLabel_, getNumOfFont(manager()->currentChip));
}

void RQ_LotteryXiaZhuAction::checkCurChipValid() {
  RQ_LotteryDataManager* lottery = manager();
  const int64_t money = RQ_ZJHModel::getInstance()->money;
  if (lottery->chipValues.empty() || money < lottery->currentChip) return;
  int chosen = lottery->chipValues.front();
  for (std::size_t i = 0; i < lottery->chipValues.size() && i < 4; ++i) {
    if (lottery->chipValues[i] <= money) chosen = std::max(chosen, lottery->chipValues[i]);
  }
  lottery->currentChip = chosen;
  updateSelectMoneyBtnData();
}

std::string RQ_LotteryXiaZhuAction::getNumOfFont(int64_t amount) { return lottery::chipText(amount); }

std::string RQ_LotteryXiaZhuAction::getCiNumOfFont(int64_t amount) { return std::to_string(amount) + "次"; }

void RQ_LotteryXiaZhuAction::send_request_auto_genzhu(int option) {
  // Checked first because front() on an empty vector is undefined; with no options nothing is
  // sent.
  if (options_.empty()) return;
  Json::Value start(Json::objectValue);
  // Sends the number of rounds, not the option's index, with the first option as the fallback.
  start["betcount"] = lottery::elementOr(options_, option, options_.front());
  lottery::sendWithUid(lottery::kStartAutoFollow, std::move(start));
}

void RQ_LotteryXiaZhuAction::send_request_cancel_auto_genzhu() { lottery::sendWithUid(lottery::kCancelAutoFollow); }

void RQ_LotteryXiaZhuAction::send_request_repeat_xiazhu() {
  // A copy, so the stakes stay the same throughout the loop even if sending changes the shared
  // list. Stakes of 100, 0 and 50 go out as three messages with bet ids 0, 1 and 2.
  const std::vector<int> stakes = manager()->lastBets;
  // Every bet id is sent, zero stakes too: the server takes the list as the round's bets.
  for (int id = 0; id < static_cast<int>(stakes.size()) && id < kAreas; ++id) {
    Json::Value bet(Json::objectValue);
    bet["betid"] = id;
    bet["money"] = stakes[id];
    lottery::sendWithUid(lottery::kBet, std::move(bet));
  }
}

void RQ_LotteryXiaZhuAction::touchSelectAutoGenZhuEvent(engine::Widget* sender) {
  // The option's index travels in the button's tag, as the area number does for the bet areas.
  send_request_auto_genzhu(sender->getTag() - kFirstOptionTag);
}

// One button for both directions: it starts auto-follow with the chosen option when none is
// running and cancels it otherwise.
void RQ_LotteryXiaZhuAction::autoFollowTapped() {
  if (lottery::bankerLocked()) return bankerToast();
  if (manager()->autoFollowRounds < 1) {
    send_request_auto_genzhu(manager()->autoFollowOption);
  } else {
    send_request_cancel_auto_genzhu();
  }
}

void RQ_LotteryXiaZhuAction::chipTapped() {
  RQ_LotteryDataManager* lottery = manager();
  if (lottery->chipValues.empty()) return;
  // The result is used as an index without a check, so this relies on wrapIndex() staying within
  // the list. Choosing a chip only changes the shared state; it takes effect with the next bet.
  lottery->chipIndex = lottery::wrapIndex(lottery->chipIndex, 1, lottery->chipValues.size());
  lottery->currentChip = lottery->chipValues[lottery->chipIndex];
  updateSelectMoneyBtnData();
}

void RQ_LotteryXiaZhuAction::repeatTapped() {
  if (lottery::bankerLocked()) return bankerToast();
  RQ_LotteryDataManager* lottery = manager();
  // One repeat is allowed until repeatDone is set back, which this class does not do.
  if (lottery->repeatDone == 1) return;
  const int64_t sum = lottery::repeatSum(lottery->lastBets);
  // Switched off before the money is checked, so the button is off after a refusal as well as
  // after a repeat.
  changeBtnStatus(kRepeat, 0);
  // The player must keep minBetMoney over and above the repeated stakes: with a sum of 500 and a
  // minimum of 100, 600 is enough and 599 is refused. The sum is 64 bits wide, as the money is.
  if (RQ_ZJHModel::getInstance()->money < sum + lottery->minBetMoney) {
    MyToast::show(kRepeatShortText, kToastSeconds);
    return;
  }
  // Set only when the bets really go out, so a refusal for lack of money does not use up the
  // repeat.
  lottery->repeatDone = 1;
  send_request_repeat_xiazhu();
}

// Changes only the chosen option and its label; the server hears of it when autoFollowTapped()
// sends the start.
void RQ_LotteryXiaZhuAction::addTapped() {
  RQ_LotteryDataManager* lottery = manager();
  lottery->autoFollowOption = lottery::wrapIndex(lottery->autoFollowOption, 1, options_.size());
  if (!options_.empty()) showRounds(options_[lottery->autoFollowOption]);
}

// Mirrors addTapped() with a step of -1, and leaves the turn from the first option to wrapIndex()
// in the same way.
void RQ_LotteryXiaZhuAction::minusTapped() {
  RQ_LotteryDataManager* lottery = manager();
  lottery->autoFollowOption = lottery::wrapIndex(lottery->autoFollowOption, -1, options_.size());
  if (!options_.empty()) showRounds(options_[lottery->autoFollowOption]);
}
