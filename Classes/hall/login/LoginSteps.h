#pragma once

#include <string>

/// The login chain of the first scene as plain decisions: what the per-frame poll does with the result slot of the
/// operation in progress. The scene only carries the decisions out.
namespace login {

/// The operations of the chain. The numbers are stored and compared; any other value does nothing.
enum LoadingOp : int {
  kOpLogin = 0,
  kOpVenues = 3,
  kOpTimeOutAlert = 8,
  kOpRetryAlert = 9,
  kOpFinish = 10,
  kOpHosts = 11,
  kOpRanks = 12,
};

/// The result slot polled by an operation, or 0 for one that polls none.
int slotOf(int op);

/// What the poll does next.
enum class Step {
  Wait,           // no reply yet, or an operation without a slot
  NextHost,       // transport failure: try the next API host, or the host alert when none is left
  Repeat,         // the reply was no JSON: send again at once
  LoggedIn,       // the login reply is good: take it, then the rank list
  Fatal,          // the server's text in an alert that ends the application
  ForgetAccount,  // the saved password was refused: forget the account and register a guest
  RetryAlert,     // the step failed: the time-out alert offers it again
  Continue,       // the rank or venue list is in: go on with `next`
};

struct Decision {
  Step step = Step::Wait;
  int next = -1;  // the operation for Continue
};

/// The reply codes of the login that end the application after their alert.
bool isFatalLoginRet(int ret);

/// `status` is the slot's status (0 waiting, 1 transport failure, 2 not JSON, 3 and 4 final); `ok` whether a final
/// reply has ret 0, and `ret` its code. `review` is the review mode, `deepLink` whether a link waits to be followed.
Decision decide(int op, int status, bool ok, int ret, bool review, bool deepLink);

/// After the rank list: the venues first in review mode or for a deep link, which need them at once.
int afterRanks(bool review, bool deepLink);

/// Whether the saved account may be used: the name and the password both longer than 3 bytes.
bool usableAccount(const std::string& name, const std::string& password);

}  // namespace login
