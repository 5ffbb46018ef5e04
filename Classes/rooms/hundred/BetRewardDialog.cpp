// The bet reward of the hundred-player rooms: how far the day's bets have come towards each tier, the claims, and
// the log of claims where the room keeps one.

#include <array>
#include <string>
#include <vector>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "RQ_MyGUI/base/ModalLayer.h"
#include "RQ_MyGUI/base/Sheets.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "rooms/hundred/BetReward.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/PopIn.h"
#include "rooms/hundred/RedBlackDialogs.h"
#include "services/ranks/RankRows.h"

namespace {

using engine::JsonView;
using engine::Widget;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

using hundred::growIn;
using hundred::shrinkOut;

void showVip(Widget* badge, int level) { ranks::showVipBadge(badge, level); }

/// What one room's bet reward reads and sends: the slot of its reward state, its claim, and the sheets it loads; how
/// its claim button shows whether a claim is open, the pictures of claimed gifts, and whether the tiers' markers
/// move to their share of the bar.
struct RewardLook {
  // state() looks this packet up in the agent. The dialog sends no request for it, so the slot has
  // to be filled before init() for the tiers to show.
  int infoCode;
  int claimCode;
  // A member pointer called on the agent's single instance. The reply is polled under claimCode,
  // so both must belong to the same request.
  void (CCHttpAgent::*claim)();
  std::vector<const char*> sheets;
  std::array<const char*, 2> claimFrames;  // closed, open
  bool fadesClaimLabel;                    // the label fades while closed, else it turns grey
  // One picture per tier, indexed from 0; observerLinquCallback puts it up when that tier's gift
  // has been claimed.
  std::array<const char*, 4> claimedGifts;
  float markerBar;                          // the width the markers spread over, 0 where they stay put
  // Null marks a room without a log, and delayToLoadListView checks it before the call. logCode
  // has a meaning where this is set.
  void (CCHttpAgent::*askLog)() = nullptr;  // the log of claims, where the room keeps one
  int logCode = 0;
};

// At 0 doInitXiaRewardRoot skips placeMarkers, so the dots, gifts and labels keep the places the
// layout gives them.
constexpr float kFixedMarkers = 0;
constexpr std::array<const char*, 4> kBullClaimedGifts{
    "zjh_shop/shop_goods_gold_010.png", "zjh_shop/shop_goods_gold_020.png", "zjh_shop/shop_goods_gold_020.png",
    "zjh_shop/shop_goods_gold_020.png"};

const RewardLook kBullReward{requests::kBetRewardInfo.code,
                             requests::kBetRewardGet.code,
                             &CCHttpAgent::doGetBetReward,
                             {"zjh_comm/niuniu_common", "brzjh_room/brzjh_room_p"},
                             {"nn_comm_huise_btn.png", "nn_comm_blue_btn.png"},
                             false,
                             kBullClaimedGifts,
                             kFixedMarkers};
// Copies claimFrames out of kBullReward, so it has to stay below it: objects of one source file
// are initialised in the order they are defined.
const RewardLook kDragonTigerReward{requests::kLhdRewardInfo.code,
                                    requests::kLhdRewardGet.code,
                                    &CCHttpAgent::doGetLongHuDouReward,
                                    {"zjh_comm/zjh_comm", "zjh_comm/dialog_bg", "brzjh_room/brzjh_room_p"},
                                    kBullReward.claimFrames,
                                    false,
                                    kBullClaimedGifts,
                                    kFixedMarkers};
// The one look that sets a marker bar, a fading label and a log; the other two leave askLog and
// logCode at their defaults.
const RewardLook kRedBlackReward{requests::kRbBetRewardInfo.code,
                                 requests::kRbBetRewardGet.code,
                                 &CCHttpAgent::doGetBetRewardByRedBlack,
                                 {"zjh_comm/zjh_comm", "zjh_comm/dialog_bg"},
                                 {"zjh_gongyong_icon_button0.png", "zjh_gongyong_icon_button1.png"},
                                 true,
                                 {"zjh_shop/shop_goods_gold_010.png", "zjh_shop/shop_goods_gold_010.png",
                                  "zjh_shop/shop_goods_gold_010.png", "zjh_shop/shop_goods_gold_010.png"},
                                 hundred::kRewardBarWidth,
                                 &CCHttpAgent::doGetBetRewardListByRedBlack,
                                 requests::kRbBetRewardLog.code};

// Shows the reward state the agent already holds, and changes that same state after a claim.
// init() fills the tiers from the packet, a tap on the claim button sends the room's request, and
// observerLinquCallback closes the button and writes the result back into the packet. What differs
// between rooms comes from the RewardLook, so the methods name no room.
class BetRewardDialog : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "brzjh_room/bet_reward_layer_1.json";
  static constexpr int kLevel = 50;
  // Label opacity while no claim is open. It counts for looks with fadesClaimLabel; the others
  // recolour the label instead.
  static constexpr uint8_t kClosedOpacity = 45;
  // Label opacity right after a successful claim, a little fainter than the 45 of a dialog that
  // opens with nothing to claim.
  static constexpr uint8_t kClaimedOpacity = 40;
  static constexpr int kRootTag = 100;
  /// The z-order of the tab that shows, over the one that does not.
  static constexpr int kShownTabZ = 11;

