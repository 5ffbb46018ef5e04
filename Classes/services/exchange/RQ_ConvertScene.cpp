/*
 * Shows the window where a player edits a delivery address and reads the exchange records. It
 * holds one page at a time; a tab change removes the old page and builds the other. The address
 * texts and the flags exchangePending, exchangeDone and exchangeAddressState live in the
 * RQ_ZJHModel singleton, so what one page writes there decides how the next one opens. Both pages
 * send their requests through CCHttpAgent and take the reply in a handler given to SlotPoller.
 */
#include "services/exchange/RQ_ConvertScene.h"

#include <string>

#include "RQ_MyGUI/CommanTextField.h"
#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/MyListView.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/Tab.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/Level.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "RQ_MyGUI/base/SlotPoller.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "services/exchange/AddressCheck.h"

namespace {

using engine::Color4B;
using engine::JsonView;
using engine::Size;

constexpr const char* kSheets[] = {"Message/msg.plist", "Common/game1_tab.plist"};
constexpr const char* kFrame = "Common/gongyong_dikuang4_9s.png";
constexpr const char* kInnerPanel = "Common/shezhi_dikuang3_9s.png";
constexpr const char* kLine = "Common/common-line.png";
constexpr const char* kClose = "gongyong_anniu_ganbi_fangxing.png";
constexpr Size kPanelSize{955, 650};
constexpr Size kInnerSize{786, 420};
constexpr uint8_t kDarkOpacity = 200;
constexpr int kToastSeconds = 2;

Size screen() { return engine::Director::getInstance()->getWinSize(); }

engine::Label* arial(const std::string& text, float size, Color4B colour = {255, 255, 255, 255}) {
  engine::Label* label = engine::Label::createWithSystemFont(text, "Arial", size);
  label->setTextColor(colour);
  return label;
}

engine::NineSlice* innerPanel(float topY) {
  engine::NineSlice* panel = Utils::create9Sprite(kInnerPanel, kInnerSize.width, kInnerSize.height);
  if (!panel) return nullptr;
  panel->setAnchorPoint({0.5f, 1});
  panel->setPosition({screen().width / 2, topY});
  return panel;
}

}  // namespace

RQ_ConvertScene* RQ_ConvertScene::showMessage() {
  return kit::startOnScene<RQ_ConvertScene>(kTag, 0, [] { return create(); });
}

engine::Scene* RQ_ConvertScene::scene() {
  engine::Scene* scene = engine::Scene::create();
  if (RQ_ConvertScene* window = create()) scene->addChild(window);
  return scene;
}

