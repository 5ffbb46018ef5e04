#include <gtest/gtest.h>

#include "core/model/RQ_ZJHModel.h"
#include "services/loudspeaker/LoudspeakerRules.h"

namespace {

using loudspeaker::Turn;

/// The turns of a reader over `ticks` ticks while `written` lines are in the ring.
std::string turns(int ticks, int written, int& read, bool idleTaken = true) {
  std::string seen;
  int sinceLast = 0;
  for (int i = 0; i < ticks; ++i) {
    const Turn turn = loudspeaker::tick(written, read, sinceLast, idleTaken);
    seen += turn.kind == Turn::Next ? 'N' : turn.kind == Turn::Idle ? 'I' : '.';
  }
  return seen;
}

TEST(LoudspeakerClock, ALineEveryThirdTickAndTheIdleLineOncePerQuietSpell) {
  int read = 0;
  EXPECT_EQ(turns(9, 2, read), "..N..N...");
  EXPECT_EQ(read, 2);
  // Quiet from here: the idle turn comes at the fifteenth tick after the last line, and only once.
  EXPECT_EQ(turns(40, 2, read, false), "..............I.........................");
  int none = 0;
  EXPECT_EQ(turns(20, 0, none), "....................")
      << "without a single line the idle line shown at the start stays";
  // Five lines counted while a window was closed come one per turn, three ticks apart.
  int behind = 0;
  EXPECT_EQ(turns(15, 5, behind), "..N..N..N..N..N");
}

TEST(LoudspeakerLines, WhatMayBeSent) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->sensitiveWords = {"外挂"};
  struct Row {
    const char* typed;
    const char* refusal;
    const char* sent;
  } rows[] = {
      {"  今晚一起玩  ", "", "今晚一起玩"},
      {"   ", "发送内容不能为空", ""},
      {"", "发送内容不能为空", ""},
      {"  卖外挂  ", "发送内容不能包含敏感词汇", ""},
      {" 约炮吗 ", "发送内容不允许带禁用词", ""},
  };
  for (const Row& r : rows) {
    const loudspeaker::LineCheck check = loudspeaker::checkLine(*model, r.typed);
    EXPECT_EQ(check.refusal, r.refusal) << r.typed;
    EXPECT_EQ(check.text, r.sent) << r.typed;
  }
}

TEST(LoudspeakerLines, SystemLinesSaySoWhateverTheirSender) {
  EXPECT_EQ(loudspeaker::senderPrefix(1, "清风: "), "清风: ");
  EXPECT_EQ(loudspeaker::senderPrefix(2, "小满: "), "小满: ");
  EXPECT_EQ(loudspeaker::senderPrefix(0, "清风: "), "系统:");
}

}  // namespace
