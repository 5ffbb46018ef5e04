/*
 * Plays the table's brief effects by building each from scratch on demand and letting it remove
 * itself or wait for a reset. Armatures go under the animation root, coins under a node of their
 * own, floating amounts straight under the layout. Callers speak in table positions; most entry
 * points drop an invalid one before anything is created. Where an end handler is set, the
 * armature's tag goes out through the panel's report before the armature is removed. The room must
 * fill the three place lists after init, since effects read their coordinates from them at the
 * moment they start.
 */
#include "rooms/niuniu/RQ_NiuNiuTip.h"

#include "RQ_MyGUI/base/Bind.h"
#include "core/sound/RQ_Sound.h"
#include "core/util/Utils.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/action/Motion.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "rooms/niuniu/RQ_NiuNiuDataManager.h"

namespace {

using engine::Vec2;

constexpr const char* kStartSheet = "nn_room/nn_dh_dnc_yxks_p";
constexpr const char* kStartFile = "nn_room/nn_dh_dnc_yxks.ExportJson";
constexpr const char* kStartName = "nn_dh_dnc_yxks";
constexpr const char* kTypeSheet = "nn_room/nn_dh_dnc_p";
constexpr const char* kTypeFile = "nn_room/nn_dh_dnc_hs.ExportJson";
constexpr const char* kTypeName = "nn_dh_dnc_hs";
constexpr const char* kSeatSheet = "nn_room/n_dh_dnc_zsl_p";
constexpr const char* kSeatFile = "nn_room/nn_dh_dnc_zhuangshengli.ExportJson";
constexpr const char* kSeatName = "nn_dh_dnc_zhuangshengli";
// The order is a contract: entry n - 1 belongs to card type n, so type 1 plays "wxn_d" and type 14
// plays "mn_d".
constexpr const char* kTypeMovements[] = {"wxn_d", "whn_d", "zd_d", "nn_d", "n9_d", "n8_d", "n7_d",
                                          "n6_d",  "n5_d",  "n4_d", "n3_d", "n2_d", "n1_d", "mn_d"};
constexpr Vec2 kTypeOffset{5, -40};
// The position is added to this, so position 0 gets tag 35 and position 4 gets 39. Tag 35 equals
// kLoseAnim, but the type animations have no end handler, so their tags are not reported.
constexpr int kFirstTypeTag = 35;
constexpr int kResultLabelZ = 100;
constexpr const char* kWinFont = "nn_room/nn_dn_zt_zsjs_huang.fnt";
constexpr const char* kLoseFont = "nn_room/nn_dn_zt_zsjs_lan.fnt";
constexpr int kCoinEffect = 52;
constexpr const char* kCoinFrame = "comm_gold.png";
constexpr float kCoinSpread = 0.5f, kCoinFlight = 0.5f, kCoinJump = 130;
constexpr int kFloatZ = 22;
constexpr float kFloatSlide = 100, kFloatStep = 0.2f, kFloatStay = 1.7f;

/// Positions 1 and 4 sit at the sides, where the seat's animations have their own movements.
bool atSide(int pos) { return pos == 1 || pos == 4; }

/// The seat pairs close enough for a short flight.
bool nearPair(int from, int to) {
  // Ordering the two makes the test the same in both directions: 4 to 0 becomes low 0, high 4,
  // which is near. The near pairs are 0-3, 0-4, 3-4 and 1-2; anything else, equal positions
  // included, counts as far.
  const int low = std::min(from, to), high = std::max(from, to);
  return (low == 0 && (high == 3 || high == 4)) || (low == 3 && high == 4) || (low == 1 && high == 2);
}

}  // namespace

RQ_NiuNiuTip* RQ_NiuNiuTip::create(engine::Widget* layout, RQ_NiuNiuDataManager* data,
                                   const niuniu::RoomVariant& variant) {
  return engine::createWith<RQ_NiuNiuTip>(layout, data, variant);
}

bool RQ_NiuNiuTip::init(engine::Widget* layout, RQ_NiuNiuDataManager* data, const niuniu::RoomVariant& variant) {
  if (!bind(layout, data)) return false;
  // Only the address is kept, so the variant has to outlive this panel; playZhuangAnim reads it
  // later.
  variant_ = &variant;
  auto* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("zjh_comm/comm_gold.plist", kGoldPicture);
  frames->addSpriteFramesWithFile(rooms::kFacesSheet, rooms::kFacesPicture);
  // One lasting parent for the coins, so that they can be counted and cleared apart from the other
  // effects. The layout's own "coin_root" is used when it has one, otherwise the layout itself.
  coins_ = engine::Node::create();
  if (engine::Widget* coinRoot = child("coin_root")) {
    coinRoot->addNode(coins_);
    coinRoot->setLocalZOrder(2);
  } else {
    layout_->addNode(coins_, 2);
  }
  return true;
}

