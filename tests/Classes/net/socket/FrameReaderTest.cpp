/*
 * Drives the frame reader without a socket, through the same cycle a reading thread would use: ask
 * for space, copy bytes into it, report the count and act on the step returned. A frame is a
 * four-byte length, lowest byte first, followed by that many body bytes. The helper collects
 * finished bodies and stops at the first bad length, so the tests can compare whole results
 * however the input was cut.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "net/socket/FrameReader.h"
#include "tests/Classes/net/socket/SocketProbe.h"

namespace {

using Step = net::FrameReader::Step;

struct Fed {
  std::vector<std::string> bodies;
  bool bad = false;
};

// Hands the bytes over as reads would: never more than the reader asks for.
void feed(net::FrameReader& reader, std::string_view bytes, Fed& fed) {
  while (!bytes.empty() && !fed.bad) {
    std::span<char> space = reader.space();
    // An empty space would make the count 0, and the loop would never end; the assertion leaves
    // the helper instead.
    ASSERT_FALSE(space.empty());
    std::size_t count = std::min(space.size(), bytes.size());
    std::memcpy(space.data(), bytes.data(), count);
    bytes.remove_prefix(count);
    switch (reader.received(count)) {
      case Step::More: break;
      case Step::Frame: fed.bodies.push_back(reader.takeBody()); break;
      case Step::BadLength: fed.bad = true; break;
    }
  }
}

TEST(SocketFrames, FramesCutAtAnyTwoBytesAreJoinedAndTakenOneAtATime) {
  const std::string stream =
      probe::lengthBytes(5) + "hello" + probe::lengthBytes(1) + "!" + probe::lengthBytes(3) + "end";
  // Both cuts run over the whole 21-byte stream, ends included, so pieces may be empty, split a
  // length, or hold several frames at once.
  for (std::size_t first = 0; first <= stream.size(); ++first) {
    for (std::size_t second = first; second <= stream.size(); ++second) {
      net::FrameReader reader;
      Fed fed;
      feed(reader, std::string_view(stream).substr(0, first), fed);
      feed(reader, std::string_view(stream).substr(first, second - first), fed);
      feed(reader, std::string_view(stream).substr(second), fed);
      EXPECT_EQ(fed.bodies, (std::vector<std::string>{"hello", "!", "end"})) << first << " " << second;
      EXPECT_FALSE(fed.bad);
    }
  }
}

TEST(SocketFrames, LengthsOutsideOneTo65536BreakTheStream) {
  struct Case {
    uint32_t length;
    bool bad;
  };
  for (Case c : {Case{0, true}, {1, false}, {65536, false}, {65537, true}, {0xffffffff, true}}) {
    net::FrameReader reader;
    Fed fed;
    // Only the four length bytes go in, so the verdict must fall before a single body byte is
    // read.
    feed(reader, probe::lengthBytes(c.length), fed);
    EXPECT_EQ(fed.bad, c.bad) << c.length;
    if (!c.bad) {
      EXPECT_EQ(reader.space().size(), c.length) << "a read may take the whole body, no more";
      feed(reader, std::string(c.length, 'x'), fed);
      ASSERT_EQ(fed.bodies.size(), 1u);
      EXPECT_EQ(fed.bodies[0].size(), c.length);
    }
  }
}

TEST(SocketFrames, AResetForgetsAFrameHalfRead) {
  net::FrameReader reader;
  Fed fed;
  // Seven of the ten body bytes are still owed here. Without the reset, the six bytes of the next
  // frame would be swallowed as part of this body and no frame would come out.
  feed(reader, probe::lengthBytes(10) + "abc", fed);
  reader.reset();
  feed(reader, probe::lengthBytes(2) + "ok", fed);
  EXPECT_EQ(fed.bodies, std::vector<std::string>{"ok"});
}

}  // namespace
