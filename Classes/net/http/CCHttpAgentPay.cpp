// Pay, shop, bank and exchange.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "core/util/Utils.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/HttpLinks.h"
#include "net/http/RequestCatalogue.h"
#include "net/http/UrlText.h"

namespace {

std::string queryValue(const std::string& text) { return escapeForUrl(text, UrlPlace::QueryValue); }

std::string printed(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof(text), format, values...);
  return text;
}

}  // namespace

std::string request_url::testPayment(float fee, const std::string& tradeName, int payerId, const std::string& goodsId,
                                     long id) {
  std::vector<std::string> pairs = {
      "appId=200950",
      printed("paidFee=%.2f", fee),
      printed("invoice=TestInvoice_%ld", id),
      printed("payerId=%d", payerId),
      "notifyDatetime=2014-01-17",
      printed("reqFee=%.2f", fee),
      printed("payType=%d", 1),
      printed("tradeId=%ld", id),
      "tradeName=" + queryValue(tradeName),
      "tradeStatus=TRADE_SUCCESS",
      "goodsId=" + queryValue(goodsId),
  };
  std::sort(pairs.begin(), pairs.end());
  std::string query = printed("action=Testpay&callbackinfo=%d_%d", 1, 1);
  for (const auto& pair : pairs) query += "&" + pair;
  return query;
}

void CCHttpAgent::doPayNewRequest(const std::string& ptag, const std::string& goodsId, int payerId,
                                  engine::Callback<void(int)> target) {
  slot = std::move(target);
  long now = static_cast<long>(std::time(nullptr));
  request(requests::kPayProxy, {{"goodsId", goodsId}},
          {.beforeSession = "&ptag=" + queryValue(ptag),
           .afterSession = printed("&payerId=%d&invoice=TestInvoice_%ld", payerId, now) +
                           "&accessToken=" + queryValue(http_links::outsideAccessToken())});
}

void CCHttpAgent::doPayCallback(const std::string&, int, const std::string& goodId, const std::string& trId,
                                const std::string& receipt) {
  request(requests::kApplePay, {{"goodId", goodId}, {"receipt_data", receipt}, {"tr_id", trId}});
}

void CCHttpAgent::requestPay(const std::string&, float fee, const std::string&, const std::string& tradeName,
                             int payerId, const std::string&, const std::string&, int, int, int, const std::string&,
                             const std::string& goodsId) {
  slot = {};
  // Two reports in one second still carry different invoice and trade ids.
  static long counter = 0;
  counter += Utils::random(1, 10);
  long id = static_cast<long>(std::time(nullptr)) + counter;
  std::string url = http_links::mainApiBase() + request_url::testPayment(fee, tradeName, payerId, goodsId, id);
  if (CCHttpPacket* packet = packetOf(requests::kTestpayCode)) packet->status = CCHttpPacket::kWaiting;
  sendHttp(url, std::to_string(requests::kTestpayCode));
}

void CCHttpAgent::doExchangeMoney(int goodsId) { request(requests::kExchangeMoney, {{"goods_id", goodsId}}); }

void CCHttpAgent::doNewExchangeMoney(int goodsId, const std::string& name, const std::string& tel,
                                     const std::string& qq, const std::string& address, const std::string& email) {
  request(requests::kNewExchangeMoney,
          {{"addr", address}, {"email", email}, {"goods_id", goodsId}, {"name", name}, {"qq", qq}, {"tel", tel}});
}

void CCHttpAgent::doNewExchangeItemList() { request(requests::kChargeList); }

void CCHttpAgent::doNewExchangeUpdate(const std::string& name, const std::string& tel, const std::string& qq,
                                      const std::string& address, const std::string& email) {
  request(requests::kChargeSetAddr, {{"address", address}, {"email", email}, {"name", name}, {"qq", qq}, {"tel", tel}});
}

void CCHttpAgent::doChangeMoneyInBankBox(const std::string& type, long long money) {
  request(requests::kBank,
          {{"is_inroom", http_links::inRoom() ? 1 : 0}, {"money", Json::Int64(money)}, {"type", type}});
}

void CCHttpAgent::doTransferMoneyToPlayer(int touid, long long money) {
  request(requests::kMoneyTransfer, {{"money", Json::Int64(money)}, {"touid", touid}});
}

void CCHttpAgent::doTransferLog() { request(requests::kMoneyTransferLog); }

void CCHttpAgent::doConvertAccount(const std::string& cardId, const std::string& cardPassword) {
  request(requests::kActCodeCheck, {{"card_id", cardId}, {"card_pswd", cardPassword}});
}

void CCHttpAgent::doCouponCardReward(int cardType) { request(requests::kCardRewadGet, {{"cardType", cardType}}); }
void CCHttpAgent::doGetChargePool() { request(requests::kLuckyJackpot); }
void CCHttpAgent::doGiveMoney() { request(requests::kBrokeGet); }