engine::Widget* RQ_NiuNiuTip::animRoot() const {
  engine::Widget* root = child("anim_root");
  return root ? root : layout_;
}

void RQ_NiuNiuTip::addAnim(engine::Node* anim, int tag) { animRoot()->addNode(anim, 0, tag); }

// Gives the origin for a position the list does not cover, so a list not yet filled is not read
// past its end.
Vec2 RQ_NiuNiuTip::place(const std::vector<Vec2>& places, int pos) {
  return pos >= 0 && pos < static_cast<int>(places.size()) ? places[pos] : Vec2{};
}

// The sheet and the armature file are registered before the create call, which looks the armature
// up by name in that data. The result can be null, and each caller then returns without showing or
// reporting anything.
engine::Armature* RQ_NiuNiuTip::armature(const char* sheet, const char* file, const char* name) {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(sheet) + ".plist",
                                                                   std::string(sheet) + ".png");
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
  return engine::Armature::create(name);
}

// Whatever the armature reports first ends it; the handler goes on after `play`, so that play's start is not heard.
void RQ_NiuNiuTip::tipAnimEnd(engine::Armature* armature, engine::MovementEventType, const std::string&) {
  const engine::RefPtr<engine::Armature> keep(armature);  // the owner may clear the panel meanwhile
  report(armature->getTag());
  armature->removeFromParent();
}

void RQ_NiuNiuTip::playStartGameAnim() {
  engine::Armature* start = armature(kStartSheet, kStartFile, kStartName);
  if (!start) return;
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  start->setPosition(window.width / 2, window.height / 2);
  addAnim(start, kStartAnim);
  start->getAnimation()->play("yxks");
  start->getAnimation()->setMovementEventCallFunc({this, &RQ_NiuNiuTip::tipAnimEnd});
}

// Win and loss share the start animation's armature and differ in movement, tag, font and sign.
// The amount is a child of the armature, so it goes when the armature is removed, even if its own
// actions have not finished.
void RQ_NiuNiuTip::playResult(const char* movement, int tag, bool won) {
  engine::Armature* result = armature(kStartSheet, kStartFile, kStartName);
  if (!result) return;
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  result->setPosition(window.width / 2, window.height / 2);
  addAnim(result, tag);
  result->getAnimation()->play(movement);
  result->getAnimation()->setMovementEventCallFunc({this, &RQ_NiuNiuTip::tipAnimEnd});
  const int64_t winnings = data_->lastWinnings;
  char money[48] = {};
  Utils::parseNums2_1(money, winnings);
  // Only a win gets a sign added here; a loss shows the text exactly as parseNums2_1 wrote it.
  const std::string text = won ? "+" + std::string(money) : std::string(money);
  engine::Label* label = engine::Label::createWithBMFont(won ? kWinFont : kLoseFont, text);
  if (!label) return;
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(0, -30);
  label->setVisible(false);
  result->addChild(label, kResultLabelZ);
  // The label stays hidden for 0.5 s, is shown for 1 s and fades for 0.5 s, 2 s in all.
  label->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.5f),
      engine::CallFunc::create(engine::Callback<void(engine::Node*)>(this, &RQ_NiuNiuTip::delayHideJieSuanGoldNum)),
      engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f)));
}

void RQ_NiuNiuTip::playGameWinAnim() { playResult("jssl", kWinAnim, true); }
void RQ_NiuNiuTip::playGameLoseAnim() { playResult("jssb", kLoseAnim, false); }

void RQ_NiuNiuTip::playCardTypeAnim(int pos, int cardType) {
  if (!niuniu::isPosition(pos)) return;
  engine::Armature* type = armature(kTypeSheet, kTypeFile, kTypeName);
  if (!type) return;
  type->setScale(1.0f);
  type->setPosition(place(cardPlaces, pos) + kTypeOffset);
  addAnim(type, kFirstTypeTag + pos);
  // A type outside 1 to 14 starts no movement, though the armature is already attached. No end
  // handler is set either, so the hand's type stays on the table until resetView.
  if (cardType >= 1 && cardType <= 14) type->getAnimation()->play(kTypeMovements[cardType - 1]);
}

void RQ_NiuNiuTip::playZhuangAnim(int pos) {
  if (!niuniu::isPosition(pos)) return;
  engine::Armature* banker = armature(kSeatSheet, kSeatFile, kSeatName);
  if (!banker) return;
  banker->setScale(1.0f);
  // A positive shift in the variant moves the animation left of the seat's background. Like the
  // card type, it has no end handler and remains until resetView.
  banker->setPosition(place(seatBgPlaces, pos) - Vec2{variant_->bankerAnimShift, 0});
  addAnim(banker, engine::Node::kNoTag);
  banker->getAnimation()->play(atSide(pos) ? "qz2" : "qz1");
}

