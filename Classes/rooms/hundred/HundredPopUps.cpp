// The bull room's jackpot, winners board and bet reward: pop-ups on the running scene that show what the room's
// messages and the API's replies carry.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <span>
#include <vector>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "RQ_MyGUI/base/ModalLayer.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/SpriteFrameCache.h"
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

// Seconds between two looks of an open winners board at the answer to its rank request.
constexpr float kWatch = 0.2f;
// The jackpot winners the list holds at most, the first of the list: a list of thousands, as a server may send, would
// take the dialog seconds to build at each reply.
constexpr unsigned kMostJackpotRows = 50;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

template <class T>
T* openOn(int tag) {
  return kit::findOnScene<T>(tag);
}

// A name stands for a pair of files: "zjh_comm/game_vip" loads zjh_comm/game_vip.plist with the
// texture zjh_comm/game_vip.png.
void loadSheets(std::span<const char* const> sheets) {
  for (const char* sheet : sheets) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(sheet) + ".plist",
                                                                     std::string(sheet) + ".png");
  }
}

// Lets callers pass a braced list, which a span does not take directly. The span points into the
// list's own storage, which lasts until the call has returned.
void loadSheets(std::initializer_list<const char*> sheets) {
  loadSheets(std::span<const char* const>(sheets.begin(), sheets.size()));
}

using hundred::growIn;
using hundred::shrinkOut;

void showVip(Widget* badge, int level) { ranks::showVipBadge(badge, level); }

// The jackpot.

constexpr const char* kBullHands[] = {"五小牛", "五花牛", "炸弹", "牛牛", "牛9", "牛8", "牛7",
                                      "牛6",    "牛5",    "牛4",  "牛3",  "牛2", "牛1"};
// The position is the card type less one, so the order must follow the numbers in the reply: AAA
// stands last because it is type 7.
constexpr const char* kThreeCardHands[] = {"豹子", "顺金", "金花", "顺子", "对子", "散牌", "AAA"};

// `label` names the widget that shows the share, `key` the member of the reply that holds it.
struct Share {
  const char* label;
  const char* key;
};

/// What one room's jackpot shows: the three top hands' shares (their labels, where the reply holds them, and the
/// other room's labels to hide), the hands' names, the winners' avatar size, and how it waits for the reply.
struct JackpotLook {
  std::array<Share, 3> shares;
  const char* shareGroup;  // the member of the reply holding the shares, or "" for the reply itself
  std::array<const char*, 3> otherShares;
  std::span<const char* const> hands;
  float avatar;
  bool busyUntilReply;  // the busy indicator stays on the dialog until a reply is shown
  bool shrinksOnClose;  // the close button shrinks the dialog away, or closes it at once
};

constexpr JackpotLook kBullJackpot{.shares = {{{"wxn_num", "wxn_pro"}, {"whn_num", "whn_pro"}, {"zd_num", "zd_pro"}}},
                                   .shareGroup = "",
                                   .otherShares = {"aaa_bg", "baozi_bg", "shunjin_bg"},
                                   .hands = kBullHands,
                                   .avatar = 71,
                                   .busyUntilReply = false,
                                   .shrinksOnClose = true};
constexpr JackpotLook kDragonTigerJackpot{
    .shares = {{{"aaa_num", "AAA"}, {"baozi_num", "baozi"}, {"shunjin_num", "shunjin"}}},
    .shareGroup = "rewardpro",
    .otherShares = {"wxn_bg", "whn_bg", "zd_bg"},
    .hands = kThreeCardHands,
    .avatar = 70,
    .busyUntilReply = true,
    .shrinksOnClose = false};

// Card types count from 1, the table from 0. Type 4 gives 牛牛 in the bull room and 顺子 in the
// dragon-tiger room; a type off the table, such as 0 or 14, gives 金花 in either, so the index stays
// in range.
std::string handName(const JackpotLook& look, int cardType) {
  if (cardType < 1 || cardType > static_cast<int>(look.hands.size())) return "金花";
  return look.hands[static_cast<std::size_t>(cardType - 1)];
}

