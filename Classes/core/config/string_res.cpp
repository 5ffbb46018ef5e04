#include "core/config/string_res.h"

#include <tinyxml2.h>

#include <cstring>
#include <string_view>

#include "core/config/Deployment.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr std::string_view kSignature = "vdxml";
constexpr std::size_t kKeyLength = 32;

}  // namespace

bool isEncryptedData(const unsigned char* data, int length) {
  return data != nullptr && length >= static_cast<int>(kSignature.size()) + 1 &&
         std::memcmp(data, kSignature.data(), kSignature.size()) == 0;
}

void string_res::deEncryptData(unsigned char** buffer, const char* key, int length) {
  std::size_t keyLength = key ? std::strlen(key) : 0;
  if (buffer == nullptr || *buffer == nullptr || keyLength == 0) return;
  for (int n = 0; n < length; ++n) (*buffer)[n] ^= static_cast<unsigned char>(key[n % keyLength]);
}

bool string_res::add_file(const char* name) {
  if (name == nullptr) return false;
  std::string text = engine::FileUtils::shared().readText(name);
  if (text.empty()) {
    engine::logf("file not open =%s", name);
    return true;
  }
  auto* bytes = reinterpret_cast<unsigned char*>(text.data());
  if (isEncryptedData(bytes, static_cast<int>(text.size()))) {
    std::string key(core::deployment::stringFileKey());
    // Without the build's key the text cannot be told from noise, so the file is refused like a malformed one.
    if (key.size() != kKeyLength) {
      engine::logf("no string-file key to read %s", name);
      return false;
    }
    text.erase(0, kSignature.size());
    auto* body = reinterpret_cast<unsigned char*>(text.data());
    deEncryptData(&body, key.c_str(), static_cast<int>(text.size()));
  }

  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return false;
  const tinyxml2::XMLElement* root = document.RootElement();
  if (root == nullptr) return false;

  auto& entries = files_[name];
  for (const tinyxml2::XMLElement* entry = root->FirstChildElement("i"); entry != nullptr;
       entry = entry->NextSiblingElement()) {
    const char* key = entry->Attribute("k");
    const char* value = entry->Attribute("v");
    if (key == nullptr || value == nullptr) continue;
    entries.emplace(key, value);  // the first value of a key stays
  }
  return true;
}

const char* string_res::get_string(const char* file, const char* key) const {
  if (file == nullptr || key == nullptr) return nullptr;
  auto found = files_.find(file);
  if (found == files_.end()) return nullptr;
  auto entry = found->second.find(key);
  if (entry == found->second.end() || entry->second.empty()) return nullptr;
  return entry->second.c_str();
}

void string_res::clear() { files_.clear(); }