void RQ_NiuNiuTip::playWinGoldAnim(int pos) {
  if (!niuniu::isPosition(pos)) return;
  engine::Armature* winner = armature(kSeatSheet, kSeatFile, kSeatName);
  if (!winner) return;
  winner->setScale(1.0f);
  winner->setPosition(place(seatBgPlaces, pos));
  addAnim(winner, engine::Node::kNoTag);
  winner->getAnimation()->play(atSide(pos) ? "sl2" : "sl1");
  // The winner's armature removes itself at its first event. It was added with kNoTag, so that is
  // the value reported.
  winner->getAnimation()->setMovementEventCallFunc({this, &RQ_NiuNiuTip::tipAnimEnd});
}

void RQ_NiuNiuTip::sendGoldToTargetSeatId(int from, int to) {
  if (!niuniu::isPosition(from) || !niuniu::isPosition(to)) return;
  RQ_Sound::playGameEffect(kCoinEffect, 0);
  const int count = nearPair(from, to) ? Utils::random(10, 20) : Utils::random(40, 70);
  // The seat places are converted from world space into the coin node's space, where both the
  // start and the landing points are set.
  const Vec2 start = coins_->convertToNodeSpace(place(seatPlaces, from));
  const Vec2 end = coins_->convertToNodeSpace(place(seatPlaces, to));
  auto* frames = engine::SpriteFrameCache::getInstance();
  for (int i = 1; i <= count; ++i) {
    if (!frames->findSpriteFrame(kCoinFrame)) continue;
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(kCoinFrame);
    if (!coin) continue;
    coin->setScale(1.0f);
    coins_->addChild(coin);
    // Scatters a coordinate by up to `by` units either way around its whole-number part, so the
    // coins neither start nor land in a single point.
    auto spread = [](float value, int by) {
      const int at = static_cast<int>(value);
      return static_cast<float>(Utils::random(at - by, at + by));
    };
    coin->setPosition(spread(start.x, 20), spread(start.y, 20));
    const Vec2 landing{spread(end.x, 50), spread(end.y, 50)};
    // Coins are attached at once but leave one after another; zero opacity hides those still
    // waiting at the seat.
    coin->setOpacity(0);
    // Spreads the departures over half a second whatever the count: with 20 coins the first leaves
    // after 0.025 s and the last after 0.5 s. The last one lands at about 1.01 s.
    const float delay = static_cast<float>(i) * kCoinSpread / static_cast<float>(count);
    coin->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::FadeIn::create(0.01f),
        engine::JumpTo::create(kCoinFlight, landing, kCoinJump, 1),
        engine::CallFunc::create(engine::Callback<void(engine::Node*)>(this, &RQ_NiuNiuTip::coinCallback))));
  }
}

// Includes coins still waiting out their delay, since they are children from the moment they are
// created.
std::size_t RQ_NiuNiuTip::coinsFlying() const { return coins_ ? coins_->getChildren().size() : 0; }

// Works on a copy of the position's "floatbg" widget, so the pattern stays unchanged and several
// amounts for one seat can overlap. A negative amount takes the loss font and picture; zero takes
// the winning ones.
void RQ_NiuNiuTip::showFloatNumTipView(int64_t money, int pos) {
  if (!niuniu::isPosition(pos)) return;
  engine::Widget* pattern = child("floatbg", pos);
  if (!pattern) return;
  engine::Widget* clone = pattern->clone();
  clone->setPosition(pattern->getPosition());
  layout_->addChild(clone, kFloatZ);
  auto* label = kit::widget<engine::TextBMFont>(clone, "floatnum");
  if (!label) return;
  clone->setVisible(true);
  const bool loss = money < 0;
  label->setFntFile(loss ? "nn_room/nn_gy_zt_plan.fnt" : "nn_room/nn_gy_zt_phong.fnt");
  label->setString(kit::signedAmountText(money));
  if (auto* picture = dynamic_cast<engine::ImageView*>(clone)) {
    picture->loadTexture(loss ? "nn_room/nn_loss_floatbg.png" : "nn_room/nn_win_floatbg.png");
  }
  // Starts 100 to the left so that the first slide ends on the pattern's place. With the pattern
  // at x 300 the copy runs from 200 to 300, stays 1.7 s, moves on to 400 and is removed after 2.1
  // s.
  clone->setPosition(clone->getPosition() - Vec2{kFloatSlide, 0});
  clone->setOpacity(0);
  label->setOpacity(0);
  label->runAction(engine::FadeIn::create(kFloatStep));
  auto slide = [] {
    return engine::Spawn::create(engine::FadeIn::create(kFloatStep),
                                 engine::EaseSineOut::create(engine::MoveBy::create(kFloatStep, {kFloatSlide, 0})));
  };
  clone->runAction(
      engine::Sequence::create(slide(), engine::DelayTime::create(kFloatStay), slide(), engine::RemoveSelf::create()));
}