/// A share as the label shows it: whole percent of the value, through single precision. One that no int holds (or
/// not a number at all) is no share, and shows as none.
std::string sharePercent(double value) {
  // Times 100 this bound is 2,000,000,000, still under the largest 32-bit int of 2,147,483,647, so
  // the cast below stays defined.
  constexpr double kWidestShare = 2.0e7;
  // Written as a negated less-than because a comparison with NaN is false, so NaN ends here too.
  if (!(std::fabs(value) < kWidestShare)) return "0%";
  // 0.29 becomes 29% here, while in double precision the product falls just under 29 and the cast
  // would cut it to 28. Fractions are cut, not rounded: 0.256 shows as 25%.
  const float percent = static_cast<float>(value) * 100.0f;
  return std::to_string(static_cast<int>(percent)) + "%";
}

// The jackpot of either room, told apart by its JackpotLook. The dialog keeps a copy of the latest
// reply, and refreshSelf rebuilds the whole display from it. A null reply is allowed at opening:
// the dialog then shows zeros and waits for a refresh.
class JackpotDialog : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "brzjh_room/brzjh_jiangchi_layer.json";
  static constexpr int kLevel = 100;

  using kit::ModalLayer::init;
  // The look is kept by address, so it must outlive the dialog; the two constants above do.
  bool init(const Json::Value& reply, const JackpotLook& look) {
    look_ = &look;
    // Loaded ahead of the layout so that frames it takes from these sheets are already in the
    // cache.
    loadSheets({"zjh_comm/niuniu_common", "zjh_comm/game_vip", "zjh_comm/zjh_comm", "zjh_comm/dialog_bg"});
    if (!initModal(kLayout, kLevel)) return false;
    setKeypadEnabled(true);
    if (Widget* close = onTap("close", &JackpotDialog::closeTapped)) close->setTag(0);
    for (const char* other : look.otherShares) {
      if (Widget* w = widget(other)) w->setVisible(false);
    }
    // The amount the model last knew stands in until refreshSelf has a reply to read the pool
    // from.
    setText("jinagchi_num", std::to_string(model()->rewardMoney));
    reply_ = reply;
    // Here the display is filled at once but the indicator stays, even when the opening reply
    // holds data; a later refresh that passes true takes it away.
    if (look.busyUntilReply) {
      Loading::startLoadingAndBg(this, false);
      refreshSelf(false);
    } else {
      // The list is built in growIn's callback rather than now. If the reply is still null by
      // then, the indicator below keeps running until a refresh brings one.
      growIn(widget("bgView"), [this] { refreshSelf(true); });
      Loading::startLoading1AndBgAndPos("", false, {626, 360});
    }
    return true;
  }

  void setReply(const Json::Value& reply) { reply_ = reply; }
  // Keeps the reply at once but shows it after kPopTime. Dropping the pending call first means
  // that two replies in quick succession lead to one rebuild, with the newer of them.
  void refreshLater(const Json::Value& reply) {
    reply_ = reply;
    unschedule(&JackpotDialog::delayShowAlert);
    scheduleOnce(&JackpotDialog::delayShowAlert, hundred::kPopTime);
  }

  // Clears the shares and the list before it looks at the reply, so old rows cannot mix with new
  // ones. It returns on a null reply before touching the busy indicators, which therefore go on
  // until there is something to show.
  void refreshSelf(bool stopBusy) {
    for (const Share& share : look_->shares) setText(share.label, "0");
    auto* list = widget<engine::ListView>("ListView_56");
    if (list) list->removeAllItems();
    if (reply_.isNull()) return;
    engine::logf("the jiagnchi pact is %s", reply_.toStyledString().c_str());
    // The two rooms start different indicators, one of them attached to this dialog, so both kinds
    // are stopped here.
    if (stopBusy) {
      Loading::stopLoading1();
      Loading::stopLoading(this);
    }
    const JsonView r(reply_);
    setText("jinagchi_num", std::to_string(r["jackpotmoney"].asInt64()));
    const JsonView group = *look_->shareGroup ? r[look_->shareGroup] : r;
    for (const Share& share : look_->shares) setText(share.label, sharePercent(group[share.key].asDouble()));
    const JsonView winners = r["playerinfos"];
    // The tip stands in for the list when the reply has no winners or the member is not an array.
    if (Widget* tip = widget("list_tip")) tip->setVisible(!winners.isArray() || winners.size() == 0);
    Widget* pattern = widget("moban");
    if (!list || !pattern || !winners.isArray()) return;
    // 12 winners give 12 rows, 3000 give 50.
    for (unsigned i = 0; i < std::min(winners.size(), kMostJackpotRows); ++i) {
      const JsonView w = winners[static_cast<int>(i)];
      Widget* row = pattern->clone();
      row->setVisible(true);
      // The reply's time counts seconds since 1970 and is shown in the device's own time zone.
      // localtime_r writes into `local`, so no shared static buffer is involved.
      const std::time_t when = static_cast<std::time_t>(w["time"].asInt64());
      std::tm local{};
      localtime_r(&when, &local);
      char clock[16];
      std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
      // A bull winner of card type 4 at five past nine reads "<name>在09:05:00，" and, on the next
      // line, "牛牛获得奖池派奖" with the amount.
      kit::setText(row, "content",
                   w["name"].asString() + "在" + clock + "，\n" + handName(*look_, w["cardtype"].asInt()) +
                       "获得奖池派奖" + kit::moneyText(w["rewardmoney"].asInt64()));
      showVip(kit::widget(row, "vip"), w["viplevel"].asInt());
      // The avatar covers its holder, whose origin is its corner.
      putNetAvatarInMiddle(kit::widget<Widget>(row, "head_img"), w["uid"].asInt(),
                           model()->getRightAvatar(const_cast<Json::Value&>(w.value())), w["sex"].asInt(),
                           look_->avatar, 0);
      row->setTag(static_cast<int>(i));
      list->insertCustomItem(row, i);
    }
  }

  // The back key closes at once in either room, without the shrinking that the close button may
  // do.
  void keyBackClicked() override {
    engine::logf("AllKillPlayer keyBackClicked");
    stop();
  }

  // The indicator started in init was not given this dialog as its owner, so it is stopped by hand
  // before the dialog closes.
  void stop() {
    Loading::stopLoading1();
    close();
  }

 private:
  void delayShowAlert(float) { refreshSelf(true); }
  void closeTapped() {
    if (!look_->shrinksOnClose) {
      stop();
      return;
    }
    // stop() waits in the callback because the dialog has to stay on the scene while its window
    // shrinks.
    shrinkOut(widget("bgView"), [this] { stop(); });
  }

  const JackpotLook* look_ = &kBullJackpot;
  // A copy of its own, since the delayed and animated paths read it after the caller's message may
  // be gone.
  Json::Value reply_;
};

}  // namespace

