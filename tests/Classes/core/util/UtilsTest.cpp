/*
 * Exercises the helpers for time, random numbers, files and logging. The clock and the
 * configuration they use are shared by the whole process, so the time test puts the system clock
 * back, and the log test has to load its configuration before it expects output. File tests work
 * in a temporary folder and count its entries to find leftovers of a write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "../TempFolder.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/config/string_res.h"
#include "core/util/Utils.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "tests/engine/platform/LogCapture.h"

namespace {

TEST(Time, CurrentTimeCountsSteadySecondsAboveZero) {
  // Stepped time moves only by advance, so the differences below are exact and the test need not
  // wait.
  engine::Clock::useSteppedTime();
  int start = Utils::getCurrentTime();
  EXPECT_GT(start, 0);
  engine::Clock::advance(5.4);
  EXPECT_EQ(Utils::getCurrentTime() - start, 5);
  // A month's end is nothing special: a long stay only adds.
  engine::Clock::advance(40.0 * 86'400);
  // The steps add up to 3,456,005.4 seconds, and the fraction is dropped again.
  EXPECT_EQ(Utils::getCurrentTime() - start, 5 + 40 * 86'400);
  // The clock is shared, so leaving it stepped would freeze time for the tests that follow.
  engine::Clock::useSystemTime();
}

TEST(Time, ClockTextIsHoursMinutesSeconds) {
  // Eight characters and the closing NUL fill this exactly; the function is not told the size.
  char out[9];
  Utils::getCurTimeHMS(out);
  EXPECT_TRUE(std::regex_match(out, std::regex(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d)"))) << out;
}

TEST(Random, StaysWithinItsBoundsInclusive) {
  EXPECT_EQ(Utils::random(3, 3), 3);
  std::set<int> seen;
  // With five values evenly spread, 500 draws leave practically no chance of missing one, while a
  // value outside the bounds would show up as an extra member.
  for (int n = 0; n < 500; ++n) seen.insert(Utils::random(-2, 2));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(Files, WriteReplacesTheFileAndReadGivesItBack) {
  test::TempFolder folder;
  EXPECT_EQ(Utils::readFromFile(".fknnroom.db"), "");
  EXPECT_TRUE(Utils::writeToFile("{\"cnt\":\"old\"}", ".fknnroom.db"));
  EXPECT_TRUE(Utils::writeToFile("{\"cnt\":\"new\"}", ".fknnroom.db"));
  EXPECT_EQ(Utils::readFromFile(".fknnroom.db"), "{\"cnt\":\"new\"}");
  // Nothing of the write is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(Files, AFailedWriteSaysSoAndLeavesNothingBehind) {
  test::TempFolder folder;
  // A folder of that name cannot be replaced by a file.
  std::filesystem::create_directory(folder.pathOf("cache.db"));
  engine::testing::LogCapture log;
  EXPECT_FALSE(Utils::writeToFile("new", "cache.db"));
  EXPECT_TRUE(log.mentions("save file error."));
  EXPECT_TRUE(std::filesystem::is_directory(folder.pathOf("cache.db")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(Files, AWriteLeftToTheFileWriterIsReadAtOnceAndSaysSoWhenItFails) {
  test::TempFolder folder;
  engine::testing::LogCapture log;
  Utils::writeToFileLater("{\"cnt\":\"old\"}", ".fknnroom.db");
  Utils::writeToFileLater("{\"cnt\":\"new\"}", ".fknnroom.db");
  EXPECT_EQ(Utils::readFromFile(".fknnroom.db"), "{\"cnt\":\"new\"}");
  // The file itself is read as well, since the call above could have been answered from a write
  // still waiting.
  EXPECT_EQ(folder.read(".fknnroom.db"), "{\"cnt\":\"new\"}");
  EXPECT_FALSE(log.mentions("save file error."));

  std::filesystem::create_directory(folder.pathOf("cache.db"));
  Utils::writeToFileLater("new", "cache.db");
  // The failure is known only once the writer has tried, so the log is looked at after the pending
  // writes are finished.
  engine::FileUtils::finishWrites();
  EXPECT_TRUE(log.mentions("save file error."));
  EXPECT_TRUE(std::filesystem::is_directory(folder.pathOf("cache.db")));
  // The two entries are the file from the first half and the folder cache.db.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST(Log, PrintsOnlyWithLogDebugTrue) {
  test::TempFolder folder;
  folder.write("game_config.xml", R"(<r><i k="log_debug" v="true"/></r>)");
  {
    engine::testing::LogCapture log;
    Utils::log("before %d", 1);  // the switches are read now, from no file yet
    EXPECT_FALSE(log.mentions("before 1"));
  }
  ASSERT_TRUE(singleton<string_res>::instance().add_file("game_config.xml"));
  // Comes after add_file, so that the switch is read again with the file's value in place.
  RQ_ChannelManager::getInstance()->init();
  engine::testing::LogCapture log;
  Utils::log("gold %lld for %s", 12'345'678'901LL, "张三");
  // The earlier capture ended with its block, so this one holds just the lines logged since it was
  // made.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"gold 12345678901 for 张三"});

  std::string longText(20'000, 'x');
  Utils::log("%s", longText.c_str());
  // A long text is cut rather than dropped: of 20,000 characters 16,383 arrive.
  EXPECT_EQ(log.lines().back().size(), 16'383u);
}

}  // namespace
