// cardhall-bench: the game's speed and memory, each figure beside its floor measured in the same run, as one table.
// Run the release build. It exits non-zero only when a figure could not be measured, not when one is over its limit.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/app/Window.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "hall/lobby/HallBase.h"
#include "tests/support/Harness.h"
#include "tests/support/Nodes.h"
#include "tests/support/Player.h"
#include "tests/support/Registry.h"
#include "tools/bench/hall/Frames.h"
#include "tools/bench/hall/Launch.h"

namespace {

using bench::BenchTarget;
using Mode = BenchTarget::Mode;

// The limits, each against its floor where it has one.
constexpr double kLogicMs = 2;
constexpr double kFrameTimesFloor = 3;
constexpr double kOpeningMs = 50;
constexpr double kLaunchTimesFloor = 1.5;
constexpr double kMemoryAboveFloorMb = 100;

constexpr double kP99 = 0.99;
constexpr int kFloorFrames = 120;
constexpr double kLaunchPatience = 60;
constexpr double kSettle = 2;
// Clock seconds for the hall to finish what it builds after it shows (its later rank rows come at 3 s), so that its
// nodes are counted at rest.
constexpr double kHallAtRest = 5;
// Clock seconds for leaving a screen, and for leaving a match that may have to be played out first.
constexpr double kLeaving = 40;
constexpr double kMatch = 300;
constexpr std::string_view kMatchRoom = "ppl";
constexpr std::string_view kHall = "hall";

struct Settings {
  int launches = 5;
  int entries = 200;
  int frames = 120;
  std::vector<std::string> only;
  bool skipLaunch = false;
  double slow = 0;
};

struct Floor {
  double logicP99 = 0;
  double frameMedian = 0;
  double firstFrame = 0;
  double firstFrameLessGl = 0;
  std::size_t drawCalls = 0;
};

struct ScreenRow {
  std::string name;
  bool whole = false;  // the hall and the tables are drawn whole too
  std::string error;
  double openingWorst = 0;
  double openingLogic = 0;  // the same frames less their time in GL
  double logicP99 = 0;
  double frameMedian = 0;
  std::size_t drawCalls = 0;
};

struct LaunchFigures {
  std::optional<double> bareSeconds, hostSeconds, bareMb, hostMb;
  std::string error;
};

struct Entries {
  std::size_t nodesBefore = 0, nodesAfter = 0;
  double rssBefore = 0, rssHalf = 0, rssAfter = 0;
  int done = 0;
  std::string error;
};

std::string verdict(bool within) { return within ? "within" : "OVER"; }

bool isTable(const std::string& screen) {
  for (const auto& game : harness::gameTable()) {
    const harness::ScreenEntry* entry = harness::findScreen(game.screen);
    if (game.screen == screen && entry && !entry->dialog) return true;
  }
  return false;
}

std::vector<std::string> tables() {
  std::vector<std::string> names;
  for (const auto& game : harness::gameTable()) {
    if (isTable(game.screen)) names.push_back(game.screen);
  }
  return names;
}

/// The two bare full-window layers, a picture each, drawn and built as the screens are.
Floor measureFloor(BenchTarget& target) {
  engine::Director* director = engine::Director::getInstance();
  director->reset();
  // Paced as the screens' frames are.
  std::chrono::steady_clock::time_point began;
  const auto frame = [&] {
    std::this_thread::sleep_until(began + harness::Harness::kFrameTime);
    const auto start = began = std::chrono::steady_clock::now();
    director->requestRedraw();
    director->frame(static_cast<float>(harness::Harness::kFrame));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  Floor floor;
  target.setMode(Mode::Drawn);
  {
    const auto start = std::chrono::steady_clock::now();
    engine::Scene* scene = engine::Scene::create();
    const engine::Size size = director->getWinSize();
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    for (uint8_t alpha : {uint8_t{255}, uint8_t{160}}) {
      std::vector<uint8_t> pixels(static_cast<std::size_t>(width * height) * 4, alpha);
      engine::RefPtr<engine::Texture> picture = engine::Texture::createFromPixels(width, height, std::move(pixels));
      engine::Sprite* layer = engine::Sprite::createWithTexture(picture.get());
      layer->setPosition(size.width / 2, size.height / 2);
      scene->addChild(layer);
    }
    director->runWithScene(scene);
    target.takeDrawing();
    frame();
    floor.firstFrame = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    floor.firstFrameLessGl = floor.firstFrame - target.takeDrawing();
  }
  std::vector<double> drawn, built;
  for (int i = 0; i < kFloorFrames; ++i) drawn.push_back(frame());
  floor.drawCalls = target.drawCalls();
  target.setMode(Mode::Quads);
  for (int i = 0; i < kFloorFrames; ++i) built.push_back(frame());
  floor.frameMedian = bench::percentile(drawn, 0.5);
  floor.logicP99 = bench::percentile(built, kP99);
  director->reset();
  return floor;
}

/// Out of whatever shows to the hall, as a player leaves (the player's way out, else the back key), for at most
/// `patience` clock seconds, since a round in play holds the player at the table until it ends. The hall is opened
/// anew only when that fails.
void leaveForHall(harness::Player& player, double patience) {
  const auto inHall = [] { return lobby::HallBase::running() != nullptr; };
  for (double waited = 0; waited < patience && !inHall(); waited += kSettle) {
    player.stepOut();
    player.harness().runUntil(inHall, kSettle);
  }
  if (!inHall()) player.open(kHall);
  // A window over the hall is the hall to the loop above; the next screen opens from the bare hall.
  player.closeOverHall();
}

void measureScreen(harness::Player& player, BenchTarget& target, const Settings& settings, ScreenRow& row) {
  // Its frames come at the game's rate, as the frame loop runs them; the way back to the hall between screens and
  // the room entries, which are not timed, run back to back.
  player.harness().pace(true);
  try {
    target.setMode(Mode::Drawn);
    bench::FrameLog::nameFramesOver(settings.slow, row.name + " opening");
    {
      bench::FrameLog opening(player.harness(), target);
      player.open(row.name);
      row.openingWorst = bench::worst(opening.frames());
      row.openingLogic = bench::worst(opening.withoutDrawing());
    }
    target.setMode(Mode::Quads);
    bench::FrameLog::nameFramesOver(settings.slow, row.name + " logic");
    {
      bench::FrameLog steady(player.harness(), target);
      player.run(settings.frames * harness::Harness::kFrame);
      row.logicP99 = bench::percentile(steady.frames(), kP99);
      row.drawCalls = target.drawCalls();
    }
    if (row.whole) {
      target.setMode(Mode::Drawn);
      bench::FrameLog::nameFramesOver(settings.slow, row.name + " whole");
      bench::FrameLog drawn(player.harness(), target);
      player.run(settings.frames * harness::Harness::kFrame);
      row.frameMedian = bench::percentile(drawn.frames(), 0.5);
      row.drawCalls = target.drawCalls();
    }
  } catch (const std::exception& failure) {
    row.error = failure.what();
  }
  player.harness().pace(false);
  target.setMode(Mode::Nowhere);
}

Entries enterRooms(harness::Player& player, const Settings& settings) {
  Entries figures;
  // A player can leave each of these between rounds; a match of PPL holds him until it ends.
  std::vector<std::string> rooms = tables();
  std::erase(rooms, kMatchRoom);
  try {
    leaveForHall(player, kMatch);
    player.run(kHallAtRest);
    figures.nodesBefore = engine::Node::liveCount();
    figures.rssBefore = bench::residentMegabytes();
    for (int entry = 0; entry < settings.entries; ++entry) {
      player.open(rooms[static_cast<std::size_t>(entry) % rooms.size()]);
      player.run(kSettle);
      leaveForHall(player, kLeaving);
      ++figures.done;
      if (figures.done == settings.entries / 2) figures.rssHalf = bench::residentMegabytes();
    }
    player.open(kHall);
    player.run(kHallAtRest);
    figures.nodesAfter = engine::Node::liveCount();
    figures.rssAfter = bench::residentMegabytes();
  } catch (const std::exception& failure) {
    figures.error = "entry " + std::to_string(figures.done + 1) + " (" +
                    rooms[static_cast<std::size_t>(figures.done) % rooms.size()] + "): " + failure.what();
  }
  return figures;
}

/// The median of `runs` starts of each program, alternating, so that a busy spell of the machine falls on both.
LaunchFigures measureLaunches(const Settings& settings) {
  LaunchFigures figures;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const auto scratch = std::filesystem::temp_directory_path() / ("cardhall-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  const std::string log = (scratch / "launch.log").string();
  const std::string libraryPath = "-Djava.library.path=";
  const std::vector<std::string> bare = {CARDHALL_JAVA, libraryPath + CARDHALL_BARE_WINDOW_DIR, "-cp",
                                         CARDHALL_BARE_WINDOW_JAR, "cardhall.bench.BareWindow"};
  std::vector<double> bareSeconds, hostSeconds, bareMb, hostMb;
  for (int run = 0; run < settings.launches && figures.error.empty(); ++run) {
    const auto home = scratch / ("home-" + std::to_string(run));
    // A new player's first start; the server is never reached before the first frame.
    const std::vector<std::string> host = {CARDHALL_JAVA, libraryPath + CARDHALL_LIBRARY_DIR,
                                           "-jar",        CARDHALL_HOST_JAR,
                                           "--home",      home.string(),
                                           "--server",    "127.0.0.1:9"};
    for (const auto* command : {&bare, &host}) {
      const bool isBare = command == &bare;
      if (auto launch = bench::launchToFirstFrame(*command, log, kLaunchPatience, figures.error)) {
        (isBare ? bareSeconds : hostSeconds).push_back(launch->seconds);
        (isBare ? bareMb : hostMb).push_back(launch->peakMegabytes);
      }
    }
  }
  if (figures.error.empty()) {
    figures.bareSeconds = bench::percentile(bareSeconds, 0.5);
    figures.hostSeconds = bench::percentile(hostSeconds, 0.5);
    figures.bareMb = bench::percentile(bareMb, 0.5);
    figures.hostMb = bench::percentile(hostMb, 0.5);
    std::filesystem::remove_all(scratch);
  }
  return figures;
}

constexpr double kMsPerSecond = 1000;

std::string figure(double value, const char* unit) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %s", value, unit);
  return text;
}

void printScreens(const std::vector<ScreenRow>& rows, const Floor& floor) {
  std::printf("\n%-30s %14s %14s %14s %14s %6s\n", "screen", "opening max", "less GL", "logic p99", "whole median",
              "calls");
  std::printf("%-30s %11.2f ms %11.2f ms %11.3f ms %11.2f ms %6zu\n", "(floor: two bare layers)", floor.firstFrame,
              floor.firstFrameLessGl, floor.logicP99, floor.frameMedian, floor.drawCalls);
  for (const auto& row : rows) {
    if (!row.error.empty()) {
      std::printf("%-30s not measured: %s\n", row.name.c_str(), row.error.c_str());
      continue;
    }
    const bool over = row.openingWorst > kOpeningMs || row.logicP99 > kLogicMs ||
                      (row.whole && row.frameMedian > kFrameTimesFloor * floor.frameMedian);
    std::printf("%-30s %11.2f ms %11.2f ms %11.3f ms %14s %6zu%s\n", row.name.c_str(), row.openingWorst,
                row.openingLogic, row.logicP99, row.whole ? figure(row.frameMedian, "ms").c_str() : "", row.drawCalls,
                over ? "  over" : "");
  }
}

struct Summary {
  bool measured = true;
  void line(const char* item, const std::string& figure, const std::string& floor, const std::string& limit,
            std::optional<bool> within) {
    std::printf("%-40s %-22s %-22s %-20s %s\n", item, figure.c_str(), floor.c_str(), limit.c_str(),
                within ? verdict(*within).c_str() : "not measured");
    measured = measured && within.has_value();
  }
};

int run(const Settings& settings) {
  std::printf("cardhall-bench: the release build, %s\n", std::getenv("DISPLAY") ? "on the display" : "offscreen");
  LaunchFigures launches;
  if (!settings.skipLaunch) {
    std::printf("launching the bare JVM window and the game %d times each...\n", settings.launches);
    std::fflush(stdout);
    launches = measureLaunches(settings);
  }

  harness::Harness harness;
  engine::Window* window = harness.window();
  if (!window) {
    std::fprintf(stderr, "cardhall-bench: no offscreen GL ES 2.0 context\n");
    return 1;
  }
  BenchTarget target(*window);
  target.install();
  const Floor floor = measureFloor(target);
  target.install();

  harness::Player player(harness);
  app::AppDelegate delegate;
  harness.launch(delegate);
  player.run(kSettle / 2);
  const double rssAtStart = bench::residentMegabytes();

  std::vector<ScreenRow> rows;
  for (const auto& entry : harness::screenTable()) {
    if (!settings.only.empty() &&
        std::find(settings.only.begin(), settings.only.end(), entry.name) == settings.only.end())
      continue;
    ScreenRow row{.name = entry.name, .whole = entry.name == kHall || isTable(entry.name)};
    std::fprintf(stderr, "cardhall-bench: %s\n", row.name.c_str());
    measureScreen(player, target, settings, row);
    if (!row.error.empty()) {
      // Once more from the hall, in case what the screen before left behind stood in the way.
      std::fprintf(stderr, "cardhall-bench: %s, again: %s\n", row.name.c_str(), row.error.c_str());
      row = ScreenRow{.name = row.name, .whole = row.whole};
      leaveForHall(player, kLeaving);
      measureScreen(player, target, settings, row);
    }
    rows.push_back(std::move(row));
    // Each screen is opened from the hall, as a player reaches it; a screen of the table also opens what lies below.
    try {
      leaveForHall(player, kLeaving);
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "cardhall-bench: back to the hall: %s\n", failure.what());
    }
  }
  const double tourPeak = bench::peakMegabytes();
  Entries entries;
  if (settings.entries > 0) entries = enterRooms(player, settings);

  printScreens(rows, floor);
  std::size_t measured = 0;
  double logicWorst = 0, openingWorst = 0, openingLessGl = 0, wholeRatio = 0;
  for (const auto& row : rows) {
    if (!row.error.empty()) continue;
    ++measured;
    logicWorst = std::max(logicWorst, row.logicP99);
    openingWorst = std::max(openingWorst, row.openingWorst);
    openingLessGl = std::max(openingLessGl, row.openingLogic);
    if (row.whole && floor.frameMedian > 0) wholeRatio = std::max(wholeRatio, row.frameMedian / floor.frameMedian);
  }
  // The verdicts speak of the screens measured; one that was not makes the run fail all the same.
  const bool screensMeasured = measured > 0;
  const auto ifMeasured = [&](bool within) { return screensMeasured ? std::optional<bool>(within) : std::nullopt; };
  if (measured < rows.size()) std::printf("\n%zu of %zu screens not measured\n", rows.size() - measured, rows.size());

  std::printf("\n%-40s %-22s %-22s %-20s %s\n", "item", "measured", "floor", "limit", "");
  Summary summary;
  summary.line("logic and quads, p99, worst screen", figure(logicWorst, "ms"), figure(floor.logicP99, "ms"),
               figure(kLogicMs, "ms"), ifMeasured(logicWorst <= kLogicMs));
  summary.line("whole frame, worst of hall and tables",
               figure(wholeRatio * floor.frameMedian, "ms") + " " + figure(wholeRatio, "x"),
               figure(floor.frameMedian, "ms"), figure(kFrameTimesFloor, "x floor"),
               ifMeasured(wholeRatio <= kFrameTimesFloor));
  summary.line("opening a screen, worst frame", figure(openingWorst, "ms"), figure(floor.firstFrame, "ms"),
               figure(kOpeningMs, "ms"), ifMeasured(openingWorst <= kOpeningMs));
  summary.line("  the same, less the time in GL", figure(openingLessGl, "ms"), figure(floor.firstFrameLessGl, "ms"),
               figure(kOpeningMs, "ms"), ifMeasured(openingLessGl <= kOpeningMs));
  if (!launches.error.empty()) std::printf("launch: %s\n", launches.error.c_str());
  const bool launched = launches.hostSeconds && launches.bareSeconds;
  if (!settings.skipLaunch) {
    // In milliseconds, with the ratio beside them: at two decimals of a second the verdict could not be read off.
    summary.line("launch to first frame",
                 launched ? figure(*launches.hostSeconds * kMsPerSecond, "ms") + " " +
                                figure(*launches.hostSeconds / *launches.bareSeconds, "x")
                          : "-",
                 launched ? figure(*launches.bareSeconds * kMsPerSecond, "ms") : "-",
                 figure(kLaunchTimesFloor, "x floor"),
                 launched ? std::optional<bool>(*launches.hostSeconds <= kLaunchTimesFloor * *launches.bareSeconds)
                          : std::nullopt);
  }
  // The host's process at its first frame, and what the tour added to this one's since its own.
  const double tourAdds = tourPeak - rssAtStart;
  const double peak = launched ? *launches.hostMb + tourAdds : 0;
  std::printf("memory: the game at its first frame %.1f MB, the tour adds %.1f MB (peak %.1f MB from %.1f MB here)\n",
              launched ? *launches.hostMb : 0.0, tourAdds, tourPeak, rssAtStart);
  if (!settings.skipLaunch) {
    summary.line("peak memory after the tour", launched ? figure(peak, "MB") : "-",
                 launched ? figure(*launches.bareMb, "MB") : "-", "floor + " + figure(kMemoryAboveFloorMb, "MB"),
                 launched && screensMeasured ? std::optional<bool>(peak <= *launches.bareMb + kMemoryAboveFloorMb)
                                             : std::nullopt);
  }
  if (settings.entries > 0) {
    if (!entries.error.empty()) std::printf("room entries: %s\n", entries.error.c_str());
    const bool entered = entries.error.empty();
    std::printf("room entries: %d; live nodes in the hall %zu before, %zu after; resident %.1f, %.1f, %.1f MB\n",
                entries.done, entries.nodesBefore, entries.nodesAfter, entries.rssBefore, entries.rssHalf,
                entries.rssAfter);
    summary.line("live nodes after the room entries", std::to_string(entries.nodesAfter),
                 std::to_string(entries.nodesBefore), "as before",
                 entered ? std::optional<bool>(entries.nodesAfter <= entries.nodesBefore) : std::nullopt);
    summary.line("memory over the second half of them", figure(entries.rssAfter - entries.rssHalf, "MB"),
                 figure(entries.rssHalf - entries.rssBefore, "MB first half"), "no growth (< 1 MB)",
                 entered ? std::optional<bool>(entries.rssAfter - entries.rssHalf < 1) : std::nullopt);
  }
  return summary.measured && measured == rows.size() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Measures the game's speed and memory, each beside its floor, and prints them as a table."};
  Settings settings;
  app.add_option("--launches", settings.launches, "Starts of each program to take the median of")
      ->check(CLI::PositiveNumber);
  app.add_option("--entries", settings.entries, "Room entries after the tour (0: none)")->check(CLI::NonNegativeNumber);
  app.add_option("--frames", settings.frames, "Frames measured on each screen once it is open")
      ->check(CLI::PositiveNumber);
  app.add_option("--only", settings.only, "Only these screens (for profiling one)");
  app.add_flag("--no-launch", settings.skipLaunch, "Leaves out the launches and so the memory against the floor");
  app.add_option("--slow", settings.slow,
                 "Names each frame of a screen over this many milliseconds, for finding it in a profile");
  CLI11_PARSE(app, argc, argv);
  try {
    return run(settings);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "cardhall-bench: %s\n", failure.what());
    return 1;
  }
}
