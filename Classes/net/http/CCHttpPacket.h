#pragma once

#include <json/value.h>

#include <string>

/// One result slot of an API request: what was asked and what came back. Screens poll `status`; a copy keeps a
/// whole reply.
class CCHttpPacket {
 public:
  enum Status { kWaiting = 0, kTransportFailed = 1, kNotJson = 2, kParsed = 3, kFromCache = 4 };

  CCHttpPacket() = default;
  CCHttpPacket(const CCHttpPacket&) = default;
  CCHttpPacket& operator=(const CCHttpPacket&) = default;
  virtual ~CCHttpPacket() = default;

  /// `paramText` := the compact JSON of `paramValue`, members in byte order of their names, and a line feed.
  void end();
  /// Parses `respText` into `respValue`: 0, or -1 (with `respValue` null) when it is not a JSON object.
  int parse();
  /// `ret` of the reply is 0; a missing `ret` reads as 0.
  bool resultIsOK() const;

  int status = kWaiting;
  std::string paramText;
  std::string respText;
  Json::Value paramValue;
  Json::Value respValue;
  int httpCode = 0;
  std::string errorText;
};
