/*
 * Checks that a settings store keeps typed values in a JSON file and copes with contents it did
 * not expect. The tests write through one store, or put a file in place by hand, and then read
 * through a new store on the same path, so the answers come from the file and not from memory.
 */
#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

TEST(KeyValueStoreTest, FlushedValuesComeBackTyped) {
  testing::TempFolder folder;
  {
    KeyValueStore store(folder / "settings.json");
    store.setInt("musicon", 1);
    store.setInt("negative", -7);
    store.setDouble("volume", 0.25);
    store.setBool("vibrate", true);
    store.setText("plUser", "玩家一");
    // The block ends the first store before the second one opens the file.
    ASSERT_TRUE(store.flush());
  }
  KeyValueStore store(folder / "settings.json");
  EXPECT_EQ(store.getInt("musicon"), 1);
  EXPECT_EQ(store.getInt("negative"), -7);
  EXPECT_DOUBLE_EQ(store.getDouble("volume"), 0.25);
  EXPECT_TRUE(store.getBool("vibrate"));
  EXPECT_EQ(store.getText("plUser"), "玩家一");
  EXPECT_EQ(store.getInt("absent", 42), 42);
  EXPECT_EQ(store.getText("absent", "none"), "none");
}

TEST(KeyValueStoreTest, WrongKindsGiveTheFallback) {
  testing::TempFolder folder;
  folder.write("settings.json", R"({"big": 12345678901, "text": "5", "flag": true, "real": 2.75, "list": [1]})");
  KeyValueStore store(folder / "settings.json");
  EXPECT_EQ(store.getInt("big", -1), -1);  // beyond 32 bits
  EXPECT_EQ(store.getInt("text", -1), -1);
  EXPECT_EQ(store.getInt("flag", -1), -1);
  EXPECT_EQ(store.getInt("list", -1), -1);
  // A fraction is cut to its whole part, 2.75 to 2, whereas text and booleans are not converted to
  // numbers at all.
  EXPECT_EQ(store.getInt("real", -1), 2);
  EXPECT_DOUBLE_EQ(store.getDouble("big", -1), 12345678901.0);
  EXPECT_FALSE(store.getBool("text", false));
  EXPECT_EQ(store.getText("real", "x"), "x");
}

TEST(KeyValueStoreTest, ChangesSurviveANormalEndWithoutFlush) {
  testing::TempFolder folder;
  {
    KeyValueStore store(folder / "settings.json");
    store.setBool("isFirst", false);
    store.setInt("gone", 3);
    ASSERT_TRUE(store.flush());
    // The file still holds "gone" at this point, so its absence below shows that ending the store
    // wrote the removal.
    store.remove("gone");
  }
  KeyValueStore store(folder / "settings.json");
  EXPECT_TRUE(store.contains("isFirst"));
  EXPECT_FALSE(store.contains("gone"));
}

TEST(KeyValueStoreTest, DamagedFileReadsAsEmptyWithOneLogLine) {
  testing::TempFolder folder;
  testing::LogCapture log;
  // The second text is valid JSON but a list, not an object with names.
  for (const char* damaged : {"{\"musicon\": 1", "[1, 2]", "\x01\x02garbage"}) {
    folder.write("settings.json", damaged);
    log.clear();
    KeyValueStore store(folder / "settings.json");
    EXPECT_FALSE(store.contains("musicon")) << damaged;
    EXPECT_EQ(log.lines().size(), 1u) << damaged;

    store.setInt("musicon", 0);
    ASSERT_TRUE(store.flush());
    KeyValueStore reread(folder / "settings.json");
    // The fallback of 5 tells a stored 0 from a missing value.
    EXPECT_EQ(reread.getInt("musicon", 5), 0);
  }
}

}  // namespace
}  // namespace engine
