#pragma once

#include <map>
#include <optional>
#include <string>

#include "practice/base/Clock.h"

namespace practice {

/// The verification codes that would go to phones by SMS. There is no SMS here: the server prints each code on its
/// console, where the one who plays reads it as if from his phone. The reply that asked for it never carries it,
/// since whoever asks for a code for some number must not learn it.
class PhoneCodes {
 public:
  enum class Check { Ok, Wrong, Expired, Used };

  /// A new code for the number, replacing an older one; null while the last one is younger than the interval.
  std::optional<std::string> issue(const std::string& phone, Time now);
  /// Checks the code of the number and uses it up when it is right.
  Check use(const std::string& phone, const std::string& code, Time now);
  /// The player proved his bound phone with this code; a change of the bound number asks for it once more.
  void noteProof(int uid, const std::string& code, Time now);
  /// Whether the player proved his bound phone with this code within the life of a code.
  bool hasProof(int uid, const std::string& code, Time now) const;
  /// A proof serves one change.
  void dropProof(int uid) { proofs_.erase(uid); }
  /// The code last issued for the number, used or not: what the console showed.
  std::optional<std::string> lastCode(const std::string& phone) const;

 private:
  struct Entry {
    std::string code;
    Time issued{};
    bool used = false;
  };
  std::map<std::string, Entry> codes_;
  std::map<int, Entry> proofs_;
};

}  // namespace practice
