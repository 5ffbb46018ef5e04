#pragma once

#include <functional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Json.h"

class CCHttpPacket;

/// The replies of account security, for the page and its two dialogs. A reply is read whatever became of the
/// screen that sent it: what it changes in the account (the bound phone, the saved password, the account itself)
/// is applied even when the page has changed its tab or the window has closed, so that the device never keeps a
/// password that the server no longer takes. Only the screen's own part waits for the screen.
namespace security {

/// How a refusal shows.
enum class Refusals {
  Rule,      // 906: the re-login alert, unless a room is open or that alert is up; others: their `desc`
  DescOnly,  // every refusal, 906 too: its `desc`
};

struct Handling {
  /// What a reply with ret 0 changes in the account.
  std::function<void(engine::JsonView data)> apply;
  /// The toast of a reply with ret 0.
  const char* doneText = nullptr;
  /// The screen's own part, with any final reply; heard only while the screen lives.
  engine::Callback<void(const CCHttpPacket&)> screen;
  Refusals refusals = Refusals::Rule;
};

/// Waits for the reply of the request of `code` sent just before. When it is final the busy indicator of the
/// running scene goes, then the reply is handled as above.
void poll(int code, Handling handling);

/// The saved account's password becomes `password`, as the server now has it.
void savePassword(const std::string& password);

/// Shows the text of a server's refusal code as a toast: 0, or -1 for a code without a text.
int doShowServerResultTip(int code);

}  // namespace security
