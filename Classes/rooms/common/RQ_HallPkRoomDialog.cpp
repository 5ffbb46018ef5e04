/*
 * Lists the open friend rooms on one tab and sets up a new room on the other. The list tab asks
 * for the rooms over HTTP, polls for the reply and builds a row for each; tapping a row stores its
 * number in the model and opens the table loader. The create tab starts from the cached game
 * settings, keeps the choices in members and writes them to the model when the create button is
 * tapped. showTab only switches what is seen, while fillTab loads the content.
 */
#include "rooms/common/RQ_HallPkRoomDialog.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/Screens.h"
#include "core/model/ChargeEvents.h"
#include "core/model/LoudspeakerCommands.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "core/model/RoomIds.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/director/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/CCHttpPacket.h"
#include "net/http/RequestCatalogue.h"
#include "rooms/common/FriendRoomKeypads.h"
#include "services/common/CachedReplies.h"

namespace {

constexpr int kToastSeconds = 2;
constexpr int64_t kLeastBet = 100;
constexpr int kSteps = 4;
constexpr int kSeatDots = 5;
constexpr float kQuickBuyDelay = 1.0f;
constexpr int kShownZ = 3;

struct TabLook {
  const char* button;
  const char* layer;
  const char* chosen;
  const char* other;
};
// Indexed by tab number, so the rows must stay in the order of kCreateTab and kListTab.
constexpr TabLook kTabs[] = {
    {"create_tab", "create_layout", "zjh_pk/friendPK_creatRoom_1.png", "zjh_pk/friendPK_creatRoom_0.png"},
    {"add_tab", "list_layout", "zjh_pk/friendPK_roomList_1.png", "zjh_pk/friendPK_roomList_0.png"},
};

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

/// A list row's round limit; 0 is none.
std::string rounds(int count) { return count == 0 ? "不限" : std::to_string(count) + "轮"; }

// A missing check box or mark is passed over, so markOptions needs no checks of its own.
void showSelect(engine::Widget* check, bool shown) {
  if (engine::Widget* mark = check ? kit::widget(check, "select") : nullptr) mark->setVisible(shown);
}

}  // namespace

RQ_HallPkRoomDialog* RQ_HallPkRoomDialog::create() { return engine::createWith<RQ_HallPkRoomDialog>(); }

bool RQ_HallPkRoomDialog::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist",
                                                                   "zjh_comm/niuniu_common.png");
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  setBackdropOpacity(kit::kBackdropOpacity);
  engine::Widget* panel = widget("bgView");
  if (!panel) return false;
  onTap(panel, "close", &RQ_HallPkRoomDialog::touchClose);
  for (const TabLook& look : kTabs) onTap(panel, look.button, &RQ_HallPkRoomDialog::touchTab);
  onTap(panel, "search", &RQ_HallPkRoomDialog::touchSearch);
  engine::Widget* create = widget(panel, "create_layout");
  // A check box and its caption share a handler, so a tap on either picks the option.
  for (const char* name : {"quya_check1", "quya_text1", "quya_check2", "quya_text2"}) {
    onTap(create, name, &RQ_HallPkRoomDialog::touchAllIn);
  }
  for (const char* name : {"mp_check1", "quya_text1_1", "mp_check2", "mp_text2"}) {
    onTap(create, name, &RQ_HallPkRoomDialog::touchSee);
  }
  onTap(create, "show_img", &RQ_HallPkRoomDialog::touchShow);
  for (int i = 0; i < kSteps; ++i) {
    // Button names count from 1 but tags from 0, because the tag is the index into steps_.
    if (engine::Widget* add = onTap(create, "add_btn" + std::to_string(i + 1), &RQ_HallPkRoomDialog::touchStep))
      add->setTag(i);
  }
  if (engine::Widget* clear = widget(create, "delete_dizhu")) {
    clear->setTouchEnabled(true);
    // A plain touch listener is used here since clearBet acts when the finger goes down, not on a
    // finished tap.
    clear->addTouchEventListener({this, &RQ_HallPkRoomDialog::clearBet});
  }
  onTap(create, "create_btn", &RQ_HallPkRoomDialog::touchCreateRoomEvent);
  // The list tab shows at once; its rooms are asked for once the window has grown in.
  showTab(kListTab);
  popIn(panel);
  auto listOnceGrown = [](RQ_HallPkRoomDialog* self) {
    // The player may have gone to the create tab during the 0.2 seconds; asking then would put the
    // loading cover over the form.
    if (self->tab_ == kListTab) self->requestList();
  };
  runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                     engine::CallFunc::create(engine::Callback<void()>(this, listOnceGrown))));
  return true;
}

