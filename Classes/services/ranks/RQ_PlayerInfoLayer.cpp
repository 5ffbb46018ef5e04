/*
 * Shows one player's card, filled either from the model's own-player fields or from an entry of a
 * rank board. The opener first writes playerCardList and playerCardIndex into the model, then
 * startSettings puts the card on the running scene; init reads those two fields once and fills the
 * widgets, so later changes to them don't reach an open card. The close button and the back key
 * both end in stopSettings, which clears the model's listLock and takes the card down.
 */
#include "services/ranks/RQ_PlayerInfoLayer.h"

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "net/http/CCHttpAgent.h"
#include "services/ranks/RankRows.h"
#include "services/social/Backdrop.h"

namespace {

constexpr const char* kSheets[] = {"zjh_comm/niuniu_common.plist", "zjh_comm/game_vip.plist"};
constexpr float kAvatarSize = 127;
constexpr int kMale = 1;
constexpr int kCloseTag = 1;
constexpr const char* kDefaultAvatar = "gg_1.png";

constexpr ranks::PlayerRow kCardRow{"user", "vip", "username", "gold_num", kAvatarSize, "money"};

// Every value but 1 gives 女; there is no text for an unknown sex.
const char* sexText(int sex) { return sex == kMale ? "男" : "女"; }

}  // namespace

std::string ownWinRateText(int won, int played) {
  // Zero games is caught before the division. The product is widened to 64 bits so that a large
  // win count times 100 can't overflow, and the quotient is cut, not rounded: 2 of 3 gives 200 / 3
  // = 66, so "66%".
  const std::string rate = played == 0 ? std::string("0") : Utils::parseNumToStr(int64_t{won} * 100 / played);
  return rate + "%";
}

RQ_PlayerInfoLayer* RQ_PlayerInfoLayer::startSettings() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  RQ_PlayerInfoLayer* card = kit::startOnScene<RQ_PlayerInfoLayer>(kTag, kZOrder, [] { return create(); });
  // A card that already has a parent keeps it when startSettings runs again.
  if (card && !card->parent_.get()) card->parent_ = scene;
  return card;
}

void RQ_PlayerInfoLayer::stopSettings() {
  // With no card up, a stray call leaves listLock as it stands.
  if (!kit::findOnScene<RQ_PlayerInfoLayer>(kTag)) return;
  RQ_ZJHModel::getInstance()->listLock = false;
  kit::stopOnScene<RQ_PlayerInfoLayer>(kTag);
}

RQ_PlayerInfoLayer* RQ_PlayerInfoLayer::create() { return engine::createWith<RQ_PlayerInfoLayer>(); }

bool RQ_PlayerInfoLayer::init() {
  for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  root()->setTouchEnabled(true);
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // Taken only after the layout has loaded, so an init that fails above doesn't reach this step.
  holdListLock();
  social::dimBackdrop(root(), kit::kDeepBackdropOpacity);
  panel_ = widget("bg");
  onTap(panel_, "close", &RQ_PlayerInfoLayer::touchCloseEvent);
  // Hidden until one of the two fill paths below deals with the badge for the player's level.
  if (engine::Widget* badge = widget(panel_, "vip")) badge->setVisible(false);
  if (model->playerCardIndex == kOwnPlayer) {
    showOwnPlayer();
  } else {
    showRankEntry(model->playerCardList, model->playerCardIndex);
  }
  popIn(panel_);
  return true;
}

void RQ_PlayerInfoLayer::showOwnPlayer() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  kit::setText(panel_, "gold_num", ranks::moneyText(model->money));
  ranks::showVipBadge(widget(panel_, "vip"), model->vlevel);
  kit::setText(panel_, "sex", sexText(model->sex));
  if (auto* user = widget<engine::ImageView>(panel_, "user")) {
    CCHttpAgent* agent = CCHttpAgent::getInstance();
    std::string picture = agent->getImagePath(model->uid, model->avatar, model->sex);
    // Falls back to the default picture's path when the player's own picture has no file yet.
    if (!engine::FileUtils::shared().exists(picture))
      picture = agent->getImagePath(model->uid, kDefaultAvatar, model->sex);
    user->loadTexture(picture);
    // The picture fills the frame's box whatever its own size.
    if (engine::Node* shown = user->getPictureRenderer(); shown && shown->getContentSize().width > 0) {
      // Only the widths set the factor: a 200 wide picture in a 100 wide box gets 0.5.
      shown->setScale(user->getContentSize().width / shown->getContentSize().width);
    }
  }
  kit::setText(panel_, "username", model->name);
  kit::setText(panel_, "total_ju_num", Utils::parseNumToStr(model->totalBoard));
  kit::setText(panel_, "total_win_num", ownWinRateText(model->totalWin, model->totalBoard));
  kit::setText(panel_, "sign_label", model->ps);
}

void RQ_PlayerInfoLayer::showRankEntry(int listKind, int index) {
  const engine::JsonView entry = ranks::boardOfListKind(listKind)[index];
  kit::setText(panel_, "sex", sexText(entry["sex"].asInt()));
  ranks::fillPlayerRow(panel_, entry, kCardRow);
  kit::setText(panel_, "total_ju_num", Utils::parseNumToStr(entry["total_board"].asInt()));
  // The reply brings the rate as finished text, so ownWinRateText isn't used here.
  kit::setText(panel_, "total_win_num", entry["win_rate"].asString());
  kit::setText(panel_, "sign_label", entry["ps"].asString());
}

void RQ_PlayerInfoLayer::touchCloseEvent() {
  shrinkThen(panel_, {this, [](RQ_PlayerInfoLayer*) { stopSettings(); }});
}

void RQ_PlayerInfoLayer::touchEvent(engine::Widget* sender) {
  if (sender && sender->getTag() == kCloseTag) stopSettings();
}
