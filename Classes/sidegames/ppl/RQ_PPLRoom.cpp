// The PPL room: building the table, touches, the views' results, the menu and the connection.
#include "sidegames/ppl/RQ_PPLRoom.h"

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/Level.h"
#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetLayer.h"
#include "net/socket/JPacket.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/common/RoomDialogs.h"
#include "rooms/common/RoomMenu.h"
#include "services/pay/RQ_ChargeManager.h"
#include "sidegames/ppl/PplProtocol.h"

Json::Value mRQ_PPLEndPacket;

namespace {

constexpr const char* kLayout = "game_pinpinle/game_pinpinle_1.json";
constexpr const char* kStillPlaying = "您的牌局还在进行中，禁止退出游戏!";
constexpr int kAlertFont = 28;
constexpr float kBannerTime = 2.0f;
constexpr int kBannerZ = 10;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

/// The venue's title picture, by the venue entered; null keeps the layout's.
const char* venueTitle(int venue) {
  switch (venue) {
    case 20: return "game_pinpinle/pinpinle_wenzi_changci_chujichang.png";
    case 21: return "game_pinpinle/pinpinle_wenzi_changci_zhongjichang.png";
    case 22: return "game_pinpinle/pinpinle_wenzi_changci_gaojichang.png";
    case 23: return "game_pinpinle/pinpinle_wenzi_changci_tuhaochang.png";
    default: return nullptr;
  }
}

// Where the current drag began, set by ccTouchBegan. It does not follow the finger, so
// ccTouchMoved measures from the start of the drag and not from the last move.
engine::Vec2 firstPos;

}  // namespace

// The action bar.

bool RQ_PPLAction::init(engine::Widget* layout) {
  // The bar only turns taps into codes: each button's tag is the code that tapped hands to the
  // room. A missing layout still counts as success and leaves the bar without buttons.
  layout_ = layout;
  if (!layout_) return true;
  kit::onTap(layout_, "Button_12", this, &RQ_PPLAction::tapped, kit::Click::Silent);
  engine::Widget* shop = kit::onTap(layout_, "Button_13_0_1", this, &RQ_PPLAction::tapped, kit::Click::Silent);
  // kMenu is 0 and kShop is 3; the tags must stay equal to the codes that
  // RQ_PPLRoom::clickCallback switches on.
  if (engine::Widget* menu = kit::widget(layout_, "Button_12")) menu->setTag(RQ_PPLRoom::kMenu);
  if (shop) {
    shop->setTag(RQ_PPLRoom::kShop);
    if (model()->shopOpen == 0) {
      shop->setVisible(false);
      shop->setTouchEnabled(false);
    }
  }
  if (engine::Widget* dot = kit::widget(layout_, "dot")) dot->setVisible(false);
  return true;
}

void RQ_PPLChat::touchBtnEvent(engine::Widget* sender, engine::Widget::TouchEventType) {
  engine::logf("ppl chat: widget %d", sender ? sender->getTag() : -1);
}

void RQ_PPLAction::tapped(engine::Widget* sender) {
  // Called through a copy, so the running callback does not depend on this bar's member while the
  // room acts on the code.
  engine::Callback<void(int)> result = result_;
  result(sender->getTag());
}

// The room.

engine::Scene* RQ_PPLRoom::scene() {
  engine::Scene* scene = engine::Scene::create();
  // If the room cannot be created the scene is still returned, only empty, and running() then
  // finds no room in it.
  if (RQ_PPLRoom* room = create()) scene->addChild(room);
  return scene;
}

// Searches the direct children only, which is enough because scene() adds the room straight to the
// scene.
RQ_PPLRoom* RQ_PPLRoom::running() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* room = dynamic_cast<RQ_PPLRoom*>(child)) return room;
  }
  return nullptr;
}

