#pragma once

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace practice {

/// One prepared statement of the accounts file; its values are always bound, never spliced into the SQL. Failures
/// throw std::runtime_error, which costs the caller one request, not the server.
class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int64_t value);
  Statement& bind(const std::string& value);
  /// True while there is a row to read.
  bool step();
  int64_t integer(int column) const;
  std::string text(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
  int bound_ = 0;
};

/// Runs SQL without values, such as a schema; throws with `what` in the message when it fails.
void execute(sqlite3* db, const char* sql, const std::string& what);

}  // namespace practice
