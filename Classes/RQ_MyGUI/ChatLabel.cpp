/*
 * Builds a chat bubble from a text label and a stretched picture sized to fit it. Each
 * `setContext...` call hands its own row of the variant table to `build`, which throws away the
 * previous label and bubble and makes new ones. The bubble anchor is read only during that build,
 * so it has to be set before the call that should use it.
 */
#include "RQ_MyGUI/ChatLabel.h"

#include <algorithm>

#include "RQ_MyGUI/base/TextWrap.h"
#include "core/util/Utils.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"

/// One way of pointing the bubble: its picture, the 1 x 1 cell it grows from, its least height, on which side of
/// the origin its centre lies, and where the text sits off that centre.
struct ChatLabel::Variant {
  const char* picture;
  int capX, capY;
  float leastHeight;
  // Signs only: they are multiplied by the bubble's size and the anchor to give the centre.
  engine::Vec2 side;
  engine::Vec2 textOffset;
};

namespace {

constexpr const char* kFont = "Arial";
constexpr float kFontSize = 26;
constexpr float kPadWidth = 30;
constexpr float kPadHeight = 25;
constexpr int kFirstColumns = 20;

// LL and RR never get lower than 60; for the others the text's height plus the padding decides
// alone.
constexpr ChatLabel::Variant kLL{"zjh_comm/chat_ll.png", 20, 40, 60, {-1, 1}, {-5, 5}};
constexpr ChatLabel::Variant kRR{"zjh_comm/chat_rr.png", 50, 40, 60, {1, 1}, {7.5f, 5}};
constexpr ChatLabel::Variant kRB{"zjh_comm/chat_tleft.png", 30, 21, 0, {-1, 1}, {0, 7.5f}};
constexpr ChatLabel::Variant kLT{"zjh_comm/chatbg_bright.png", 46, 43, 0, {1, -1}, {0, -7.5f}};
constexpr ChatLabel::Variant kLB{"zjh_comm/chatbg_tright.png", 45, 21, 0, {1, 1}, {0, 7.5f}};

}  // namespace

ChatLabel* ChatLabel::create() { return engine::createWith<ChatLabel>(); }

bool ChatLabel::init() {
  // An empty bubble is built at once, so there is a label from the start.
  setContextLT("", kFirstColumns);
  return true;
}

engine::NineSlice* ChatLabel::create9SpriteByOrginPoint(const char* file, float width, float height, int capX,
                                                        int capY) {
  return Utils::create9SpriteByOrginPoint(file, width, height, capX, capY);
}

void ChatLabel::setContextLL(const std::string& text, int columns) { build(kLL, text, columns); }
void ChatLabel::setContextRR(const std::string& text, int columns) { build(kRR, text, columns); }
void ChatLabel::setContextLT(const std::string& text, int columns) { build(kLT, text, columns); }
void ChatLabel::setContextLB(const std::string& text, int columns) { build(kLB, text, columns); }
void ChatLabel::setContextRB(const std::string& text, int columns) { build(kRB, text, columns); }

void ChatLabel::build(const Variant& variant, const std::string& text, int columns) {
  // Works on a copy, because `del_sp` changes its string in place.
  std::string flat = text;
  Utils::del_sp(flat);
  // Pointers got earlier from `label()` or `bubble()` must not be used after this.
  if (label_) removeChild(label_);
  if (bubble_) removeChild(bubble_);
  label_ = engine::Label::createWithSystemFont(kit::breakBefore(flat, columns), kFont, kFontSize);
  // The higher order keeps the text in front of the bubble, although the bubble is added later.
  addChild(label_, 1);
  // An empty text takes no room, so that its bubble has the least size.
  engine::Size textSize = flat.empty() ? engine::Size{0, 0} : label_->getContentSize();
  float w = std::max(textSize.width + kPadWidth, kLeastWidth);
  float h = std::max(textSize.height + kPadHeight, variant.leastHeight);
  // With the anchor at 0.5, 0.5 the origin falls on a corner. An LL text of 100 x 30 gives a
  // bubble of 130 x 60 centred at -65, 30, and its label sits at -70, 35.
  engine::Vec2 centre{variant.side.x * w * bubbleAnchor_.x, variant.side.y * h * bubbleAnchor_.y};
  bubble_ = create9SpriteByOrginPoint(variant.picture, w, h, variant.capX, variant.capY);
  // Without a bubble picture the text is still placed and shown.
  if (bubble_) {
    bubble_->setPosition(centre);
    addChild(bubble_, 0);
  }
  label_->setPosition(centre + variant.textOffset);
}
