#include "engine/storage/KeyValueStore.h"

#include <json/json.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

struct KeyValueStore::State {
  std::string path;
  Json::Value values{Json::objectValue};
  bool dirty = false;
  /// Set on the writer's thread when a flush's write could not be made: the next flush makes it again.
  std::shared_ptr<std::atomic<bool>> failed = std::make_shared<std::atomic<bool>>(false);

  const Json::Value* find(std::string_view key) const { return values.find(key.data(), key.data() + key.size()); }
  void set(std::string_view key, Json::Value value) {
    values[std::string(key)] = std::move(value);
    dirty = true;
  }
};

namespace {

Json::Value load(const std::string& path) {
  // Read here rather than through FileUtils: this is the store's own file, never a resource. A write of it still
  // queued is what it holds.
  std::string text;
  if (auto queued = FileUtils::queuedWrite(path)) {
    text = std::move(*queued);
  } else if (std::error_code error; std::filesystem::is_regular_file(path, error)) {
    // Anything else in its place (a folder, which the stream would throw on) reads as empty, as a damaged file does.
    std::ifstream file(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  if (text.empty()) return Json::Value(Json::objectValue);
  auto root = parseJson(text);
  if (!root) {
    logf("settings file %s is damaged; starting with no settings", path.c_str());
    return Json::Value(Json::objectValue);
  }
  return std::move(*root);
}

}  // namespace

KeyValueStore& KeyValueStore::shared() {
  static KeyValueStore store(FileUtils::shared().writablePathFor("settings.json"));
  return store;
}

KeyValueStore::KeyValueStore(std::string path) : state_(std::make_unique<State>()) {
  state_->path = std::move(path);
  state_->values = load(state_->path);
}

// What was set and not flushed is not lost when the process ends normally.
KeyValueStore::~KeyValueStore() { flush(); }

int KeyValueStore::getInt(std::string_view key, int fallback) const {
  const Json::Value* value = state_->find(key);
  if (!value) return fallback;
  if (value->isInt()) return value->asInt();
  if (value->isDouble()) {
    double number = value->asDouble();
    // asInt throws beyond 32 bits, so the range is checked here.
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      return static_cast<int>(number);
    }
  }
  return fallback;
}

double KeyValueStore::getDouble(std::string_view key, double fallback) const {
  const Json::Value* value = state_->find(key);
  return value && value->isDouble() ? value->asDouble() : fallback;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
  const Json::Value* value = state_->find(key);
  return value && value->isBool() ? value->asBool() : fallback;
}

std::string KeyValueStore::getText(std::string_view key, std::string_view fallback) const {
  const Json::Value* value = state_->find(key);
  return value && value->isString() ? value->asString() : std::string(fallback);
}

void KeyValueStore::setInt(std::string_view key, int value) { state_->set(key, Json::Value(value)); }
void KeyValueStore::setDouble(std::string_view key, double value) { state_->set(key, Json::Value(value)); }
void KeyValueStore::setBool(std::string_view key, bool value) { state_->set(key, Json::Value(value)); }
void KeyValueStore::setText(std::string_view key, std::string_view value) {
  state_->set(key, Json::Value(value.data(), value.data() + value.size()));
}

bool KeyValueStore::contains(std::string_view key) const { return state_->find(key) != nullptr; }

void KeyValueStore::remove(std::string_view key) {
  if (!contains(key)) return;
  state_->values.removeMember(key.data(), key.data() + key.size(), nullptr);
  state_->dirty = true;
}

bool KeyValueStore::flush() {
  const bool failed = state_->failed->exchange(false);
  if (!state_->dirty && !failed) return true;
  Json::StreamWriterBuilder builder;
  builder["indentation"] = " ";
  builder["emitUTF8"] = true;
  std::string text = Json::writeString(builder, state_->values);
  text += '\n';
  // Written away from the caller's thread: a flush comes in the middle of frames, and the disk may take
  // milliseconds.
  if (!FileUtils::replaceFileLater(state_->path,
                                   std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                                   FileUtils::kFileMode, {}, [failed = state_->failed](bool written) {
                                     if (!written) failed->store(true);
                                   })) {
    return false;
  }
  state_->dirty = false;
  return !failed;
}

const std::string& KeyValueStore::path() const { return state_->path; }

}  // namespace engine
