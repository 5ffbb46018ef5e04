/*
 * Loads the recharge jackpot when the window opens and shows it on two pages of one panel. `init`
 * starts the busy indicator and calls `ask`, whose poller hands the reply to
 * `listenServerCalllback`; a reply that did not parse leads back to `ask`, a parsed one fills
 * `data_` and sets `loaded_`. Until then `showTabPage` only marks the chosen tab; afterwards it
 * also draws the page from `data_`, without another request. The indicator started in `init` has
 * to be stopped both by a parsed reply and by the close.
 */
#include "services/jackpot/RQ_ChargePoolLayer.h"

#include <string>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "RQ_MyGUI/base/Sheets.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"

namespace {

using engine::JsonView;

constexpr const char* kSheets[] = {"zjh_comm/game_vip"};
constexpr const char* kPanelPicture = "lottery/big_tip_bg.png";
constexpr float kPollSeconds = 0.2f;
constexpr uint8_t kChosenOpacity = 255, kOtherOpacity = 73;
constexpr float kAvatarSize = 60;

// The two pages share one panel, so the hidden one also gives up its touches and drops to order 0,
// below the shown one at 1. A missing widget is skipped.
void shownAndTouchable(engine::Widget* widget, bool on) {
  if (!widget) return;
  widget->setVisible(on);
  widget->setTouchEnabled(on);
  widget->setLocalZOrder(on ? 1 : 0);
}

}  // namespace

RQ_ChargePoolLayer* RQ_ChargePoolLayer::startSettings() {
  RQ_ChargePoolLayer* window = kit::startOnScene<RQ_ChargePoolLayer>(kTag, kZ, [] { return create(); });
  if (window) window->parent_ = engine::Director::getInstance()->getRunningScene();
  return window;
}

void RQ_ChargePoolLayer::stopSettings() { kit::stopOnScene<RQ_ChargePoolLayer>(kTag); }

bool RQ_ChargePoolLayer::init() {
  kit::loadSheets(kSheets, kLayout);
  if (!initOverLevel(kLayout, kLevel)) return false;
  root()->setTouchEnabled(true);
  panel_ = widget("bgView");
  if (auto* picture = dynamic_cast<engine::ImageView*>(panel_)) picture->loadTexture(kPanelPicture);
  onTap(panel_, "rule_tab", &RQ_ChargePoolLayer::rulesTapped);
  onTap(panel_, "record_tab", &RQ_ChargePoolLayer::winnersTapped);
  onTap(panel_, "close", &RQ_ChargePoolLayer::closeCallback);
  // `loaded_` is still false here, so this marks the winners tab without drawing a page from the
  // empty `data_`.
  showTabPage(kWinnersTab);
  Loading::startLoading1("");
  loaded_ = false;
  ask();
  return true;
}

void RQ_ChargePoolLayer::ask() {
  CCHttpAgent::getInstance()->doGetChargePool();
  if (kit::SlotPoller* poller =
          poll(requests::kLuckyJackpot.code, &RQ_ChargePoolLayer::listenServerCalllback, kit::Busy::Keep)) {
    poller->every(kPollSeconds);
  }
}

void RQ_ChargePoolLayer::listenServerCalllback(const CCHttpPacket& reply) {
  // A failed reply leaves the busy indicator up, since the load is still open while the question
  // is repeated.
  if (reply.status != CCHttpPacket::kParsed) return ask();
  Loading::stopLoading1();
  loaded_ = true;
  data_ = JsonView(reply.respValue)["data"].value();
  // Draws the tab chosen by now, which may have changed since the request was sent.
  showPageContent(tab_);
}

void RQ_ChargePoolLayer::rulesTapped() {
  if (tab_ != kRulesTab) showTabPage(kRulesTab);
}

void RQ_ChargePoolLayer::winnersTapped() {
  if (tab_ != kWinnersTab) showTabPage(kWinnersTab);
}

void RQ_ChargePoolLayer::closeCallback() {
  Loading::stopLoading1();
  stopSettings();
}

