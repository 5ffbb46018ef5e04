#include <cstdint>
#include <cstdio>

#include "core/util/Utils.h"

namespace {

constexpr uint64_t kTenThousand = 10'000;
constexpr uint64_t kHundredMillion = 100'000'000;

// The shared rule of the money texts; `small` and `large` are the unit words of ten thousand and a hundred
// million.
void writeMoney(char* out, long long amount, const char* small, const char* large) {
  const char* sign = amount < 0 ? "-" : "";
  // Through unsigned arithmetic, so that the most negative amount has a magnitude too.
  uint64_t magnitude = amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
  if (magnitude < kTenThousand) {
    std::snprintf(out, 32, "%s%llu", sign, static_cast<unsigned long long>(magnitude));
    return;
  }
  uint64_t unit = magnitude < kHundredMillion ? kTenThousand : kHundredMillion;
  const char* word = magnitude < kHundredMillion ? small : large;
  if (magnitude % unit == 0) {
    std::snprintf(out, 32, "%s%llu%s", sign, static_cast<unsigned long long>(magnitude / unit), word);
    return;
  }
  // Single precision on purpose: peers show the same texts, 99,999,999 as "10000.00万" among them.
  float value = static_cast<float>(magnitude) / static_cast<float>(unit);
  std::snprintf(out, 32, "%s%.2f%s", sign, static_cast<double>(value), word);
}

}  // namespace

void Utils::parseNums2_1(char* out, long long amount) { writeMoney(out, amount, "万", "亿"); }

void Utils::parseNum2_2(char* out, const char* unit, long long amount) {
  const char* word = unit ? unit : "";
  writeMoney(out, amount, word, word);
}

void Utils::parseNums(char* out, long long amount) {
  auto low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(amount)));
  std::snprintf(out, 12, "%d", low < 0 ? 0 : low);
}

std::string Utils::parseNumToStr(long long value) { return std::to_string(value); }