// The winners board.

namespace hundred {

// The slot is a member of the model picked by the look, so its reply outlasts the board. Boards
// opened with the same look share one slot.
CCHttpPacket& WinnersBoard::kept() const { return model()->*look_.kept; }

// Sends the rank request at once, then fills the board from the kept reply when the window has
// grown, and from there on watches for the fresh answer. The rules and the look are set first
// because kept(), the request and the lists depend on them.
bool WinnersBoard::initBoard(const RoomRules& rules, BoardLook look) {
  rules_ = &rules;
  look_ = look;
  loadSheets({"zjh_comm/niuniu_common", "zjh_comm/game_vip"});
  if (!initModal(kLayout, kLevel)) return false;
  // Taken and retained now, while the lists hold no copies that a search by this name could find
  // instead.
  pattern_ = widget("moban");
  setKeypadEnabled(true);
  // Silent because touchCloseEvent plays the click itself.
  onTap("close", &WinnersBoard::touchCloseEvent, kit::Click::Silent);
  onTap("jinbi_btn", &WinnersBoard::touchJinBiBangBtnEvent);
  onTap("yingli_btn", &WinnersBoard::touchYingLiBangBtnEvent);
  CCHttpAgent::getInstance()->doRankList(rules.boardType);
  initTitle(0);
  growIn(widget("bgView"), [this] { delayShowAlert(); });
  // A kept slot that is still waiting has no earlier reply to show, so the indicator fills the
  // gap. With one kept, the old lists appear and the refresh runs unseen.
  if (kept().status == CCHttpPacket::kWaiting) Loading::startLoading1AndBg("", rules.boardLoadingDims);
  return true;
}

// Uses tab_ rather than 0, as the player may have changed tabs while the window grew.
void WinnersBoard::delayShowAlert() {
  initContent(tab_);
  schedule(&WinnersBoard::update, kWatch);
}

void WinnersBoard::keyBackClicked() {
  Loading::stopLoading1();
  close();
}

// Looks at the request's slot until it has an outcome, then stops watching. A good reply goes into
// the model's slot and brings the board back to the first tab.
void WinnersBoard::update(float) {
  CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(requests::rankListCode(rules_->boardType));
  if (!slot || slot->status == CCHttpPacket::kWaiting) return;
  CCHttpPacket& copy = kept();
  // Tested before the copy is overwritten: the kept status still tells whether initBoard started
  // an indicator.
  if (copy.status == CCHttpPacket::kWaiting) Loading::stopLoading1();
  if (slot->status == CCHttpPacket::kTransportFailed) CCHttpAgent::getInstance()->doRankList(rules_->boardType);
  if (slot->status == CCHttpPacket::kParsed && slot->respValue["ret"].asInt() == 0) {
    copy = *slot;
    // The rest of the board tests the kept copy for kWaiting and nothing else, so another status
    // marks it as holding a reply.
    copy.status = CCHttpPacket::kNotJson;
    initTitle(0);
    initContent(0);
  }
  unschedule(&WinnersBoard::update);
}

// Files ending in _1 show the chosen tab, those in _0 the other. A tab other than 0 or 1 is
// ignored and leaves tab_ as it was.
void WinnersBoard::initTitle(int tab) {
  if (tab != 0 && tab != 1) return;
  tab_ = tab;
  auto picture = [this](const char* name, const std::string& file) {
    if (auto* button = widget<engine::Button>(name)) button->loadTextures(file, file, file);
  };
  picture("jinbi_btn", tab == 0 ? "zjh_rank/rank_yingjiapaihang_1.png" : "zjh_rank/rank_yingjiapaihang_0.png");
  picture("yingli_btn", tab == 0 ? "zjh_rank/rank_zuoripaihang_0.png" : "zjh_rank/rank_zuoripaihang_1.png");
}

// Brings one list to the front and puts the other away, then fills the shown one if it is still
// empty. A tab other than 0 counts as yesterday's.
void WinnersBoard::initContent(int tab) {
  engine::logf("initRQ_WinMoneyRankCnt----%d", tab);
  tab_ = tab;
  auto* shown = widget<engine::ListView>(tab == 0 ? "caifu_list" : "yinli_list");
  auto* hidden = widget<engine::ListView>(tab == 0 ? "yinli_list" : "caifu_list");
  if (hidden) {
    // Both lists lose or gain order, touches and visibility together, so the one put away cannot
    // take drags meant for the one shown.
    hidden->setLocalZOrder(0);
    hidden->setTouchEnabled(false);
    hidden->setVisible(false);
  }
  if (!shown) return;
  shown->setLocalZOrder(1);
  shown->setTouchEnabled(true);
  shown->setVisible(true);
  shown->jumpToTop();
  fill(shown, tab == 0 ? rules_->boardToday : rules_->boardYesterday);
}

// Three outcomes: with no reply kept yet the tip is hidden, as the indicator covers that case;
// with an empty reply the tip shows; otherwise rows are added.
void WinnersBoard::fill(engine::ListView* list, const char* member) {
  Widget* tip = widget("tip");
  const CCHttpPacket& copy = kept();
  if (copy.status == CCHttpPacket::kWaiting) {
    if (tip) tip->setVisible(false);
    return;
  }
  const JsonView entries = JsonView(copy.respValue)["data"][member];
  const bool empty = !entries.isArray() || entries.size() == 0;
  if (tip) tip->setVisible(empty);
  // A list that has rows is left alone, so switching tabs does not double them. It also means that
  // a list filled from the kept reply keeps those rows when a fresh reply arrives, and shows the
  // new ones at the next opening.
  if (empty || !list->getItems().empty()) return;
  // The row as the layout has it, not a copy in the other tab's list.
  Widget* pattern = pattern_.get();
  if (!pattern) return;
  const ranks::PlayerRow row{"head_img", "vip", "userName", "gold_num", look_.avatar, "amount"};
  for (unsigned k = 0; k < entries.size(); ++k) {
    const int rank = static_cast<int>(k) + 1;
    // The entry is looked up by rank, not taken at index k, so the row's place and its medal or
    // number agree with the rank asked for.
    const JsonView entry = entries[ranks::entryIndexForRank(entries, rank)];
    Widget* line = pattern->clone();
    line->setVisible(true);
    ranks::markRank(line, rank);
    engine::logf("the %s id is %d", member, entry["uid"].asInt());
    if (Widget* des = kit::widget(line, "des")) des->setVisible(false);
    if (Widget* name = kit::widget(line, "userName")) name->setPosition(-264, 4);
    ranks::fillPlayerRow(line, entry, row);
    if (Widget* frame = look_.headsTakeTouches ? kit::widget(line, "head_kuang") : nullptr) {
      frame->setTag(static_cast<int>(k));
      frame->setTouchEnabled(true);
    }
    list->insertCustomItem(line, k);
  }
}

// A tap on the tab already shown does nothing, so its list is not thrown back to the top.
void WinnersBoard::showTab(int tab) {
  if (tab_ == tab) return;
  initTitle(tab);
  initContent(tab);
}

void WinnersBoard::touchCloseEvent() {
  kit::playClick();
  shrinkOut(widget("bgView"), [this] { keyBackClicked(); });
}

}  // namespace hundred

