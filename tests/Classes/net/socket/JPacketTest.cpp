/*
 * Covers a message's way out and back in. A packet is filled as JSON, then turned by its end call
 * into a length followed by scrambled styled text; parsing takes a body without the length,
 * unscrambles it in the caller's string and replaces the JSON only if an object is found.
 * Scrambling is its own inverse, so one probe helper both prepares scrambled input and reads
 * scrambled output.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/socket/JPacket.h"
#include "net/socket/Scramble.h"
#include "tests/Classes/net/socket/SocketProbe.h"
#include "tests/engine/platform/LogCapture.h"

namespace {

TEST(SocketPacket, AnEmptyObjectIsThreeScrambledBytesAfterItsLength) {
  JPacket packet;
  packet.tojson() = Json::Value(Json::objectValue);
  packet.end();
  EXPECT_EQ(packet.tostring(), probe::lengthBytes(3) + probe::plain("{}\n"));
}

TEST(SocketPacket, ABuiltBodyParsesBackToTheSameMessage) {
  JPacket sent;
  sent.tojson()["cmd"] = 1002;
  sent.tojson()["uid"] = 10086;
  // This value is above 4,294,967,295, so it would not survive being cut to 32 bits on the way
  // through.
  sent.tojson()["money"] = Json::Int64{12'345'678'901};
  sent.tojson()["text"] = "恭喜发财 🀄";
  sent.tojson()["list"].append(1);
  sent.end();
  std::string frame = sent.tostring();
  // The four length bytes are dropped because parsing expects the body alone.
  std::string body = frame.substr(4);
  EXPECT_EQ(frame.substr(0, 4), probe::lengthBytes(static_cast<uint32_t>(body.size())));
  EXPECT_EQ(probe::plain(body), sent.tojson().toStyledString());

  JPacket received;
  ASSERT_EQ(received.parse(body), 0);
  EXPECT_EQ(received.tojson(), sent.tojson());
  EXPECT_EQ(received.sefe_check(), 1002);
}

TEST(SocketPacket, WhatIsNoObjectIsRefusedButStillUnscrambledInPlace) {
  // The list mixes text that is no JSON, JSON cut short, and valid JSON whose top level is not an
  // object; all must give the same refusal.
  for (const char* text : {"", "garbage", "[1,2]", "12", "\"cmd\"", "{\"cmd\":", "null"}) {
    JPacket packet;
    // A command set beforehand shows whether a refused parse has touched the old message.
    packet.tojson()["cmd"] = 9;
    std::string body = probe::plain(text);
    EXPECT_EQ(packet.parse(body), -1) << text;
    EXPECT_EQ(body, text);
    EXPECT_EQ(packet.sefe_check(), 9) << "the message is unchanged";
  }
}

TEST(SocketPacket, WhatFollowsTheObjectIsIgnored) {
  for (const std::string& text :
       {std::string("{\"cmd\":4004}\0", 13), std::string("{\"cmd\":4004}\nwarning: late\n")}) {
    JPacket packet;
    std::string body = probe::plain(text);
    ASSERT_EQ(packet.parse(body), 0);
    EXPECT_EQ(packet.sefe_check(), 4004);
  }
}

TEST(SocketPacket, OnlyANumericCommandCounts) {
  struct Case {
    const char* text;
    int cmd;
  };
  // A command of -1 is a legal number and is returned as such, while -2 stands for a command that
  // is missing, a string or an array. Callers can therefore tell the two apart.
  for (Case c : {Case{R"({"cmd":-1})", -1}, {R"({"cmd":"5"})", -2}, {R"({"uid":5})", -2}, {R"({"cmd":[5]})", -2}}) {
    JPacket packet;
    std::string text = c.text;
    ASSERT_EQ(packet.parse1(text), 0);
    EXPECT_EQ(packet.sefe_check(), c.cmd) << c.text;
  }
}

TEST(SocketPacket, ACopyKeepsTheWholeMessage) {
  JPacket last;
  {
    // The source packet is destroyed at the end of this block, so the copy must own everything
    // that is read from it afterwards.
    JPacket packet;
    packet.tojson()["cmd"] = 4003;
    packet.end();
    last = packet;
  }
  EXPECT_EQ(last.sefe_check(), 4003);
  JPacket again;
  again.tojson() = last.tojson();
  again.end();
  // Building again from the copied JSON gives the same bytes as the copied frame, so both the JSON
  // and the built text came across.
  EXPECT_EQ(last.tostring(), again.tostring());
}

TEST(SocketPacket, TheStyledTextAloneIsNeitherFramedNorScrambled) {
  JPacket packet;
  packet.tojson()["cmd"] = 1;
  packet.end1();
  EXPECT_EQ(packet.tostring(), packet.tojson().toStyledString());
}

TEST(SocketPacket, AReceivedMessageIsLoggedWithoutItsSecrets) {
  probe::setLogDebug(true);
  // The capture starts after the switch is set, so the single line expected below is the one
  // written by parsing.
  engine::testing::LogCapture log;
  JPacket packet;
  // One secret sits at the top level and three inside a nested object, so masking has to go down
  // into the message.
  std::string body = probe::plain(
      R"({"cmd":4004,"skey":"k3y","user":{"password":"pa55","passwd":"pw66","access_token":"t0k","name":"Ming"}})");
  ASSERT_EQ(packet.parse(body), 0);
  std::vector<std::string> lines = log.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("recvDataStyled: ["), std::string::npos);
  EXPECT_NE(lines[0].find("Ming"), std::string::npos);
  for (const char* secret : {"k3y", "pa55", "pw66", "t0k"}) {
    EXPECT_EQ(lines[0].find(secret), std::string::npos) << secret;
  }
  EXPECT_EQ(packet.tojson()["skey"], "k3y") << "only the log line is masked";
}

}  // namespace
