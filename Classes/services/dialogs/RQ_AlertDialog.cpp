/*
 * Builds alert dialogs from a table that gives each kind its frame, its buttons and the result
 * each button stands for. Creation raises the touch level, darkens the screen and builds the
 * frame; after that the owner fills in texts through the setters, which place labels by fixed
 * records of font and position. A tap is looked up in the same table, the dialog leaves the scene,
 * and only then is the owner told the result. Texts, strip and panel carry tags, so that a
 * repeated setter replaces or keeps them instead of stacking more.
 */
#include "services/dialogs/RQ_AlertDialog.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/MyListView.h"
#include "RQ_MyGUI/base/Level.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/config/Deployment.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

using engine::Color4B;
using engine::HAlign;
using engine::Size;
using engine::Vec2;

constexpr const char* kSheet = "Message/msg.plist";
// About three quarters opaque: 191 of 255.
constexpr uint8_t kDarkOpacity = 191;
constexpr const char* kPictureFrame = "Common/Dialog/frame.png";
// The strip a common frame's title stands on, as the other framed dialogs have it.
constexpr const char* kTitleStrip = "Common/gongyong_dikuang4_biaotu_9s.png";
constexpr Size kTitleStripSize{320, 56};
constexpr int kTitleStripTag = 12;
// The update notice's notes stand in an inset panel, under a rule that parts them from the title.
constexpr const char* kNotesPanel = "Common/shezhi_dikuang3_9s.png";
constexpr float kNotesPadding = 20;
constexpr int kNotesPanelTag = 13;
constexpr const char* kNotesRule = "game_task/gognyong_fengexian1.png";
constexpr float kNotesRuleGap = 14;
constexpr int kNotesRuleTag = 14;
// The buttons stay over a list whose foot reaches under them.
constexpr int kButtonZ = 3;

// The looks of the buttons.
enum class Look { GreenConfirm, GreenCancel, OrangeConfirm, OrangeCancel, Close, SmallClose, WxFriend, WxAll };

struct LookRow {
  Size size;
  const char* normal;
  const char* pressed;
  const char* caption;  // a picture file over the button, or none
};

constexpr const char* kGreen = "gongyong_putonganniu2_lvse.png";
constexpr const char* kOrange = "gongyong_putonganniu2_chengse.png";
constexpr const char* kConfirmCaption = "Common/Dialog/xiaotankuang_wenzi_queding.png";
constexpr const char* kCancelCaption = "Common/Dialog/xiaotankuang_wenzi_quxiao.png";

// The green and orange looks share a size and differ in picture and caption. The empty row at the
// end serves a value outside the enum.
LookRow lookOf(Look look) {
  switch (look) {
    case Look::GreenConfirm: return {{252, 100}, kGreen, kGreen, kConfirmCaption};
    case Look::GreenCancel: return {{252, 100}, kGreen, kGreen, kCancelCaption};
    case Look::OrangeConfirm: return {{252, 100}, kOrange, kOrange, kConfirmCaption};
    case Look::OrangeCancel: return {{252, 100}, kOrange, kOrange, kCancelCaption};
    case Look::Close:
      return {{80, 80}, "gongyong_anniu_ganbi_fangxing.png", "gongyong_anniu_ganbi_fangxing.png", nullptr};
    case Look::SmallClose: return {{70, 70}, "gongyong_anniu_ganbi.png", "gongyong_anniu_ganbi.png", nullptr};
    case Look::WxFriend: return {{160, 50}, "wx-friend01.png", "wx-friend02.png", nullptr};
    case Look::WxAll: return {{160, 50}, "wx-allfriend01.png", "wx-allfriend02.png", nullptr};
  }
  return {};
}

// Decides the placing in buttonsFor: close looks go to the corner, the others to the bottom row.
bool isClose(Look look) { return look == Look::Close || look == Look::SmallClose; }

// The tag identifies the button in buttonTapped, the result is what the owner hears. The two are
// independent: tag 20 confirms in a kTip dialog but closes a kPaySuccess one.
struct ButtonRow {
  int tag;
  Look look;
  int result;
};

// Which frame a kind stands in.
enum class FrameOf { None, Common, Picture, SmallTip, BigTip };

