#pragma once

#include <json/value.h>

#include <string>

namespace practice {

/// The `ret` codes of the API. Refusals still travel with HTTP status 200: any other status makes the client move to
/// its next host.
enum class Ret {
  Ok = 0,
  /// The request was understood and refused; `desc` says why and the screen that asked shows it.
  Refused = 1,
  /// A password login whose name and password do not match; the client forgets its saved account.
  WrongPassword = 302,
  /// `desc` is shown as a toast, whatever screen asked.
  Notice = 900,
  /// The session key is unknown or expired: the client returns to the login.
  SessionExpired = 906,
};

/// {ret, desc, data}. `data` is an empty object unless given.
Json::Value reply(Ret ret, const std::string& desc, Json::Value data = Json::Value(Json::objectValue));
inline Json::Value ok(Json::Value data) { return reply(Ret::Ok, "", std::move(data)); }
inline Json::Value refused(const std::string& desc) { return reply(Ret::Refused, desc); }

}  // namespace practice
