/*
 * Reads typed members while tracking each one's path, so that a wrong type can be reported by
 * place. Every child made by `[]` shares the fault of its document, and the reads carry on with
 * defaults after a failure. Absence alone is no fault unless a container is `required`.
 */
#include "engine/base/JsonMember.h"

#include <cmath>
#include <limits>

namespace engine {

void JsonFault::record(const std::string& path) {
  // Only the first fault is kept; later ones leave its path alone.
  if (failed_) return;
  failed_ = true;
  path_ = path;
}

JsonMember JsonMember::operator[](std::string_view key) const {
  // A top-level name gets no leading dot: "root", then "root.children", then "root.children[0]".
  std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  // Below an absent member everything is absent as well, so a chain of keys can be followed
  // without checking each step.
  return {view_[key], view_.has(key), std::move(path), fault_};
}

JsonMember JsonMember::operator[](unsigned index) const {
  const bool inside = view_.isArray() && index < view_.size();
  return {view_[static_cast<int>(index)], inside, path_ + "[" + std::to_string(index) + "]", fault_};
}

bool JsonMember::fail() const {
  fault_->record(path_);
  return false;
}

std::optional<double> JsonMember::checkedNumber() const {
  if (!exists_) return std::nullopt;
  if (!view_.isNumber()) return fail(), std::nullopt;
  return view_.asDouble();
}

std::optional<double> JsonMember::number() const { return checkedNumber(); }

std::optional<int> JsonMember::integer() const {
  auto value = checkedNumber();
  if (!value) return std::nullopt;
  // Written as a negated `<=` so that NaN, which fails every comparison, is refused too and never
  // reaches the cast.
  if (!(std::fabs(*value) <= std::numeric_limits<int>::max())) return fail(), std::nullopt;
  return static_cast<int>(*value);
}

std::optional<bool> JsonMember::flag() const {
  if (!exists_) return std::nullopt;
  if (!view_.isBool()) return fail(), std::nullopt;
  return view_.asBool();
}

std::optional<std::string> JsonMember::text() const {
  if (!exists_) return std::nullopt;
  if (!view_.isString()) return fail(), std::nullopt;
  return view_.asString();
}

std::string JsonMember::text(std::string_view fallback) const {
  auto value = text();
  // The fallback stands in for an absent or wrong member; an empty string in the file is kept.
  return value ? std::move(*value) : std::string(fallback);
}

std::optional<std::vector<float>> JsonMember::numbers(unsigned low, unsigned high) const {
  if (!exists_) return std::nullopt;
  if (!view_.isArray() || view_.size() < low || view_.size() > high) return fail(), std::nullopt;
  std::vector<float> values;
  for (unsigned i = 0; i < view_.size(); ++i) {
    // One wrong element refuses the whole array, and the path recorded is the array's, not the
    // element's.
    if (!view_[static_cast<int>(i)].isNumber()) return fail(), std::nullopt;
    values.push_back(static_cast<float>(view_[static_cast<int>(i)].asDouble()));
  }
  return values;
}

bool JsonMember::object(bool required) const {
  if (view_.isObject()) return true;
  // A member present as null counts as wrong even when it is optional.
  if (exists_ || required) fail();
  return false;
}

bool JsonMember::array(bool required) const {
  if (view_.isArray()) return true;
  if (exists_ || required) fail();
  return false;
}

}  // namespace engine
