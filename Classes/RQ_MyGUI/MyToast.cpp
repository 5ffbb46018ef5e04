#include "RQ_MyGUI/MyToast.h"

#include <algorithm>

#include "RQ_MyGUI/base/PopUps.h"
#include "RQ_MyGUI/base/TextWrap.h"
#include "core/util/Utils.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"

std::string toastTitle;
int toastDelayTime = 0;

namespace {
constexpr const char* kPanel = "zjh_comm/zjh_gongyong_tips_di.png";
constexpr float kMargin = 50;
constexpr int kMostLines = 8;
constexpr engine::Size kLeast{550, 80};
constexpr float kFadeSeconds = 0.3f;
constexpr engine::Color4B kInk{226, 215, 255, 255};
}  // namespace

void MyToast::show(std::string text, int seconds) {
  if (kit::findOnScene<MyToast>(kTag)) return;
  toastTitle = std::move(text);
  toastDelayTime = seconds;
  kit::startOnScene<MyToast>(kTag, kZ, [] { return engine::createWith<MyToast>(); });
}

void MyToast::clean() { kit::stopOnScene<MyToast>(kTag); }

void MyToast::removeToast(engine::Node*) { clean(); }

std::string MyToast::insertChangeLine(const std::string& text, int columns) { return kit::breakBefore(text, columns); }

int MyToast::getBytesOfWord(unsigned char first) { return kit::utf8Length(first); }

bool MyToast::init() {
  if (!Layer::init()) return false;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint({0, 0});
  std::string text = toastTitle;
  Utils::del_sp(text);
  // A toast is a few lines in the middle of the window: a longer text, as a server may send, is cut to about as many
  // lines as fit there, so that its picture stays within the window and the size of a texture.
  text.resize(kit::prefixWithin(text, (kColumns - 1) * kMostLines).size());
  auto* label = engine::Label::createWithSystemFont(insertChangeLine(text, kColumns), "Arial", 30, {0, 0},
                                                    engine::HAlign::Center, engine::VAlign::Center);
  label->setTextColor(kInk);
  // An empty text takes no room, so that its panel has the least size.
  engine::Size size = text.empty() ? engine::Size{0, 0} : label->getContentSize();
  engine::Size panelSize{std::max(size.width + kMargin, kLeast.width), std::max(size.height + kMargin, kLeast.height)};
  engine::Size win = getContentSize();
  auto* panel = engine::NineSlice::create(kPanel);
  engine::Node* holder = panel ? static_cast<engine::Node*>(panel) : engine::Node::create();
  holder->setContentSize(panelSize);
  holder->setAnchorPoint({0.5f, 0.5f});
  holder->setPosition(win.width / 2, win.height / 2);
  addChild(holder);
  label->setPosition(panelSize.width / 2, panelSize.height / 2);
  holder->addChild(label);
  // Opacity is each node's own, so panel and label fade in apart.
  holder->setOpacity(0);
  label->setOpacity(0);
  label->runAction(engine::FadeIn::create(kFadeSeconds));
  holder->runAction(engine::Sequence::create(engine::FadeIn::create(kFadeSeconds),
                                             engine::DelayTime::create(static_cast<float>(toastDelayTime)),
                                             engine::CallFunc::create(engine::Callback<void(engine::Node*)>(
                                                 this, [](MyToast*, engine::Node* node) { removeToast(node); }))));
  return true;
}
