/*
 * Builds a Deployment from a JSON file: read, parse, check the keys and the scramble byte, then
 * copy the texts. Each failed step fills `error` and returns null, so a caller gets a fully
 * checked value or none. Lookups through text() give an empty string for an unknown name.
 */
#include "practice/base/Deployment.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "practice/base/Json.h"

namespace practice {
namespace {

bool isHex(const std::string& text, size_t size) {
  return text.size() == size && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string Deployment::text(const std::string& name) const {
  auto found = texts.find(name);
  return found == texts.end() ? "" : found->second;
}

std::optional<Deployment> loadDeployment(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::stringstream content;
  content << in.rdbuf();
  auto root = parseObject(content.str());
  if (!root) {
    error = file.string() + " is not a JSON object";
    return std::nullopt;
  }
  Deployment deployment;
  deployment.signKey = readText(*root, "sign_key");
  deployment.legacyKey = readText(*root, "legacy_key_first") + readText(*root, "legacy_key_second");
  int64_t scramble = readInt(*root, "scramble");
  // A key that is missing or not a string was read as empty, so the length check refuses it here.
  if (!isHex(deployment.signKey, 32) || !isHex(deployment.legacyKey, 32)) {
    error = file.string() + ": sign_key and the two legacy key halves must be lowercase hex of 32 and 16 digits";
    return std::nullopt;
  }
  // readInt gives 0 for a missing or non-integer member, which the lower bound refuses; the upper
  // bound keeps the cast to uint8_t lossless.
  if (scramble < 1 || scramble > 255) {
    error = file.string() + ": scramble must be a byte from 1 to 255";
    return std::nullopt;
  }
  deployment.scramble = static_cast<uint8_t>(scramble);
  // On a const value, operator[] yields null for an absent member instead of inserting it, so
  // "texts" is optional.
  const Json::Value& texts = std::as_const(*root)["texts"];
  if (texts.isObject()) {
    for (const auto& name : texts.getMemberNames()) deployment.texts[name] = readText(texts, name.c_str());
  }
  return deployment;
}

std::filesystem::path defaultDeploymentFile() { return CARDHALL_DEPLOYMENT_FILE; }

}  // namespace practice
