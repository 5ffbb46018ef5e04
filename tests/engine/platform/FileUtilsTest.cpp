/*
 * Exercises FileUtils on real files in a fresh temporary folder, with "res" as the resource root
 * and "home" as the writable folder. Tests lay out files through the folder, act through
 * FileUtils, and check both what it reports and what is on the disk. Lookups that find nothing are
 * recorded in Missing, which is shared by the whole process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Missing.h"
#include "engine/platform/FileUtils.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Otherwise entries left by an earlier test would turn up in missingFiles.
    Missing::clear();
    files.setResourceRoot(folder / "res");
    files.setWritablePath(folder / "home");
  }

  // Names of the recorded files in the order of the entries; other kinds of entry are passed over.
  std::vector<std::string> missingFiles() {
    std::vector<std::string> names;
    for (const auto& entry : Missing::entries()) {
      if (entry.kind == Missing::Kind::File) names.push_back(entry.name);
    }
    return names;
  }

  testing::TempFolder folder;
  FileUtils files;
};

TEST_F(FileUtilsTest, SearchPathsComeBeforeTheRootInTheirOrder) {
  folder.write("res/a.txt", "root a");
  folder.write("res/b.txt", "root b");
  folder.write("res/c.txt", "root c");
  folder.write("res/V2/a.txt", "v2 a");
  folder.write("res/V2/b.txt", "v2 b");
  folder.write("extra/a.txt", "extra a");
  // One path is absolute, the other is taken below the resource root. a.txt is in all three places
  // and comes from "extra", b.txt falls to "V2", and c.txt is found only in the root.
  files.setSearchPaths({folder / "extra", "V2"});

  EXPECT_EQ(files.readText("a.txt"), "extra a");
  EXPECT_EQ(files.readText("b.txt"), "v2 b");
  EXPECT_EQ(files.readText("c.txt"), "root c");
  EXPECT_EQ(files.fullPath("b.txt"), folder / "res/V2/b.txt");
  EXPECT_TRUE(files.exists("V2"));
  EXPECT_EQ(files.list("V2"), (std::vector<std::string>{"a.txt", "b.txt"}));
}

TEST_F(FileUtilsTest, MissingResourceIsEmptyAndRecordedOnce) {
  EXPECT_TRUE(files.readBytes("pictures/none.png").empty());
  EXPECT_TRUE(files.readText("pictures/none.png").empty());
  EXPECT_EQ(files.fullPath("pictures/none.png"), "");
  EXPECT_TRUE(files.list("no-folder").empty());
  // An absolute path is not a resource: absent is an answer, not a fault.
  EXPECT_TRUE(files.readText(folder / "home/cache.db").empty());
  // Three lookups of the same picture leave one entry, and listing an absent folder leaves none.
  EXPECT_EQ(missingFiles(), std::vector<std::string>{"pictures/none.png"});
}

TEST_F(FileUtilsTest, WritesGoToTheWritableFolderAndReplaceWhole) {
  ASSERT_TRUE(files.writeText("cache/hosts.db", "first, and longer"));
  // Shorter than the first text, so bytes left over from it would show.
  ASSERT_TRUE(files.writeText("cache/hosts.db", "second"));
  EXPECT_EQ(folder.read("home/cache/hosts.db"), "second");
  EXPECT_EQ(files.readText(files.writablePathFor("cache/hosts.db")), "second");
  // Nothing of the write is left beside the file.
  EXPECT_EQ(files.list(folder / "home/cache"), std::vector<std::string>{"hosts.db"});

  // Zeros and 0xFF would be cut off or changed if the data were handled as text.
  const std::uint8_t bytes[] = {0, 1, 0xFF, 0};
  ASSERT_TRUE(files.writeBytes(folder / "home/raw.bin", bytes));
  EXPECT_EQ(files.readBytes(folder / "home/raw.bin"), std::vector<std::uint8_t>(std::begin(bytes), std::end(bytes)));

  EXPECT_TRUE(files.remove("cache/hosts.db"));
  // Nothing is left to remove, which is reported as false.
  EXPECT_FALSE(files.remove("cache/hosts.db"));
  EXPECT_FALSE(files.exists(folder / "home/cache/hosts.db"));
}

TEST_F(FileUtilsTest, FailedWriteLeavesNothingBehind) {
  folder.write("home/taken/keep.txt", "kept");
  // A folder stands where the file should go: the rename fails, even for root.
  EXPECT_FALSE(files.writeText("taken", "new"));
  // Also shows that no temporary file stayed beside the folder.
  EXPECT_EQ(files.list(folder / "home"), std::vector<std::string>{"taken"});
  EXPECT_EQ(folder.read("home/taken/keep.txt"), "kept");

  folder.write("home/plain-file", "x");
  // A plain file stands where the parent folder is needed, so it cannot be made.
  EXPECT_FALSE(files.writeText("plain-file/inner.txt", "y"));
}

TEST_F(FileUtilsTest, WithoutAWritableFolderNothingIsWrittenWhereTheProcessRuns) {
  // The current folder belongs to the whole process, so it is kept here and put back at the end
  // for the tests that follow.
  const std::filesystem::path here = std::filesystem::current_path();
  const std::string elsewhere = folder / "cwd";
  std::filesystem::create_directories(elsewhere);
  std::filesystem::current_path(elsewhere);
  FileUtils unset;
  EXPECT_EQ(unset.writablePathFor("settings.json"), "");
  EXPECT_FALSE(unset.writeText("settings.json", "{}"));
  // A bare "settings.json" would have landed in this folder, now the current one.
  EXPECT_TRUE(files.list(elsewhere).empty());
  std::filesystem::current_path(here);
}

TEST_F(FileUtilsTest, ReplacedFileGetsTheGivenMode) {
  std::string path = folder / "home/secret";
  const std::uint8_t bytes[] = {1, 2, 3};
  ASSERT_TRUE(FileUtils::replaceFile(path, bytes, 0600));
  // Looked at with no wait for queued writes: replaceFile must have put the file in place by the
  // time it returns.
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // st_mode also holds the file's type, so only the permission bits are compared.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace engine