bool RQ_ConvertScene::init() {
  if (!Layer::init()) return false;
  setKeypadEnabled(true);
  // Set before the window enters a scene, because onEnter derives its touch priority from the
  // level.
  Level::getInstance()->setLevel(kLevel);
  // The sheets are loaded before frames are looked up by bare name below. Without its frame the
  // close button is left out, but init still succeeds.
  for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  addChild(engine::LayerColor::create({0, 0, 0, kDarkOpacity}, screen().width, screen().height), kDarkZ, kDarkTag);

  panel_ = Utils::create9SpriteByOrgin(kFrame, kPanelSize.width, kPanelSize.height, 40);
  if (!panel_) return false;
  panel_->setPosition({screen().width / 2, screen().height / 2});
  addChild(panel_, 0, kPanelTag);
  const float height = kPanelSize.height, width = kPanelSize.width;
  if (engine::NineSlice* bar = Utils::create9Sprite("Common/gongyong_dikuang4_biaotu_9s.png", 920, 86)) {
    bar->setPosition({477.5f, height - 64});
    panel_->addChild(bar);
  }
  if (auto* title = engine::Sprite::create("Common/duihuan/duihuanjilu_biaoti_duihuanjilu.png")) {
    title->setPosition({width / 2, height - 64});
    panel_->addChild(title);
  }
  if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kClose)) {
    MyButton* close = MyButton::create(frame->getOriginalSize() * 2);
    close->setItem(kClose, kClose);
    close->setPosition({width - 56, height - 62});
    close->setSelector(this, &RQ_ConvertScene::keyBackClicked);
    close->clickSound = -1;  // closing sounds the click
    panel_->addChild(close, 1);
  }

  Tab* tabs = Tab::create({75, screen().height});
  tabs->ignoreAnchorPointForPosition(false);
  tabs->setAnchorPoint({0.5f, 0.5f});
  // The bar is as tall as the screen and centred on the panel, so items are placed from the
  // screen's middle: middle + 135 in the bar is 325 + 135 = 460 in the panel, whatever the screen
  // height.
  tabs->setPosition({-27.5f, height / 2});
  const float middle = screen().height / 2;
  tabs->addItem("gongyong_qiehuanlan4.png", "gongyong_qiehuanlan4.png", "gongyong_qiehuanlan4_on.png",
                {50.5f, middle + 135}, kRecordsTab);
  tabs->setItemTextByAbsoPath("Common/duihuan/duihuanjilu_wenzi_duihuanxinxi.png", {50.5f, middle + 135}, 1);
  tabs->addItem("gongyong_qiehuanlan4.png", "gongyong_qiehuanlan4.png", "gongyong_qiehuanlan4_on.png",
                {50.5f, middle - 17}, kAddressTab);
  tabs->setItemTextByAbsoPath("Common/duihuan/duihuanjilu_wenzi_shouhuodizhi.png", {50.5f, middle - 17}, 0);
  tabs->setSelector(this, &RQ_ConvertScene::tabCallback);
  panel_->addChild(tabs, kTabBarZ, kTabBarTag);
  tabs->setCur(kAddressTab);
  initMessage(kAddressTab);
  return true;
}

void RQ_ConvertScene::tabCallback(int tab) {
  kit::playClick();
  // Rebuilding the page already shown would refill the fields from the model and drop unsaved
  // typing.
  if (tab == tab_) return;
  auto* tabs = panel_ ? panel_->getChildByTag<Tab>(kTabBarTag) : nullptr;
  if (tab == kAddressTab) {
    if (tabs) tabs->setCur(kAddressTab);
  } else {
    // Going to the records gives up a waiting exchange: back on the address tab, the button saves
    // the address instead of exchanging goods.
    RQ_ZJHModel::getInstance()->exchangePending = false;
    if (tabs) tabs->setCur(kRecordsTab);
  }
  // The page of the tab left goes with it: one page stands at a time.
  initMessage(tab);
}

// The page carries its tab number as its child tag, which is how the next call finds and removes
// it. Tab numbers must therefore differ from the tags of the dark layer and the panel, its
// siblings.
void RQ_ConvertScene::initMessage(int tab) {
  removeChildByTag(tab_);
  engine::Node* page = tab == kAddressTab ? static_cast<engine::Node*>(RQ_AssureAddrLayer::create())
                                          : static_cast<engine::Node*>(RQ_ConvertHistoryLayer::create());
  if (page) addChild(page, 0, tab);
  tab_ = tab;
}

void RQ_ConvertScene::closeCallBack() {
  kit::playClick();
  // Copied out because removeFromParent may destroy this window and owner_ with it. After that
  // only locals and the model are used, and the owner is called last so that it sees the flags
  // already reset.
  engine::Callback<void()> owner = owner_;
  removeFromParent(true);
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->exchangePending = false;
  if (model->exchangeDone) model->exchangeAddressState = 0;
  owner();
}

void RQ_ConvertScene::onEnter() {
  registerTouches(-Level::getInstance()->getLevel(), true);
  Layer::onEnter();
}

void RQ_ConvertScene::onExit() {
  Layer::onExit();
  unregisterTouches();
  setKeypadEnabled(false);
}

