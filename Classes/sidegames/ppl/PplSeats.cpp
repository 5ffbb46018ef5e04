/*
 * Fills the widgets of the two players' seats and runs the turn countdown round an avatar. The
 * setters pick widget names by uid through seat() and look them up in the layout given to init,
 * which has to come first. startTimer sets three rings running down together and stores the state
 * of the turn. timerUpdate, which takes each call as one second, then fades the green and yellow
 * rings, while the red ring's action ends in timeoutCallback. Timeouts and avatar taps leave
 * through the one callback set by setSelector.
 */
#include "sidegames/ppl/PplSeats.h"

#include <cstdio>

#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "net/http/CCHttpAgent.h"
#include "services/ranks/RankRows.h"

namespace {

constexpr float kRingScale = 0.97f;
constexpr float kFull = 99.9f;
constexpr float kAvatarSize = 100;
constexpr const char* kRingPictures[] = {"game_pinpinle/pinpinle_player-border_hongse.png",
                                         "game_pinpinle/pinpinle_player-border_huangse.png",
                                         "game_pinpinle/pinpinle_player-border_lvse.png"};

}  // namespace

const RQ_PPLPlayer::SeatWidgets& RQ_PPLPlayer::seat(int uid) const {
  // The names stand in the field order of SeatWidgets: frame, background, vip, name, gold, score.
  // Being static, both tables outlive the call, so seat() can return a reference.
  static constexpr SeatWidgets kOwn{"Image_20_0", "Image_19_0",   "Image_20_2",
                                    "Label_25_2", "Label_25_0_1", "Label_25_1_2"};
  static constexpr SeatWidgets kOpponent{"Image_20", "Image_19", "Image_20_1", "Label_25", "Label_25_0", "Label_25_1"};
  return isOwn(uid) ? kOwn : kOpponent;
}

bool RQ_PPLPlayer::isOwn(int uid) const { return uid == RQ_ZJHModel::getInstance()->uid; }

bool RQ_PPLPlayer::init(engine::Widget* layout) {
  layout_ = layout;
  turnTime_ = kDefaultTurn;
  running_ = false;
  if (!layout_) return true;
  for (auto [name, tag] : {std::pair{"Image_20", 0}, std::pair{"Image_20_0", 1}}) {
    if (engine::Widget* frame = kit::widget(layout_, name)) {
      // touchBtnEvent tells the frames apart by this tag alone: 0 reports kOpponentTapped, 1
      // reports kOwnTapped.
      frame->setTag(tag);
      frame->addTouchEventListener({this, &RQ_PPLPlayer::touchBtnEvent});
    }
  }
  // The rings are children of the layout, not of the frame, so the frame's centre is converted to
  // layout coordinates, and hide() can empty the frame without losing them. ring() finds them
  // again by tag: the own green one is 200 + 2 = 202.
  for (auto [frameName, base] : {std::pair{"Image_20", kOpponentRings}, std::pair{"Image_20_0", kOwnRings}}) {
    engine::Widget* frame = kit::widget(layout_, frameName);
    const engine::Vec2 at = frame ? layout_->convertToNodeSpace(frame->convertToWorldSpaceAR({})) : engine::Vec2{};
    for (int i = kRed; i <= kGreen; ++i) {
      engine::Sprite* picture = engine::Sprite::create(kRingPictures[i]);
      if (!picture) continue;
      engine::ProgressTimer* ring = engine::ProgressTimer::create(picture);
      ring->setType(engine::ProgressTimer::Type::Radial);
      ring->setReverseDirection(true);
      ring->setScale(kRingScale);
      ring->setPercentage(0);
      ring->setAnchorPoint({0.5f, 0.5f});
      ring->setPosition(at);
      layout_->addNode(ring, 1, base + i);
    }
  }
  // -1 stands for the opponent here, as does any uid but the own one, so that seat starts out
  // hidden with its rings stopped.
  hide(-1);
  return true;
}

engine::ProgressTimer* RQ_PPLPlayer::ring(bool own, Ring which) const {
  if (!layout_) return nullptr;
  return dynamic_cast<engine::ProgressTimer*>(layout_->getNodeByTag((own ? kOwnRings : kOpponentRings) + which));
}

engine::Vec2 RQ_PPLPlayer::getPos(int uid) const {
  engine::Widget* frame = kit::widget(layout_, seat(uid).frame);
  return frame ? frame->convertToWorldSpaceAR({}) : engine::Vec2{};
}

void RQ_PPLPlayer::show(const char* name, bool visible) {
  if (engine::Widget* widget = kit::widget(layout_, name)) widget->setVisible(visible);
}

void RQ_PPLPlayer::setVip(int uid, int level) {
  // A level below 1 leaves the badge as it was.
  if (level < 1) return;
  ranks::showVipBadge(kit::widget(layout_, seat(uid).vip), level);
}

void RQ_PPLPlayer::setName(int uid, const std::string& name) {
  show(seat(uid).name, true);
  kit::setText(layout_, seat(uid).name, name);
  if (!isOwn(uid)) show("Image_28", true);
}

void RQ_PPLPlayer::setMoney(int uid, int64_t money) {
  char text[40];
  std::snprintf(text, sizeof text, "$ %lld", static_cast<long long>(money));
  show(seat(uid).gold, true);
  kit::setText(layout_, seat(uid).gold, text);
}

void RQ_PPLPlayer::setScore(int uid, int score) {
  show(seat(uid).score, true);
  kit::setText(layout_, seat(uid).score, "得分：" + std::to_string(score));
}

