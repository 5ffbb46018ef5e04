/*
 * Runs the agent's picture downloads, display paths and upload against a scripted Java side and a
 * local HTTP server. The Java answers decide which local files are reported, where a download is
 * written and whether Wi-Fi is on. A download's outcome is read from its packet, polled until the
 * status leaves kWaiting; an upload's is read from uploadState, polled until it leaves 0. The
 * tests then compare that outcome with the files on disk and the requests the server received.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/Classes/core/TempFolder.h"
#include "tests/Classes/net/ApiFixture.h"

namespace {

using Pictures = test::ApiFixture;

TEST_F(Pictures, ALocalCopyWithoutWifiIsUsedAtOnceAndWifiFetchesItAgain) {
  test::TempFolder folder;
  // The copy to read and the place to write have different names here, so bytes found in new.png
  // can only come from the download. The test never creates old.png: the path is taken on the Java
  // side's word.
  java->script(kMisc, "getAvatarFile", folder.pathOf("old.png"));
  java->script(kMisc, "geAvatarPath", folder.pathOf("new.png"));
  server.answer("/avatar/a.png", 200, "PNGDATA");

  agent->doGetImageByUri(7, 7, "a.png");
  EXPECT_EQ(agent->imagePacketOf(7).status, CCHttpImagePacket::kOnDisk);
  EXPECT_EQ(agent->imagePacketOf(7).path, folder.pathOf("old.png"));

  java->script(kMisc, "isWiFiActive", 1);
  agent->doGetImageByUri(7, 7, "a.png");
  // The earlier kOnDisk must be replaced within the call itself, or the wait below would end at
  // once on the old result.
  EXPECT_EQ(agent->imagePacketOf(7).status, CCHttpImagePacket::kWaiting);
  ASSERT_TRUE(waitFor([&] { return agent->imagePacketOf(7).status != CCHttpImagePacket::kWaiting; }));
  EXPECT_EQ(agent->imagePacketOf(7).status, CCHttpImagePacket::kOnDisk);
  EXPECT_EQ(folder.read("new.png"), "PNGDATA");
  // One request in total shows that the first call, without Wi-Fi, sent none.
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Pictures, FailuresEndInTheirOwnStatus) {
  test::TempFolder folder;
  // The answer "noFile" means there is no local copy, which makes the agent turn to the server.
  java->script(kMisc, "getWebImgFile", std::string("noFile"));
  struct Case {
    const char* name;
    std::string storePath;
    int status;
  } cases[] = {
      {"missing.png", folder.pathOf("w.png"), CCHttpImagePacket::kFailed},    // 404
      {"ok.png", "noFile", CCHttpImagePacket::kNotWritable},                  // nowhere to write
      {"ok.png", folder.pathOf("blocked"), CCHttpImagePacket::kNotWritable},  // cannot be written
  };
  server.answer("/webImg/missing.png", 404, "");
  server.answer("/webImg/ok.png", 200, "PNG");
  std::filesystem::create_directory(folder.pathOf("blocked"));  // a folder stands where the file would go
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    java->script(kMisc, "getWebImgPath", item.storePath);
    agent->doGetWebImageByUrl(3, 3, item.name);
    // The same id serves all three cases, so each call has to set its packet back to waiting
    // before this poll can see the new result.
    waitFor([&] { return agent->imagePacketOf(3).status != CCHttpImagePacket::kWaiting; });
    EXPECT_EQ(agent->imagePacketOf(3).status, item.status);
  }
  // "noFile" must be understood as an answer and not as a relative path, which would leave a file
  // of that name in the working directory.
  EXPECT_FALSE(std::filesystem::exists("noFile"));
  EXPECT_EQ(agent->imagePacketOf(12345).status, CCHttpImagePacket::kWaiting);  // never asked: waiting
}

// A downloaded picture whose header claims more pixels than any the game shows (a megabyte of PNG may claim a gigabyte)
// is not kept: the picture shown stays, as for one that cannot be decoded, and one line says why.
TEST_F(Pictures, ADownloadClaimingMorePixelsThanADownloadedPictureMayHaveIsNotKept) {
  test::TempFolder folder;
  java->script(kMisc, "getFilePath", folder.pathOf("p.png"));
  java->script(kMisc, "isWiFiActive", 1);
  std::vector<std::string> log;
  engine::setLogSink([&log](std::string_view line) { log.emplace_back(line); });
  // A PNG of the sides given, its pixels cut short, after a side chunk when asked, which libpng passes over.
  const auto bigEndian = [](uint32_t value) {
    std::string out;
    // Highest byte first, as PNG stores its numbers: 2049 becomes 00 00 08 01.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
    return out;
  };
  // The argument is the four-letter type followed by the data. The length field counts the data
  // alone, hence the size less 4, while the checksum covers both.
  const auto chunk = [&](const std::string& typed) {
    uint32_t sum = 0xffffffff;
    for (const unsigned char byte : typed) {
      sum ^= byte;
      // One step of the CRC-32 that PNG uses. 0 - (sum & 1) is all ones when the lowest bit is set
      // and zero otherwise, so the polynomial is applied only in the first case.
      for (int bit = 0; bit < 8; ++bit) sum = sum >> 1 ^ (0xedb88320 & (0 - (sum & 1)));
    }
    return bigEndian(static_cast<uint32_t>(typed.size() - 4)) + typed + bigEndian(~sum);
  };
  const auto png = [&](uint32_t side, bool aside = false) {
    // The length 5 is given because the text contains zero bytes; without it the string would end
    // at the first of them.
    const std::string header = chunk("IHDR" + bigEndian(side) + bigEndian(side) + std::string("\x08\x06\0\0\0", 5));
    // The side chunk goes before the header, so code that expects the sides at a fixed place after
    // the signature would read the wrong bytes.
    return std::string("\x89PNG\r\n\x1a\n", 8) + (aside ? chunk("teXtnote") : "") + header +
           chunk("IDAT" + std::string(64, '\0')) + chunk("IEND");
  };
  // The bound is pinned from both sides: 2048 squared, 4,194,304 pixels, is kept and 2049 squared,
  // 4,198,401, is not. A body that is no PNG claims no size and is stored like any other download.
  const struct {
    const char* what;
    std::string body;
    int status;
  } cases[] = {
      {"16384 pixels square", png(16384), CCHttpImagePacket::kFailed},
      {"2049 pixels square", png(2049), CCHttpImagePacket::kFailed},
      {"16384 pixels square after a side chunk", png(16384, true), CCHttpImagePacket::kFailed},
      {"2048 pixels square", png(2048), CCHttpImagePacket::kOnDisk},
      {"no picture at all", "<html>not found</html>", CCHttpImagePacket::kOnDisk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The file and the log are cleared for each case, so what is found afterwards belongs to that
    // case alone.
    std::filesystem::remove(folder.pathOf("p.png"));
    log.clear();
    server.answer("/avatar/p.png", 200, c.body);
    agent->doGetImageByName(6, 0, "p.png");
    ASSERT_TRUE(waitFor([&] { return agent->imagePacketOf(6).status != CCHttpImagePacket::kWaiting; }));
    EXPECT_EQ(agent->imagePacketOf(6).status, c.status);
    const bool kept = c.status == CCHttpImagePacket::kOnDisk;
    EXPECT_EQ(std::filesystem::exists(folder.pathOf("p.png")), kept);
    ASSERT_EQ(log.size(), kept ? 0u : 1u);
    // rfind with position 0 matches only at the start, so the line must begin with the path of the
    // file.
    if (!kept) EXPECT_EQ(log[0].rfind(folder.pathOf("p.png") + ": ", 0), 0u) << log[0];
  }
  engine::setLogSink({});
}

TEST_F(Pictures, ANameThatCouldLeaveThePictureFolderNeverBecomesAFile) {
  // The Java side would offer a usable path, so only the check of the name can stop these
  // requests. The empty call list below shows that the name is refused before Java is asked.
  java->script(kMisc, "getFilePath", std::string("/sd/x.png"));
  for (const char* name : {"../../etc/x.png", "/etc/x.png", "sub\\..\\..\\x.png"}) {
    agent->doGetImageByName(4, 0, name);
    EXPECT_EQ(agent->imagePacketOf(4).status, CCHttpImagePacket::kFailed) << name;
    EXPECT_EQ(agent->getImagePathByName(5, name, 1), "zjh_comm/gg_1.png") << name;
  }
  EXPECT_TRUE(java->callsOf("getFilePath").empty());
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(Pictures, NamesAreEscapedInTheUrl) {
  test::TempFolder folder;
  // The Java side names one file both to read and to write; on Wi-Fi it is fetched again.
  java->script(kMisc, "getFilePath", folder.pathOf("p.png"));
  java->script(kMisc, "isWiFiActive", 1);
  // The '#' has to become %23, since a bare one would start the fragment and cut the name short.
  agent->doGetImageByName(1, 0, "头像 1#.png");
  ASSERT_TRUE(waitFor([&] { return agent->imagePacketOf(1).status != CCHttpImagePacket::kWaiting; }));
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].target, "/avatar/%E5%A4%B4%E5%83%8F%201%23.png");
}

TEST_F(Pictures, PathsToShowPreferBuiltInPicturesThenLocalFilesThenTheSexsDefault) {
  java->script(kMisc, "getFilePath", std::string("/sd/p.png"));
  EXPECT_EQ(agent->getImagePathByName(5, "mm_2.png", 1), "zjh_comm/mm_2.png");
  EXPECT_EQ(agent->getImagePathByName(5, "p.png", 1), "/sd/p.png");
  // With id 0 the default picture is shown although Java has a file to offer.
  EXPECT_EQ(agent->getImagePath(0, "p.png", 1), "zjh_comm/gg_1.png");
  java->script(kMisc, "getFilePath", std::string("noFile"));
  EXPECT_EQ(agent->getImagePathByName(5, "p.png", 2), "zjh_comm/mm_1.png");
  // Only the two "p.png" lookups by name depend on Java's answer; the built-in name and id 0 are
  // settled without it.
  EXPECT_TRUE(java->callsOf("getFilePath").size() == 2u);
  java->script(kMisc, "getWebImgFile", std::string("noFile"));
  EXPECT_EQ(agent->getWebImagePath(4), "");
}

TEST_F(Pictures, TheUploadSendsTheFileBytesSignedAndAnUnreadableFileEndsTheWait) {
  test::TempFolder folder;
  // The zero byte after "PNG" is there on purpose: an upload that treated the content as a C
  // string would send 4 bytes instead of 7.
  std::string bytes("\x89PNG\0\r\n", 7);
  folder.write("me.png", bytes);
  agent->setUidAndSkey(7, "k+y");
  server.answer("/api.php", 200, R"({"ret":0,"desc":"ok"})");
  EXPECT_EQ(agent->doPostImage(folder.pathOf("me.png")), 0);
  // 0 means the upload is under way, 3 that it succeeded and 2 that it failed.
  EXPECT_EQ(agent->uploadState, 0);
  ASSERT_TRUE(waitFor([&] { return agent->uploadState != 0; }));
  EXPECT_EQ(agent->uploadState, 3);
  EXPECT_EQ(agent->uploadReply["desc"].asString(), "ok");
  auto sent = server.requests().at(0);
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.body, bytes);
  EXPECT_NE(sent.target.find("action=ModifyImage&ver=2.5.0&sid=k%2By&uid=7&skey=k%2By&sign="), std::string::npos);

  // A file that cannot be read ends in state 2 within the call, so nobody waits for an answer, and
  // the request count stays at 1.
  EXPECT_EQ(agent->doPostImage(folder.pathOf("absent.png")), -1);
  EXPECT_EQ(agent->uploadState, 2);
  EXPECT_EQ(server.requests().size(), 1u);

  server.answer("/api.php", 500, R"({"ret":1,"desc":"no"})");
  agent->doPostImage(folder.pathOf("me.png"));
  ASSERT_TRUE(waitFor([&] { return agent->uploadState != 0; }));
  EXPECT_EQ(agent->uploadState, 2);
  // The body of an error answer is still parsed, so its text replaces the "ok" of the earlier
  // upload.
  EXPECT_EQ(agent->uploadReply["desc"].asString(), "no");
}

}  // namespace
