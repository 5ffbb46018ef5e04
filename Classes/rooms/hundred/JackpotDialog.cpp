// The jackpot of the bull and dragon-tiger rooms: its shares, its last winners and the jackpot itself, from the
// reply that the room passes on.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <span>
#include <string>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "RQ_MyGUI/base/ModalLayer.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "RQ_MyGUI/base/Sheets.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/ui/ListView.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/PopIn.h"
#include "services/ranks/RankRows.h"

namespace {

using engine::JsonView;
using engine::Widget;

// The jackpot winners the list holds at most, the first of the list: a list of thousands, as a server may send, would
// take the dialog seconds to build at each reply.
constexpr unsigned kMostJackpotRows = 50;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

template <class T>
T* openOn(int tag) {
  return kit::findOnScene<T>(tag);
}

using hundred::growIn;
using hundred::shrinkOut;

void showVip(Widget* badge, int level) { ranks::showVipBadge(badge, level); }

constexpr const char* kBullHands[] = {"五小牛", "五花牛", "炸弹", "牛牛", "牛9", "牛8", "牛7",
                                      "牛6",    "牛5",    "牛4",  "牛3",  "牛2", "牛1"};
constexpr const char* kThreeCardHands[] = {"豹子", "顺金", "金花", "顺子", "对子", "散牌", "AAA"};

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

std::string handName(const JackpotLook& look, int cardType) {
  if (cardType < 1 || cardType > static_cast<int>(look.hands.size())) return "金花";
  return look.hands[static_cast<std::size_t>(cardType - 1)];
}

/// A share as the label shows it: whole percent of the value, through single precision. One that no int holds (or
/// not a number at all) is no share, and shows as none.
std::string sharePercent(double value) {
  constexpr double kWidestShare = 2.0e7;
  if (!(std::fabs(value) < kWidestShare)) return "0%";
  const float percent = static_cast<float>(value) * 100.0f;
  return std::to_string(static_cast<int>(percent)) + "%";
}

class JackpotDialog : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "brzjh_room/brzjh_jiangchi_layer.json";
  static constexpr int kLevel = 100;

  using kit::ModalLayer::init;
  bool init(const Json::Value& reply, const JackpotLook& look) {
    look_ = &look;
    kit::loadSheets({"zjh_comm/niuniu_common", "zjh_comm/game_vip", "zjh_comm/zjh_comm", "zjh_comm/dialog_bg"});
    if (!initModal(kLayout, kLevel)) return false;
    setKeypadEnabled(true);
    if (Widget* close = onTap("close", &JackpotDialog::closeTapped)) close->setTag(0);
    for (const char* other : look.otherShares) {
      if (Widget* w = widget(other)) w->setVisible(false);
    }
    setText("jinagchi_num", std::to_string(model()->rewardMoney));
    reply_ = reply;
    if (look.busyUntilReply) {
      Loading::startLoadingAndBg(this, false);
      refreshSelf(false);
    } else {
      growIn(widget("bgView"), [this] { refreshSelf(true); });
      Loading::startLoading1AndBgAndPos("", false, {626, 360});
    }
    return true;
  }

  void setReply(const Json::Value& reply) { reply_ = reply; }
  void refreshLater(const Json::Value& reply) {
    reply_ = reply;
    unschedule(&JackpotDialog::delayShowAlert);
    scheduleOnce(&JackpotDialog::delayShowAlert, hundred::kPopTime);
  }

  void refreshSelf(bool stopBusy) {
    for (const Share& share : look_->shares) setText(share.label, "0");
    auto* list = widget<engine::ListView>("ListView_56");
    if (list) list->removeAllItems();
    if (reply_.isNull()) return;
    engine::logf("the jiagnchi pact is %s", reply_.toStyledString().c_str());
    if (stopBusy) {
      Loading::stopLoading1();
      Loading::stopLoading(this);
    }
    const JsonView r(reply_);
    setText("jinagchi_num", std::to_string(r["jackpotmoney"].asInt64()));
    const JsonView group = *look_->shareGroup ? r[look_->shareGroup] : r;
    for (const Share& share : look_->shares) setText(share.label, sharePercent(group[share.key].asDouble()));
    const JsonView winners = r["playerinfos"];
    if (Widget* tip = widget("list_tip")) tip->setVisible(!winners.isArray() || winners.size() == 0);
    Widget* pattern = widget("moban");
    if (!list || !pattern || !winners.isArray()) return;
    for (unsigned i = 0; i < std::min(winners.size(), kMostJackpotRows); ++i) {
      const JsonView w = winners[static_cast<int>(i)];
      Widget* row = pattern->clone();
      row->setVisible(true);
      const std::time_t when = static_cast<std::time_t>(w["time"].asInt64());
      std::tm local{};
      localtime_r(&when, &local);
      char clock[16];
      std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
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

  void keyBackClicked() override {
    engine::logf("AllKillPlayer keyBackClicked");
    stop();
  }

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
    shrinkOut(widget("bgView"), [this] { stop(); });
  }

  const JackpotLook* look_ = &kBullJackpot;
  Json::Value reply_;
};

}  // namespace

namespace {

int startJackpot(const Json::Value& reply, const JackpotLook& look) {
  engine::Scene* scene = running();
  if (!scene || openOn<JackpotDialog>(RQ_AllKillReward::kTag)) return 1;
  if (auto* dialog = engine::createWith<JackpotDialog>(reply, look)) scene->addChild(dialog, 0, RQ_AllKillReward::kTag);
  return 0;
}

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

void RQ_AllKillReward::refresh(Json::Value& reply) {
  if (JackpotDialog* dialog = openOn<JackpotDialog>(kTag)) dialog->refreshLater(reply);
}

void RQ_AllKillReward::stop() { stopJackpot(); }

int RQ_LhdReward::start(const Json::Value& reply) { return startJackpot(reply, kDragonTigerJackpot); }

void RQ_LhdReward::refresh(const Json::Value& reply) {
  if (JackpotDialog* dialog = openOn<JackpotDialog>(kTag)) {
    dialog->setReply(reply);
    dialog->refreshSelf(true);
  }
}

void RQ_LhdReward::stop() { stopJackpot(); }
