#pragma once

#include <string_view>

/// How a request names the session and signs itself. With the client version "1.3.0", A names the user by id
/// and signs with the legacy key, B sends its session key unsigned, C stays signed; otherwise all three carry the
/// session signature. The others have one form whatever the version.
enum class Form {
  A,
  B,
  C,
  Login,     // "&sid=0", signed with "0" as the session key
  HostList,  // the time in milliseconds stands for the session key
  Unsigned,  // no session part at all
};

/// One row of the request catalogue.
struct RequestRow {
  int code;                 // the result slot and the HTTP tag
  std::string_view action;  // as it stands after "action=", such as "ApplePay&act=cb"
  Form form;
  bool standardThree = true;  // channel_id, subchannel_id and ts
};

/// The client version whose requests take the older forms.
inline constexpr std::string_view kLegacyVersion = "1.3.0";