void RQ_ChargePoolLayer::showTabPage(int tab) {
  tab_ = tab;
  // Both buttons are redrawn, so the tab that loses the choice is also unmarked and dimmed from
  // 255 to 73.
  for (auto [name, mine] : {std::pair{"rule_tab", kRulesTab}, std::pair{"record_tab", kWinnersTab}}) {
    engine::Widget* button = widget(panel_, name);
    if (engine::Widget* mark = widget(button, "selected")) mark->setVisible(mine == tab);
    if (engine::Widget* label = widget(button, "label"))
      label->setOpacity(mine == tab ? kChosenOpacity : kOtherOpacity);
  }
  if (loaded_) showPageContent(tab);
}

void RQ_ChargePoolLayer::showPageContent(int tab) {
  auto* rules = widget<engine::ScrollView>(panel_, "rule_layout");
  engine::Widget* records = widget(panel_, "record_layout");
  shownAndTouchable(rules, tab == kRulesTab);
  shownAndTouchable(records, tab != kRulesTab);
  if (tab == kRulesTab) {
    if (!rules) return;
    rules->setClippingEnabled(true);
    rules->jumpToTop();
    kit::setText(rules, "content", JsonView(data_)["game_rules"].asString());
    return;
  }
  auto* list = widget<engine::ListView>(records, "listview");
  if (!list) return;
  list->setClippingEnabled(true);
  list->jumpToTop();
  list->setTouchEnabled(true);
  // Hidden on each visit, then shown again by `fillWinners` when there are no winners, as the list
  // is still empty then.
  if (engine::Widget* tip = widget(records, "tip")) tip->setVisible(false);
  // Rows go only into an empty list; without this test each return to the tab would append the
  // winners again.
  if (list->getItems().empty()) fillWinners(records);
}

void RQ_ChargePoolLayer::fillWinners(engine::Widget* records) {
  JsonView winners = JsonView(data_)["award_record"];
  if (winners.size() == 0) {
    if (engine::Widget* tip = widget(records, "tip")) tip->setVisible(true);
    return;
  }
  engine::Widget* model = widget(records, "mode");
  auto* list = widget<engine::ListView>(records, "listview");
  if (!model || !list) return;
  // The template row must not show as a winner itself, so it is hidden and each clone is made
  // visible again.
  model->setVisible(false);
  model->setTouchEnabled(false);
  RQ_ZJHModel* player = RQ_ZJHModel::getInstance();
  for (unsigned at = 0; at < winners.size(); ++at) {
    JsonView winner = winners[static_cast<int>(at)];
    engine::Widget* row = model->clone();
    row->setVisible(true);
    if (engine::Widget* head = widget(row, "head_img")) {
      head->setOpacity(0);
      head->removeAllNodes();
      if (RQ_NetAvatar* avatar = RQ_NetAvatar::create()) {
        Json::Value shown = winner.value();
        avatar->setAvatarByName(winner["id"].asInt(), player->getRightAvatar(shown), winner["sex"].asInt(),
                                kAvatarSize);
        engine::Size size = head->getContentSize();
        avatar->setPosition({size.width / 2, size.height / 2});
        head->addNode(avatar);
      }
    }
    if (engine::Widget* vip = widget(widget(row, "head_kuang"), "vip")) {
      const int level = winner["vlevel"].asInt();
      vip->setVisible(level >= 1);
      // Level 3 loads the sheet frame 03.png; level 0 hides the badge and loads nothing.
      if (auto* badge = dynamic_cast<engine::ImageView*>(vip); badge && level >= 1) {
        badge->loadTexture("0" + std::to_string(level) + ".png", engine::ImageSource::Frame);
      }
    }
    kit::setText(row, "label_time", winner["ts"].asString());
    kit::setText(row, "name_label", winner["name"].asString());
    kit::setText(row, "chongzhi_label", winner["get_gold"].asString());
    list->pushBackCustomItem(row);
  }
}
