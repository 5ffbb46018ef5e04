/*
 * Writes JSON values compactly and turns whole doubles into JSON integers.
 */
#include "skin/builder/JsonText.h"

#include <cmath>

namespace skin {

std::string compactJson(const Json::Value& value) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  writer["emitUTF8"] = true;
  writer["precision"] = 6;
  return Json::writeString(writer, value);
}

Json::Value jsonNumber(double number) {
  // The 2e9 limit keeps the cast within int; larger whole numbers stay doubles.
  if (std::fabs(number - std::round(number)) < 1e-9 && std::fabs(number) < 2e9) {
    return Json::Value(static_cast<int>(std::lround(number)));
  }
  return Json::Value(number);
}

}  // namespace skin