void RQ_HallPkRoomDialog::onBack() {
  Loading::stopLoading1();
  close();
}

void RQ_HallPkRoomDialog::touchClose() {
  // A second tap while the window shrinks away is ignored.
  if (isClosing()) return;
  engine::Widget* panel = widget("bgView");
  closeAnimated(panel);
  Loading::stopLoading1();
}

void RQ_HallPkRoomDialog::touchTab(engine::Widget* tab) {
  for (int t = kCreateTab; t <= kListTab; ++t) {
    // A tap on the current tab does nothing, so it neither asks for the list again nor resets the
    // form.
    if (tab == widget(kTabs[t].button) && t != tab_) {
      showTab(t);
      fillTab();
    }
  }
}

void RQ_HallPkRoomDialog::showTab(int tab) {
  if (tab == kCreateTab) {
    // Leaving the list drops the wait for its reply. listReply will then not run to take the
    // loading cover down, so it is stopped here.
    kit::SlotPoller::cancel(this, requests::kPkVenueList.code);
    Loading::stopLoading1();
  }
  tab_ = tab;
  for (int t = kCreateTab; t <= kListTab; ++t) {
    const bool chosen = t == tab;
    if (auto* button = widget<engine::ImageView>(kTabs[t].button)) {
      button->loadTexture(chosen ? kTabs[t].chosen : kTabs[t].other);
    }
    if (engine::Widget* layer = widget(kTabs[t].layer)) {
      layer->setVisible(chosen);
      // Touch goes with visibility, so the hidden tab's layer cannot catch taps meant for the
      // shown one.
      layer->setTouchEnabled(chosen);
      layer->setLocalZOrder(chosen ? kShownZ : 0);
    }
  }
  if (engine::Widget* search = widget("search")) {
    search->setVisible(tab == kListTab);
    search->setTouchEnabled(tab == kListTab);
  }
}

void RQ_HallPkRoomDialog::fillTab() {
  if (tab_ == kListTab) {
    requestList();
  } else {
    fillCreateTab();
  }
}

void RQ_HallPkRoomDialog::requestList() {
  Loading::startLoading1AndBg("", true);
  // The note about an empty list is hidden while a request runs; buildList shows it again if no
  // room came.
  if (engine::Widget* note = widget("notip")) note->setVisible(false);
  CCHttpAgent::getInstance()->doPkVenueList();
  poll(requests::kPkVenueList.code, &RQ_HallPkRoomDialog::listReply, kit::Busy::Keep);
}

void RQ_HallPkRoomDialog::listReply(const CCHttpPacket& reply) {
  const bool read = reply.status == CCHttpPacket::kParsed || reply.status == CCHttpPacket::kFromCache;
  // The list is asked for again until one comes.
  if (!read) return requestList();
  // The cover comes down only for a reply that was read. After a failed one requestList starts it
  // again and the wait goes on.
  Loading::stopLoading1();
  buildList(reply.respValue["data"]);
}

