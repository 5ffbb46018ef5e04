#include "tests/fuzz/World.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "engine/jni/FakeJavaBridge.h"
#include "tests/support/Failure.h"
#include "tests/support/Harness.h"
#include "tests/support/Player.h"
#include "tests/support/Registry.h"

namespace fuzz {

namespace {

struct World {
  harness::Harness harness;
  harness::Player player{harness};
};

// Made on first use and, but for a replay that ends it, never destroyed: libFuzzer leaves by exit(), while the
// world's threads still run and the engine's statics go.
World*& made() {
  static World* world = nullptr;
  return world;
}

World* world() {
  if (!made()) made() = new World();
  return made();
}

[[noreturn]] void stuck(const std::exception& failure) {
  std::fprintf(stderr, "fuzz: the world is stuck: %s\n", failure.what());
  std::abort();
}

}  // namespace

harness::Player& player() { return world()->player; }

void frames(int count) {
  World& here = *world();
  try {
    for (int i = 0; i < count; ++i) {
      here.harness.step();
    }
  } catch (const harness::Failure& failure) {
    stuck(failure);
  }
}

bool showing(std::string_view screen) {
  const harness::ScreenEntry* entry = harness::findScreen(screen);
  if (!entry) {
    std::fprintf(stderr, "fuzz: no screen is named %.*s\n", static_cast<int>(screen.size()), screen.data());
    std::abort();
  }
  harness::Player& me = player();
  if (me.scene() && entry->showing(me.scene())) return true;
  // A room left or a dialog closed by what the last input did: it is opened again, from wherever the player is. A
  // world where it never opens again is a finding of its own, not a place to go on fuzzing in.
  static int failedInARow = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    try {
      entry->open(me);
      failedInARow = 0;
      return true;
    } catch (const harness::Failure& failure) {
      std::fprintf(stderr, "fuzz: cannot open %s: %s\n", entry->name.c_str(), failure.what());
      frames(60);
    }
  }
  if (++failedInARow >= 3) {
    std::fprintf(stderr, "fuzz: %s no longer opens\n", entry->name.c_str());
    std::abort();
  }
  return false;
}

void answerAlert() {
  harness::Player& me = player();
  if (!me.scene() || !me.scene()->getChildByTag(RQ_CommAlert::kTag)) return;
  try {
    me.tap("assure");
  } catch (const harness::Failure& failure) {
    std::fprintf(stderr, "fuzz: the alert cannot be answered: %s\n", failure.what());
  }
}

void endInput() { world()->harness.java().clear(); }

void endWorld() {
  delete made();
  made() = nullptr;
}

std::filesystem::path recordFolder() {
  const char* folder = std::getenv("CARDHALL_FUZZ_RECORD");
  return folder && *folder ? std::filesystem::path(folder) : std::filesystem::path();
}

int writeSeeds(const std::filesystem::path& folder, const std::string& prefix, const std::vector<std::string>& lines,
               std::size_t perSeed) {
  std::filesystem::create_directories(folder);
  int written = 0;
  for (std::size_t first = 0; first < lines.size(); first += perSeed) {
    std::ofstream out(folder / (prefix + "-" + std::to_string(++written)), std::ios::binary);
    for (std::size_t i = first; i < lines.size() && i < first + perSeed; ++i) out << lines[i] << '\n';
  }
  return written;
}

}  // namespace fuzz
