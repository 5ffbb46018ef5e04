// The bull room's jackpot, winners board and bet reward: pop-ups on the running scene that show what the room's
// messages and the API's replies carry.

#include <cstdio>
#include <ctime>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "RQ_MyGUI/base/ModalLayer.h"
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
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "rooms/hundred/BetReward.h"
#include "rooms/hundred/HundredDialogs.h"
#include "services/ranks/RankRows.h"

namespace {

using engine::JsonView;
using engine::Widget;

constexpr float kPop = 0.2f;
constexpr int kWinnersBoard = 2;
constexpr int kWinnersReply = 1107;
constexpr float kWatch = 0.2f;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

template <class T>
T* openOn(int tag) {
  engine::Scene* scene = running();
  return scene ? dynamic_cast<T*>(scene->getChildByTag(tag)) : nullptr;
}

void loadSheets(std::initializer_list<const char*> sheets) {
  for (const char* sheet : sheets) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(sheet) + ".plist",
                                                                     std::string(sheet) + ".png");
  }
}

/// The panel grows in, then `then` runs.
void growIn(Widget* panel, std::function<void()> then) {
  if (!panel) {
    then();
    return;
  }
  panel->setScale(0);
  panel->runAction(engine::Sequence::create(engine::EaseBackOut::create(engine::ScaleTo::create(kPop, 1)),
                                            engine::CallFunc::create(std::move(then))));
}

void shrinkOut(Widget* panel, std::function<void()> then) {
  if (!panel) {
    then();
    return;
  }
  panel->runAction(engine::Sequence::create(engine::EaseBackIn::create(engine::ScaleTo::create(kPop, 0)),
                                            engine::CallFunc::create(std::move(then))));
}

void showVip(Widget* badge, int level) { ranks::showVipBadge(badge, level); }

// The jackpot.

const char* handName(int cardType) {
  static constexpr const char* kNames[] = {"五小牛", "五花牛", "炸弹", "牛牛", "牛9", "牛8", "牛7",
                                           "牛6",    "牛5",    "牛4",  "牛3",  "牛2", "牛1"};
  if (cardType < 1 || cardType > static_cast<int>(std::size(kNames))) return "金花";
  return kNames[cardType - 1];
}

class JackpotDialog : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "brzjh_room/brzjh_jiangchi_layer.json";
  static constexpr int kLevel = 100;

  using kit::ModalLayer::init;
  bool init(Json::Value& reply) {
    loadSheets({"zjh_comm/niuniu_common", "zjh_comm/game_vip"});
    if (!initModal(kLayout, kLevel)) return false;
    setKeypadEnabled(true);
    if (Widget* close = onTap("close", &JackpotDialog::closeTapped)) close->setTag(0);
    setText("jinagchi_num", std::to_string(static_cast<int>(model()->rewardMoney)));
    reply_ = reply;
    growIn(widget("bgView"), [this] { refreshSelf(); });
    Loading::startLoading1AndBgAndPos("", false, {626, 360});
    return true;
  }

  void refreshLater(const Json::Value& reply) {
    reply_ = reply;
    unschedule(&JackpotDialog::delayShowAlert);
    scheduleOnce(&JackpotDialog::delayShowAlert, kPop);
  }

  void refreshSelf() {
    for (const char* name : {"wxn_num", "whn_num", "zd_num"}) setText(name, "0");
    auto* list = widget<engine::ListView>("ListView_56");
    if (list) list->removeAllItems();
    if (reply_.isNull()) return;
    Loading::stopLoading1();
    const JsonView r(reply_);
    setText("jinagchi_num", std::to_string(r["jackpotmoney"].asInt64()));
    const std::pair<const char*, const char*> shares[] = {
        {"wxn_num", "wxn_pro"}, {"whn_num", "whn_pro"}, {"zd_num", "zd_pro"}};
    for (auto [label, key] : shares) {
      const float percent = static_cast<float>(r[key].asDouble()) * 100.0f;
      setText(label, std::to_string(static_cast<int>(percent)) + "%");
    }
    const JsonView winners = r["playerinfos"];
    if (Widget* tip = widget("list_tip")) tip->setVisible(!winners.isArray() || winners.size() == 0);
    Widget* pattern = widget("moban");
    if (!list || !pattern || !winners.isArray()) return;
    for (unsigned i = 0; i < winners.size(); ++i) {
      const JsonView w = winners[static_cast<int>(i)];
      Widget* row = pattern->clone();
      row->setVisible(true);
      const std::time_t when = static_cast<std::time_t>(w["time"].asInt64());
      std::tm local{};
      localtime_r(&when, &local);
      char clock[16];
      std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
      kit::setText(row, "content",
                   w["name"].asString() + "在" + clock + "，\n" + handName(w["cardtype"].asInt()) + "获得奖池派奖" +
                       kit::moneyText(w["rewardmoney"].asInt()));
      showVip(kit::widget(row, "vip"), w["viplevel"].asInt());
      if (Widget* head = kit::widget(row, "head_img")) {
        head->removeAllNodes();
        head->setOpacity(0);
        if (RQ_NetAvatar* avatar = RQ_NetAvatar::create()) {
          avatar->setAvatarByName(w["uid"].asInt(), model()->getRightAvatar(const_cast<Json::Value&>(w.value())),
                                  w["sex"].asInt(), 71);
          head->addNode(avatar);
        }
      }
      row->setTag(static_cast<int>(i));
      list->insertCustomItem(row, i);
    }
  }

  void keyBackClicked() override { RQ_AllKillReward::stop(); }

 private:
  void delayShowAlert(float) { refreshSelf(); }
  void closeTapped() {
    shrinkOut(widget("bgView"), [] { RQ_AllKillReward::stop(); });
  }

  Json::Value reply_;
};

