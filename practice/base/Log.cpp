/*
 * Writes each message to standard error as one prefixed line.
 */
#include "practice/base/Log.h"

#include <cstdio>

namespace practice {

void logLine(std::string_view text) {
  // The explicit length matters because a string_view need not end in a null.
  std::fprintf(stderr, "cardhall-practice: %.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace practice
