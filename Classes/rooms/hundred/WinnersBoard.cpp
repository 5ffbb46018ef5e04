// The board of the round's biggest winners, with its tabs, that the hundred-player rooms open from their menus.

#include <string>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/base/Sheets.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/PopIn.h"
#include "rooms/hundred/RedBlackDialogs.h"
#include "services/ranks/RankRows.h"

namespace {

using engine::JsonView;
using engine::Widget;

// Seconds between two looks at the request's slot.
constexpr float kWatch = 0.2f;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

}  // namespace

namespace hundred {

// The answer lives in the model, in the member that the look names, so it outlives the board and
// the next one opened can show it at once. look_ must be set before the first call.
CCHttpPacket& WinnersBoard::kept() const { return model()->*look_.kept; }

bool WinnersBoard::initBoard(const RoomRules& rules, BoardLook look) {
  rules_ = &rules;
  look_ = look;
  kit::loadSheets({"zjh_comm/niuniu_common", "zjh_comm/game_vip"});
  if (!initModal(kLayout, kLevel)) return false;
  pattern_ = widget("moban");
  setKeypadEnabled(true);
  onTap("close", &WinnersBoard::touchCloseEvent, kit::Click::Silent);
  onTap("jinbi_btn", &WinnersBoard::touchJinBiBangBtnEvent);
  onTap("yingli_btn", &WinnersBoard::touchYingLiBangBtnEvent);
  CCHttpAgent::getInstance()->doRankList(rules.boardType);
  initTitle(0);
  // The rows wait until the window has grown. delayShowAlert reads tab_ only then, so a tab tapped
  // in the meantime is the one shown.
  growIn(widget("bgView"), [this] { delayShowAlert(); });
  // The loading sign is needed only when no earlier answer is kept; otherwise the old rows show
  // while the new request runs.
  if (kept().status == CCHttpPacket::kWaiting) Loading::startLoading1AndBg("", rules.boardLoadingDims);
  return true;
}

void WinnersBoard::delayShowAlert() {
  initContent(tab_);
  schedule(&WinnersBoard::update, kWatch);
}

// The close button ends here too. The loading sign has to be stopped because the board can be
// closed before an answer arrives.
void WinnersBoard::keyBackClicked() {
  Loading::stopLoading1();
  close();
}

// Looks at the request's slot until it has left kWaiting. An answer that parsed and has a "ret" of
// 0 is copied into the kept packet; a refused one leaves the earlier copy untouched.
void WinnersBoard::update(float) {
  CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(requests::rankListCode(rules_->boardType));
  if (!slot || slot->status == CCHttpPacket::kWaiting) return;
  CCHttpPacket& copy = kept();
  // Has to come before the copy is overwritten: a kept packet that still waits is the sign that
  // initBoard started the loading picture.
  if (copy.status == CCHttpPacket::kWaiting) Loading::stopLoading1();
  if (slot->status == CCHttpPacket::kTransportFailed) CCHttpAgent::getInstance()->doRankList(rules_->boardType);
  if (slot->status == CCHttpPacket::kParsed && slot->respValue["ret"].asInt() == 0) {
    copy = *slot;
    // A status other than kWaiting lets fill read the copy and keeps the next board from starting
    // the loading sign.
    copy.status = CCHttpPacket::kNotJson;
    // A new answer brings the board back to the first tab, whichever one was open.
    initTitle(0);
    initContent(0);
  }
  unschedule(&WinnersBoard::update);
}

void WinnersBoard::initTitle(int tab) {
  if (tab != 0 && tab != 1) return;
  tab_ = tab;
  auto picture = [this](const char* name, const std::string& file) {
    if (auto* button = widget<engine::Button>(name)) button->loadTextures(file, file, file);
  };
  picture("jinbi_btn", tab == 0 ? "zjh_rank/rank_yingjiapaihang_1.png" : "zjh_rank/rank_yingjiapaihang_0.png");
  picture("yingli_btn", tab == 0 ? "zjh_rank/rank_zuoripaihang_0.png" : "zjh_rank/rank_zuoripaihang_1.png");
}

// Swaps the two lists. The hidden one also goes underneath and stops taking touches, so it cannot
// catch a drag meant for the shown one.
void WinnersBoard::initContent(int tab) {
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
  fill(shown, tab == 0 ? rules_->boardToday : rules_->boardYesterday);
}

void WinnersBoard::fill(engine::ListView* list, const char* member) {
  Widget* tip = widget("tip");
  const CCHttpPacket& copy = kept();
  // Having no answer yet is not the same as an empty list, so the tip stays hidden until the
  // entries are known to be none.
  if (copy.status == CCHttpPacket::kWaiting) {
    if (tip) tip->setVisible(false);
    return;
  }
  const JsonView entries = JsonView(copy.respValue)["data"][member];
  const bool empty = !entries.isArray() || entries.size() == 0;
  if (tip) tip->setVisible(empty);
  // Rows are built once per list; without this check each return to a tab would insert them again.
  if (empty || !list->getItems().empty()) return;
  // The row as the layout has it, not a copy in the other tab's list.
  Widget* pattern = pattern_.get();
  if (!pattern) return;
  const ranks::PlayerRow row{"head_img", "vip", "userName", "gold_num", look_.avatar, "amount"};
  for (unsigned k = 0; k < entries.size(); ++k) {
    const int rank = static_cast<int>(k) + 1;
    // The entry is looked up by its rank, not taken at k: the first row asks for rank 1, the
    // second for rank 2.
    const JsonView entry = entries[ranks::entryIndexForRank(entries, rank)];
    Widget* line = pattern->clone();
    line->setVisible(true);
    ranks::markRank(line, rank);
    engine::logf("the %s id is %d", member, entry["uid"].asInt());
    if (Widget* des = kit::widget(line, "des")) des->setVisible(false);
    if (Widget* name = kit::widget(line, "userName")) name->setPosition(-264, 4);
    ranks::fillPlayerRow(line, entry, row);
    if (Widget* frame = look_.headsTakeTouches ? kit::widget(line, "head_kuang") : nullptr) {
      // The tag is the row's place counted from 0, one less than the rank shown.
      frame->setTag(static_cast<int>(k));
      frame->setTouchEnabled(true);
    }
    list->insertCustomItem(line, k);
  }
}

void WinnersBoard::showTab(int tab) {
  // Has to be tested first, since initTitle already changes tab_.
  if (tab_ == tab) return;
  initTitle(tab);
  initContent(tab);
}

void WinnersBoard::touchCloseEvent() {
  // The button is bound as silent, so the click is played here. The window shrinks before
  // keyBackClicked runs, while the back key closes the board without that animation.
  kit::playClick();
  shrinkOut(widget("bgView"), [this] { keyBackClicked(); });
}

}  // namespace hundred

namespace {

template <class Board>
void startBoard() {
  engine::Scene* scene = running();
  // The tag is shared by the boards of all three rooms, so a scene that already holds one gets no
  // second.
  if (!scene || scene->getChildByTag(hundred::WinnersBoard::kTag)) return;
  if (auto* board = engine::createWith<Board>()) scene->addChild(board, 2, hundred::WinnersBoard::kTag);
}

// Puts the board into a scene of its own, which comes back without a board if none could be
// created.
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
