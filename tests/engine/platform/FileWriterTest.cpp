#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/FileWriter.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

/// A writer whose writes are only noted, and which holds the first one until it is let go.
class HeldWriter {
 public:
  HeldWriter()
      : writer_([this](const FileWriter::Write& write) {
          std::unique_lock hold(lock_);
          made_.push_back(write.path + "=" + std::string(write.data.begin(), write.data.end()));
          begun_.notify_all();
          free_.wait(hold, [this] { return let_go_; });
        }) {}

  FileWriter& writer() { return writer_; }
  void waitForTheFirst() {
    std::unique_lock hold(lock_);
    begun_.wait(hold, [this] { return !made_.empty(); });
  }
  void letGo() {
    std::lock_guard hold(lock_);
    let_go_ = true;
    free_.notify_all();
  }
  std::vector<std::string> made() {
    std::lock_guard hold(lock_);
    return made_;
  }

 private:
  std::mutex lock_;
  std::condition_variable begun_;
  std::condition_variable free_;
  bool let_go_ = false;
  std::vector<std::string> made_;
  FileWriter writer_;  // last, so that it finishes while the rest still stands
};

TEST(FileWriterTest, WritesLandInTheirOrderAndTheLastOfAFileWins) {
  HeldWriter held;
  FileWriter& writer = held.writer();
  writer.add({"a", bytes("1")});
  held.waitForTheFirst();
  // The one being made keeps its bytes; the next of the same file is queued behind it and then replaced.
  writer.add({"a", bytes("2")});
  writer.add({"a", bytes("3")});
  writer.add({"b", bytes("1")});
  // Not merged into the "a" before "b": it would then land before "b".
  writer.add({"a", bytes("4")});
  writer.add({"c", bytes("1")});
  writer.add({"c", bytes("2")});
  EXPECT_EQ(writer.queued("a"), "4");
  EXPECT_EQ(writer.queued("c"), "2");
  EXPECT_TRUE(writer.has("b"));
  EXPECT_EQ(writer.queued("d"), std::nullopt);

  held.letGo();
  writer.finish();
  EXPECT_EQ(held.made(), (std::vector<std::string>{"a=1", "a=3", "b=1", "a=4", "c=2"}));
  EXPECT_EQ(writer.queued("a"), std::nullopt);
  EXPECT_FALSE(writer.has("c"));

  // Once closed, a write is made by the caller before it returns.
  writer.close();
  writer.add({"e", bytes("1")});
  EXPECT_EQ(held.made().back(), "e=1");
}

TEST(FileWriterTest, QueuedWritesAreReadAsWrittenAndOnDiskOnceFinished) {
  testing::TempFolder folder;
  FileUtils files;
  files.setWritablePath(folder / "home");
  const std::string hosts = files.writablePathFor("cache/hosts.db");
  for (int n = 0; n < 20; ++n) ASSERT_TRUE(FileUtils::replaceFileLater(hosts, bytes("version " + std::to_string(n))));
  EXPECT_TRUE(files.exists(hosts));
  EXPECT_EQ(files.readText(hosts), "version 19");
  // Removed after what was queued for it, so that no late write brings it back.
  EXPECT_TRUE(files.remove("cache/hosts.db"));
  EXPECT_FALSE(files.exists(hosts));
  ASSERT_TRUE(FileUtils::replaceFileLater(hosts, bytes("last")));
  FileUtils::finishWrites();
  EXPECT_EQ(folder.read("home/cache/hosts.db"), "last");
  EXPECT_EQ(files.list(folder / "home/cache"), std::vector<std::string>{"hosts.db"});
  EXPECT_FALSE(FileUtils::replaceFileLater("", bytes("nowhere")));
}

TEST(FileWriterTest, AStoreOpenedBeforeTheWriteLandsReadsTheLastFlush) {
  testing::TempFolder folder;
  KeyValueStore first(folder / "settings.json");
  for (int n = 1; n <= 30; ++n) {
    first.setInt("round", n);
    ASSERT_TRUE(first.flush());
  }
  KeyValueStore second(folder / "settings.json");
  EXPECT_EQ(second.getInt("round"), 30);
}

// A write the disk refused is not taken as made: the flush after says so and makes it.
TEST(FileWriterTest, ASettingsWriteThatFailedIsMadeByTheNextFlush) {
  testing::TempFolder folder;
  const std::filesystem::path path = folder / "settings.json";
  std::filesystem::create_directory(path);  // in the file's way
  KeyValueStore store(path.string());
  store.setInt("round", 1);
  EXPECT_TRUE(store.flush());
  FileUtils::finishWrites();
  std::filesystem::remove(path);
  EXPECT_FALSE(store.flush());
  FileUtils::finishWrites();
  EXPECT_EQ(KeyValueStore(path.string()).getInt("round"), 1);
  EXPECT_TRUE(store.flush());
}

// The process ends right after asking: what was asked is on the disk all the same.
TEST(FileWriterTest, EveryQueuedWriteIsMadeBeforeTheProcessExits) {
  // The child runs the test again from its start, so the folder's name reaches it through the environment; it is
  // this run's own, as other runs of the test may go on at the same time.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ::setenv("CARDHALL_AT_EXIT_FOLDER", ("file-writer-at-exit-" + std::to_string(::getpid())).c_str(), 0);
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / std::getenv("CARDHALL_AT_EXIT_FOLDER");
  const auto file = [&folder](int n) { return (folder / ("file-" + std::to_string(n))).string(); };
  const std::string settings = (folder / "settings.json").string();
  EXPECT_EXIT(
      {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        for (int n = 0; n < 20; ++n) FileUtils::replaceFileLater(file(n), bytes("kept"));
        KeyValueStore store(settings);
        store.setText("plUser", "guest");
        store.flush();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  for (int n = 0; n < 20; ++n) EXPECT_EQ(FileUtils::shared().readText(file(n)), "kept") << n;
  EXPECT_EQ(KeyValueStore(settings).getText("plUser"), "guest");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