namespace {

// The look of one address row. y is its centre, measured from the bottom of the inner panel;
// widthLimit becomes the field's maxLength, and extraWidth is added to its display width.
struct RowLook {
  float y;
  const char* caption;
  int fieldTag, labelTag, boxTag;
  const char* placeholder;
  float widthLimit;
  int keyboard;
  float extraWidth;
};

// The order is shared by index with modelTexts and with the Address built in isSaveValueCorrectly,
// so a row moved here must move there too. Rows are 80 apart and boxes 60 high, which leaves 20
// between them.
constexpr RowLook kRows[] = {
    {420, "收货人:", 107, 113, 106, "请输入收货人信息(必填)", 10, CommanTextField::kDefaultKeyboard, 0},
    {340, "手机号码:", 101, 110, 100, "请输入手机号码(必填)", 15, CommanTextField::kNumberKeyboard, 0},
    {260, "QQ号码:", 105, 112, 104, "请输入QQ号码", 15, CommanTextField::kNumberKeyboard, 20},
    {180, "详情地址:", 103, 111, 102, "请输入详情地址(必填)", 50, CommanTextField::kDefaultKeyboard, 20},
    {100, "电子邮件:", 109, 114, 108, "请输入电子邮箱", 30, CommanTextField::kDefaultKeyboard, 20},
};

constexpr Size kBoxSize{650, 60};
constexpr float kCaptionRight = 126;
constexpr float kBoxLeft = 132;
constexpr Color4B kCaptionColour{255, 217, 94, 255};
constexpr Color4B kNoteColour{255, 251, 224, 255};

}  // namespace

// Returns pointers into the singleton, so addSaveCallBack can write the typed values back through
// them.
std::array<std::string*, 5> RQ_AssureAddrLayer::modelTexts() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  return {&model->exchangeConsignee, &model->exchangePhone, &model->exchangeQQ, &model->exchangeAddress,
          &model->exchangeEmail};
}

// Builds both faces of each row, a label for reading and a box with a field for editing;
// changeAddrPage shows one of them. The label is made first, so it exists even where box or field
// could not be created. Later code therefore checks those two for null, but not the label.
bool RQ_AssureAddrLayer::init() {
  if (!Layer::init()) return false;
  setContentSize(screen());
  panel_ = innerPanel(screen().height - 180);
  if (!panel_) return false;
  addChild(panel_);
  std::array<std::string*, 5> texts = modelTexts();
  for (size_t at = 0; at < rows_.size(); ++at) {
    const RowLook& look = kRows[at];
    Row& row = rows_[at];
    engine::Label* caption = arial(look.caption, 26, kCaptionColour);
    caption->setAnchorPoint({1, 0.5f});
    caption->setPosition({kCaptionRight, look.y});
    panel_->addChild(caption);
    row.label = arial(*texts[at], 28);
    row.label->setAnchorPoint({0, 0.5f});
    // Starts at 132 + 12 = 144, the same spot as the field 12 inside its box, so the text keeps
    // its place when the mode changes.
    row.label->setPosition({kBoxLeft + 12, look.y});
    panel_->addChild(row.label, 1, look.labelTag);
    row.box = Utils::create9Sprite("Common/gongyong_shurukuang_9s.png", kBoxSize.width, kBoxSize.height);
    if (!row.box) continue;
    row.box->setAnchorPoint({0, 0.5f});
    row.box->setPosition({kBoxLeft, look.y});
    panel_->addChild(row.box, 1, look.boxTag);
    row.field = CommanTextField::textFieldWithPlaceHolder(look.placeholder, "Arial", 30);
    if (!row.field) continue;
    row.field->maxLength = look.widthLimit;
    row.field->keyboardKind = look.keyboard;
    row.field->setStringDisplaySize({kBoxSize.width - 5 + look.extraWidth, kBoxSize.height - 5});
    row.field->setAnchorPoint({0, 0.5f});
    row.field->setPosition({12, kBoxSize.height / 2});
    row.field->setString(*texts[at]);
    row.box->addChild(row.field, 0, look.fieldTag);
  }
  save_ = MyButton::create({700, 60});
  save_->setCan9Sprite(true);
  save_->setMyContentSize(700, 60);
  save_->setItem("gongyong_putonganniu2_lvse.png", "gongyong_putonganniu2_lvse.png");
  save_->setItemTextByAbsoPath("Common/duihuan/shangdian_wenzi_baocun.png");
  save_->setAnchorPoint({0.5f, 1});
  save_->setPosition({393, 45});
  save_->setSelector(this, &RQ_AssureAddrLayer::addSaveCallBack);
  panel_->addChild(save_, kSaveZ, kSaveTag);
  successNote_ = arial("恭喜您兑换成功，我们将尽快为您审核发货，请留意审核状态哟！", 27, kNoteColour);
  completionNote_ = arial("请完善并确认收货信息！", 27, kNoteColour);
  // Both notes lie on one spot below the panel, so only one should be visible at a time.
  for (engine::Label* note : {successNote_, completionNote_}) {
    note->setPosition({kInnerSize.width / 2, -42});
    note->setVisible(false);
    panel_->addChild(note);
  }
  // Comes last because changeAddrPage touches the rows, the button and both notes.
  state_ = RQ_ZJHModel::getInstance()->exchangeAddressState;
  changeAddrPage(state_);
  return true;
}