// The size is read for common frames only; rows with another frame leave it empty.
struct KindRow {
  std::vector<int> kinds;
  FrameOf frame;
  Size size;  // of the common frame
  std::vector<ButtonRow> buttons;
};

using Result = RQ_AlertDialog::Result;
using Kind = RQ_AlertDialog::Kind;

// Built once and kept for the whole run, so the row pointers that rowOf hands out stay valid.
// Captions and results are separate: in the kQuit row the confirm picture reports kCancel and the
// cancel picture kClose, so an owner must go by the result. A row may have two bottom buttons at
// most, since buttonsFor has just two places for them.
const std::vector<KindRow>& kindRows() {
  static const std::vector<KindRow> rows = {
      {{Kind::kQuit},
       FrameOf::Common,
       {610, 240},
       {{21, Look::GreenConfirm, Result::kCancel}, {22, Look::OrangeCancel, Result::kClose}}},
      {{Kind::kShop, Kind::kTip, Kind::kCharge},
       FrameOf::Common,
       {800, 480},
       {{20, Look::GreenConfirm, Result::kConfirm}, {21, Look::Close, Result::kCancel}}},
      {{Kind::kPlainTip}, FrameOf::Common, {800, 480}, {{20, Look::GreenConfirm, Result::kConfirm}}},
      {{Kind::kUpdate},
       FrameOf::Common,
       {800, 400},
       {{20, Look::GreenConfirm, Result::kConfirm}, {21, Look::OrangeCancel, Result::kCancel}}},
      {{Kind::kChargeTip},
       FrameOf::Common,
       {610, 240},
       {{21, Look::GreenConfirm, Result::kCancel}, {22, Look::SmallClose, Result::kClose}}},
      {{Kind::kChargeTip2, Kind::kChargeTip3},
       FrameOf::Common,
       {800, 480},
       {{21, Look::GreenConfirm, Result::kCancel}, {20, Look::Close, Result::kClose}}},
      {{Kind::kPaySuccess},
       FrameOf::Common,
       {800, 360},
       {{21, Look::GreenConfirm, Result::kCancel}, {20, Look::Close, Result::kClose}}},
      {{Kind::kShare},
       FrameOf::Picture,
       {},
       {{20, Look::WxFriend, Result::kConfirm},
        {21, Look::WxAll, Result::kCancel},
        {22, Look::SmallClose, Result::kClose}}},
      {{Kind::kFastStart},
       FrameOf::Picture,
       {},
       {{20, Look::GreenCancel, Result::kClose}, {21, Look::OrangeConfirm, Result::kConfirm}}},
      {{Kind::kAbout}, FrameOf::Picture, {}, {{22, Look::SmallClose, Result::kClose}}},
      {{Kind::kBankruptcy},
       FrameOf::SmallTip,
       {},
       {{21, Look::OrangeConfirm, Result::kCancel}, {20, Look::Close, Result::kClose}}},
      {{Kind::kSmallTip},
       FrameOf::SmallTip,
       {},
       {{21, Look::OrangeConfirm, Result::kCancel}, {20, Look::Close, Result::kClose}}},
      {{Kind::kBigTip},
       FrameOf::BigTip,
       {},
       {{21, Look::OrangeConfirm, Result::kConfirm}, {20, Look::Close, Result::kClose}}},
  };
  return rows;
}

// Null for a kind that no row lists; build then adds no frame and buttonTapped does nothing.
const KindRow* rowOf(int kind) {
  for (const KindRow& row : kindRows()) {
    for (int listed : row.kinds) {
      if (listed == kind) return &row;
    }
  }
  return nullptr;
}

// The buttons sit near the lower edge; on the common frames, whose texts reach far down, on the rim itself.
constexpr float kButtonsY = 62;
constexpr float kRimButtonsY = 20;
// Measured from the right edge and from the top alike.
constexpr float kCloseInset = 60;

constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kMint{218, 249, 237, 255};
constexpr Color4B kLilac{220, 177, 236, 255};
constexpr Color4B kJade{125, 205, 160, 255};
constexpr Color4B kYellow{255, 255, 0, 255};

