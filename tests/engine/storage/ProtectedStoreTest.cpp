/*
 * Checks a store that enciphers texts before putting them into a KeyValueStore, with its key in a
 * file of its own. A ProtectedStore works on the KeyValueStore it is given, so the tests can read
 * or alter the sealed text through that one and then see what the ProtectedStore makes of it. The
 * fixture captures the log throughout, since both the number of lines and what they leave out
 * matter.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/ProtectedStore.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

constexpr const char* secret = "hunter2-密码";

class ProtectedStoreTest : public ::testing::Test {
 protected:
  // Whatever a test does, the secret never reaches the log.
  void TearDown() override { EXPECT_FALSE(log.mentions(secret)); }

  testing::TempFolder folder;
  testing::LogCapture log;
};

TEST_F(ProtectedStoreTest, ValueComesBackAndIsNotStoredInTheClear) {
  std::string enciphered;
  {
    KeyValueStore values(folder / "settings.json");
    // Declared after the values it works on, so it also ends before them.
    ProtectedStore store(values, folder / ".store.key");
    ASSERT_TRUE(store.setText("plPassword", secret));
    ASSERT_TRUE(store.flush());
    enciphered = store.encipheredText("plPassword");
  }
  // Without this, an empty text would pass the search that follows.
  EXPECT_FALSE(enciphered.empty());
  EXPECT_EQ(enciphered.find("hunter2"), std::string::npos);
  EXPECT_EQ(folder.read("settings.json").find("hunter2"), std::string::npos);

  KeyValueStore values(folder / "settings.json");
  ProtectedStore store(values, folder / ".store.key");
  EXPECT_EQ(store.getText("plPassword"), secret);
  // The sealed text is read back as stored; reading does not seal the value anew.
  EXPECT_EQ(store.encipheredText("plPassword"), enciphered);
  EXPECT_EQ(store.getText("absent", "fallback"), "fallback");
  EXPECT_EQ(store.encipheredText("absent"), "");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ProtectedStoreTest, KeyFileIsPrivateAndKept) {
  KeyValueStore values(folder / "settings.json");
  ProtectedStore store(values, folder / "keys/.store.key");
  ASSERT_TRUE(store.setText("plPassword", secret));
  struct stat info {};
  ASSERT_EQ(::stat((folder / "keys/.store.key").c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 32);

  std::string key = folder.read("keys/.store.key");
  ProtectedStore again(values, folder / "keys/.store.key");
  EXPECT_EQ(again.getText("plPassword"), secret);
  // A second store on the same path must take up the existing key, because a new one would make
  // the values sealed so far unreadable.
  EXPECT_EQ(folder.read("keys/.store.key"), key);
}

TEST_F(ProtectedStoreTest, ValueThatDoesNotOpenGivesTheFallbackAndOneLogLine) {
  KeyValueStore values(folder / "settings.json");
  ProtectedStore(values, folder / ".store.key").setText("plPassword", secret);
  std::string sealed = values.getText("plPassword");

  struct Case {
    const char* what;
    std::string stored;
    std::string keyFile;
  };
  std::string flipped = sealed;
  // Picks a letter that differs from the one there, so the text changes whatever the cipher
  // produced.
  flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
  const Case cases[] = {
      {"another installation's key", sealed, folder / "other.key"},
      {"a changed byte", flipped, folder / ".store.key"},
      {"a plain value", "hunter2", folder / ".store.key"},
      {"cut short", sealed.substr(0, 12), folder / ".store.key"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> before = log.lines();
    values.setText("plPassword", c.stored);
    ProtectedStore store(values, c.keyFile);
    EXPECT_EQ(store.getText("plPassword", "none"), "none") << c.what;
    // Asked twice on purpose: the second failure gives the fallback again but adds no line to the
    // log.
    EXPECT_EQ(store.getText("plPassword", "none"), "none") << c.what;
    EXPECT_EQ(log.lines().size(), before.size() + 1) << c.what;
  }
}

TEST_F(ProtectedStoreTest, ValueDoesNotOpenUnderAnotherName) {
  KeyValueStore values(folder / "settings.json");
  ProtectedStore store(values, folder / ".store.key");
  store.setText("plPassword", secret);
  // Copies the sealed text unchanged. The name takes part in the sealing, so the right key alone
  // does not open it here.
  values.setText("otherPassword", values.getText("plPassword"));
  EXPECT_EQ(store.getText("otherPassword"), "");
}

TEST_F(ProtectedStoreTest, DamagedKeyFileIsReplaced) {
  folder.write(".store.key", "short");
  KeyValueStore values(folder / "settings.json");
  ProtectedStore store(values, folder / ".store.key");
  ASSERT_TRUE(store.setText("plPassword", secret));
  EXPECT_EQ(store.getText("plPassword"), secret);
  EXPECT_EQ(folder.read(".store.key").size(), 32u);
  // Replacing the key is reported once; the write and the read that follow add nothing.
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
