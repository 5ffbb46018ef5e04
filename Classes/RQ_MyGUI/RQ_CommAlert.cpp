/*
 * Runs the alert from its layout to its single result. `init` picks the panel, sets the title,
 * wires the two buttons and, for the countdown type, schedules a tick each second. The buttons and
 * the last tick all go through `end`, which the rules dialog shares.
 */
#include "RQ_MyGUI/RQ_CommAlert.h"

#include <cstdio>

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kPanels[] = {"smallBg", "middleBg", "bigBg"};
constexpr int kCountdownSeconds = 3;

const char* titleOf(int type) {
  switch (type) {
    case RQ_CommAlert::kDisclaimer: return "zjh_comm/nn_comm_mianzeshengming.png";
    case RQ_CommAlert::kMail: return "zjh_comm/nn_chankan_email.png";
    default: return "zjh_comm/nn_comm_tisi_title.png";
  }
}

std::string countdownText(int seconds) {
  // Room enough for any int: at most 25 bytes in UTF-8, with the terminator.
  char text[32];
  std::snprintf(text, sizeof text, "确定（%ds）", seconds);
  return text;
}

}  // namespace

RQ_CommAlert* RQ_CommAlert::start(int frame, int type) {
  return kit::startOnScene<RQ_CommAlert>(kTag, kZ, [&] { return engine::createWith<RQ_CommAlert>(frame, type); });
}

void RQ_CommAlert::stop() { kit::stopOnScene<RQ_CommAlert>(kTag); }

bool RQ_CommAlert::init(int frame, int type) {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  if (!initOverLevel(kLayout)) return false;
  frame_ = frame;
  type_ = type;
  kit::setBackdropOpacity(root(), kit::kBackdropOpacity);
  const char* shown = frame == kSmall ? "smallBg" : "middleBg";
  for (const char* name : kPanels) {
    engine::Widget* panel = engine::findWidgetByName(root(), name);
    if (!panel) continue;
    panel->setVisible(name == shown);
    if (name == shown) panel_ = panel;
  }
  if (!panel_) panel_ = widget(shown);
  if (auto* title = widget<engine::ImageView>(panel_, "title")) title->loadTexture(titleOf(type));
  onTap(panel_, "assure", &RQ_CommAlert::confirm);
  engine::Widget* closeButton = onTap(panel_, "close", &RQ_CommAlert::cancel);
  popIn(panel_);
  if (type == kCountdown) {
    // The countdown type loses its close button, though the back key still cancels through
    // `onBack`.
    if (closeButton) {
      closeButton->setVisible(false);
      closeButton->setTouchEnabled(false);
    }
    countdown_ = kCountdownSeconds;
    kit::setText(widget(panel_, "assure"), "label", countdownText(countdown_));
    schedule(&RQ_CommAlert::tick, 1.0f);
  }
  return true;
}

// Null text shows as empty. Nothing happens when the panel has no "content" widget or that widget
// is not a text.
void RQ_CommAlert::setContent(const char* text, int fontSize) {
  auto* content = panel_ ? engine::findWidgetByName(panel_, "content") : nullptr;
  auto* label = dynamic_cast<engine::Text*>(content);
  if (!label) return;
  label->setFontSize(static_cast<float>(fontSize));
  label->setString(text ? text : "");
}

void RQ_CommAlert::confirm() {
  // The button stops taking touches first, so a second tap cannot confirm again.
  if (engine::Widget* assure = widget(panel_, "assure")) assure->setTouchEnabled(false);
  end(kConfirm);
}

void RQ_CommAlert::tick(float) {
  // The label reads 3, 2, 1, 0 on successive seconds, and the tick after the zero confirms.
  // Unscheduling comes first, so that no later tick follows.
  if (countdown_ == 0) {
    unschedule(&RQ_CommAlert::tick);
    end(kConfirm);
    return;
  }
  --countdown_;
  kit::setText(widget(panel_, "assure"), "label", countdownText(countdown_));
}

void RQ_AlertBase::end(int result) {
  // A tap, the back key and the last tick can come close together; the first one wins, and later
  // ones neither report nor touch the model's flag, which a newer alert may have set.
  if (isClosing()) return;
  finish(result);
  RQ_ZJHModel::getInstance()->alertOpen = false;
}

RQ_YuLeTip* RQ_YuLeTip::start(int, int) {
  return kit::startOnScene<RQ_YuLeTip>(kTag, kZ, [] { return engine::createWith<RQ_YuLeTip>(); });
}

void RQ_YuLeTip::stop() { kit::stopOnScene<RQ_YuLeTip>(kTag); }

void RQ_YuLeTip::confirm() { end(kConfirm); }