  using kit::ModalLayer::init;
  // Keeps a pointer to the look, not a copy, so the look must outlive the dialog; the three
  // constants above do. look_ is set first because changeTab(0) ends in doInitXiaRewardRoot, which
  // reads it, and the sheets are loaded before the layout is built.
  bool init(const RewardLook& look) {
    look_ = &look;
    kit::loadSheets(look.sheets);
    if (!initModal(kLayout, kLevel)) return false;
    setKeypadEnabled(true);
    if (root()) {
      root()->setTag(kRootTag);
      root()->setTouchEnabled(true);
    }
    // Silent because touchCloseEvent plays the click itself.
    onTap("close", &BetRewardDialog::touchCloseEvent, kit::Click::Silent);
    changeTab(0);
    growIn(widget("bgView"), [] {});
    return true;
  }

  // The back key closes at once. The close button gets here too, but after bgView has shrunk.
  void keyBackClicked() override { removeSelf(); }
  // Takes down the loading display first, since a claim started by touchLingquBtnEvent may still
  // be waiting when the user leaves.
  void removeSelf() {
    Loading::stopLoading1();
    close();
  }
  /// Only the tiers: no button leads to the log of collected rewards.
  void changeTab(int tab) {
    // tab_ starts at -1, so the first changeTab(0) passes and fills the tiers; a repeated call
    // finds tab_ at 0 and returns.
    if (tab != 0 || tab_ == 0) return;
    tab_ = 0;
    Loading::stopLoading1();
    doInitXiaRewardRoot();
  }
  /// Asks for the log of the last claims and shows it in place of the tiers, where the room keeps one.
  void delayToLoadListView() {
    // The bull and dragon-tiger looks leave askLog null, and calling through a null member pointer
    // is undefined.
    if (!look_->askLog) return;
    (CCHttpAgent::getInstance()->*look_->askLog)();
    poll(look_->logCode, &BetRewardDialog::observerBetListCallback);
  }

 private:
  // Null when the agent has no packet for this code, which the callers test for. The pointer is
  // not const because observerLinquCallback edits the packet in place.
  CCHttpPacket* state() const { return CCHttpAgent::getInstance()->packetOf(look_->infoCode); }

  // Brings the tier panel to the front, then fills it from the packet. Without a packet, or with
  // anything but exactly four tiers, it returns early: texts and pictures stay as the layout has
  // them and the claim button gets no handler.
  void doInitXiaRewardRoot() {
    if (Widget* award = widget("award_root")) {
      award->setVisible(true);
      award->setLocalZOrder(kShownTabZ);
      award->setTouchEnabled(true);
    }
    CCHttpPacket* slot = state();
    if (!slot) return;
    const JsonView data = JsonView(slot->respValue)["data"];
    const JsonView tiers = data["bet_config"];
    if (!tiers.isArray() || tiers.size() != 4) return;
    // The fourth tier's amount is the full length of the bar that rewardPercent measures the day's
    // bets against.
    const int64_t top = tiers[3]["bet_num"].asInt64();
    for (int i = 0; i < 4; ++i) {
      const JsonView tier = tiers[i];
      // Widget names count from 1 and tiers from 0, so tier 0 fills label1 and gift1.
      setMoney("label" + std::to_string(i + 1), tier["bet_num"].asInt64());
      claimed_[static_cast<std::size_t>(i)] = tier["is_get"].asInt();
      auto* gift = widget<engine::ImageView>("gift" + std::to_string(i + 1));
      // A layout without this picture loses the picture and its tap; the label and claimed_ are
      // already set.
      if (!gift) continue;
      gift->loadTexture("zjh_shop/shop_goods_gold_0" + std::to_string(i + 1) + ".png");
      // The tag carries the tier's index to touchGiftIconViewEvent, which uses it to find the
      // tier's tip.
      gift->setTag(i);
      kit::onTap(gift, this, &BetRewardDialog::touchGiftIconViewEvent);
    }
    if (look_->markerBar > 0) placeMarkers(tiers);
    if (auto* bar = widget<engine::LoadingBar>("progress")) {
      bar->setPercent(hundred::rewardPercent(data["curr_bet_num"].asInt64(), top));
    }
    if (Widget* progress = widget("cur_progress_bg")) kit::setMoney(progress, "num", data["curr_bet_num"].asInt64());
    Widget* claim = widget("lingquBtn");
    if (!claim) return;
    kit::onTap(claim, this, &BetRewardDialog::touchLingquBtnEvent);
    // Any value of has_get other than 0 opens the button; a missing field reads as 0 and closes
    // it.
    claimLook(data["has_get"].asInt64() != 0);
  }

