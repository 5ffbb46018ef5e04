#include "tests/practice/support/PracticeFixture.h"

#include <json/writer.h>
#include <openssl/evp.h>

#include <random>

namespace practice::test {
namespace {

std::string sortedText(const Params& params) {
  std::string text;
  for (const auto& [name, value] : params) {  // std::map keeps byte order
    text += name + "=";
    if (auto* number = std::get_if<int64_t>(&value)) {
      text += std::to_string(*number);
    } else {
      text += std::get<std::string>(value);
    }
  }
  return text;
}

std::string paramText(const Params& params) {
  if (params.empty()) return "null\n";
  Json::Value object(Json::objectValue);
  for (const auto& [name, value] : params) {
    if (auto* number = std::get_if<int64_t>(&value)) {
      object[name] = Json::Int64(*number);
    } else {
      object[name] = std::get<std::string>(value);
    }
  }
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, object) + "\n";
}

}  // namespace

std::string md5(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned i = 0; i < size; ++i) hex += {kDigits[digest[i] >> 4], kDigits[digest[i] & 15]};
  return hex;
}

std::string apiTarget(const std::string& action, Form form, const Params& params, const Sender& sender,
                      const Deployment& keys) {
  std::string target = "/api.php?action=" + action + "&ver=" + sender.version;
  std::string signature =
      md5(action + sender.session + sender.version + sortedText(params) + sender.session + keys.signKey);
  switch (form) {
    case Form::Session:
    case Form::Login:
    case Form::HostList: target += "&sid=" + sender.session + "&sign=" + signature; break;
    case Form::LegacyUid:
      target += "&uid=" + std::to_string(sender.uid) +
                "&sign=" + md5("action=" + action + "&skey=" + sender.session + "&" + keys.legacyKey);
      break;
    case Form::LegacyUnsigned: target += "&sid=" + sender.session; break;
  }
  target += "&param=" + urlEncode(paramText(params));
  if (form == Form::Login) target += "&sessionId=";
  return target;
}

PracticeFixture::PracticeFixture() {
  std::string error;
  deployment = *loadDeployment(defaultDeploymentFile(), error);
  std::random_device random;
  dataDir = std::filesystem::temp_directory_path() / ("practice-test-" + std::to_string(random()));
  startServer();
}

PracticeFixture::~PracticeFixture() {
  server.reset();
  std::filesystem::remove_all(dataDir);
}

void PracticeFixture::startServer() {
  ServerOptions options{0, dataDir, 7, deployment, [this](const std::string& line) { console.push_back(line); }};
  server = std::make_unique<Server>(std::move(options), clock);
  auto problem = server->start();
  ASSERT_FALSE(problem) << *problem;
}

HttpResult PracticeFixture::http(const std::string& method, const std::string& target, const std::string& body) {
  return httpExchange(
      server->endpoints().httpPort, [this] { step(); }, method, target, body);
}

Json::Value PracticeFixture::call(const std::string& action, Form form, const Params& params, const Sender& sender) {
  HttpResult result = http("GET", apiTarget(action, form, params, sender, deployment));
  if (result.status != 200) return Json::Value();
  return parseJson(result.body);
}

Json::Value PracticeFixture::registerGuest() {
  Params params = standardThree();
  params["os_count"] = int64_t{0};
  params["phonename"] = "desktop";
  return call("LoginProxy", Form::Login, params, Sender{});
}

Json::Value PracticeFixture::login(const std::string& user, const std::string& password) {
  Params params = standardThree();
  params["user"] = user;
  params["password"] = password;
  return call("LoginProxy", Form::Login, params, Sender{});
}

Params PracticeFixture::standardThree(const Params& more) {
  Params params = {{"channel_id", "3"}, {"subchannel_id", "0"}, {"ts", "1700000000000"}};
  for (const auto& [name, value] : more) params[name] = value;
  return params;
}

Json::Value PracticeFixture::session(const std::string& action, const Sender& player, const Params& more) {
  return call(action, Form::Session, standardThree(more), player);
}

std::string PracticeFixture::testPayTarget(int payer, int goodsId, const std::string& tradeId,
                                           const std::string& status) {
  // The pairs in byte order of their names, as the client sorts them.
  return "/api.php?action=Testpay&callbackinfo=1_1&appId=200950&goodsId=" + std::to_string(goodsId) +
         "&invoice=TestInvoice_" + tradeId +
         "&notifyDatetime=2014-01-17&paidFee=0.00&payType=1&payerId=" + std::to_string(payer) +
         "&reqFee=0.00&tradeId=" + tradeId + "&tradeName=" + urlEncode("游戏充值") + "&tradeStatus=" + status;
}

void PracticeFixture::setMoney(int uid, int64_t money, int64_t bank) {
  auto account = server->accounts().find(uid);
  account->money = money;
  account->bank = bank;
  server->accounts().save(*account);
}

Sender PracticeFixture::senderOf(const Json::Value& reply) {
  Sender sender;
  sender.session = reply["data"]["skey"].asString();
  sender.uid = reply["data"]["uid"].asInt();
  return sender;
}

}  // namespace practice::test