// A wrap of 0 leaves the text on as few lines as its own line breaks allow; the height is left
// open in either case.
engine::Label* text(const std::string& content, const char* font, float size, Color4B colour, float wrap = 0,
                    HAlign align = HAlign::Left) {
  engine::Label* label = engine::Label::createWithSystemFont(content, font, size, {wrap, 0}, align);
  label->setTextColor(colour);
  return label;
}

/// The width of the text on one line.
float lineWidth(const std::string& content, const char* font, float size) {
  // Measured with a throwaway label, so font and size must be those of the label shown later; the
  // colour plays no part.
  return text(content, font, size, kWhite)->getContentSize().width;
}

// Cuts the text at 511 bytes; a Chinese character takes three of them in UTF-8.
std::string printed(const char* format, auto... values) {
  char out[512];
  std::snprintf(out, sizeof out, format, values...);
  return out;
}

// Of the frames, only the picture is positioned here; the others come from Utils as they are. The
// result is null when the picture cannot be loaded, and build checks for that.
engine::Node* frameFor(const KindRow& row, Vec2 centre) {
  switch (row.frame) {
    case FrameOf::Common: return Utils::createCommonDialogWithButton(row.size.width, row.size.height);
    case FrameOf::Picture: {
      engine::Node* frame = engine::Sprite::create(kPictureFrame);
      if (frame) frame->setPosition(centre);
      return frame;
    }
    case FrameOf::SmallTip: return Utils::createSmallNewCommonDialog(1);
    case FrameOf::BigTip: return Utils::createBigNewCommonDialog(2);
    case FrameOf::None: break;
  }
  return nullptr;
}

/// The row's buttons, placed on a frame of `size`: a close button in its corner, the others along the bottom.
std::vector<MyButton*> buttonsFor(const KindRow& row, Size size) {
  // Holds addresses of the row's own entries, which is why the search below can find a button by
  // its pointer. Both loops must go over the entries by reference.
  std::vector<const ButtonRow*> bottom;
  for (const ButtonRow& button : row.buttons) {
    if (!isClose(button.look)) bottom.push_back(&button);
  }
  std::vector<MyButton*> made;
  for (const ButtonRow& button : row.buttons) {
    LookRow look = lookOf(button.look);
    MyButton* one = MyButton::create(look.size);
    // A button that cannot be made is left out, but it was counted in the bottom row, so the
    // others keep their places.
    if (!one) continue;
    one->setItem(look.normal, look.pressed);
    if (look.caption) one->setItemTextByAbsoPath(look.caption);
    one->setTag(button.tag);
    Vec2 at{size.width - kCloseInset, size.height - kCloseInset};
    if (!isClose(button.look)) {
      size_t index = std::find(bottom.begin(), bottom.end(), &button) - bottom.begin();
      // A single button stands in the middle, two at a quarter and three quarters: on a frame 610
      // wide at 152.5 and 457.5. A third would fall on the second.
      at = {bottom.size() == 1 ? size.width / 2 : size.width * (index == 0 ? 0.25f : 0.75f),
            row.frame == FrameOf::Common ? kRimButtonsY : kButtonsY};
    }
    one->setPosition(at);
    made.push_back(one);
  }
  return made;
}