namespace {

// The bet reward.

/// What one room's bet reward reads and sends: the slot of its reward state, its claim, and the sheets it loads; how
/// its claim button shows whether a claim is open, the pictures of claimed gifts, and whether the tiers' markers
/// move to their share of the bar.
struct RewardLook {
  int infoCode;
  int claimCode;
  void (CCHttpAgent::*claim)();
  std::vector<const char*> sheets;
  std::array<const char*, 2> claimFrames;  // closed, open
  bool fadesClaimLabel;                    // the label fades while closed, else it turns grey
  std::array<const char*, 4> claimedGifts;
  float markerBar;                          // the width the markers spread over, 0 where they stay put
  void (CCHttpAgent::*askLog)() = nullptr;  // the log of claims, where the room keeps one
  int logCode = 0;
};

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
// Reading kBullReward.claimFrames relies on kBullReward being defined above: within one source
// file such constants are initialised in order.
const RewardLook kDragonTigerReward{requests::kLhdRewardInfo.code,
                                    requests::kLhdRewardGet.code,
                                    &CCHttpAgent::doGetLongHuDouReward,
                                    {"zjh_comm/zjh_comm", "zjh_comm/dialog_bg", "brzjh_room/brzjh_room_p"},
                                    kBullReward.claimFrames,
                                    false,
                                    kBullClaimedGifts,
                                    kFixedMarkers};
// The one look here with a log of claims; the other two leave askLog null.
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

// The bet tiers of three rooms, told apart by their RewardLook. The dialog does not request the
// tiers: it reads them from the HTTP agent's slot for infoCode, which must hold its reply before
// the dialog opens. After a claim it writes the new state back into that slot, so a reopened
// dialog reads the claim as taken even without a new reply.
class BetRewardDialog : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "brzjh_room/bet_reward_layer_1.json";
  static constexpr int kLevel = 50;
  // Of 255, about 18% when no claim is open at opening and about 16% right after a claim. Both
  // matter just where the look fades the label.
  static constexpr uint8_t kClosedOpacity = 45;
  static constexpr uint8_t kClaimedOpacity = 40;

