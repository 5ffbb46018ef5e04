#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace skin {

using Table = std::map<std::string, std::string>;

/// The names that an expression may use. Every value is text; it counts as a number where it reads as one.
struct Scope {
  std::map<std::string, std::string> values;
  const std::map<std::string, Table>* tables = nullptr;

  const std::string* find(const std::string& name) const;
};

using Function = std::function<std::string(const std::vector<std::string>&)>;
using Functions = std::map<std::string, Function>;

/// Evaluates `w / 2 - 4`, `rank_text[rank]`, `'cow-face'` or `f(a, b)`. Throws std::runtime_error on a fault.
std::string evaluate(std::string_view expression, const Scope& scope, const Functions* functions = nullptr);

/// Replaces each `{expression}` or `{expression:format}` (format as printf: x, 02x, d, .2f) in `text`.
std::string expand(std::string_view text, const Scope& scope, const Functions* functions = nullptr);

bool readNumber(const std::string& text, double& number);
std::string formatNumber(double number);

}  // namespace skin
