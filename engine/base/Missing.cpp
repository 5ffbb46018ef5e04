/*
 * Keeps a process-wide list of distinct misses in the order found, with a set beside it to spot
 * repeats.
 */
#include "engine/base/Missing.h"

#include <mutex>
#include <set>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {
std::mutex lock;
std::vector<Missing::Entry> recorded;
std::set<std::pair<Missing::Kind, std::string>> seen;
}  // namespace

bool Missing::record(Kind kind, std::string_view name) {
  std::lock_guard guard(lock);
  // The kind is part of the key: one name missing as File and as Sound makes two entries, a second
  // File miss none.
  if (seen.emplace(kind, std::string(name)).second) {
    recorded.push_back({kind, std::string(name)});
    logf("missing %s: %.*s", kindName(kind), static_cast<int>(name.size()), name.data());
  }
  return false;
}

std::vector<Missing::Entry> Missing::entries() {
  std::lock_guard guard(lock);
  return recorded;
}

void Missing::clear() {
  std::lock_guard guard(lock);
  recorded.clear();
  // Cleared together with the list; a name left here would not be recorded again.
  seen.clear();
}

const char* Missing::kindName(Kind kind) {
  switch (kind) {
    case Kind::File: return "file";
    case Kind::Frame: return "frame";
    case Kind::Widget: return "widget";
    case Kind::Movement: return "movement";
    case Kind::Sound: return "sound";
    case Kind::Font: return "font";
  }
  return "resource";
}

}  // namespace engine
