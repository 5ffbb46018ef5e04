#include "practice/accounts/Mailbox.h"

#include "practice/accounts/Statement.h"

namespace practice {
namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS mails (
  id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL, sent INTEGER NOT NULL,
  read INTEGER NOT NULL, gold INTEGER NOT NULL, diamonds INTEGER NOT NULL, coins INTEGER NOT NULL,
  vip_exp INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS mail_welcomed (uid INTEGER PRIMARY KEY);
)sql";

constexpr const char* kColumns = "id, uid, title, content, sent, read, gold, diamonds, coins, vip_exp";

Mail readMail(const Statement& row) {
  Mail mail;
  mail.id = static_cast<int>(row.integer(0));
  mail.uid = static_cast<int>(row.integer(1));
  mail.title = row.text(2);
  mail.content = row.text(3);
  mail.sent = Time(row.integer(4));
  mail.read = row.integer(5) != 0;
  mail.attachment = {row.integer(6), row.integer(7), row.integer(8), row.integer(9)};
  return mail;
}

struct Welcome {
  const char* title;
  const char* content;
  Attachment attachment;
  int hoursAgo;
};

/// What the hall sends a new player: a gift of gold, a few diamonds and the practice hall's notice.
constexpr Welcome kWelcome[] = {
    {"系统公告", "练习场的充值都是测试充值，不扣任何费用。遇到问题可在设置里提交反馈，我们会尽快处理。", {}, 26},
    {"每日登录奖励", "感谢您每天来玩！送上60颗钻石，可在快速购买里兑换金币。", {0, 60, 0, 0}, 3},
    {"新手见面礼", "欢迎来到练习场！这是为您准备的见面礼：5000金币，点击领取即可到账。", {5000, 0, 0, 0}, 1},
};

constexpr int64_t kHour = 3'600'000;

}  // namespace

Mailbox::Mailbox(AccountStore& accounts) : accounts_(accounts) {
  execute(accounts_.database(), kSchema, "the mailbox of the accounts file");
}

Mail Mailbox::send(Mail mail) {
  Statement insert(accounts_.database(),
                   "INSERT INTO mails (uid, title, content, sent, read, gold, diamonds, coins, vip_exp) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  insert.bind(mail.uid).bind(mail.title).bind(mail.content).bind(mail.sent.count()).bind(mail.read ? 1 : 0);
  insert.bind(mail.attachment.gold).bind(mail.attachment.diamonds).bind(mail.attachment.coins);
  insert.bind(mail.attachment.vipExp);
  insert.step();
  Statement last(accounts_.database(), "SELECT last_insert_rowid()");
  last.step();
  mail.id = static_cast<int>(last.integer(0));
  return mail;
}

void Mailbox::welcome(int uid, Time now) {
  Statement once(accounts_.database(), "INSERT OR IGNORE INTO mail_welcomed (uid) VALUES (?)");
  once.bind(uid);
  once.step();
  Statement changed(accounts_.database(), "SELECT changes()");
  changed.step();
  if (changed.integer(0) != 1) return;
  for (const Welcome& mail : kWelcome) {
    send({0, uid, mail.title, mail.content, now - Time(mail.hoursAgo * kHour), false, mail.attachment});
  }
}

std::vector<Mail> Mailbox::mailsOf(int uid, Time now) {
  welcome(uid, now);
  Statement select(accounts_.database(),
                   std::string("SELECT ") + kColumns + " FROM mails WHERE uid = ? ORDER BY sent DESC, id DESC");
  select.bind(uid);
  std::vector<Mail> mails;
  while (select.step()) mails.push_back(readMail(select));
  return mails;
}

int Mailbox::unreadCount(int uid) const {
  Statement count(accounts_.database(), "SELECT COUNT(*) FROM mails WHERE uid = ? AND read = 0");
  count.bind(uid);
  count.step();
  return static_cast<int>(count.integer(0));
}

std::optional<Mail> Mailbox::find(int uid, int id) const {
  Statement select(accounts_.database(), std::string("SELECT ") + kColumns + " FROM mails WHERE uid = ? AND id = ?");
  select.bind(uid).bind(id);
  if (!select.step()) return std::nullopt;
  return readMail(select);
}

bool Mailbox::markRead(int uid, int id) {
  Statement update(accounts_.database(), "UPDATE mails SET read = 1 WHERE uid = ? AND id = ? AND read = 0");
  update.bind(uid).bind(id);
  update.step();
  Statement changed(accounts_.database(), "SELECT changes()");
  changed.step();
  return changed.integer(0) == 1;
}

}  // namespace practice