/// The quit kind: the gift beside its two lines, the three centred together on the frame, and under them the VIP
/// note, clear of the buttons on the rim.
void addQuitTexts(engine::Node* frame) {
  constexpr float kGiftScale = 0.4f;
  constexpr float kGiftGap = 22;
  constexpr float kMessageDown = 58;  // the middle of the gift and its lines, below the top
  constexpr float kLineSpacing = 38;
  constexpr float kVipDown = 136;
  const Size size = frame->getContentSize();
  auto* thanks = text("感谢您的陪伴，现在需要退出吗？", "Thonburi", 24, kMint);
  auto* reminder = text("别忘了明天回来领取登陆奖励哦", "Thonburi", 24, kMint);
  auto* gift = engine::Sprite::create("Shop/prop/shop-item02.png");
  // Scaling does not change the content size, so the drawn width is worked out by hand.
  const float giftWidth = gift ? gift->getContentSize().width * kGiftScale : 0;
  const float linesWidth = std::max(thanks->getContentSize().width, reminder->getContentSize().width);
  // Half of what gift, gap and longer line leave free. On a frame 610 wide, with a gift of 100 and
  // lines of 336, that is (610 - 100 - 22 - 336) / 2 = 76 on either side.
  const float left = (size.width - giftWidth - kGiftGap - linesWidth) / 2;
  const float middle = size.height - kMessageDown;
  if (gift) {
    gift->setScale(kGiftScale);
    gift->setPosition({left + giftWidth / 2, middle});
    frame->addChild(gift);
  }
  const float linesLeft = left + giftWidth + kGiftGap;
  // Anchored at the left, so that both lines start at the same x whatever their lengths; they
  // stand 19 above and 19 below the gift's middle.
  thanks->setAnchorPoint({0, 0.5f});
  thanks->setPosition({linesLeft, middle + kLineSpacing / 2});
  frame->addChild(thanks);
  reminder->setAnchorPoint({0, 0.5f});
  reminder->setPosition({linesLeft, middle - kLineSpacing / 2});
  frame->addChild(reminder);
  auto* vip = text("VIP用户每天登陆可获得更多金币奖励～", "Thonburi", 23, kYellow);
  vip->setPosition({size.width / 2, size.height - kVipDown});
  frame->addChild(vip);
}

/// The texts and pictures that the quit, share and about kinds draw themselves.
void addOwnTexts(int kind, engine::Node* frame) {
  // Gets the kind as an argument because build runs before kind_ is set. Kinds not handled here
  // add nothing; their texts come from the setters.
  const RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  const Size size = frame->getContentSize();
  if (kind == RQ_AlertDialog::kQuit) {
    addQuitTexts(frame);
  } else if (kind == RQ_AlertDialog::kShare) {
    if (auto* icon = engine::Sprite::create("Common/wx-icon.png")) {
      icon->setPosition({size.width / 2 - 230, size.height / 2 + 20});
      frame->addChild(icon);
    }
    auto* title = text("微信分享", "Thonburi", 24, kWhite);
    title->setPosition({size.width / 2, size.height - 50});
    frame->addChild(title);
    auto* body = text("好友下载游戏后，在“完善账号”时填入你的邀请码，连续登录三天后你将获得50000金币奖励！", "Thonburi",
                      24, kWhite, 400);
    body->setPosition({size.width / 2 + 60, size.height / 2 + 20});
    frame->addChild(body);
  } else if (kind == RQ_AlertDialog::kAbout) {
    auto* title = text("关于游戏", "Thonburi", 30, kWhite);
    title->setPosition({size.width / 2, size.height - 50});
    frame->addChild(title);
    std::string about = printed("游戏名称：%s\n游戏类型：%s\n版本号：%s\n开发商：%s\n客服电话：%s\n客服邮箱：%s\n%s",
                                core::deployment::gameName().c_str(), "棋牌类", model->versionName.c_str(),
                                core::deployment::operatorText("developer").c_str(), model->serviceTel.c_str(),
                                core::deployment::operatorText("service_email").c_str(),
                                core::deployment::operatorText("rights_notice").c_str());
    // Wraps 160 short of the frame's width, which leaves 80 on each side. The top left anchor lets
    // the text grow downwards from a fixed first line.
    auto* body = text(about, "Thonburi", 22, kWhite, size.width - 160);
    body->setAnchorPoint({0, 1});
    body->setPosition({80, size.height - 110});
    frame->addChild(body);
  }
}

}  // namespace

// The first two arguments are ignored; the kind alone decides what is built.
RQ_AlertDialog* RQ_AlertDialog::startRQ_AlertDialog(int, int, int kind) {
  return kit::startOnScene<RQ_AlertDialog>(kTag, kZ, [kind] { return engine::createWith<RQ_AlertDialog>(kind); });
}

// Finds the dialog by its tag on the scene. When none is open, the level and the pay flag stay as
// they are.
void RQ_AlertDialog::stopRQ_AlertDialog() {
  RQ_AlertDialog* open = kit::findOnScene<RQ_AlertDialog>(kTag);
  if (!open) return;
  open->removeFromParent(true);
  Level::getInstance()->setLevel(0);
  RQ_ZJHModel::getInstance()->payDialogOpen = false;
}

