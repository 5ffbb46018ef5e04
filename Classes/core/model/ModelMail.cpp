// The unread-mail count that the halls show.
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "engine/base/Json.h"

namespace {

constexpr int kNewMailRequest = 1075;  // the mail list without contents, for its unread count

}  // namespace

int RQ_ZJHModel::getEmailUnReadNum() {
  if (unreadMail < 0) unreadMail = 0;
  return unreadMail;
}

void RQ_ZJHModel::setUnReadMailNum(int count) {
  unreadMail = count;
  // The mail list's reply says the same, for the screens that read it from its slot.
  Json::Value& reply = core::transport().slot(kNewMailRequest).respValue;
  if (reply.isObject() && reply.isMember("data") && reply["data"].isObject()) reply["data"]["unread_nu"] = count;
}

void RQ_ZJHModel::startMailBeat() {}

void RQ_ZJHModel::stopMailBeat() { unschedule(&RQ_ZJHModel::updateMail); }

void RQ_ZJHModel::doMailBeat() { core::transport().doMailBeat(); }

void RQ_ZJHModel::updateMail(float) {
  core::ModelTransport& link = core::transport();
  if (link.slot(kNewMailRequest).status != kSlotParsed) return;
  engine::JsonView reply(link.slot(kNewMailRequest).respValue);
  if (reply["ret"].asInt() == kRetOk) unreadMail = reply["data"]["unread_nu"].asInt();
}