// Loads the pictures, clears the state of an earlier round, builds the layout with its five views
// and then starts the two timers. A layout that cannot be read ends it with false before a view or
// timer exists.
bool RQ_PPLRoom::init() {
  if (!Layer::init()) return false;
  auto* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("lottery/shishicai_gongxihuodedonghua0.plist",
                                  "lottery/shishicai_gongxihuodedonghua0.png");
  frames->addSpriteFramesWithFile("Common/game_bn.plist", "Common/game_bn.pvr.ccz");
  frames->addSpriteFramesWithFile("game_pinpinle/card_type.plist", "game_pinpinle/card_type.pvr.ccz");
  setKeypadEnabled(true);
  touchActive_ = false;
  // These flags live in the shared model and outlast a room, so a new table must clear them or it
  // could start with a round still marked active.
  model()->zjhRoundActive = false;
  model()->pplRoundActive = false;
  RQ_Sound::StopBgRQ_Sound();
  Level::getInstance()->setLevel(0);
  firstTurnShown_ = false;
  engine::Widget* root = engine::LayoutReader::widgetFromFile(kLayout);
  if (!root) return false;
  engine::WidgetLayer* widgets = engine::WidgetLayer::create();
  widgets->addWidget(root);
  addChild(widgets);
  if (const char* title = venueTitle(model()->venueId)) {
    if (auto* picture = kit::widget<engine::ImageView>(kit::widget(root, "bg"), "Image_45_1"))
      picture->loadTexture(title);
  }
  // Makes one view and ties it to its part of the layout. The RefPtr takes its own reference on
  // assignment, so release gives up the one from new and leaves the room as the owner. The
  // selector is set before init, so the view can already report when its widgets are bound.
  auto build = [&](auto& view, const char* name) {
    using View = std::remove_reference_t<decltype(*view.get())>;
    view = new View();
    view->release();
    view->setSelector(this, &RQ_PPLRoom::clickCallback);
    view->init(kit::widget(root, name));
  };
  build(action_, "action");
  build(player_, "player");
  build(card_, "card");
  build(tip_, "tip");
  build(chat_, "chat");
  // The timers come last because updateUserInfo uses action_, player_ and tip_ without testing
  // them for null.
  schedule(&RQ_PPLRoom::updateGame);
  schedule(&RQ_PPLRoom::updateUserInfo, 1.0f);
  return true;
}

void RQ_PPLRoom::onEnter() {
  Layer::onEnter();
  registerTouches(-1, false);
}

void RQ_PPLRoom::onExit() {
  unregisterTouches();
  setKeypadEnabled(false);
  Layer::onExit();
}

bool RQ_PPLRoom::ccTouchBegan(engine::Touch* touch) {
  // One finger at a time drags.
  if (touchActive_) return false;
  // Stays set until ccTouchEnded, which is what refuses a second finger in the meantime.
  touchActive_ = true;
  firstPos = touch->getLocation();
  card_->ccTouchBegan(firstPos);
  return true;
}

void RQ_PPLRoom::ccTouchMoved(engine::Touch* touch) {
  const engine::Vec2 at = touch->getLocation();
  // The casts cut off fractions, so a finger less than one pixel from the start on both axes moves
  // no card: from (100, 100) to (100.6, 99.5) gives 0 and 0, while (101.2, 100) gives 1 and is
  // passed on.
  const int dx = static_cast<int>(at.x - firstPos.x);
  const int dy = static_cast<int>(at.y - firstPos.y);
  if (dx != 0 || dy != 0) card_->ccTouchMoved(at);
}

void RQ_PPLRoom::ccTouchEnded(engine::Touch* touch) {
  touchActive_ = false;
  card_->ccTouchEnded(touch->getLocation());
}

void RQ_PPLRoom::updateGame(float) { pump_.frame(); }

// Switches only the per-frame pump. The one-second updateUserInfo goes on, so the views keep their
// clocks while polling is off.
void RQ_PPLRoom::setPolling(bool polling) {
  if (polling) {
    schedule(&RQ_PPLRoom::updateGame);
  } else {
    unschedule(&RQ_PPLRoom::updateGame);
  }
}

void RQ_PPLRoom::updateUserInfo(float dt) {
  action_->updateBtnState();
  player_->timerUpdate(dt);
  tip_->updatePro(dt);
  tip_->updateNext(dt);
}

// The common start of the requests here: the command and the own uid. The senders add their own
// fields before passing it to send.
Json::Value RQ_PPLRoom::request(int cmd) const {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  message["uid"] = model()->uid;
  return message;
}

void RQ_PPLRoom::send(Json::Value message) const { rooms::RoomPump::send(message); }

void RQ_PPLRoom::sendChat(const std::string& text) const {
  Json::Value chat = request(ppl::kChat);
  chat["chatstr"] = text;
  send(std::move(chat));
}

void RQ_PPLRoom::sendExpression(int expressionId) const {
  Json::Value expression = request(ppl::kMagicFace);
  const std::shared_ptr<RQ_PlayerModel>& opponent = model()->pplSeats[1];  // the opponent's record
  // With no record in the opponent's seat the request still goes out, with 0 as the target.
  expression["taruid"] = opponent ? opponent->uid : 0;
  expression["expressionid"] = expressionId;
  send(std::move(expression));
}

void RQ_PPLRoom::sendFace(int expressionId) const {
  Json::Value face = request(ppl::kFace);
  face["expressionid"] = expressionId;
  send(std::move(face));
}

void RQ_PPLRoom::loginGame() {
  Json::Value login = request(ppl::kLogin);
  login["vid"] = ppl::kVid;
  login["version"] = model()->versionName;
  login["skey"] = model()->skey;
  send(std::move(login));
}

