#include "hall/login/RealNameChecks.h"

#include <regex.h>

namespace login {

bool matchesPattern(const std::string& text, const char* pattern) {
  // The matcher reads a C string: a text with a zero byte inside would be judged by its start alone.
  if (text.find('\0') != std::string::npos) return false;
  regex_t compiled;
  if (regcomp(&compiled, pattern, REG_EXTENDED | REG_NOSUB) != 0) return false;
  const bool matched = regexec(&compiled, text.c_str(), 0, nullptr, 0) == 0;
  regfree(&compiled);
  return matched;
}

}  // namespace login
