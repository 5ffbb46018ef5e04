/*
 * Cuts names to a seat's width through Utils::parseName.
 */
#include "rooms/zjh/ZjhSeatLook.h"

#include <vector>

#include "core/util/Utils.h"

namespace zjh {
namespace {

constexpr int kNameBudget = 5;
constexpr int kOwnNameBudget = 6;
}  // namespace

std::string seatName(const std::string& name, bool own) {
  // Three spare bytes leave room for the two dots and the terminating zero.
  std::vector<char> out(name.size() + 3, '\0');
  Utils::parseName(own ? kOwnNameBudget : kNameBudget, out.data(), name.c_str());
  return out.data();
}

}  // namespace zjh