// Shows the given mode without storing it. Callers set state_ themselves, and the two must agree
// because addSaveCallBack decides by state_. Fields are refilled from the model only for editing,
// labels in both modes.
void RQ_AssureAddrLayer::changeAddrPage(int state) {
  const bool readOnly = state == kReadOnly;
  std::array<std::string*, 5> texts = modelTexts();
  for (size_t at = 0; at < rows_.size(); ++at) {
    Row& row = rows_[at];
    if (row.box) row.box->setVisible(!readOnly);
    if (row.field) {
      row.field->setVisible(!readOnly);
      row.field->setInputEnable(!readOnly);
      if (!readOnly) row.field->setString(*texts[at]);
    }
    row.label->setString(*texts[at]);
    row.label->setVisible(readOnly);
  }
  // The same flag makes addSaveCallBack choose between exchanging and saving, so the caption
  // matches what a tap will do.
  const bool pending = RQ_ZJHModel::getInstance()->exchangePending;
  if (readOnly) {
    save_->updateItem("gongyong_quxiao_anniu.png");
    save_->setItemTextByAbsoPath("Common/duihuan/shangdian_wenzi_xiugai.png");
    save_->setVisible(true);
    successNote_->setVisible(false);
    completionNote_->setVisible(false);
  } else {
    save_->updateItem("gongyong_queren_anniu.png");
    save_->setItemTextByAbsoPath(pending ? "Common/duihuan/shangdian_wenzi_assure.png"
                                         : "Common/duihuan/shangdian_wenzi_baocun.png");
    completionNote_->setVisible(true);
  }
}

// Returns 1 when the texts may be sent, else shows the refusal and returns 0. A missing field
// counts as empty, so a required one is refused.
int RQ_AssureAddrLayer::isSaveValueCorrectly() {
  auto textOf = [this](size_t at) { return rows_[at].field ? rows_[at].field->getString() : std::string(); };
  // Address holds only string views, so these strings must live until addressRefusal returns.
  std::array<std::string, 5> typed = {textOf(0), textOf(1), textOf(2), textOf(3), textOf(4)};
  const char* refusal = exchange::addressRefusal({typed[0], typed[1], typed[2], typed[3], typed[4]});
  if (refusal) MyToast::show(refusal, kToastSeconds);
  return refusal ? 0 : 1;
}