  using kit::ModalLayer::init;
  bool init(const RewardLook& look) {
    look_ = &look;
    loadSheets(look.sheets);
    if (!initModal(kLayout, kLevel)) return false;
    setKeypadEnabled(true);
    if (root()) {
      root()->setTag(100);
      root()->setTouchEnabled(true);
    }
    onTap("close", &BetRewardDialog::touchCloseEvent, kit::Click::Silent);
    // The tiers are filled before the window grows, unlike the jackpot, because their data is
    // already in the slot.
    changeTab(0);
    growIn(widget("bgView"), [] {});
    return true;
  }

  void keyBackClicked() override { removeSelf(); }
  void removeSelf() {
    Loading::stopLoading1();
    close();
  }
  /// Only the tiers: no button leads to the log of collected rewards.
  void changeTab(int tab) {
    // tab_ starts at -1, so the call from init gets through and later calls with 0 return here.
    if (tab != 0 || tab_ == 0) return;
    tab_ = 0;
    Loading::stopLoading1();
    doInitXiaRewardRoot();
  }
  /// Asks for the log of the last claims and shows it in place of the tiers, where the room keeps one.
  void delayToLoadListView() {
    if (!look_->askLog) return;
    (CCHttpAgent::getInstance()->*look_->askLog)();
    poll(look_->logCode, &BetRewardDialog::observerBetListCallback);
  }

