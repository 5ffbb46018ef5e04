// The mailbox: the hall's welcome mails and whatever else is sent to a player; attachments are claimed once.
#include "practice/api/Actions.h"
#include "practice/api/Reply.h"
#include "practice/base/Json.h"

namespace practice::actions {
namespace {

constexpr const char* kCoinCounter = "coin";

Json::Value mailEntry(const Mail& mail, bool withContent) {
  Json::Value entry(Json::objectValue);
  entry["id"] = mail.id;
  entry["title"] = mail.title;
  entry["content"] = withContent ? mail.content : std::string();
  entry["create_time"] = Json::Int64(mail.sent.count() / 1000);
  entry["status"] = mail.read ? 1 : 0;
  entry["has_attach"] = mail.attachment.any() ? 1 : 0;
  Json::Value attach(Json::objectValue);
  attach["money"] = Json::Int64(mail.attachment.gold);
  attach["rmb"] = Json::Int64(mail.attachment.diamonds);
  attach["coin"] = Json::Int64(mail.attachment.coins);
  attach["vexp"] = Json::Int64(mail.attachment.vipExp);
  entry["attach"] = attach;
  return entry;
}

Json::Value walletOf(const Call& call, Services& services) {
  Json::Value data(Json::objectValue);
  auto account = services.accounts.find(call.uid);
  data["money"] = Json::Int64(account ? account->money : 0);
  data["coin"] = Json::Int64(services.accounts.counter(call.uid, kCoinCounter));
  data["vlevel"] = account ? account->vipLevel : 0;
  return data;
}

}  // namespace

/// The mails {id, title, content, create_time, status, has_attach, attach} and the unread count. The mailbox asks
/// with `need_content` 1; the hall's new-mail check with `needContent`, and gets the list without the texts.
Json::Value mailList(const Call& call, Services& services) {
  Json::Value data(Json::objectValue);
  data["emails"] = Json::Value(Json::arrayValue);
  data["unread_nu"] = 0;
  if (!services.mailbox) return ok(data);
  const bool withContent = readInt(call.request.param, "need_content") == 1;
  for (const Mail& mail : services.mailbox->mailsOf(call.uid, call.now))
    data["emails"].append(mailEntry(mail, withContent));
  data["unread_nu"] = services.mailbox->unreadCount(call.uid);
  return ok(data);
}

/// Reads a mail, claiming what it carries: `money` (gold after the claim), `coin` and `vlevel`. Diamonds and VIP
/// experience reach the client with the loudspeaker's next heartbeat.
Json::Value readMail(const Call& call, Services& services) {
  const int id = static_cast<int>(readInt(call.request.param, "id"));
  std::optional<Mail> mail = services.mailbox ? services.mailbox->find(call.uid, id) : std::nullopt;
  if (!mail) return refused("该邮件不存在");
  if (!services.mailbox->markRead(call.uid, id)) {
    if (mail->attachment.any()) return refused("该邮件的附件已经领取过了");
    return ok(walletOf(call, services));
  }
  const Attachment& gift = mail->attachment;
  if (gift.gold > 0) services.wallet.credit(call.uid, gift.gold);
  if (gift.diamonds > 0) services.wallet.creditDiamonds(call.uid, gift.diamonds);
  if (gift.coins > 0) services.accounts.addToCounter(call.uid, kCoinCounter, gift.coins);
  if (gift.vipExp > 0) {
    if (auto account = services.accounts.find(call.uid)) {
      account->vipExp += static_cast<int>(gift.vipExp);
      services.accounts.save(*account);
    }
  }
  return ok(walletOf(call, services));
}

}  // namespace practice::actions