void RQ_HallPkRoomDialog::buildList(const Json::Value& rooms) {
  auto* list = widget<engine::ListView>("roomlist");
  engine::Widget* pattern = widget(widget("list_layout"), "moban");
  if (!list || !pattern) return;
  list->setClippingEnabled(true);
  list->jumpToTop();
  list->removeAllItems();
  // roomIds_ runs parallel to the rows: a row's tag is the index of its room number here, so both
  // must be emptied and filled together.
  roomIds_.clear();
  // Data that is not an array counts as no rooms: the note shows and the list stays empty.
  if (engine::Widget* note = widget("notip")) note->setVisible(!rooms.isArray() || rooms.empty());
  if (!rooms.isArray()) return;
  for (Json::ArrayIndex i = 0; i < rooms.size(); ++i) {
    const engine::JsonView room(rooms[i]);
    // The pattern itself stays in the layout; each room gets a clone, made visible explicitly.
    engine::Widget* row = pattern->clone();
    row->setTag(static_cast<int>(i));
    row->setVisible(true);
    kit::onTap(row, this, &RQ_HallPkRoomDialog::touchJoinRoomEvent);
    // The number is kept in 64 bits so the row shows it uncut; touchJoinRoomEvent checks whether
    // it can be joined.
    const int64_t id = room["roomid"].asInt64();
    roomIds_.push_back(id);
    kit::setText(row, "roomId", std::to_string(id));
    kit::setMoney(row, "dizhu", room["basemoney"].asInt64());
    kit::setText(row, "quya", rounds(room["allin_rn"].asInt()));
    kit::setText(row, "bimen", rounds(room["see_rn"].asInt()));
    engine::Widget* dots = kit::widget(row, "num_bg");
    for (int dot = 1; dot <= kSeatDots; ++dot) {
      // One dot per player: a pnum of 3 shows dot1 to dot3 and hides the other two.
      if (engine::Widget* d = kit::widget(dots, "dot" + std::to_string(dot)))
        d->setVisible(dot <= room["pnum"].asInt());
    }
    list->insertCustomItem(row, i);
  }
}

void RQ_HallPkRoomDialog::touchJoinRoomEvent(engine::Widget* row) {
  const int index = row->getTag();
  if (index < 0 || index >= static_cast<int>(roomIds_.size())) return;
  // The room is joined by a 32-bit number: a larger one would be cut into another room's.
  if (roomIds_[index] > INT32_MAX) {
    MyToast::show("请输入正确的房间ID", kToastSeconds);
    return;
  }
  // The table loader takes no room number, so it has to be in the model before the loader opens.
  model()->inviteRoomId = static_cast<int>(roomIds_[index]);
  core::screens().openTableLoader(RoomType::FriendJoin, kFriendRoomVenue);
}

void RQ_HallPkRoomDialog::touchSearch() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (RQ_SearchRoomDialog* search = RQ_SearchRoomDialog::create(); search && scene) {
    // The pad is added to the scene rather than to this window, so its z order counts among the
    // scene's children.
    scene->addChild(search, FriendRoomKeypad::kZOrder);
  }
}

// Runs at each switch to the create tab, so earlier choices are lost: the bet is 100 again, the
// all-in option is the one with a round limit and the see option the one without.
void RQ_HallPkRoomDialog::fillCreateTab() {
  const engine::JsonView settings = services::cachedData(kGameConfigRequest)["pk_room"];
  if (auto* bet = widget<engine::TextField>(widget("dizhu_bg"), "dizhu_text")) {
    bet->setNumeric(true);
    bet->setKeyboardHint("请输入底注");
    bet->setKeyboardClosesByItself(true);
    bet->setString("100");
  }
  // Must agree with the "100" put into the field above, as touchStep adds to this number and
  // overwrites the text with it.
  runningBet_ = kLeastBet;
  allInOption_ = 1;
  seeOption_ = 0;
  showFlag_ = settings["is_show"].asInt();
  requiredVip_ = settings["vlevel"].asInt();
  allInRounds_ = settings["allin_num"].asInt();
  seeRounds_ = settings["men_num"].asInt();
  markOptions();
  char tip[64];
  std::snprintf(tip, sizeof tip, "VIP%d才能创建房间", requiredVip_);
  setText("tip", tip);
  setText("quya_text2", std::to_string(allInRounds_) + "轮");
  setText("mp_text2", std::to_string(seeRounds_) + "轮");
  steps_.clear();
  for (int i = 0; i < kSteps; ++i) {
    // The amounts are kept in button order, so the label shown and the amount touchStep adds come
    // from the same index.
    steps_.push_back(settings["raise"][i].asInt64());
    kit::setText(widget("add_btn" + std::to_string(i + 1)), "label", "+" + kit::moneyText(steps_.back()));
  }
}