void RQ_PPLRoom::keyBackClicked() { openMenu(); }

// The one way out to the hall, shared by the menu, the end pop-up and giveUp; codes other than 1
// do nothing. The leave request goes first, then polling stops so that no further message reaches
// a table being left, and the scene is replaced last.
void RQ_PPLRoom::exitCallBack(int code) {
  if (code != 1) return;
  send(request(ppl::kLeave));
  setPolling(false);
  rooms::closeRoomDialogs();
  RQ_ZJHModel::replaceSceneToHall();
}

// Takes the menu's codes, which are separate from those of clickCallback. During a round, going
// back only shows the alert and switching tables does nothing.
void RQ_PPLRoom::actionCallBack(int code) {
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  switch (code) {
    case kMenuBack:
      if (roundInProgress_) {
        if (RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kSmall, RQ_CommAlert::kTip))
          alert->setContent(kStillPlaying, kAlertFont);
        return;
      }
      exitCallBack(1);
      break;
    case kMenuSwitchTable:
      if (roundInProgress_) return;
      // Stops the clock of the player whose turn it was before asking for another table.
      player_->stopTimer(turnUid_);
      send(request(ppl::kChangeTable));
      break;
    case kMenuHelp: core::screens().openCardTypeHelp(); break;
    default: break;
  }
}

// Takes the codes of the views and the end choices. The kEnd values 30, 31 and 32 are also written
// in RQ_PPLEnd::Code, so both enums must change together. A code without a case, such as
// kTimeOver, only plays the click.
void RQ_PPLRoom::clickCallback(int code) {
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  switch (code) {
    case kMenu: keyBackClicked(); break;
    case kShop: RQ_ChargeManager::getInstance()->execute(kChargePplShop); break;
    case kOpponentCard: openPlayerCard(1); break;
    case kOwnCard: openPlayerCard(0); break;
    case kCardPlaced:
      // A negative slot means that no card lies on a column, so nothing is sent.
      if (card_->placedSlot() >= 0) {
        Json::Value place = request(ppl::kPlace);
        place["index"] = card_->placedSlot();
        place["value"] = card_->placedValue();
        send(std::move(place));
      }
      break;
    case kEndLeave: exitCallBack(1); break;
    case kEndChangeTable: send(request(ppl::kChangeTable)); break;
    case kEndReady: send(request(ppl::kReady)); break;
    default: break;
  }
}

// Clears the views only; the room's own round fields, such as turnUid_ and the totals, keep their
// values.
void RQ_PPLRoom::resetGame() {
  player_->reset();
  tip_->reset();
  card_->reset();
}

void RQ_PPLRoom::showReadyAnim(bool mine) {
  engine::Sprite* banner = engine::Sprite::create("game_pinpinle/gongyong_tips.png");
  if (!banner) return;
  banner->setAnchorPoint({0.5f, 0.5f});
  banner->setPosition(640, 360);
  addChild(banner, kBannerZ);
  const char* words =
      mine ? "game_pinpinle/pinpinle_wenzi_jifangchupai.png" : "game_pinpinle/pinpinle_wenzi_duifangchupai.png";
  if (engine::Sprite* text = engine::Sprite::create(words)) {
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(348, 60);
    banner->addChild(text);
  }
  // The old banner goes only once the new one exists, so a picture that fails to load leaves the
  // old one showing. Its words are a child and go with it.
  if (turnBanner_) turnBanner_->removeFromParent(true);
  turnBanner_ = banner;
  scheduleOnce(&RQ_PPLRoom::closeReadAnim, kBannerTime);
}

void RQ_PPLRoom::closeReadAnim(float) {
  if (turnBanner_) turnBanner_->removeFromParent(true);
  // Cleared because the pointer holds no reference; otherwise the next showReadyAnim would use a
  // removed sprite.
  turnBanner_ = nullptr;
}

void RQ_PPLRoom::openMenu() { RQ_ZJhRoomBack::open({this, &RQ_PPLRoom::actionCallBack}); }

// The seat indexes pplSeats directly, so it must be a valid one: 0 for the own player, 1 for the
// opponent. An empty seat opens nothing.
void RQ_PPLRoom::openPlayerCard(int seat) {
  const std::shared_ptr<RQ_PlayerModel>& record = model()->pplSeats[seat];
  if (!record) return;
  rooms::CardRules rules{.ownSeat = 0, .touchedSeat = seat, .magicCost = model()->magicExpressionCost};
  if (rooms::RQ_RoomUserInfo* card =
          rooms::RQ_RoomUserInfo::startPPLRoomUserInfo(rooms::cardPlayerOf(*record), std::move(rules)))
    card->setRoomTipNode(tip_.get());
}
