/*
 * Checks what the hundred-player room does with a typed chat line: close the dialog, send the text
 * or refuse it with a toast. allKillLine also writes the settings of the automatic mode into the
 * shared model, which the second test reads back.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/model/RQ_ZJHModel.h"
#include "rooms/hundred/HundredDialogs.h"

namespace test {
namespace {

using Kind = rooms::LineVerdict::Kind;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

struct LineCase {
  const char* typed;
  Kind kind;
  const char* text;  // sent, or the refusal's toast
};

// Commands are looked for in the text as typed, before trimming, so a leading blank turns one into
// chat. A message command passes its remaining text to the ordinary checks, which refuse it when
// nothing is left.
TEST(BullChatLine, CommandsComeFirstThenTheChecks) {
  const LineCase cases[] = {
      {"@setadon", Kind::Close, ""},
      {" @setadon", Kind::Send, "@setadon"},  // trimmed and sent: no command
      {"@setadts 10", Kind::Close, ""},
      {"@setadcoin 9", Kind::Close, ""},
      {"@setadmsg", Kind::Refuse, "发送内容不能为空"},
      {"@setadmsg 来玩", Kind::Send, "来玩"},
      {"   ", Kind::Refuse, "发送内容不能为空"},
  };
  for (const LineCase& c : cases) {
    const rooms::LineVerdict verdict = hundred::allKillLine(c.typed);
    EXPECT_EQ(verdict.kind, c.kind) << c.typed;
    if (c.text) EXPECT_EQ(verdict.text, c.text) << c.typed;
  }
}

TEST(BullChatLine, CommandsSetTheAutomaticMode) {
  RQ_ZJHModel* m = model();
  // The model is shared and the test above has already switched the mode on, so the starting
  // values are set here.
  m->autoChatMode = 0;
  m->autoChatInterval = 60;
  m->autoChatAmount = 100;
  hundred::allKillLine("@setadon");
  EXPECT_EQ(m->autoChatMode, 1);
  hundred::allKillLine("@setadts 10");
  EXPECT_EQ(m->autoChatInterval, 60) << "10 is not above 10";
  hundred::allKillLine("hello @setadts 20");
  EXPECT_EQ(m->autoChatInterval, 20) << "found anywhere in the text";
  hundred::allKillLine("@setadcoin 10");
  EXPECT_EQ(m->autoChatAmount, 10);
  hundred::allKillLine("@setadmsg  去上庄");
  EXPECT_EQ(m->autoAdText, "  去上庄") << "the stored message keeps its blanks";
  EXPECT_TRUE(m->autoAdTextSet);
  hundred::allKillLine("@setadoff");
  EXPECT_EQ(m->autoChatMode, 0);
}

}  // namespace
}  // namespace test