bool RQ_AlertDialog::init(int kind) {
  if (!Layer::init()) return false;
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  savedLevel_ = Level::getInstance()->getLevel();
  // Must come before the dialog enters the scene, because onEnter derives its touch priority from
  // the level.
  Level::getInstance()->setLevel(kLevel);
  Size window = engine::Director::getInstance()->getWinSize();
  // Needed before build, which places the picture frame here.
  centre_ = {window.width / 2, window.height / 2};
  setKeypadEnabled(true);
  build(kind);
  kind_ = kind;
  scene_ = engine::Director::getInstance()->getRunningScene();
  return true;
}

// The dark layer goes in first and shares z 0 with the frame, so the order of adding keeps it
// underneath. If the kind has no row or the frame cannot be made, the dark layer is all there is.
void RQ_AlertDialog::build(int kind) {
  Size window = engine::Director::getInstance()->getWinSize();
  addChild(engine::LayerColor::create({0, 0, 0, kDarkOpacity}, window.width, window.height));
  const KindRow* row = rowOf(kind);
  if (!row) return;
  engine::Node* frame = frameFor(*row, centre_);
  if (!frame) return;
  addChild(frame, 0, kFrameTag);
  for (MyButton* button : buttonsFor(*row, frame->getContentSize())) {
    button->setSelector(this, &RQ_AlertDialog::buttonTapped);
    frame->addChild(button, kButtonZ);
  }
  // The bankruptcy text goes through the ordinary setter, which works on the frame and so has to
  // wait until the frame is added.
  if (kind == kBankruptcy) {
    const RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
    setString(printed("亲，您破产了，可以领取破产补助%d金币，今天还可以领取%d次噢。", model->brokeGiveMoney,
                      model->brokeNum));
  } else {
    addOwnTexts(kind, frame);
  }
}

// Removes what stood under the tag before adding the new node, so a setter can be called again. At
// z 2 the node lies over the title strip (0) and the notes panel and rule (1), but under the
// buttons (3). Without a frame nothing is placed.
void RQ_AlertDialog::place(engine::Node* label, int tag) {
  engine::Node* on = frame();
  if (!on) return;
  on->removeChildByTag(tag);
  on->addChild(label, 2, tag);
}

/// Where a setter puts its text on the frame: font, size and colour, the width it wraps at (the frame's width less
/// `wrapLess`; none at 0), its anchor, and the anchor's place: `across` of the width plus `inset`, `down` below
/// the top.
struct DialogText {
  const char* font;
  float size;
  Color4B colour;
  float wrapLess;
  Vec2 anchor;
  float across, inset, down;
  int tag;
  HAlign align = HAlign::Left;
};

namespace {

using Tags = RQ_AlertDialog;
// The 140 here is the same margin that setString subtracts when it tests for one line; change both
// together.
constexpr DialogText kTextBody{"Arial", 26, kWhite, 140, {0.5f, 1}, 0.5f, 0, 136, Tags::kBodyTag, HAlign::Center};
constexpr DialogText kTextBigShort{"Arial", 28, kWhite, 180, {0.5f, 1}, 0.5f, 16, 166, Tags::kBodyTag, HAlign::Center};
// Starts 105 from the left and wraps 210 short of the width, so the right margin is 105 as well.
constexpr DialogText kTextBigLong{"Arial", 28, kWhite, 210, {0, 1}, 0, 105, 175, Tags::kBodyTag};
constexpr DialogText kTextTitle{"Thonburi", 26, kLilac, 0, {0.5f, 0.5f}, 0.5f, 0, 30, Tags::kTitleTag};
constexpr DialogText kTextCharge{"Thonburi", 26, kWhite, 140, {0, 1}, 0, 75, 136, Tags::kBodyTag};
// Both charge tips and the update title use the title's tag, so they replace a title set earlier
// and can stand together with a body text.
constexpr DialogText kTextChargeTip1{"Thonburi", 26, kMint, 140, {0, 1}, 0, 68, 116, Tags::kTitleTag};
constexpr DialogText kTextChargeTip2{"Thonburi", 26, kWhite, 140, {0, 1}, 0, 68, 116, Tags::kTitleTag};
constexpr DialogText kTextUpdateTitle{"Thonburi", 28, kMint, 140, {0, 1}, 0, 68, 116, Tags::kTitleTag};

}  // namespace

