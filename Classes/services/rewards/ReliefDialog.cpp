/*
 * Builds the relief offer by hand on a message box's panel: two cards mirrored about the middle,
 * the grant on the left and the pack on the right, with three buttons. Places are worked out from
 * the panel's size, with y growing upwards. The buttons' tags are the ReliefButton values, and
 * these are what reaches onResult through the box.
 */
#include "services/rewards/ReliefDialog.h"

#include <cstdio>
#include <string>
#include <utility>

#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/MyMessageBox.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace rewards {
namespace {

using engine::Vec2;

constexpr const char* kFrame = "Common/Dialog/frame.png";
constexpr const char* kSheet = "Message/msg.plist";
constexpr const char* kFont = "Arial";
constexpr engine::Color4B kHeadingInk{142, 49, 31, 255};
constexpr engine::Color4B kFigureInk{74, 36, 18, 255};  // dark on the offers' light cards
constexpr engine::Color3B kDisabledGrey{80, 80, 80};
constexpr int kHeadingSize = 26;
constexpr int kAmountSize = 24;
// How far either side of the middle the offers, their buttons, their icons, the grants' label and its count stand.
constexpr float kOffer = 165, kButton = 160, kIcon = 170, kCountLabel = 195, kCount = 105;
// And how far above or below the middle: the headings, the grant, the gold and the lines at the cards' foot.
constexpr float kHeading = 90, kGrant = 45, kGold = 25, kFoot = 90;
constexpr float kTitleDrop = 50;  // below the panel's top
constexpr float kButtonsY = 50;
constexpr float kCloseInset = 45;
constexpr engine::Size kButtonSize{220, 76};
constexpr engine::Size kCloseSize{64, 64};

// A picture that cannot be created is left out, and the rest of the dialog is still built.
void addPicture(engine::Node* panel, const char* path, Vec2 at) {
  if (auto* picture = engine::Sprite::create(path)) {
    picture->setPosition(at);
    panel->addChild(picture);
  }
}

engine::Label* addText(engine::Node* panel, const std::string& text, int size, Vec2 at) {
  engine::Label* label = engine::Label::createWithSystemFont(text, kFont, static_cast<float>(size));
  label->setPosition(at);
  label->setTextColor(kFigureInk);
  // Pictures are added at the default z of 0, so at z 1 a text stays in front of them whatever the
  // order of the calls.
  panel->addChild(label, 1);
  // Handed back so that the caller can change the ink or the anchor set here.
  return label;
}

std::string goldText(long long amount) {
  char text[48];
  // 5000 gives "5000金币". The buffer has room for the longest 64-bit number with its unit.
  std::snprintf(text, sizeof text, "%lld金币", amount);
  return text;
}

MyButton* addButton(MyMessageBox* box, int tag, const char* normal, const char* pressed, engine::Size size, Vec2 at) {
  MyButton* button = MyButton::create(size);
  if (!button) return nullptr;
  button->setItem(normal, pressed);
  // The tag is the button's answer: it tells the callback which button was pressed, so it must
  // differ between the buttons of one box.
  button->setTag(tag);
  button->setPosition(at);
  box->addTouchButton(button);
  return button;
}

}  // namespace

MyMessageBox* showReliefDialog(const core::ReliefOffer& offer, engine::Callback<void(int)> onResult) {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  MyMessageBox* box = MyMessageBox::showMessageBox(kFrame);
  // Without a box onResult is dropped uncalled, so a caller that waits for an answer has to look
  // at the returned pointer.
  if (!box) return nullptr;
  box->initAction(MyMessageBox::kPop);
  box->setSelector(std::move(onResult));
  engine::Node* panel = box->panel();
  const engine::Size size = panel->getContentSize();
  // On a panel 700 wide the middle is 350, so the cards stand at 185 and 515 and their buttons at
  // 190 and 510.
  const float x = size.width / 2, y = size.height / 2;
  addPicture(panel, "Hall/broken/title.png", {size.width / 2, size.height - kTitleDrop});

  addPicture(panel, "Hall/broken/item.png", {x - kOffer, y});
  addPicture(panel, "Hall/exit/gold.png", {x - kIcon, y - kGold});
  addText(panel, "救济金", kHeadingSize, {x - kOffer, y + kHeading})->setTextColor(kHeadingInk);
  addText(panel, goldText(offer.grant), kAmountSize, {x - kOffer, y + kGrant});
  addPicture(panel, "Hall/broken/label.png", {x - kCountLabel, y - kFoot});
  engine::Label* count = addText(panel, std::to_string(offer.grantsLeft), kHeadingSize, {x - kCount, y - kFoot});
  // Anchored at its left edge, the count grows to the right and keeps its distance from the label
  // picture, with one digit or two.
  count->setAnchorPoint({0, 0.5f});

  addPicture(panel, "Hall/broken/item.png", {x + kOffer, y});
  addPicture(panel, "Hall/broken/goods.png", {x + kIcon, y});
  addText(panel, "充值礼包", kHeadingSize, {x + kOffer, y + kHeading})->setTextColor(kHeadingInk);
  // The pack's gold stands at the card's foot, the place that the count of grants left takes on
  // the other card.
  addText(panel, goldText(offer.packGold), kAmountSize, {x + kOffer, y - kFoot});

  MyButton* take =
      addButton(box, kTakeGrant, "naqubaocou01.png", "naqubaocou02.png", kButtonSize, {x - kButton, kButtonsY});
  // The button stays in view when no grant is left. Disabling it stops the press, and its picture
  // is greyed separately; button and picture may each be null.
  if (take && offer.grantsLeft < 1) {
    take->setEnabled(false);
    if (engine::Node* picture = take->picture()) picture->setColor(kDisabledGrey);
  }
  addButton(box, kBuyPack, "caliyouqian01.png", "caliyouqian02.png", kButtonSize, {x + kButton, kButtonsY});
  // The same picture serves both states, so this button does not change its look while pressed.
  addButton(box, kCloseRelief, "commonCloseQuad.png", "commonCloseQuad.png", kCloseSize,
            {size.width - kCloseInset, size.height - kCloseInset});
  return box;
}

}  // namespace rewards