// The winners board.

class WinnersBoard : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "zjh_rank/zjh_rank_layer.json";
  static constexpr int kLevel = 50;

  bool init() override {
    loadSheets({"zjh_comm/niuniu_common", "zjh_comm/game_vip"});
    if (!initModal(kLayout, kLevel)) return false;
    setKeypadEnabled(true);
    onTap("close", &WinnersBoard::closeTapped, kit::Click::Silent);
    onTap("jinbi_btn", &WinnersBoard::todayTapped);
    onTap("yingli_btn", &WinnersBoard::yesterdayTapped);
    CCHttpAgent::getInstance()->doRankList(kWinnersBoard);
    initTitle(0);
    growIn(widget("bgView"), [this] {
      initContent(tab_);
      schedule(&WinnersBoard::watch, kWatch);
    });
    if (model()->winnersBoardReply.status == CCHttpPacket::kWaiting) Loading::startLoading1AndBg("", true);
    return true;
  }

  void keyBackClicked() override {
    Loading::stopLoading1();
    close();
  }

 private:
  void watch(float) {
    CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(kWinnersReply);
    if (!slot || slot->status == CCHttpPacket::kWaiting) return;
    RQ_ZJHModel* m = model();
    if (m->winnersBoardReply.status == CCHttpPacket::kWaiting) Loading::stopLoading1();
    if (slot->status == CCHttpPacket::kTransportFailed) CCHttpAgent::getInstance()->doRankList(kWinnersBoard);
    if (slot->status == CCHttpPacket::kParsed && slot->respValue["ret"].asInt() == 0) {
      m->winnersBoardReply = *slot;
      m->winnersBoardReply.status = CCHttpPacket::kNotJson;
      initTitle(0);
      initContent(0);
    }
    unschedule(&WinnersBoard::watch);
  }

  void initTitle(int tab) {
    if (tab != 0 && tab != 1) return;
    tab_ = tab;
    auto picture = [this](const char* name, const std::string& file) {
      if (auto* button = widget<engine::Button>(name)) button->loadTextures(file, file, file);
    };
    picture("jinbi_btn", tab == 0 ? "zjh_rank/rank_yingjiapaihang_1.png" : "zjh_rank/rank_yingjiapaihang_0.png");
    picture("yingli_btn", tab == 0 ? "zjh_rank/rank_zuoripaihang_0.png" : "zjh_rank/rank_zuoripaihang_1.png");
  }

  void initContent(int tab) {
    engine::logf("initRQ_WinMoneyRankCnt----%d", tab);
    tab_ = tab;
    auto* shown = widget<engine::ListView>(tab == 0 ? "caifu_list" : "yinli_list");
    auto* hidden = widget<engine::ListView>(tab == 0 ? "yinli_list" : "caifu_list");
    if (hidden) {
      hidden->setLocalZOrder(0);
      hidden->setTouchEnabled(false);
      hidden->setVisible(false);
    }
    if (!shown) return;
    shown->setLocalZOrder(1);
    shown->setTouchEnabled(true);
    shown->setVisible(true);
    shown->jumpToTop();
    fill(shown, tab == 0 ? "brnn_jinri_list" : "brnn_zuori_list");
  }

  void fill(engine::ListView* list, const char* member) {
    Widget* tip = widget("tip");
    const CCHttpPacket& kept = model()->winnersBoardReply;
    if (kept.status == CCHttpPacket::kWaiting) {
      if (tip) tip->setVisible(false);
      return;
    }
    const JsonView entries = JsonView(kept.respValue)["data"][member];
    const bool empty = !entries.isArray() || entries.size() == 0;
    if (tip) tip->setVisible(empty);
    if (empty || !list->getItems().empty()) return;
    Widget* pattern = widget("moban");
    if (!pattern) return;
    static constexpr ranks::PlayerRow kRow{"head_img", "vip", "userName", "gold_num", 76, "amount"};
    for (unsigned k = 0; k < entries.size(); ++k) {
      const int rank = static_cast<int>(k) + 1;
      const JsonView entry = entries[ranks::entryIndexForRank(entries, rank)];
      Widget* row = pattern->clone();
      row->setVisible(true);
      ranks::markRank(row, rank);
      engine::logf("the brnn_jinri_list id is %d", entry["uid"].asInt());
      if (Widget* des = kit::widget(row, "des")) des->setVisible(false);
      if (Widget* name = kit::widget(row, "userName")) name->setPosition(-264, 4);
      ranks::fillPlayerRow(row, entry, kRow);
      list->insertCustomItem(row, k);
    }
  }

  void todayTapped() {
    if (tab_ == 0) return;
    initTitle(0);
    initContent(0);
  }
  void yesterdayTapped() {
    if (tab_ == 1) return;
    initTitle(1);
    initContent(1);
  }
  void closeTapped() {
    kit::playClick();
    shrinkOut(widget("bgView"), [this] { keyBackClicked(); });
  }

  int tab_ = 0;
};