 private:
  // The agent's own slot, not a copy: changes made through it remain after the dialog closes. It
  // may be null, and the callers test for that.
  CCHttpPacket* state() const { return CCHttpAgent::getInstance()->packetOf(look_->infoCode); }

  // Fills amounts, gifts, bar and claim button from the slot. If the reply does not hold exactly
  // four tiers it stops early, and the button is then neither wired nor set.
  void doInitXiaRewardRoot() {
    if (Widget* award = widget("award_root")) {
      award->setVisible(true);
      award->setLocalZOrder(11);
      award->setTouchEnabled(true);
    }
    CCHttpPacket* slot = state();
    if (!slot) return;
    const JsonView data = JsonView(slot->respValue)["data"];
    const JsonView tiers = data["bet_config"];
    if (!tiers.isArray() || tiers.size() != 4) return;
    // The fourth tier is the full length of the bar, so progress is measured against it.
    const int64_t top = tiers[3]["bet_num"].asInt64();
    for (int i = 0; i < 4; ++i) {
      const JsonView tier = tiers[i];
      setMoney("label" + std::to_string(i + 1), tier["bet_num"].asInt64());
      // Stored before the test for the gift widget, so a layout without one of the gifts still
      // keeps that tier's state.
      claimed_[static_cast<std::size_t>(i)] = tier["is_get"].asInt();
      auto* gift = widget<engine::ImageView>("gift" + std::to_string(i + 1));
      if (!gift) continue;
      gift->loadTexture("zjh_shop/shop_goods_gold_0" + std::to_string(i + 1) + ".png");
      // The tag carries the tier's index to touchGiftIconViewEvent, which has nothing else to tell
      // the gifts apart.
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
    // A nonzero has_get opens the claim.
    claimLook(data["has_get"].asInt64() != 0);
  }

  /// The markers of the first three tiers at their share of the top tier along the bar, their gifts and amounts
  /// above and below them.
  void placeMarkers(JsonView tiers) {
    std::array<int64_t, 4> amounts{};
    for (int i = 0; i < 4; ++i) amounts[static_cast<std::size_t>(i)] = tiers[i]["bet_num"].asInt64();
    const std::array<float, 3> xs = hundred::rewardMarkers(amounts, look_->markerBar);
    // Three markers for four tiers, since the last one is the end of the bar. Gift and label
    // change their x and keep the height the layout gave them.
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i + 1);
      const float x = xs[static_cast<std::size_t>(i)];
      if (Widget* dot = widget("dot" + n)) dot->setPosition(x, 0);
      for (const std::string& name : {"gift" + n, "label" + n}) {
        if (Widget* w = widget(name)) w->setPosition(x, w->getPositionY());
      }
    }
  }

  // Sets picture, touch and label together. A closed button takes no touches, which keeps a second
  // claim from being sent after a good one.
  void claimLook(bool open, uint8_t closedOpacity = kClosedOpacity) {
    Widget* claim = widget("lingquBtn");
    if (!claim) return;
    const char* frame = look_->claimFrames[open ? 1 : 0];
    // If the layout's widget is not a Button the picture is skipped, while touch and label are
    // still set.
    if (auto* button = dynamic_cast<engine::Button*>(claim)) {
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

  // Reads the tip from the slot at the moment of the tap, by the index in the gift's tag.
  void touchGiftIconViewEvent(Widget* gift) {
    CCHttpPacket* slot = state();
    if (!slot) return;
    MyToast::show(JsonView(slot->respValue)["data"]["bet_config"][gift->getTag()]["tips"].asString(), 2);
  }

  void touchLingquBtnEvent() {
    Loading::startLoading1AndBg("", true);
    (CCHttpAgent::getInstance()->*look_->claim)();
    poll(look_->claimCode, &BetRewardDialog::observerLinquCallback);
  }

  // An answer that did not parse changes nothing. Otherwise the server's text is shown first, so a
  // refusal is explained as well, and the rest runs for a zero `ret`.
  void observerLinquCallback(const CCHttpPacket& reply) {
    if (reply.status != CCHttpPacket::kParsed) return;
    MyToast::show(reply.respValue["desc"].asString(), 2);
    if (reply.respValue["ret"].asInt() != 0) return;
    model()->updateMoneyInAllKillRoom();
    claimLook(false, kClaimedOpacity);
    CCHttpPacket* slot = state();
    if (!slot) return;
    Json::Value& data = slot->respValue["data"];
    // Written into the slot through the reference, so claimLook closes the button at the next
    // opening too.
    data["has_get"] = 0;
    for (int i = 0; i < 4; ++i) {
      // State 1 turns into 2, in the dialog and in the slot alike; others are left. From {2, 1, 1,
      // 0} the result is {2, 2, 2, 0}, and the second and third gifts change their picture.
      if (claimed_[static_cast<std::size_t>(i)] != 1) continue;
      claimed_[static_cast<std::size_t>(i)] = 2;
      data["bet_config"][i]["is_get"] = 2;
      if (auto* gift = widget<engine::ImageView>("gift" + std::to_string(i + 1))) {
        gift->loadTexture(look_->claimedGifts[static_cast<std::size_t>(i)]);
      }
    }
  }

  void touchCloseEvent() {
    kit::playClick();
    shrinkOut(widget("bgView"), [this] { keyBackClicked(); });
  }

  // On failure the tiers stay and the tip appears. On success the tiers give way to the list: they
  // drop from order 11 to 0 and lose touches, so that they cannot catch those of the list above.
  void observerBetListCallback(const CCHttpPacket& reply) {
    Widget* tip = widget("tip");
    if (reply.status != CCHttpPacket::kParsed || reply.respValue["ret"].asInt() != 0) {
      if (tip) tip->setVisible(true);
      return;
    }
    if (Widget* award = widget("award_root")) {
      award->setLocalZOrder(0);
      award->setTouchEnabled(false);
      award->setVisible(false);
    }
    if (Widget* list = widget("list_root")) {
      list->setLocalZOrder(11);
      list->setTouchEnabled(true);
      list->setVisible(true);
    }
    const JsonView logs = JsonView(reply.respValue)["data"]["logs"];
    const bool empty = !logs.isArray() || logs.size() == 0;
    if (tip) tip->setVisible(empty);
    if (!empty) doInitListRoot(logs);
  }

  /// One row a claim, filled once.
  void doInitListRoot(JsonView logs) {
    auto* list = widget<engine::ListView>("listview");
    // Rows from an earlier call stay as they are; a second reply adds none.
    if (!list || !list->getItems().empty()) return;
    static constexpr const char* kRow = "game_allkill/bet_reward_layer_1/bet_reward_item_1.json";
    static constexpr engine::Color3B kInk{166, 168, 237};
    static constexpr float kAvatar = 50;
    for (unsigned i = 0; i < logs.size(); ++i) {
      const JsonView entry = logs[static_cast<int>(i)];
      Widget* row = engine::LayoutReader::widgetFromFile(kRow);
      if (!row) return;
      // Time and amount appear as the reply spells them, unlike the jackpot's rows, which format
      // both.
      const std::pair<const char*, std::string> texts[] = {
          {"time", entry["ts"].asString()}, {"amount", entry["reward"].asString()}, {"name", entry["name"].asString()}};
      for (const auto& [name, value] : texts) {
        if (Widget* label = kit::widget(row, name)) {
          kit::setText(label, value);
          label->setColor(kInk);
        }
      }
      putNetAvatar(kit::widget(row, "head_img"), entry["uid"].asInt(),
                   model()->getRightAvatar(const_cast<Json::Value&>(entry.value())), 1, kAvatar, {}, -1);
      // The level is under `vlevel` in this reply and under `viplevel` in the jackpot's.
      showVip(kit::widget(row, "vip"), entry["vlevel"].asInt());
      list->insertCustomItem(row, i);
    }
  }

  const RewardLook* look_ = &kBullReward;
  // Starts outside the valid tabs, so that the first changeTab(0) counts as a change; at 0 the
  // tiers would stay unfilled.
  int tab_ = -1;
  // The is_get of each tier as last read or claimed.
  std::array<int, 4> claimed_{};
};

}  // namespace