// On a read-only page a tap only opens the fields for editing. Otherwise it validates, copies the
// fields into the model and sends either the exchange or the plain address update.
void RQ_AssureAddrLayer::addSaveCallBack() {
  if (state_ == kReadOnly) {
    state_ = kEditable;
    changeAddrPage(kEditable);
    return;
  }
  if (!isSaveValueCorrectly()) return;
  // The model is filled first because both requests, and later the read-only labels, take their
  // texts from it. It keeps the new texts even if the request fails.
  std::array<std::string*, 5> texts = modelTexts();
  for (size_t at = 0; at < rows_.size(); ++at) {
    if (rows_[at].field) *texts[at] = rows_[at].field->getString();
  }
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  Loading::startLoadingAndBg(this, true);
  CCHttpAgent* http = CCHttpAgent::getInstance();
  // Each request is polled under its own code with its own handler, so the three have to change
  // together.
  if (model->exchangePending) {
    http->doNewExchangeMoney(model->exchangeGoodsId, model->exchangeConsignee, model->exchangePhone, model->exchangeQQ,
                             model->exchangeAddress, model->exchangeEmail);
    kit::SlotPoller::start(this, requests::kNewExchangeMoney.code, &RQ_AssureAddrLayer::exchanged, kit::Busy::OnOwner);
  } else {
    http->doNewExchangeUpdate(model->exchangeConsignee, model->exchangePhone, model->exchangeQQ, model->exchangeAddress,
                              model->exchangeEmail);
    kit::SlotPoller::start(this, requests::kChargeSetAddr.code, &RQ_AssureAddrLayer::saved, kit::Busy::OnOwner);
  }
}

// After a failure the page simply stays editable, with no message from here.
void RQ_AssureAddrLayer::saved(const CCHttpPacket& reply) {
  if (reply.status != CCHttpPacket::kParsed || JsonView(reply.respValue)["ret"].asInt() != 0) return;
  state_ = kReadOnly;
  changeAddrPage(kReadOnly);
}

// A failure leaves exchangePending set and the page editable, so another tap sends the exchange
// again.
void RQ_AssureAddrLayer::exchanged(const CCHttpPacket& reply) {
  if (reply.status != CCHttpPacket::kParsed || JsonView(reply.respValue)["ret"].asInt() != 0) {
    MyToast::show("请稍后再尝试兑换物品", kToastSeconds);
    return;
  }
  // Outlives this page: the history page derives the read-only state from it, and closeCallBack
  // resets the address state when it is set.
  RQ_ZJHModel::getInstance()->exchangeDone = true;
  state_ = kReadOnly;
  // Must run before the button is hidden and the note shown, since read-only mode does the
  // opposite to both.
  changeAddrPage(kReadOnly);
  save_->setVisible(false);
  successNote_->setVisible(true);
}

namespace {

// The frame is wider than the 786 panel, so it is placed at (786 - 866) / 2 = -40 and sticks out
// by 40 on each side.
constexpr Size kListFrame{866, 480};
constexpr float kRowHeight = 90;
constexpr Size kListView{948, 370};
// Indexed by the reply's status number. A new status needs an entry here and a wider range check
// in initItemList.
constexpr const char* kStatusText[] = {"", "审核中", "发货中", "兑换成功", "审核失败"};

struct Column {
  const char* caption;
  float x;
};
// Left edges in the layer's coordinates. The row cells have their own x values, so a column is
// moved in both places.
constexpr Column kColumns[] = {{"兑换时间", 250}, {"商品", 510}, {"消耗兑换券", 660}, {"状态", 940}};

}  // namespace