// The bet reward.

class BetRewardDialog : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "brzjh_room/bet_reward_layer_1.json";
  static constexpr int kLevel = 50;

  bool init() override {
    loadSheets({"zjh_comm/niuniu_common", "brzjh_room/brzjh_room_p"});
    if (!initModal(kLayout, kLevel)) return false;
    setKeypadEnabled(true);
    if (root()) {
      root()->setTag(100);
      root()->setTouchEnabled(true);
    }
    onTap("close", &BetRewardDialog::closeTapped, kit::Click::Silent);
    Loading::stopLoading1();
    fillTiers();
    growIn(widget("bgView"), [] {});
    return true;
  }

  void keyBackClicked() override {
    Loading::stopLoading1();
    close();
  }

 private:
  static CCHttpPacket* state() { return CCHttpAgent::getInstance()->packetOf(requests::kBetRewardInfo.code); }

  void fillTiers() {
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
    const int64_t top = tiers[3]["bet_num"].asInt64();
    for (int i = 0; i < 4; ++i) {
      const JsonView tier = tiers[i];
      setMoney("label" + std::to_string(i + 1), tier["bet_num"].asInt64());
      claimed_[static_cast<std::size_t>(i)] = tier["is_get"].asInt();
      auto* gift = widget<engine::ImageView>("gift" + std::to_string(i + 1));
      if (!gift) continue;
      gift->loadTexture("zjh_shop/shop_goods_gold_0" + std::to_string(i + 1) + ".png");
      gift->setTag(i);
      kit::onTap(gift, this, &BetRewardDialog::giftTapped);
    }
    if (auto* bar = widget<engine::LoadingBar>("progress")) {
      bar->setPercent(hundred::rewardPercent(data["curr_bet_num"].asInt64(), top));
    }
    if (Widget* progress = widget("cur_progress_bg")) kit::setMoney(progress, "num", data["curr_bet_num"].asInt64());
    Widget* claim = widget("lingquBtn");
    if (!claim) return;
    kit::onTap(claim, this, &BetRewardDialog::claimTapped);
    claimLook(data["has_get"].asInt64() != 0);
  }

  void claimLook(bool open) {
    Widget* claim = widget("lingquBtn");
    if (!claim) return;
    const char* frame = open ? "nn_comm_blue_btn.png" : "nn_comm_huise_btn.png";
    if (auto* button = dynamic_cast<engine::Button*>(claim)) {
      button->loadTextures(frame, frame, frame, engine::ImageSource::Frame);
    }
    claim->setTouchEnabled(open);
    if (Widget* label = kit::widget(claim, "label"))
      label->setColor(open ? engine::Color3B{40, 63, 120} : engine::Color3B{80, 80, 80});
  }

  void giftTapped(Widget* gift) {
    CCHttpPacket* slot = state();
    if (!slot) return;
    MyToast::show(JsonView(slot->respValue)["data"]["bet_config"][gift->getTag()]["tips"].asString(), 2);
  }

  void claimTapped() {
    Loading::startLoading1AndBg("", true);
    CCHttpAgent::getInstance()->doGetBetReward();
    poll(requests::kBetRewardGet.code, &BetRewardDialog::claimed);
  }

  void claimed(const CCHttpPacket& reply) {
    if (reply.status != CCHttpPacket::kParsed) return;
    MyToast::show(reply.respValue["desc"].asString(), 2);
    if (reply.respValue["ret"].asInt() != 0) return;
    model()->updateMoneyInAllKillRoom();
    claimLook(false);
    CCHttpPacket* slot = state();
    if (!slot) return;
    Json::Value& data = slot->respValue["data"];
    data["has_get"] = 0;
    for (int i = 0; i < 4; ++i) {
      if (claimed_[static_cast<std::size_t>(i)] != 1) continue;
      claimed_[static_cast<std::size_t>(i)] = 2;
      data["bet_config"][i]["is_get"] = 2;
      if (auto* gift = widget<engine::ImageView>("gift" + std::to_string(i + 1))) {
        gift->loadTexture(i == 0 ? "zjh_shop/shop_goods_gold_010.png" : "zjh_shop/shop_goods_gold_020.png");
      }
    }
  }

  void closeTapped() {
    kit::playClick();
    shrinkOut(widget("bgView"), [this] { keyBackClicked(); });
  }

  std::array<int, 4> claimed_{};
};

}  // namespace