namespace {

// Both rooms use one tag, so a second jackpot is not opened over the first. The result is 1 when
// there is no running scene or a dialog is open, and 0 otherwise.
int startJackpot(const Json::Value& reply, const JackpotLook& look) {
  engine::Scene* scene = running();
  if (!scene || openOn<JackpotDialog>(RQ_AllKillReward::kTag)) return 1;
  if (auto* dialog = engine::createWith<JackpotDialog>(reply, look)) scene->addChild(dialog, 0, RQ_AllKillReward::kTag);
  return 0;
}

// With no dialog open the indicator is still stopped, so a caller can use this to end a wait that
// led to none.
void stopJackpot() {
  if (JackpotDialog* dialog = openOn<JackpotDialog>(RQ_AllKillReward::kTag)) {
    engine::logf("remove------------------1");
    dialog->stop();
    engine::logf("remove------------------2");
  } else {
    Loading::stopLoading1();
  }
}

}  // namespace

int RQ_AllKillReward::start(Json::Value& reply) { return startJackpot(reply, kBullJackpot); }

// The bull room shows a refresh after a delay. With no dialog open the reply is dropped.
void RQ_AllKillReward::refresh(Json::Value& reply) {
  if (JackpotDialog* dialog = openOn<JackpotDialog>(kTag)) dialog->refreshLater(reply);
}