  /// The markers of the first three tiers at their share of the top tier along the bar, their gifts and amounts
  /// above and below them.
  void placeMarkers(JsonView tiers) {
    // rewardMarkers takes all four amounts, the top one being the measure, and gives back three
    // positions. The fourth tier's widgets are not moved.
    std::array<int64_t, 4> amounts{};
    for (int i = 0; i < 4; ++i) amounts[static_cast<std::size_t>(i)] = tiers[i]["bet_num"].asInt64();
    const std::array<float, 3> xs = hundred::rewardMarkers(amounts, look_->markerBar);
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i + 1);
      const float x = xs[static_cast<std::size_t>(i)];
      // The dot is set to height 0, while the gift and label below change just their x and keep
      // the height from the layout.
      if (Widget* dot = widget("dot" + n)) dot->setPosition(x, 0);
      for (const std::string& name : {"gift" + n, "label" + n}) {
        if (Widget* w = widget(name)) w->setPosition(x, w->getPositionY());
      }
    }
  }

  // Sets picture, touch and label together, so that a closed button also takes no taps.
  // closedOpacity matters for fading looks while open is false.
  void claimLook(bool open, uint8_t closedOpacity = kClosedOpacity) {
    Widget* claim = widget("lingquBtn");
    if (!claim) return;
    const char* frame = look_->claimFrames[open ? 1 : 0];
    if (auto* button = dynamic_cast<engine::Button*>(claim)) {
      // The same frame serves all three button states, so pressing does not change the picture.
      button->loadTextures(frame, frame, frame, engine::ImageSource::Frame);
    }
    claim->setTouchEnabled(open);
    Widget* label = kit::widget(claim, "label");
    if (!label) return;
    if (look_->fadesClaimLabel) {
      label->setOpacity(open ? 255 : closedOpacity);
    } else {
      label->setColor(open ? engine::Color3B{40, 63, 120} : engine::Color3B{80, 80, 80});
    }
  }

  // Reads the tip from the packet at the moment of the tap, with the tier index that
  // doInitXiaRewardRoot stored in the tag.
  void touchGiftIconViewEvent(Widget* gift) {
    CCHttpPacket* slot = state();
    if (!slot) return;
    MyToast::show(JsonView(slot->respValue)["data"]["bet_config"][gift->getTag()]["tips"].asString(), 2);
  }

  // Raises the loading display, sends the room's claim, then waits for the reply under claimCode.
  // The request names no tier: one claim covers what is open, and observerLinquCallback marks the
  // tiers accordingly.
  void touchLingquBtnEvent() {
    Loading::startLoading1AndBg("", true);
    (CCHttpAgent::getInstance()->*look_->claim)();
    poll(look_->claimCode, &BetRewardDialog::observerLinquCallback);
  }

  void observerLinquCallback(const CCHttpPacket& reply) {
    // A reply that could not be parsed changes nothing here, so the button stays open and the user
    // can claim again.
    if (reply.status != CCHttpPacket::kParsed) return;
    // Shown before ret is checked, so the server's text reaches the user on refusal as well as on
    // success.
    MyToast::show(reply.respValue["desc"].asString(), 2);
    if (reply.respValue["ret"].asInt() != 0) return;
    model()->updateMoneyInAllKillRoom();
    claimLook(false, kClaimedOpacity);
    CCHttpPacket* slot = state();
    if (!slot) return;
    // A reference into the agent's packet, not a copy. Without writing the claim back, a dialog
    // opened later from the same packet would offer it again.
    Json::Value& data = slot->respValue["data"];
    data["has_get"] = 0;
    for (int i = 0; i < 4; ++i) {
      // Tiers at 1 are the ones this claim collects, and they move to 2; other values stay. With
      // claimed_ at {2, 1, 1, 0} the result is {2, 2, 2, 0}, and gift2 and gift3 change their
      // picture.
      if (claimed_[static_cast<std::size_t>(i)] != 1) continue;
      claimed_[static_cast<std::size_t>(i)] = 2;
      data["bet_config"][i]["is_get"] = 2;
      if (auto* gift = widget<engine::ImageView>("gift" + std::to_string(i + 1))) {
        gift->loadTexture(look_->claimedGifts[static_cast<std::size_t>(i)]);
      }
    }
  }

  // The dialog is removed in the callback of the shrink, not before, because the animation needs
  // bgView alive.
  void touchCloseEvent() {
    kit::playClick();
    shrinkOut(widget("bgView"), [this] { keyBackClicked(); });
  }

  // Swaps the tier panel for the list once a good reply is in. On a failed or refused reply just
  // the tip appears and the tiers stay in front.
  void observerBetListCallback(const CCHttpPacket& reply) {
    Widget* tip = widget("tip");
    if (reply.status != CCHttpPacket::kParsed || reply.respValue["ret"].asInt() != 0) {
      if (tip) tip->setVisible(true);
      return;
    }
    if (Widget* award = widget("award_root")) {
      // Lowered, closed to touch and hidden, the reverse of what doInitXiaRewardRoot did, so it
      // cannot take taps meant for the list.
      award->setLocalZOrder(0);
      award->setTouchEnabled(false);
      award->setVisible(false);
    }
    if (Widget* list = widget("list_root")) {
      list->setLocalZOrder(kShownTabZ);
      list->setTouchEnabled(true);
      list->setVisible(true);
    }
    const JsonView logs = JsonView(reply.respValue)["data"]["logs"];
    // Logs that are missing or no array count as empty: the list panel still shows, with the tip
    // and no rows.
    const bool empty = !logs.isArray() || logs.size() == 0;
    if (tip) tip->setVisible(empty);
    if (!empty) doInitListRoot(logs);
  }

  /// One row a claim, filled once.
  void doInitListRoot(JsonView logs) {
    auto* list = widget<engine::ListView>("listview");
    // Rows already present mean an earlier reply filled the list; adding again would show the
    // claims twice.
    if (!list || !list->getItems().empty()) return;
    static constexpr const char* kRow = "game_allkill/bet_reward_layer_1/bet_reward_item_1.json";
    static constexpr engine::Color3B kInk{166, 168, 237};
    static constexpr float kAvatar = 50;
    for (unsigned i = 0; i < logs.size(); ++i) {
      const JsonView entry = logs[static_cast<int>(i)];
      Widget* row = engine::LayoutReader::widgetFromFile(kRow);
      // Every row comes from the same file, so when one cannot be built there is no point in
      // trying the rest.
      if (!row) return;
      const std::pair<const char*, std::string> texts[] = {
          {"time", entry["ts"].asString()}, {"amount", entry["reward"].asString()}, {"name", entry["name"].asString()}};
      for (const auto& [name, value] : texts) {
        if (Widget* label = kit::widget(row, name)) {
          kit::setText(label, value);
          label->setColor(kInk);
        }
      }
      // getRightAvatar takes a mutable Json::Value while the view gives a const one, hence the
      // cast.
      putNetAvatar(kit::widget(row, "head_img"), entry["uid"].asInt(),
                   model()->getRightAvatar(const_cast<Json::Value&>(entry.value())), 1, kAvatar, {}, -1);
      showVip(kit::widget(row, "vip"), entry["vlevel"].asInt());
      // Inserting at index i keeps the rows in the server's order.
      list->insertCustomItem(row, i);
    }
  }

  // Points at a real look from the start, so the methods need no null check even before init().
  const RewardLook* look_ = &kBullReward;
  int tab_ = -1;
  // Each tier's is_get as last read from the packet or changed by a claim.
  std::array<int, 4> claimed_{};
};

}  // namespace

namespace {

constexpr int kRewardZ = 1112;

// Adds the dialog to the running scene. All three rooms use the same tag, so a second call finds
// the open dialog and does nothing, whichever room it comes from; without a running scene nothing
// is created either.
void startReward(const RewardLook& look) {
  engine::Scene* scene = running();
  if (!scene || scene->getChildByTag(RQ_AllkillBetReward::kTag)) return;
  if (auto* dialog = engine::createWith<BetRewardDialog>(look))
    scene->addChild(dialog, kRewardZ, RQ_AllkillBetReward::kTag);
}

}  // namespace

void RQ_AllkillBetReward::start() { startReward(kBullReward); }
void RQ_LhdBetReward::start() { startReward(kDragonTigerReward); }
void RQ_PKRoomBetReward::start() { startReward(kRedBlackReward); }
