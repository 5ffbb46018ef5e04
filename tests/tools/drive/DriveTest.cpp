/*
 * Tests the cardhall-drive program from outside, as a separate process with files for its input,
 * output and errors. The fixture gives a test its own temporary folder, runs the commands through
 * the shell, and parses each line of output as one JSON answer. The tests then match answers to
 * commands by position, so an answer too many or too few would shift all that follow; they check
 * the count before they index.
 */
#include <gtest/gtest.h>
#include <json/reader.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace {

/// cardhall-drive run as a user runs it: commands in a file on standard input, answers read back line by line.
class Drive : public testing::Test {
 protected:
  // mkdtemp() writes the real name over the X's in place, so the pattern has to be a string that
  // can be changed.
  Drive() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cardhall-drive-XXXXXX").string();
    folder = mkdtemp(pattern.data());
  }
  ~Drive() override { std::filesystem::remove_all(folder); }

  /// The exit code.
  int drive(const std::string& commands) {
    // The stream is a temporary that closes at the end of this statement, so the commands are on
    // disk before the shell reads them.
    std::ofstream(folder / "in") << commands;
    // The home lies inside the test's folder, so nothing saved by an earlier test is found there.
    const std::string line = std::string(CARDHALL_DRIVE) + " --home " + (folder / "home").string() + " < " +
                             (folder / "in").string() + " > " + (folder / "out").string() + " 2> " +
                             (folder / "err").string();
    const int status = std::system(line.c_str());
    std::ifstream out(folder / "out");
    // Dropped so that a second run in the same test does not add to the first one's answers.
    answers.clear();
    for (std::string text; std::getline(out, text);) {
      Json::Value answer;
      Json::CharReaderBuilder builder;
      std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
      std::string errors;
      // A line that does not parse fails the test but still adds an entry, which keeps later
      // answers at their places.
      EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &answer, &errors)) << text;
      answers.push_back(answer);
    }
    // The status from system() is packed and has to be taken apart; -1 stands for anything but a
    // normal exit.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path folder;
  std::vector<Json::Value> answers;
};

TEST_F(Drive, AnswersEachCommandWithOneLineAndExitsCleanWhenAllWent) {
  EXPECT_EQ(drive("run 0.5\n\nstats\ntree\nscreens\nback\ntap 640 360\ndrag 10 10 300 300\n"), 0);
  ASSERT_EQ(answers.size(), 7u);  // the empty line is no command
  for (const auto& answer : answers) EXPECT_TRUE(answer["ok"].asBool()) << answer.toStyledString();
  // Answers are counted from 0: `run` is 0, `stats` 1, `tree` 2 and `screens` 3.
  const Json::Value& stats = answers[1];
  for (const char* member : {"scene", "gold", "server_gold", "uid", "live_nodes", "draw_calls", "missing"}) {
    EXPECT_TRUE(stats.isMember(member)) << member;
  }
  EXPECT_TRUE(answers[2]["nodes"].isArray());
  EXPECT_TRUE(answers[3]["names"].isArray());
}

TEST_F(Drive, FailsWhatItCannotDoWithTheReasonAndExitsNonZero) {
  struct Case {
    const char* command;
    const char* error;
  } cases[] = {
      {"fly 3", "unknown command \"fly\""},
      {"run -1", "run wants SECONDS"},
      {"run soon", "run wants SECONDS"},
      {"tap 10", "tap \"10\": no visible node at that path"},
      {"drag 1 2 3", "drag wants X Y X Y"},
      {"open nowhere", "open: no screen or dialog is named \"nowhere\""},
      {"until 存入成功 0.5",
       "until \"存入成功\": no visible node of that name and no visible text holding it after 0.5 s"},
      {"rounds 0", "rounds wants N, 1 or more"},
      {"type 0.57", "type: no text field has the focus"},
  };
  std::string commands;
  for (const Case& c : cases) commands += std::string(c.command) + "\n";
  // The `stats` at the end can work, and shows that the program still answers after the failures.
  // The exit code is 1 all the same.
  EXPECT_EQ(drive(commands + "stats\n"), 1);
  // Nine failing commands and the `stats` make ten answers. A wrong count stops the test here,
  // before the loop indexes them.
  ASSERT_EQ(answers.size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_FALSE(answers[i]["ok"].asBool()) << cases[i].command;
    // rfind() from position 0 matches only at the start, so an error may say more after the
    // expected words.
    EXPECT_EQ(answers[i]["error"].asString().rfind(cases[i].error, 0), 0u) << answers[i]["error"].asString();
  }
  EXPECT_TRUE(answers.back()["ok"].asBool());  // a failure does not end the run
}

TEST_F(Drive, PicturesShowWhatScreensDrewIntoTexturesAsTheyWereBuilt) {
  // The profile page cuts its avatar to a rounded square in a render texture when it is built.
  const std::filesystem::path picture = folder / "profile.png";
  drive("open user-centre\nrun 1\nshot " + picture.string() + "\n");
  ASSERT_EQ(answers.size(), 3u);
  // Where no picture can be taken, the test is skipped with the program's own reason instead of
  // failing.
  if (!answers[2]["ok"].asBool()) GTEST_SKIP() << answers[2]["error"].asString();
  std::ifstream file(picture, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const auto image = engine::decodeImage(bytes, picture.string());
  ASSERT_TRUE(image);
  // The middle of the avatar frame, 60 pixels square, over a page that is nearly black.
  long sum = 0;
  for (int y = 292; y < 352; ++y) {
    for (int x = 446; x < 506; ++x) {
      // Four bytes a pixel, row by row: in a picture 1,280 wide, the pixel at x 446, y 292 starts
      // at (292 * 1280 + 446) * 4 = 1,496,824.
      const uint8_t* pixel = &image->rgba[(static_cast<std::size_t>(y) * image->width + x) * 4];
      sum += pixel[0] + pixel[1] + pixel[2];
    }
  }
  // The mean over 3,600 pixels of three channels each, or 10,800 values. The division drops the
  // remainder, so the sum must reach 81 * 10,800 = 874,800 to pass.
  EXPECT_GT(sum / (60 * 60 * 3), 80);
}

}  // namespace
