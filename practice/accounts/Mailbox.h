#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "practice/accounts/AccountStore.h"
#include "practice/base/Clock.h"

namespace practice {

/// What a mail carries to claim; all 0 for a plain notice.
struct Attachment {
  int64_t gold = 0;
  int64_t diamonds = 0;
  int64_t coins = 0;
  int64_t vipExp = 0;

  bool any() const { return gold > 0 || diamonds > 0 || coins > 0 || vipExp > 0; }
};

struct Mail {
  int id = 0;
  int uid = 0;
  std::string title;
  std::string content;
  Time sent{};
  bool read = false;
  Attachment attachment;
};

/// The players' mails, in their own table of the accounts file. A new player finds the hall's welcome mails the
/// first time he opens his box; until then he has none.
class Mailbox {
 public:
  /// Creates the tables when they are missing; throws std::runtime_error when it cannot.
  explicit Mailbox(AccountStore& accounts);

  Mail send(Mail mail);
  /// The player's mails, newest first; the welcome mails are sent first if he never had any.
  std::vector<Mail> mailsOf(int uid, Time now);
  int unreadCount(int uid) const;
  std::optional<Mail> find(int uid, int id) const;
  /// Marks the mail read; false when it was read already, so that an attachment is claimed once.
  bool markRead(int uid, int id);

 private:
  void welcome(int uid, Time now);
  AccountStore& accounts_;
};

}  // namespace practice