void RQ_AlertDialog::placeText(const std::string& content, const DialogText& where) {
  engine::Node* on = frame();
  if (!on) return;
  Size size = on->getContentSize();
  const float wrap = where.wrapLess > 0 ? size.width - where.wrapLess : 0;
  engine::Label* label = text(content, where.font, where.size, where.colour, wrap, where.align);
  label->setAnchorPoint(where.anchor);
  // With `across` 0.5, `inset` 16 and `down` 166, the anchor on an 800 by 480 frame lands at (416,
  // 314).
  label->setPosition({size.width * where.across + where.inset, size.height - where.down});
  place(label, where.tag);
}

// On a frame 800 wide the limit is 660: a text measuring 600 is centred, one of 700 wraps with its
// lines aligned left. The block itself stays centred on the frame either way.
void RQ_AlertDialog::setString(const std::string& content) {
  DialogText where = kTextBody;
  // Centred while it fits on one line, else its lines stand from the left.
  if (engine::Node* on = frame(); on && lineWidth(content, where.font, where.size) > on->getContentSize().width - 140) {
    where.align = HAlign::Left;
  }
  placeText(content, where);
}

// The text is measured in the font and size that both records share, Arial 28. Below the frame's
// width less 140 the centred record applies, from there on the one that starts at the left margin.
void RQ_AlertDialog::setBigDialogString(const std::string& content) {
  engine::Node* on = frame();
  if (!on) return;
  placeText(content, lineWidth(content, "Arial", 28) < on->getContentSize().width - 140 ? kTextBigShort : kTextBigLong);
}

void RQ_AlertDialog::setTitle(const std::string& content) {
  // The strip is added with the first title only; later calls find it by its tag and change just
  // the text. It sits at the title's own height, so moving kTextTitle moves both.
  if (engine::Node* on = frame(); on && !on->getChildByTag(kTitleStripTag)) {
    if (auto* strip = engine::NineSlice::create(kTitleStrip)) {
      Size size = on->getContentSize();
      strip->setPreferredSize(kTitleStripSize);
      strip->setPosition({size.width / 2, size.height - kTextTitle.down});
      on->addChild(strip, 0, kTitleStripTag);
    }
  }
  placeText(content, kTextTitle);
}
void RQ_AlertDialog::setCZStr(const std::string& content) { placeText(content, kTextCharge); }
// Only the text is used; the node and the number are ignored.
void RQ_AlertDialog::setCZTip1Str(engine::Node*, const std::string& content, int) {
  placeText(content, kTextChargeTip1);
}
// The number is ignored.
void RQ_AlertDialog::setCZTip2Str(int, const std::string& content) { placeText(content, kTextChargeTip2); }

