/*
 * Evaluates small expressions over text values and fills them into templates. expand() cuts a
 * template at its braces and hands each inside to evaluate(), which runs a Parser over it; a
 * format after a colon is applied to the finished value. Parser computes as it reads, one method
 * per level of precedence from comparison() down to primary(), all moving the shared cursor at_.
 * Values pass between the levels as text and are read as numbers only where an operator needs
 * them.
 */
#include "skin/builder/Expression.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <stdexcept>

namespace skin {

// Null means an unknown name, not an empty value; the pointer leads into the map and ends with the
// entry.
const std::string* Scope::find(const std::string& name) const {
  auto it = values.find(name);
  return it == values.end() ? nullptr : &it->second;
}

// strtod must consume the whole text, so '12px' does not count while '0x1F' and '1e3' do; infinity
// and NaN are refused. `number` may be overwritten even when the result is false.
bool readNumber(const std::string& text, double& number) {
  if (text.empty()) return false;
  char* end = nullptr;
  number = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(number);
}

// Keeps at most three decimals: 2.5 becomes 2.500 and then 2.5. The parser passes each arithmetic
// result through here, so rounding carries on between steps: 10 / 3 * 3 gives 3.333 and then
// 9.999.
std::string formatNumber(double number) {
  if (std::fabs(number - std::round(number)) < 1e-9) return std::to_string(static_cast<long long>(std::round(number)));
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", number);
  std::string result = text;
  while (result.back() == '0') result.pop_back();
  return result;
}

namespace {

// A recursive descent over one expression; the grammar is small enough to keep in one screen.
class Parser {
 public:
  Parser(std::string_view text, const Scope& scope, const Functions* functions)
      : text_(text), scope_(scope), functions_(functions) {}

  std::string parseAll() {
    std::string value = comparison();
    skipSpace();
    // Without this check `2 3` would quietly give 2.
    if (at_ < text_.size()) fail("unexpected '" + std::string(text_.substr(at_)) + "'");
    return value;
  }

 private:
  [[noreturn]] void fail(const std::string& message) const {
    throw std::runtime_error(message + " in '" + std::string(text_) + "'");
  }
  void skipSpace() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool take(char c) {
    skipSpace();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  double number(const std::string& value) const {
    double result = 0;
    if (!readNumber(value, result)) fail("'" + value + "' is not a number");
    return result;
  }

  // Gives 1 or 0; numbers compare as numbers, anything else as text.
  std::string comparison() {
    std::string left = sum();
    skipSpace();
    // Two-character operators come first, since `<=` would otherwise match as `<` and leave the
    // `=` behind.
    static const char* operators[] = {"==", "!=", "<=", ">=", "<", ">"};
    for (const char* op : operators) {
      std::string_view symbol(op);
      if (text_.substr(at_, symbol.size()) != symbol) continue;
      at_ += symbol.size();
      std::string right = sum();
      double a, b;
      // '2' is less than '10' here because both read as numbers; compare() on the texts would put
      // it after.
      int order = readNumber(left, a) && readNumber(right, b) ? (a < b ? -1 : a > b ? 1 : 0) : left.compare(right);
      bool result = symbol == "=="   ? order == 0
                    : symbol == "!=" ? order != 0
                    : symbol == "<=" ? order <= 0
                    : symbol == ">=" ? order >= 0
                    : symbol == "<"  ? order < 0
                                     : order > 0;
      // Returns after one comparison, so chaining as in `a < b < c` is a fault unless parentheses
      // split it.
      return result ? "1" : "0";
    }
    return left;
  }

  // Works from left to right, so 1 + 2 + 'a' gives 3a but 'a' + 1 + 2 gives a12. Quotes do not
  // stop a value from counting as a number: '1' + '2' is 3.
  std::string sum() {
    std::string left = product();
    for (;;) {
      if (take('+')) {
        std::string right = product();
        double a, b;
        // Texts that are not numbers join, so 'card_' + name works.
        left = readNumber(left, a) && readNumber(right, b) ? formatNumber(a + b) : left + right;
      } else if (take('-')) {
        left = formatNumber(number(left) - number(product()));
      } else {
        return left;
      }
    }
  }

  std::string product() {
    std::string left = unary();
    for (;;) {
      if (take('*')) {
        left = formatNumber(number(left) * number(unary()));
      } else if (take('/')) {
        double divisor = number(unary());
        if (divisor == 0) fail("division by zero");
        left = formatNumber(number(left) / divisor);
      } else if (take('%')) {
        double divisor = number(unary());
        if (divisor == 0) fail("division by zero");
        // fmod takes the sign of the left side: -7 % 3 is -1.
        left = formatNumber(std::fmod(number(left), divisor));
      } else {
        return left;
      }
    }
  }

  std::string unary() {
    if (take('-')) return formatNumber(-number(unary()));
    return primary();
  }

  std::string primary() {
    skipSpace();
    if (at_ >= text_.size()) fail("missing value");
    char c = text_[at_];
    if (c == '(') {
      ++at_;
      std::string value = comparison();
      if (!take(')')) fail("missing ')'");
      return value;
    }
    if (c == '\'') {
      // There are no escapes, so a text cannot hold a single quote.
      size_t end = text_.find('\'', at_ + 1);
      if (end == std::string_view::npos) fail("unterminated text");
      std::string value(text_.substr(at_ + 1, end - at_ - 1));
      at_ = end + 1;
      return value;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      // Letters are taken along, so that 0x1F is read whole and 12px fails as one word.
      size_t start = at_;
      while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.')) ++at_;
      std::string value(text_.substr(start, at_ - start));
      // Called only for its check; the literal goes on as typed, so 007 stays 007 until arithmetic
      // makes it 7.
      number(value);
      return value;
    }
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t start = at_;
      while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_')) ++at_;
      std::string name(text_.substr(start, at_ - start));
      // take() steps over the bracket, so call() and lookUp() start at the first argument or the
      // key.
      if (take('(')) return call(name);
      if (take('[')) return lookUp(name);
      const std::string* value = scope_.find(name);
      if (!value) fail("unknown name '" + name + "'");
      return *value;
    }
    fail(std::string("unexpected '") + c + "'");
  }