// Redraws every mark from the members, so a handler only has to set its member and call this.
// Option 0 is the first check box of a pair, option 1 the second.
void RQ_HallPkRoomDialog::markOptions() {
  showSelect(widget("quya_check1"), allInOption_ == 0);
  showSelect(widget("quya_check2"), allInOption_ == 1);
  showSelect(widget("mp_check1"), seeOption_ == 0);
  showSelect(widget("mp_check2"), seeOption_ == 1);
  if (auto* show = widget<engine::ImageView>("show_img")) {
    show->loadTexture(showFlag_ == 1 ? "setting_switch_on.png" : "setting_switch_off.png", engine::ImageSource::Frame);
  }
}

void RQ_HallPkRoomDialog::touchAllIn(engine::Widget* option) {
  // Anything but the second box or its caption means option 0; only the four widgets bound in init
  // come here.
  allInOption_ = option == widget("quya_check2") || option == widget("quya_text2") ? 1 : 0;
  markOptions();
}

void RQ_HallPkRoomDialog::touchSee(engine::Widget* option) {
  seeOption_ = option == widget("mp_check2") || option == widget("mp_text2") ? 1 : 0;
  markOptions();
}

void RQ_HallPkRoomDialog::touchShow() {
  showFlag_ = showFlag_ == 1 ? 0 : 1;
  markOptions();
}

void RQ_HallPkRoomDialog::touchStep(engine::Widget* button) {
  const int step = button->getTag();
  // steps_ is empty until the create tab has been filled, so the index is checked against its real
  // size.
  if (step < 0 || step >= static_cast<int>(steps_.size())) return;
  // Steps add up: from 100, two taps on a step of 500 show 600 and then 1100.
  runningBet_ += steps_[step];
  setText("dizhu_text", std::to_string(runningBet_));
}

void RQ_HallPkRoomDialog::clearBet(engine::Widget*, engine::Widget::TouchEventType type) {
  if (type != engine::Widget::TouchEventType::Began) return;
  // The sum restarts from 0 and not from the least bet, so a step of 200 after clearing gives 200.
  runningBet_ = 0;
  setText("dizhu_text", "");
}

void RQ_HallPkRoomDialog::touchCreateRoomEvent() {
  RQ_ZJHModel* m = model();
  // The level is checked before the bet is read, so a player below it leaves the model's room
  // settings untouched.
  if (m->vlevel < requiredVip_) {
    char tip[64];
    std::snprintf(tip, sizeof tip, "VIP%d才能创建房间", requiredVip_);
    MyToast::show(tip, kToastSeconds);
    // The quick buy opens one second after the toast. The action runs on this window, which stays
    // open.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kQuickBuyDelay),
        engine::CallFunc::create(std::function<void()>([] { core::screens().openQuickBuy(kQuickBuyLevel); }))));
    return;
  }
  auto* field = widget<engine::TextField>("dizhu_text");
  const std::string typed = field ? field->getString() : std::string();
  // Empty text or text without a leading number gives 0 and is refused by the minimum below; a
  // number too long for long long stops at its largest value and is refused as too big.
  const long long bet = std::strtoll(typed.c_str(), nullptr, 10);
  // The base bet travels as a 32-bit number; a larger one would be cut into another.
  m->friendBaseBet = bet > INT32_MAX ? 0 : static_cast<int>(bet);
  if (bet > INT32_MAX || m->friendBaseBet < kLeastBet) {
    MyToast::show("房间底注不能低于100", kToastSeconds);
    return;
  }
  // 0 stands for no limit, as in the list's rows. With 5 rounds in the settings, option 1 stores 5
  // and option 0 stores 0.
  m->friendAllInRound = allInOption_ == 1 ? allInRounds_ : 0;
  m->friendSeeRound = seeOption_ == 1 ? seeRounds_ : 0;
  m->friendShowFlag = showFlag_;
  // All the room's settings must be in the model by now, since the loader is told only the type
  // and venue.
  core::screens().openTableLoader(RoomType::FriendCreate, kFriendRoomVenue);
  close();
}