bool RQ_ConvertHistoryLayer::init() {
  if (!Layer::init()) return false;
  setContentSize(screen());
  const Size window = screen();
  engine::NineSlice* panel = innerPanel(window.height - 240);
  if (!panel) return false;
  addChild(panel);
  if (engine::NineSlice* frame = Utils::create9SpriteByOrgin("game_task/gongyong_liebiaokuang_9s.png", kListFrame.width,
                                                             kListFrame.height, 40)) {
    frame->setAnchorPoint({0, 1});
    frame->setPosition({-40, window.height - 220});
    panel->addChild(frame);
  }
  if (engine::NineSlice* header =
          Utils::create9SpriteByOrgin("game_task/gongyong_liebiaokuang_biaotou_9s.png", kListFrame.width, 54, 20)) {
    header->setAnchorPoint({0, 1});
    header->setPosition({-40, window.height - 220});
    panel->addChild(header);
  }
  for (const Column& column : kColumns) {
    engine::Label* caption = arial(column.caption, 30);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition({column.x, window.height - 185});
    addChild(caption);
  }
  if (engine::Sprite* line = engine::Sprite::create(kLine)) {
    line->setPosition({window.width / 2, window.height - 215});
    // Stretches the line to 948, so an image 474 wide is scaled by 2. The floor of 1 prevents a
    // division by zero.
    line->setScaleX(948 / std::max(1.0f, line->getContentSize().width));
    addChild(line, -100);
  }
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // Decides how the address tab opens next, replacing any state left there: read-only after a
  // finished exchange, otherwise editable.
  model->exchangeAddressState = model->exchangeDone ? RQ_AssureAddrLayer::kReadOnly : RQ_AssureAddrLayer::kEditable;
  CCHttpAgent::getInstance()->doNewExchangeItemList();
  Loading::startLoadingAndBg(this, true);
  kit::SlotPoller::start(this, requests::kChargeList.code, &RQ_ConvertHistoryLayer::listed, kit::Busy::OnOwner);
  return true;
}

void RQ_ConvertHistoryLayer::showNoRecords() {
  if (getChildByTag(kNoteTag)) return;
  engine::Label* note = arial("暂无兑换记录", 30);
  note->setPosition({screen().width / 2, screen().height / 2});
  addChild(note, 1, kNoteTag);
}

// A failed reply, a nonzero ret and an empty list all end in the same note.
void RQ_ConvertHistoryLayer::listed(const CCHttpPacket& reply) {
  if (reply.status == CCHttpPacket::kParsed && JsonView(reply.respValue)["ret"].asInt() == 0) {
    initItemList(reply);
  } else {
    showNoRecords();
  }
}

void RQ_ConvertHistoryLayer::initItemList(const CCHttpPacket& reply) {
  JsonView items = JsonView(reply.respValue)["data"]["item_list"];
  if (items.size() == 0) return showNoRecords();
  // One list item holds all the rows, so it is as tall as they are together: 3 records give 270.
  const float height = kRowHeight * static_cast<float>(items.size());
  MyListView* list = MyListView::create();
  list->initView(static_cast<int>(kListView.width), static_cast<int>(kListView.height),
                 static_cast<int>(kListView.width), static_cast<int>(height), 1, 1, MyListView::kVertical, 50,
                 "Common/blank.png");
  list->setPosition({screen().width / 2 - 464, 125});
  list->setScale(0.9f);
  engine::Node* rows = engine::Node::create();
  // Rows hang down from the item's top middle, hence their negative y: record 0 is at -15, record
  // 1 at -105. With 3 records the last is at 270 - 195 = 75 and its line at 35.
  rows->setPosition({kListView.width / 2, height});
  for (unsigned at = 0; at < items.size(); ++at) {
    JsonView item = items[static_cast<int>(at)];
    const float y = -kRowHeight * static_cast<float>(at) - 15;
    const int status = item["status"].asInt();
    struct Cell {
      std::string text;
      float x;
    };
    // A status outside 1 to 4, such as 5, never reaches the table index. The x values count from
    // the middle of the 948 wide list, so -400 starts 74 from its left edge.
    const Cell cells[] = {{item["time"].asString(), -400},
                          {item["name"].asString(), -120},
                          {std::to_string(item["num"].asInt64()), 110},
                          {status >= 1 && status <= 4 ? kStatusText[status] : "", 350}};
    for (const Cell& cell : cells) {
      engine::Label* label = arial(cell.text, 28);
      label->setAnchorPoint({0, 0.5f});
      label->setPosition({cell.x, y});
      rows->addChild(label);
    }
    if (engine::Sprite* line = engine::Sprite::create(kLine)) {
      line->setPosition({0, y - 40});
      line->setScaleX(1095 / std::max(1.0f, line->getContentSize().width));
      rows->addChild(line);
    }
  }
  list->getItem(0)->addChild(rows);
  addChild(list);
}
