// The mailbox. Nothing here sends mail yet, so the box is empty and there is nothing to claim.
#include "practice/api/Actions.h"
#include "practice/api/Reply.h"

namespace practice::actions {

/// The mails {id, title, content, create_time, status, has_attach, attach} and the unread count.
Json::Value mailList(const Call&, Services&) {
  Json::Value data(Json::objectValue);
  data["emails"] = Json::Value(Json::arrayValue);
  data["unread_nu"] = 0;
  return ok(data);
}

Json::Value readMail(const Call&, Services&) { return refused("该邮件不存在"); }

}  // namespace practice::actions