// The coin node itself is kept for the next flight. Floating amounts are not cleared here: they
// were added as child widgets of the layout and remove themselves.
void RQ_NiuNiuTip::resetView() {
  if (coins_) coins_->removeAllChildren();
  animRoot()->removeAllNodes();
}

// Created on first use, with the end of a magic expression passed on as a report. The seat places
// are copied in on every call, so a later change by the room reaches the next effect.
rooms::SeatEffects& RQ_NiuNiuTip::seatEffects() {
  if (!seatEffects_) {
    seatEffects_ = std::make_unique<rooms::SeatEffects>(rooms::kNiuNiuSeatEffects, layout_);
    seatEffects_->setMagicEnded({this, &RQ_NiuNiuTip::magicEnded});
  }
  seatEffects_->heads = seatPlaces;
  return *seatEffects_;
}

void RQ_NiuNiuTip::showTalk(int pos, const std::string& text) {
  if (niuniu::isPosition(pos)) seatEffects().showTalk(pos, text);
}

void RQ_NiuNiuTip::showChat(int pos, engine::Vec2 point, int, const std::string& text) {
  if (niuniu::isPosition(pos)) seatEffects().showChat(pos, point, text);
}

void RQ_NiuNiuTip::showFace(int, int seatId, int faceId) {
  // Takes a seat id, unlike its neighbours, which take positions; the model translates it before
  // the check.
  const int pos = data_->getPosBySeatid(seatId);
  if (niuniu::isPosition(pos)) seatEffects().showFace(pos, faceId);
}

void RQ_NiuNiuTip::showBigFace(int, int from, int to, int expressionId, int) {
  if (!niuniu::isPosition(from) || !niuniu::isPosition(to)) return;
  seatEffects().showMagic(from, to, expressionId);
}

void RQ_NiuNiuTip::coinCallback(engine::Node* coin) { coin->removeFromParent(); }
void RQ_NiuNiuTip::floatAtalasCallback(engine::Node* clone) { clone->removeFromParent(); }
// Shows the label, whatever the name suggests: it is the step that ends the first delay in
// playResult.
void RQ_NiuNiuTip::delayHideJieSuanGoldNum(engine::Node* label) { label->setVisible(true); }

namespace {

constexpr const char* kFemaleMagic[] = {"Sound/f_xianhua.mp3", "Sound/f_pijiu.mp3",  "Sound/f_wen.mp3",
                                        "Sound/f_jidan.mp3",   "Sound/f_tuoxie.mp3", "Sound/f_zhadan.mp3"};
constexpr const char* kMaleMagic[] = {"Sound/xianhua.ogg", "Sound/pijiu.ogg",  "Sound/m_wen.ogg",
                                      "Sound/jidan.ogg",   "Sound/tuoxie.ogg", "Sound/zhadan.ogg"};
constexpr const char* kMagicTalk[] = {"xianhua", "pijiu", "kiss", "jidan", "tuoxie", "zhadan"};
constexpr int kFirstMagicTag = 1001;

void playByTag(const char* const (&files)[6], engine::Node* node) {
  // Tag 1001 gives index 0 and 1006 gives 5; a null node gives -1 and, like any other tag, plays
  // nothing.
  const int i = node ? node->getTag() - kFirstMagicTag : -1;
  if (i >= 0 && i < 6) RQ_Sound::playEffect(files[i]);
}

}  // namespace

void RQ_NiuNiuTip::bigFacePlaySoundf(engine::Node* node) { playByTag(kFemaleMagic, node); }
void RQ_NiuNiuTip::bigFacePlaySoundm(engine::Node* node) { playByTag(kMaleMagic, node); }

void RQ_NiuNiuTip::bigFacePlayTalk(int type, int sex) {
  if (type < 1 || type > 6) return;
  // Sex 2 selects the "f" files and any other value the "m" files: type 3 with sex 2 plays
  // "Sound/f_kiss.mp3".
  const std::string file = std::string("Sound/") + (sex == 2 ? "f" : "m") + "_" + kMagicTalk[type - 1] + ".mp3";
  RQ_Sound::playEffect(file.c_str());
}

void RQ_NiuNiuTip::actionEnd(engine::Node* node) {
  node->stopAllActions();
  node->removeFromParent();
}

void RQ_NiuNiuTip::cardTypeFadeOutCallback(engine::Node* node) { node->removeFromParent(); }

void RQ_NiuNiuTip::tipFadeOutCallback(engine::Node* node) {
  // The tag is read and reported before the removal, while the node is still attached.
  report(node->getTag());
  node->removeFromParent();
}