// Puts the notes into a scrolling list with a single cell, so that text of any length fits the
// fixed view. On a frame 800 wide the view is 660 by 160.
void RQ_AlertDialog::initUpdateStr(const std::string& title, const std::string& content) {
  engine::Node* on = frame();
  if (!on) return;
  placeText(title, kTextUpdateTitle);
  Size size = on->getContentSize();
  const float width = size.width - 140;
  constexpr float kViewHeight = 160;
  constexpr float kListMiddle = 113;
  engine::Label* body = text(content, "Thonburi", 24, kJade, width);
  // The cell is at least as high as the view. Notes 90 high get a cell of 160 and, hung from its
  // top, start at the upper edge; notes 400 high get a cell of 400 and scroll.
  const float height = std::max(kViewHeight, body->getContentSize().height);
  MyListView* list = MyListView::create();
  list->initView(static_cast<int>(width), static_cast<int>(kViewHeight), static_cast<int>(width),
                 static_cast<int>(height), 1, 1, MyListView::kVertical, 30, "Common/blank.png");
  list->setPosition({size.width / 2 - width / 2, kListMiddle - kViewHeight / 2});
  body->setAnchorPoint({0, 1});
  body->setPosition({0, height});
  list->getItem(0)->addChild(body);
  // Uses the body's tag, so the list replaces a text from setString, and the other way round.
  place(list, kBodyTag);

  // Panel and rule go straight on the frame rather than through place, since they belong at z 1
  // under the list; the old ones are therefore removed here.
  on->removeChildByTag(kNotesPanelTag);
  if (auto* panel = engine::NineSlice::create(kNotesPanel)) {
    // The padding is added on both sides in width but only once in height: a list of 660 by 160
    // gets a panel of 700 by 180.
    panel->setPreferredSize({width + 2 * kNotesPadding, kViewHeight + kNotesPadding});
    panel->setPosition({size.width / 2, kListMiddle});
    on->addChild(panel, 1, kNotesPanelTag);
  }
  on->removeChildByTag(kNotesRuleTag);
  if (auto* rule = engine::Sprite::create(kNotesRule)) {
    // Stretches the picture to the list's width, 330 to 660 by a factor of 2; the test keeps a
    // picture without width from dividing by zero.
    if (rule->getContentSize().width > 0) rule->setScaleX(width / rule->getContentSize().width);
    // The panel's upper edge plus the gap: 113 + 90 + 14 = 217 from the bottom of the frame.
    rule->setPosition({size.width / 2, kListMiddle + (kViewHeight + kNotesPadding) / 2 + kNotesRuleGap});
    on->addChild(rule, 1, kNotesRuleTag);
  }
}

// Turns the tag into a result through the row of the dialog's kind. Tag 21 leads to cancelCallBack
// in a kTip dialog and to okCallBack in a kFastStart one; a tag the row does not list is ignored.
void RQ_AlertDialog::buttonTapped(int tag) {
  const KindRow* row = rowOf(kind_);
  if (!row) return;
  for (const ButtonRow& button : row->buttons) {
    if (button.tag != tag) continue;
    if (button.result == kConfirm) return okCallBack();
    if (button.result == kCancel) return cancelCallBack();
    return close();
  }
}

void RQ_AlertDialog::report(int result) {
  // The owner may open another dialog under the same tag; this one is gone by then.
  engine::Callback<void(int)> owner = owner_;
  owner(result);
}

// The dialog leaves the scene before the owner is told, so whatever the owner opens in reply is
// not taken down with it.
void RQ_AlertDialog::okCallBack() {
  stopRQ_AlertDialog();
  // stopRQ_AlertDialog clears this flag only when it finds a dialog on the scene; here it is
  // cleared in either case.
  RQ_ZJHModel::getInstance()->payDialogOpen = false;
  report(kConfirm);
}

void RQ_AlertDialog::cancelCallBack() {
  stopRQ_AlertDialog();
  RQ_ZJHModel::getInstance()->payDialogOpen = false;
  report(kCancel);
}

void RQ_AlertDialog::close() {
  stopRQ_AlertDialog();
  report(kClose);
}

// The back key takes the dialog away without telling the owner, who must not count on a result for
// every dialog.
void RQ_AlertDialog::keyBackClicked() {
  RQ_ZJHModel::getInstance()->payDialogOpen = false;
  stopRQ_AlertDialog();
}

// Removes this very object instead of searching the scene by tag. It reports nothing and leaves
// the pay flag alone.
void RQ_AlertDialog::removeSelf() {
  removeFromParent(true);
  Level::getInstance()->setLevel(0);
}

bool RQ_AlertDialog::isTouchInside(engine::Touch* touch) const {
  engine::Node* on = frame();
  if (!on || !touch || !on->getParent()) return false;
  // A bounding box is given in the parent's coordinates, so the touch is converted to the parent's
  // space and not to the frame's own.
  return on->getBoundingBox().contains(on->getParent()->convertToNodeSpace(touch->getLocation()));
}

void RQ_AlertDialog::onEnter() {
  // The priority is the negated level, so a higher level gives a lower number: level 50 registers
  // at -50. The level is read at this moment, not when the dialog was created.
  registerTouches(-Level::getInstance()->getLevel(), true);
  Layer::onEnter();
}

// Undoes onEnter in reverse order, so no registration outlasts the dialog's time on the scene.
void RQ_AlertDialog::onExit() {
  Layer::onExit();
  unregisterTouches();
}
