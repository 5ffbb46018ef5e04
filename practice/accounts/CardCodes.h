#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace practice {

/// The hall's gift cards: a card number, a password and the gold it is worth. The server issues a few when it
/// starts and prints them on its console, where the one who runs it hands them out, as an operator would; each
/// serves once. They live as long as the server runs.
class CardCodes {
 public:
  struct Card {
    std::string id;
    std::string password;
    int64_t gold = 0;
    int usedBy = 0;  // the player who redeemed it; 0 while unused
  };
  enum class Redeem { Done, Unknown, Used };

  /// New cards worth each of `amounts`, numbers and passwords from the system's generator.
  const std::vector<Card>& issue(const std::vector<int64_t>& amounts);
  /// The card with this number and password, for the player; `gold` is what it was worth.
  Redeem redeem(const std::string& id, const std::string& password, int uid, int64_t& gold);
  const std::vector<Card>& cards() const { return cards_; }

 private:
  std::vector<Card> cards_;
};

}  // namespace practice