void RQ_PPLPlayer::setImage(int uid, int sex, const std::string& avatar) {
  const SeatWidgets& widgets = seat(uid);
  engine::Widget* frame = kit::widget(layout_, widgets.frame);
  show(widgets.background, true);
  if (!frame) return;
  frame->setVisible(true);
  // Undoes the setTouchEnabled(false) of hide(), which leaves the own frame alone.
  if (!isOwn(uid)) frame->setTouchEnabled(true);
  // In the middle of the frame, where the rings go round it.
  putNetAvatarInMiddle(frame, uid, avatar, sex, kAvatarSize);
}

void RQ_PPLPlayer::updateImg() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  CCHttpAgent* agent = CCHttpAgent::getInstance();
  // Index 0 is the own seat and 1 the opponent's, matching the keys of pplSeats and imagePackets.
  // A flag stays set while its record or packet is absent or the download still waits, so a later
  // call tries again.
  bool* flags[] = {&ownAvatarRefresh, &opponentAvatarRefresh};
  for (int key = 0; key < 2; ++key) {
    const std::shared_ptr<RQ_PlayerModel>& record = model->pplSeats[key];
    if (!*flags[key] || !record) continue;
    auto download = agent->imagePackets.find(key);
    if (download == agent->imagePackets.end() || download->second.status == CCHttpImagePacket::kWaiting) continue;
    *flags[key] = false;
    // The picture shows from the file again, or the default one when there is none.
    engine::TextureCache::getInstance()->removeTextureForKey(
        agent->getImagePath(record->uid, record->avatar, record->sex));
    setImage(record->uid, record->sex, record->avatar);
  }
}

void RQ_PPLPlayer::hide(int uid) {
  if (isOwn(uid)) return;
  const SeatWidgets& widgets = seat(uid);
  show(widgets.vip, false);
  if (engine::Widget* frame = kit::widget(layout_, widgets.frame)) {
    frame->setVisible(false);
    frame->setTouchEnabled(false);
    // Takes the avatar picture out of the frame, so the next player to sit here does not start
    // with the old one.
    frame->removeAllNodes();
  }
  for (const char* name : {widgets.background, widgets.score, widgets.gold, widgets.name, "Image_28"})
    show(name, false);
  stopTimer(uid);
}

void RQ_PPLPlayer::startTimer(int uid, int) {
  const int total = turnTime_;
  remaining_ = total;
  fade_ = 255;
  turnUid_ = uid;
  steps_ = ppl::timerSteps(total);
  const bool own = isOwn(uid);
  for (int i = kRed; i <= kGreen; ++i) {
    engine::ProgressTimer* timer = ring(own, static_cast<Ring>(i));
    if (!timer) continue;
    // A restart must drop the earlier run, or the old red sequence would still report a timeout in
    // the new turn.
    timer->stopAllActions();
    timer->setPercentage(kFull);
    timer->setOpacity(255);
    timer->setVisible(true);
    auto* runDown = engine::ProgressTo::create(static_cast<float>(total), 0);
    // The red ring is never faded, so its sequence is the one that carries the timeout.
    if (i == kRed) {
      timer->runAction(engine::Sequence::create(
          runDown, engine::CallFunc::create(engine::Callback<void()>(this, &RQ_PPLPlayer::timeoutCallback))));
    } else {
      timer->runAction(runDown);
    }
  }
  running_ = true;
}

void RQ_PPLPlayer::stopTimer(int uid) {
  running_ = false;
  const bool own = isOwn(uid);
  for (int i = kRed; i <= kGreen; ++i) {
    engine::ProgressTimer* timer = ring(own, static_cast<Ring>(i));
    if (!timer) continue;
    timer->setPercentage(0);
    // This also drops the callback waiting behind the red ring's run, so a turn stopped in time
    // reports no timeout.
    timer->stopAllActions();
    timer->setVisible(false);
  }
}

void RQ_PPLPlayer::timerUpdate(float) {
  if (!running_) return;
  const int r = remaining_;
  // With 15 seconds the step is 51: the calls at 15 to 12 left set green to 204, 153, 102 and 51,
  // and the call at 11 sets it to 0 and refills fade_. Yellow does the same from 10 to 7 and is
  // gone at 6. fade_ falls on after that, but no ring reads it until startTimer sets it again.
  fade_ -= steps_.fadeStep;
  const bool own = isOwn(turnUid_);
  auto opacity = [](float value) { return static_cast<uint8_t>(static_cast<int>(value)); };
  if (r > steps_.greenStep) {
    if (auto* green = ring(own, kGreen)) green->setOpacity(opacity(fade_));
  } else if (r == steps_.greenStep) {
    if (auto* green = ring(own, kGreen)) green->setOpacity(0);
    fade_ = 255;
  } else if (r > steps_.yellowStep) {
    if (auto* yellow = ring(own, kYellow)) yellow->setOpacity(opacity(fade_));
  } else if (r == steps_.yellowStep) {
    if (auto* yellow = ring(own, kYellow)) yellow->setOpacity(0);
  }
  remaining_ = r - 1;
  if (remaining_ <= 0) {
    running_ = false;
    stopTimer(turnUid_);
  }
}

void RQ_PPLPlayer::timeoutCallback() {
  // The call goes through a copy, so a handler that sets another selector does not replace the
  // callback while it runs.
  engine::Callback<void(int)> result = result_;
  result(kTimedOut);
  stopTimer(turnUid_);
}

void RQ_PPLPlayer::touchBtnEvent(engine::Widget* sender, engine::Widget::TouchEventType type) {
  if (type != engine::Widget::TouchEventType::Ended) return;
  engine::Callback<void(int)> result = result_;
  result(sender->getTag() == 0 ? kOpponentTapped : kOwnTapped);
}