void RQ_AllKillReward::stop() { stopJackpot(); }

int RQ_LhdReward::start(const Json::Value& reply) { return startJackpot(reply, kDragonTigerJackpot); }

// The dragon-tiger room shows a refresh at once, and a reply that is not null also ends the busy
// indicator.
void RQ_LhdReward::refresh(const Json::Value& reply) {
  if (JackpotDialog* dialog = openOn<JackpotDialog>(kTag)) {
    dialog->setReply(reply);
    dialog->refreshSelf(true);
  }
}

void RQ_LhdReward::stop() { stopJackpot(); }

namespace {

// A template because the boards differ in the init that createWith runs. They share one tag, so a
// scene gets one winners board at a time, whichever room it belongs to.
template <class Board>
void startBoard() {
  engine::Scene* scene = running();
  if (!scene || scene->getChildByTag(hundred::WinnersBoard::kTag)) return;
  if (auto* board = engine::createWith<Board>()) scene->addChild(board, 2, hundred::WinnersBoard::kTag);
}

// The same board on a new scene of its own instead of over the running one. If the board cannot be
// made, the scene comes back empty.
template <class Board>
engine::Scene* boardScene() {
  engine::Scene* scene = engine::Scene::create();
  if (auto* board = engine::createWith<Board>()) scene->addChild(board);
  return scene;
}

}  // namespace

void RQ_WinMoneyRank::start() { startBoard<RQ_WinMoneyRank>(); }
engine::Scene* RQ_WinMoneyRank::scene() { return boardScene<RQ_WinMoneyRank>(); }
void RQ_LhdRank::start() { startBoard<RQ_LhdRank>(); }
engine::Scene* RQ_LhdRank::scene() { return boardScene<RQ_LhdRank>(); }
void RQ_PkRoomRank::start() { startBoard<RQ_PkRoomRank>(); }
engine::Scene* RQ_PkRoomRank::scene() { return boardScene<RQ_PkRoomRank>(); }

namespace {

// The three rooms share the tag, so one bet reward can be open at a time. The dialog keeps the
// look's address, which suits the file's constants but not a temporary.
void startReward(const RewardLook& look) {
  engine::Scene* scene = running();
  if (!scene || scene->getChildByTag(RQ_AllkillBetReward::kTag)) return;
  if (auto* dialog = engine::createWith<BetRewardDialog>(look))
    scene->addChild(dialog, 1112, RQ_AllkillBetReward::kTag);
}

}  // namespace

void RQ_AllkillBetReward::start() { startReward(kBullReward); }
void RQ_LhdBetReward::start() { startReward(kDragonTigerReward); }
void RQ_PKRoomBetReward::start() { startReward(kRedBlackReward); }
