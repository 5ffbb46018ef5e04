// The pay order: asking the server for one, and handing its reply to the channel's pay kit.
#include <cstdlib>

#include "core/Screens.h"
#include "core/config/Channels.h"
#include "core/config/ConfigFiles.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/config/string_res.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "core/util/Utils.h"

namespace {

using core::onChannel;
using engine::JsonView;

/// The server's pay tags of the pay modes of `pay_model` 1.
const char* payTagOfMode(int mode) {
  switch (mode) {
    case 2: return "sft_one";
    case 3: return "sft_two";
    case 4: return "sft_three";
    case 5: return "apple";
    default: return nullptr;
  }
}

/// A price may come as a number or as its text.
float priceOf(JsonView value) {
  if (value.isString()) return std::strtof(value.asString().c_str(), nullptr);
  return static_cast<float>(value.asDouble());
}

}  // namespace

void RQ_ZJHModel::payModeCallback() {
  delayCloseDialog();
  std::string tag;
  if (payModel == 0) {
    const char* channelTag = singleton<string_res>::instance().get_string(core::config::kPayTags, channelId.c_str());
    tag = channelTag ? channelTag : "";
  } else if (payModel == 1) {
    const char* modeTag = payTagOfMode(payMode);
    tag = modeTag ? modeTag : "";
  }
  // The chooser closed without a choice, or this build has no tag for the channel: no order.
  if (tag.empty()) return;
  core::screens().showBusy("", true);
  core::transport().doPayNewRequest(tag, orderGoodsId, uid);
}

void RQ_ZJHModel::payResultCheck() {
  CCHttpPacket& slot = core::transport().slot(kPayOrderRequest);
  int status = slot.status;
  if (status == kSlotWaiting) return;
  core::Screens& screens = core::screens();
  // A transport failure has had its toast from the reply rules already.
  if (status != kSlotParsed) {
    screens.closeBusy();
    return;
  }
  JsonView reply(slot.respValue);
  int ret = reply["ret"].asInt();
  if (ret != kRetOk) {
    screens.closeBusy();
    if (ret == kRetLoginExpired) {
      openReloginAlert();
    } else {
      screens.showToast(reply["desc"].asString(), 2);
    }
    return;
  }
  // The screen that asked hears once; it stays the owner of the slot for the next order.
  paySelector(1);
  paySelector.reset();
  screens.closeBusy();
  handOrderToPayKit(reply["data"]);
}

void RQ_ZJHModel::handOrderToPayKit(JsonView order) {
  std::string tradeNo = order["out_trade_no"].asString();
  orderNo = tradeNo;
  float price = priceOf(order["goods_price"]);
  std::string rate = order["goods_rate"].asString();
  std::string goodsName = order["goods_name"].asString();
  std::string goodsId = order["goods_id"].asString();
  std::string notifyUrl = order["notify_url"].asString();
  std::string buyer = order["buyer"].asString();
  std::string extInfo = order["ext_info"].asString();
  core::ModelTransport& link = core::transport();

  if (payModel == 1) {
    int kitMode = payMode == 2 ? 2 : payMode == 4 ? 3 : 0;
    link.requestSfAndWfPay(kitMode, {buyer, tradeNo, rate, goodsName, goodsId, notifyUrl, extInfo}, price);
    return;
  }
  if (payModel != 0) return;
  using namespace core::channel;
  if (onChannel(kHm)) return;
  if (onChannel(kXy)) Utils::log("the good id is %s", tradeNo.c_str());
  if (onChannel(kLetv) || onChannel(kFenirLetv) || onChannel(kWotakLetv)) {
    link.requestChannelPay({"", tradeNo, "", goodsName, goodsId, notifyUrl, ""}, price);
  } else if (onChannel(kWotakHaixin) || onChannel(kQihoo) || onChannel(kDjQihoo)) {
    link.requestChannelPay({outsideMuid, tradeNo, rate, goodsName, goodsId, notifyUrl, name}, price);
  } else if (onChannel(kUc)) {
    link.requestChannelPay({tradeNo}, price);
  } else {
    link.requestChannelPay({buyer, tradeNo, rate, goodsName, goodsId, notifyUrl, extInfo}, price);
  }
}
