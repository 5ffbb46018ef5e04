/*
 * Checks the framing of the byte stream between game client and server: four length bytes, low
 * byte first, then the body with each byte XORed with one key byte. Frames from encodeFrame go
 * into a FrameReader in pieces of different sizes, and next() must yield a body once its last byte
 * has arrived, in the order sent. A bad length must leave the reader broken for good. The last
 * test takes its byte from the deployment file in place of the fixed test key.
 */
#include <gtest/gtest.h>

#include "practice/base/Deployment.h"
#include "practice/transport/Frame.h"

namespace practice {
namespace {

// Must not be 0: XOR with 0 changes nothing, and the test that scrambles twice expects the first
// pass to alter the text.
constexpr uint8_t kKey = 0x5a;

// Builds the length bytes without encodeFrame, so a test can announce a length that no body
// matches; 65'537 becomes 01 00 01 00.
std::string lengthBytes(uint32_t size) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((size >> shift) & 0xff);
  return bytes;
}

TEST(PracticeFrame, CarriesTheLengthLittleEndianAndTheBodyScrambled) {
  std::string frame = encodeFrame("{}\n", kKey);
  ASSERT_EQ(frame.size(), 7u);
  EXPECT_EQ(frame.substr(0, 4), std::string("\x03\x00\x00\x00", 4));
  EXPECT_EQ(frame[4], static_cast<char>('{' ^ kKey));
  EXPECT_EQ(frame[6], static_cast<char>('\n' ^ kKey));
}

TEST(PracticeFrame, BodiesFromOneByteToTheLimitPassSplitAnywhere) {
  for (size_t size : {size_t{1}, size_t{65'536}}) {
    std::string body(size, 'x');
    body.front() = '{';
    std::string frame = encodeFrame(body, kKey);
    // Cut at the length bytes, in the body and right before the end.
    for (size_t cut : {size_t{1}, size_t{3}, size_t{4}, size_t{5}, frame.size() / 2, frame.size() - 1}) {
      // A one-byte body makes a frame of 5 bytes, so the cut at 5 would leave no second part and
      // the first next() would already succeed.
      if (cut >= frame.size()) continue;
      FrameReader reader(kKey);
      reader.feed(frame.substr(0, cut));
      EXPECT_FALSE(reader.next()) << "size " << size << " cut " << cut;
      reader.feed(frame.substr(cut));
      auto got = reader.next();
      ASSERT_TRUE(got) << "size " << size << " cut " << cut;
      EXPECT_EQ(*got, body);
      EXPECT_FALSE(reader.broken());
    }
  }
}

TEST(PracticeFrame, TwoFramesFedByteByByteComeOutInOrder) {
  std::string stream = encodeFrame("{\"cmd\":1}", kKey) + encodeFrame("{\"cmd\":2}", kKey);
  FrameReader reader(kKey);
  std::vector<std::string> bodies;
  for (char byte : stream) {
    reader.feed(std::string(1, byte));
    while (auto body = reader.next()) bodies.push_back(*body);
  }
  EXPECT_EQ(bodies, (std::vector<std::string>{"{\"cmd\":1}", "{\"cmd\":2}"}));
}

TEST(PracticeFrame, LengthsOfZeroAndBeyondTheLimitBreakTheStream) {
  // 65'537 is one above the largest body that the test before last lets pass.
  for (uint32_t size : {0u, 65'537u, 0xffffffffu}) {
    FrameReader reader(kKey);
    reader.feed(lengthBytes(size) + std::string(16, 'x'));
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken()) << size;
    reader.feed(encodeFrame("{}", kKey));
    EXPECT_FALSE(reader.next()) << "nothing after a broken length is trusted";
  }
}

TEST(PracticeFrame, ScramblingTwiceGivesTheTextBack) {
  std::string text = "{\"str\":\"喇叭 🎺\"}\n";
  std::string copy = text;
  scramble(copy, kKey);
  EXPECT_NE(copy, text);
  scramble(copy, kKey);
  EXPECT_EQ(copy, text);
}

// The same byte scrambles the saved-account copy, which travels as a Java string: no printable character or line
// feed may turn into a NUL or a byte beyond ASCII.
TEST(PracticeFrame, TheDeployedScrambleByteKeepsPrintableTextAsciiWithoutNul) {
  std::string error;
  auto deployment = loadDeployment(defaultDeploymentFile(), error);
  ASSERT_TRUE(deployment) << error;
  // A character equal to the byte would become 0, and a byte with its top bit set would push
  // characters beyond 0x7f. kKey would not pass here: 'Z' is 0x5a, and XORed with itself gives 0.
  for (int c = 0x20; c <= 0x7e; ++c) {
    int scrambled = c ^ deployment->scramble;
    EXPECT_TRUE(scrambled > 0 && scrambled < 0x80) << c;
  }
  EXPECT_NE('\n' ^ deployment->scramble, 0);
}

}  // namespace
}  // namespace practice