int RQ_AllKillReward::start(Json::Value& reply) {
  engine::Scene* scene = running();
  if (!scene) return 1;
  if (openOn<JackpotDialog>(kTag)) return 1;
  if (auto* dialog = engine::createWith<JackpotDialog>(reply)) scene->addChild(dialog, 0, kTag);
  return 0;
}

void RQ_AllKillReward::refresh(Json::Value& reply) {
  if (JackpotDialog* dialog = openOn<JackpotDialog>(kTag)) dialog->refreshLater(reply);
}

void RQ_AllKillReward::stop() {
  Loading::stopLoading1();
  if (JackpotDialog* dialog = openOn<JackpotDialog>(kTag)) {
    engine::logf("remove------------------1");
    dialog->close();
    engine::logf("remove------------------2");
  }
}

void RQ_WinMoneyRank::start() {
  engine::Scene* scene = running();
  if (!scene || scene->getChildByTag(kTag)) return;
  if (auto* board = engine::createWith<WinnersBoard>()) scene->addChild(board, 2, kTag);
}

void RQ_AllkillBetReward::start() {
  engine::Scene* scene = running();
  if (!scene || scene->getChildByTag(kTag)) return;
  if (auto* dialog = engine::createWith<BetRewardDialog>()) scene->addChild(dialog, 1112, kTag);
}
