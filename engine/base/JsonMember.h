#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace engine {

/// The first member of a reading that had the wrong type, by its path.
class JsonFault {
 public:
  bool failed() const { return failed_; }
  /// Such as `root.children[0].opacity`; "" while nothing failed.
  const std::string& path() const { return path_; }
  void record(const std::string& path);

 private:
  bool failed_ = false;
  std::string path_;
};

/// A member of a file being read, with its path in the file. Its typed reads give the default for a member that is
/// absent, and for one of the wrong type too, recording it in the reading's fault: a file with a wrong member is
/// refused as a whole, so the reader checks the fault once it is done.
class JsonMember {
 public:
  /// The document itself; its members' paths start with their names.
  JsonMember(JsonView document, JsonFault& fault) : view_(document), fault_(&fault) {}

  JsonMember operator[](std::string_view key) const;
  JsonMember operator[](unsigned index) const;
  /// Whether the member is there at all, even as null.
  bool exists() const { return exists_; }
  const std::string& path() const { return path_; }
  /// Members of an object or elements of an array; 0 for anything else.
  unsigned size() const { return view_.size(); }
  std::vector<std::string> keys() const { return view_.keys(); }

  /// Records this member as wrong; returns false so that a reader can `return member.fail();`.
  bool fail() const;
  bool failed() const { return fault_->failed(); }

  std::optional<double> number() const;
  float number(float fallback) const { return static_cast<float>(number().value_or(fallback)); }
  /// A number that fits an `int`, taken towards zero.
  std::optional<int> integer() const;
  int integer(int fallback) const { return integer().value_or(fallback); }
  std::optional<bool> flag() const;
  bool flag(bool fallback) const { return flag().value_or(fallback); }
  std::optional<std::string> text() const;
  std::string text(std::string_view fallback) const;
  /// An array of `low` to `high` numbers.
  std::optional<std::vector<float>> numbers(unsigned low, unsigned high) const;
  /// Whether the member is an object, or an array; when it is there as something else it is wrong, and when it is
  /// absent it is wrong only if `required`.
  bool object(bool required = false) const;
  bool array(bool required = false) const;

 private:
  JsonMember(JsonView view, bool exists, std::string path, JsonFault* fault)
      : view_(view), exists_(exists), path_(std::move(path)), fault_(fault) {}
  std::optional<double> checkedNumber() const;

  JsonView view_;
  bool exists_ = true;
  std::string path_;
  JsonFault* fault_;
};

}  // namespace engine
