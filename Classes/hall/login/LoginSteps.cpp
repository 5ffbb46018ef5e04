/*
 * Maps the polled state of one request to the next step of the login chain, without side effects;
 * the caller keeps the current operation and passes it in again.
 */
#include "hall/login/LoginSteps.h"

namespace login {

namespace {
enum SlotStatus : int { kWaiting = 0, kTransportFailed = 1, kNotJson = 2 };
constexpr int kLoginSlot = 1010, kRankSlot = 1020, kVenueSlot = 1024;
constexpr int kRetRefused = 302;  // name and password do not match
constexpr int kMinimumBytes = 3;
}  // namespace

int slotOf(int op) {
  switch (op) {
    case kOpLogin: return kLoginSlot;
    case kOpRanks: return kRankSlot;
    case kOpVenues: return kVenueSlot;
    default: return 0;
  }
}

bool isFatalLoginRet(int ret) { return ret == 901 || ret == 800 || ret == 801 || ret == 805; }

// `finishLogin` requests the venue list only when neither flag holds, so this detour has to fetch
// it in the other cases.
int afterRanks(bool review, bool deepLink) { return review || deepLink ? kOpVenues : kOpFinish; }

bool usableAccount(const std::string& name, const std::string& password) {
  // The comparison is strict: three bytes are refused, four pass.
  return name.size() > kMinimumBytes && password.size() > kMinimumBytes;
}

Decision decide(int op, int status, bool ok, int ret, bool review, bool deepLink) {
  if (slotOf(op) == 0 || status == kWaiting) return {};
  // Transport and parse failures come first, because `ret` means something only in a reply that
  // was read.
  if (status == kTransportFailed) return {Step::NextHost};
  if (status == kNotJson) return {Step::Repeat};
  if (op == kOpLogin) {
    if (ok) return {Step::LoggedIn, kOpRanks};
    if (isFatalLoginRet(ret)) return {Step::Fatal};
    if (ret == kRetRefused) return {Step::ForgetAccount, kOpLogin};
    return {Step::RetryAlert, kOpRetryAlert};
  }
  if (!ok) return {Step::RetryAlert, kOpRetryAlert};
  return {Step::Continue, op == kOpRanks ? afterRanks(review, deepLink) : kOpFinish};
}

}  // namespace login
