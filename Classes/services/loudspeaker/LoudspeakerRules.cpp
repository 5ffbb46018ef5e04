/*
 * Paces the readers of the loudspeaker ring and vets the lines to be sent; it keeps no state of
 * its own, since `tick` counts in variables that its caller owns.
 */
#include "services/loudspeaker/LoudspeakerRules.h"

#include "core/model/ModelLoudspeaker.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/Texts.h"
#include "core/util/Utils.h"

namespace loudspeaker {

Turn tick(int written, int& read, int& ticks, bool& idleTaken) {
  if (++ticks < kTicksBeforeNext) return {};
  if (written != 0 && read < written) {
    // `read` keeps growing and only the slot wraps: in a ring of 10 slots, a `read` of 12 gives
    // slot 2 and becomes 13.
    Turn next{Turn::Next, read % ModelLoudspeaker::kRingSlots};
    idleTaken = false;
    ticks = 0;
    ++read;
    return next;
  }
  if (ticks >= kTicksBeforeIdle && !idleTaken) {
    ticks = 0;
    idleTaken = true;
    return {Turn::Idle, ModelLoudspeaker::kRingSlots};
  }
  return {};
}

LineCheck checkLine(const RQ_ZJHModel& model, std::string text) {
  if (core::containSensWord(model.sensitiveWords, text)) return {"发送内容不能包含敏感词汇", {}};
  Utils::rtrim(Utils::ltrim(text));
  if (text.empty()) return {"发送内容不能为空", {}};
  std::string filtered = text;
  if (Utils::isShield(filtered)) return {"发送内容不允许带禁用词", {}};
  return {{}, text};
}

std::string senderPrefix(int sex, const std::string& sender) {
  constexpr int kMale = 1, kFemale = 2;
  return sex == kMale || sex == kFemale ? sender : "系统:";
}

}  // namespace loudspeaker