  std::string call(const std::string& name) {
    std::vector<std::string> arguments;
    if (!take(')')) {
      do arguments.push_back(comparison());
      while (take(','));
      if (!take(')')) fail("missing ')' after the arguments of " + name);
    }
    // Built-in names are tried before functions_, so a caller's own min or max is not reached;
    // round is passed on when it has other than one argument.
    if (name == "min" || name == "max") {
      if (arguments.empty()) fail(name + " needs arguments");
      double result = number(arguments[0]);
      for (auto& argument : arguments)
        result = name == "min" ? std::min(result, number(argument)) : std::max(result, number(argument));
      return formatNumber(result);
    }
    if (name == "round" && arguments.size() == 1) return formatNumber(std::round(number(arguments[0])));
    if (functions_) {
      auto it = functions_->find(name);
      if (it != functions_->end()) return it->second(arguments);
    }
    fail("unknown function '" + name + "'");
  }

  std::string lookUp(const std::string& table) {
    // Keys match as exact text: a result of 2 finds row '2' but not '02'.
    std::string key = sum();
    if (!take(']')) fail("missing ']'");
    if (!scope_.tables || !scope_.tables->count(table)) fail("unknown table '" + table + "'");
    const Table& rows = scope_.tables->at(table);
    auto it = rows.find(key);
    if (it == rows.end()) fail("table '" + table + "' has no row '" + key + "'");
    return it->second;
  }

  std::string_view text_;
  size_t at_ = 0;
  const Scope& scope_;
  const Functions* functions_;
};

std::string applyFormat(const std::string& value, const std::string& format) {
  double number = 0;
  if (!readNumber(value, number))
    throw std::runtime_error("format '" + format + "' needs a number, got '" + value + "'");
  // Only a flag, a width, a precision and a kind reach printf, so a recipe cannot smuggle in a conversion of its own.
  static const std::regex allowed(R"([-0]?[0-9]{0,2}(\.[0-9]{1,2})?[xXdf])");
  if (!std::regex_match(format, allowed)) throw std::runtime_error("unknown format '" + format + "'");
  char kind = format.back();
  std::string pattern = "%" + format;
  char text[160];
  if (kind == 'f') {
    std::snprintf(text, sizeof text, pattern.c_str(), number);
  } else {
    // The integer kinds round first, and `ll` goes before the kind to match the long long
    // argument: 02x becomes %02llx, and 10 prints as 0a.
    pattern.insert(pattern.size() - 1, "ll");
    std::snprintf(text, sizeof text, pattern.c_str(), static_cast<long long>(std::llround(number)));
  }
  return text;
}

}  // namespace

std::string evaluate(std::string_view expression, const Scope& scope, const Functions* functions) {
  return Parser(expression, scope, functions).parseAll();
}

std::string expand(std::string_view text, const Scope& scope, const Functions* functions) {
  std::string result;
  size_t at = 0;
  while (at < text.size()) {
    size_t open = text.find('{', at);
    if (open == std::string_view::npos) break;
    // The first closing brace ends the expression, even inside a quoted text.
    size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw std::runtime_error("unclosed '{' in '" + std::string(text) + "'");
    result += text.substr(at, open - at);
    std::string_view inside = text.substr(open + 1, close - open - 1);
    size_t colon = inside.rfind(':');
    std::string format;
    // A colon begins a format only when it is followed by a printf-like format, never inside a text literal.
    if (colon != std::string_view::npos && inside.find('\'', colon) == std::string_view::npos) {
      // `{w:02x}` splits into `w` and `02x`; in `{'a:b'}` a quote follows the colon, so it stays
      // one expression.
      format = std::string(inside.substr(colon + 1));
      inside = inside.substr(0, colon);
    }
    std::string value = evaluate(inside, scope, functions);
    // The value is not scanned again, so braces in it come out as they are.
    result += format.empty() ? value : applyFormat(value, format);
    at = close + 1;
  }
  result += text.substr(at);
  return result;
}

}  // namespace skin
