#pragma once

#include <json/value.h>

#include <string>

/// One message on a socket connection: a JSON object with "cmd" and the command's members. A sender fills
/// `tojson()` and calls `end()` for the frame that `send_data` takes; a poller hands a received body to `parse()`
/// and reads `tojson()`. A plain value: rooms copy one to keep the last message of a kind.
class JPacket {
 public:
  JPacket() = default;
  virtual ~JPacket() = default;
  JPacket(const JPacket&) = default;
  JPacket& operator=(const JPacket&) = default;
  JPacket(JPacket&&) = default;
  JPacket& operator=(JPacket&&) = default;

  Json::Value& tojson() { return value_; }
  /// Builds the frame: the 4-byte little-endian body length, then the styled JSON text, scrambled.
  void end();
  /// The frame built by `end()` or `end1()`; empty for a received message.
  std::string& tostring() { return wire_; }
  /// Unscrambles `body` in place, then reads it: 0, or -1 when it is not a JSON object (the value then stays).
  int parse(std::string& body);
  /// As `parse`, for text that is not scrambled.
  int parse1(std::string& text);
  /// Sets the wire text to the styled JSON text alone, without length or scrambling.
  void end1();
  /// The message's "cmd" when it is a number, else -2.
  int sefe_check();

 private:
  int bodyLength_ = 0;
  std::string wire_;
  Json::Value value_;
};
