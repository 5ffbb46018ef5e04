// The hundred-player rooms at their busiest: a hundred players betting and 2,000 coins on the table, in the bull,
// the dragon-tiger and the red-black room, while betting and at the pay-out.
//
// Betting: each frame takes a bet broadcast of the seats where a hundred players bet, two bets new, runs the frame's
// logic and actions, and builds its quads. Pay-out: the table is filled to 2,000 coins while the practice server's
// round bets (the broadcasts stop once it holds them), then every frame from the close of the betting to its
// reopening is measured as it runs: the cards dealt and shown, the coins flying to the winners. The figures are the
// median and the 99th percentile of a frame, the most draw calls of any frame, and the quads and coins of the last one.
// CARDHALL_BENCH_CALLS=1 lists the runs of the busiest frame on standard error.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/app/Window.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextPages.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "net/socket/JPacket.h"
#include "practice/server/Server.h"
#include "rooms/hundred/HundredRoom.h"
#include "rooms/hundred/RQ_AllKillTip.h"
#include "rooms/hundred/RQ_BRZjhRoom.h"
#include "rooms/hundred/RQ_LhdRoom.h"
#include "rooms/hundred/RQ_LhdTip.h"
#include "rooms/hundred/RQ_PkRoom.h"
#include "rooms/hundred/RQ_PkRoomTip.h"
#include "tests/support/BullRoom.h"
#include "tests/support/Harness.h"
#include "tests/support/Player.h"
#include "tests/support/Quiet.h"

namespace {

constexpr int kPlayers = 100;
constexpr std::size_t kCoins = 2000;
constexpr int kRounds = 10;
constexpr int kFramesPerRound = 30;
constexpr int kNewBetsPerFrame = 2;
// A round starts a little short of the mark; its bets, five to ten coins each, bring the table past it.
constexpr std::size_t kStartCoins = kCoins - kFramesPerRound * kNewBetsPerFrame * 5 / 2;
constexpr float kFrame = 1.0f / 60;
constexpr int kPayoutRounds = 2;
// From the close of the betting to its reopening: the longest settlement and its rest fit.
constexpr double kPayoutSeconds = 22;

/// Where one seat's total on one area stands in a table's list of totals.
std::size_t slot(int seat, int area, int areas) {
  return static_cast<std::size_t>(seat) * static_cast<std::size_t>(areas) + static_cast<std::size_t>(area);
}

/// The broadcast of one frame: the totals of the rich seats and of the crowd, where the other players of the
/// hundred bet; a few of them have bet again since the last frame.
JPacket broadcast(const hundred::RoomRules& rules, std::vector<int64_t>& totals, int frame) {
  const int crowd = rules.crowdSeat;
  const int areas = rules.areas;
  for (int bet = 0; bet < kNewBetsPerFrame; ++bet) {
    const int player = (frame * 37 + bet * 11) % kPlayers;
    const int seat = std::min(player, crowd);
    totals[slot(seat, player % areas, areas)] += 1000;
  }
  JPacket packet;
  Json::Value& m = packet.tojson();
  m["cmd"] = hundred::cmdOf(rules, hundred::Msg::BetBroadcast);
  for (int seat = 0; seat <= crowd; ++seat) {
    Json::Value entry(Json::objectValue);
    entry["seatid"] = seat;
    entry["hasmoney"] = Json::Int64(1'000'000);
    for (int area = 0; area < areas; ++area) {
      Json::Value bet(Json::objectValue);
      bet["id"] = area;
      bet["betmoney"] = Json::Int64(totals[slot(seat, area, areas)]);
      entry["bettable"].append(bet);
    }
    m["betinfos"].append(entry);
  }
  for (int area = 0; area < areas; ++area) {
    Json::Value total(Json::objectValue);
    total["id"] = area;
    total["totalbet"] = Json::Int64(1'000'000 + frame);
    m["tablebetinfo"].append(total);
  }
  return packet;
}

/// A room of the bench: how it is opened, and its scene and coin layer once it is.
struct Room {
  void (*open)(harness::Player&);
  hundred::HundredRoom* (*find)(engine::Scene*);
  RQ_AllKillTip* (*tip)(engine::Scene*);
};

const Room kBull{harness::openBullRoom, [](engine::Scene* s) -> hundred::HundredRoom* { return harness::bullRoom(s); },
                 [](engine::Scene* s) -> RQ_AllKillTip* { return harness::bullRoom(s)->tips(); }};
const Room kDragonTiger{harness::openDragonTigerRoom,
                        [](engine::Scene* s) -> hundred::HundredRoom* { return harness::dragonTigerRoom(s); },
                        [](engine::Scene* s) -> RQ_AllKillTip* { return harness::dragonTigerRoom(s)->tips(); }};
const Room kRedBlack{harness::openRedBlackRoom,
                     [](engine::Scene* s) -> hundred::HundredRoom* { return harness::redBlackRoom(s); },
                     [](engine::Scene* s) -> RQ_AllKillTip* { return harness::redBlackRoom(s)->tips(); }};

/// The frames measured, and the busiest frame's list.
class Frames {
 public:
  /// Times `frame` and builds the running scene's quads within the time.
  void measure(const std::function<void()>& frame) {
    engine::Director* director = engine::Director::getInstance();
    const auto start = std::chrono::steady_clock::now();
    frame();
    engine::Renderer list;
    engine::buildFrame(*director->getRunningScene(), list);
    times_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    starts_.push_back(std::chrono::duration<double>(start.time_since_epoch()).count());
    quadsOf_.push_back(list.quads().size());
    quads_ = list.quads().size();
    if (list.drawCalls() >= busiestCalls_) {
      busiestCalls_ = list.drawCalls();
      // Named now: a texture of the frame may be gone by the end.
      if (std::getenv("CARDHALL_BENCH_CALLS")) runs_ = runsOf(list);
    }
  }

  void report(benchmark::State& state, const char* name, const RQ_AllKillTip* tip) {
    if (times_.empty()) {
      state.SkipWithError("no frame measured");
      return;
    }
    if (std::getenv("CARDHALL_BENCH_CALLS")) {
      // The slowest frames, by their place in the run.
      std::vector<std::size_t> order(times_.size());
      for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
      const std::size_t shown = std::min<std::size_t>(order.size(), 30);
      std::partial_sort(order.begin(), order.begin() + static_cast<long>(shown), order.end(),
                        [&](std::size_t a, std::size_t b) { return times_[a] > times_[b]; });
      for (std::size_t i = 0; i < shown; ++i) {
        std::fprintf(stderr, "frame %zu: %.3f ms, %zu quads, from %.6f s\n", order[i], times_[order[i]],
                     quadsOf_[order[i]], starts_[order[i]]);
      }
    }
    std::sort(times_.begin(), times_.end());
    state.counters["p99_ms"] = times_[times_.size() * 99 / 100];
    state.counters["median_ms"] = times_[times_.size() / 2];
    state.counters["draw_calls"] = static_cast<double>(busiestCalls_);
    state.counters["quads"] = static_cast<double>(quads_);
    state.counters["coins"] = static_cast<double>(tip->coinCount());
    state.counters["frames"] = static_cast<double>(times_.size());
    if (std::getenv("CARDHALL_BENCH_CALLS")) {
      std::fprintf(stderr, "%s (%zu text pages)\n%s", name, engine::TextSlot::pageCount(), runs_.c_str());
    }
  }

 private:
  /// A line a run: its quads and its texture, by file or, for pictures made at run time, by their order of coming.
  static std::string runsOf(const engine::Renderer& list) {
    std::string lines;
    std::vector<const engine::Texture*> made;
    for (const auto& command : list.commands()) {
      if (command.kind != engine::Renderer::Command::Kind::Draw) continue;
      std::string shown = !command.texture ? "(colour)" : command.texture->path();
      if (command.texture && shown.empty()) {
        auto at = std::find(made.begin(), made.end(), command.texture);
        if (at == made.end()) at = made.insert(at, command.texture);
        shown = "(made " + std::to_string(at - made.begin() + 1) + ")";
      }
      if (command.blend != engine::BlendMode{}) shown += " (blend)";
      if (command.shader) shown += " (shader)";
      if (command.clip.scissored || command.clip.stencilMask) shown += " (clipped)";
      lines += "  " + std::to_string(command.quadCount) + " " + shown + "\n";
    }
    return lines;
  }

  std::vector<double> times_;
  std::vector<std::size_t> quadsOf_;
  std::vector<double> starts_;  // on the steady clock, to find a frame in a profile
  std::size_t quads_ = 0;
  std::size_t busiestCalls_ = 0;
  std::string runs_;
};

/// A launched library in the room, betting open.
struct Table {
  harness::Harness harness;
  harness::Player player{harness};
  app::AppDelegate delegate;
  hundred::HundredRoom* room = nullptr;
  RQ_AllKillTip* tip = nullptr;
  // The bets of each seat and area in the broadcasts.
  std::vector<int64_t> totals;

  /// False, the case skipped, when the room opens no betting.
  bool open(benchmark::State& state, const Room& entry) {
    harness.launch(delegate);
    entry.open(player);
    if (!harness.runUntil([&] { return entry.find(player.scene())->round().bettingOpen; }, 40)) {
      state.SkipWithError("no betting state");
      return false;
    }
    room = entry.find(player.scene());
    tip = entry.tip(player.scene());
    totals.assign(slot(room->rules().crowdSeat + 1, 0, room->rules().areas), 0);
    return tip != nullptr;
  }

  /// The crowd's coins on the table, up to `coins`.
  void fill(std::size_t coins) {
    const hundred::RoomRules& rules = room->rules();
    while (tip->coinCount() < coins) {
      tip->showSendCoinEffect(rules.crowdSeat, static_cast<int>(tip->coinCount() % rules.areas), 1'000'000, false);
    }
  }

  /// One frame of the stepped clock as the harness runs it, with only the library's own part timed.
  void step(Frames* frames) {
    harness.quiet().settle();
    engine::Clock::advance(kFrame);
    auto frame = [] { engine::Director::getInstance()->frame(kFrame); };
    if (frames) {
      frames->measure(frame);
    } else {
      frame();
    }
    harness.server()->poll();
  }
};

void Betting(benchmark::State& state, const Room& entry) {
  Table table;
  if (!table.open(state, entry)) return;
  Frames frames;
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
  for (auto _ : state) {
    for (int f = 0; f < kRounds * kFramesPerRound; ++f) {
      if (f % kFramesPerRound == 0) {
        // A new round's table; not timed.
        table.tip->reset();
        table.fill(kStartCoins);
      }
      JPacket packet = broadcast(table.room->rules(), table.totals, f);
      frames.measure([&] {
        table.room->handler_cmd(packet);
        engine::Director::getInstance()->frame(kFrame);
      });
    }
  }
  frames.report(state, "betting", table.tip);
}

void Payout(benchmark::State& state, const Room& entry) {
  Table table;
  if (!table.open(state, entry)) return;
  Frames frames;
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
  for (auto _ : state) {
    for (int round = 0; round < kPayoutRounds; ++round) {
      // The round's bets, with the crowd's broadcasts on top, until the table holds its 2,000 coins; then the
      // betting runs to its close with no more coins thrown, so that the pay-out starts from the table of the
      // figure. Not timed.
      for (int f = 0; table.room->round().bettingOpen; ++f) {
        if (table.tip->coinCount() < kCoins) {
          JPacket packet = broadcast(table.room->rules(), table.totals, f);
          table.room->handler_cmd(packet);
          table.fill(kCoins);
        }
        table.step(nullptr);
      }
      std::fill(table.totals.begin(), table.totals.end(), 0);
      const long most = std::lround(kPayoutSeconds / kFrame);
      for (long f = 0; f < most && !table.room->round().bettingOpen; ++f) table.step(&frames);
    }
  }
  frames.report(state, "pay-out", table.tip);
}

BENCHMARK_CAPTURE(Betting, bull, kBull)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Payout, bull, kBull)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Betting, dragon_tiger, kDragonTiger)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Payout, dragon_tiger, kDragonTiger)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Betting, red_black, kRedBlack)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Payout, red_black, kRedBlack)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr const char* kCases[] = {"Betting/bull",        "Payout/bull",       "Betting/dragon_tiger",
                                  "Payout/dragon_tiger", "Betting/red_black", "Payout/red_black"};

}  // namespace

// A process holds one launched library at a time for good: without a filter of its own each case runs in a child.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::string filter = benchmark::GetBenchmarkFilter();
  if (!filter.empty() && filter != "." && filter != "all") {
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
  }
  int failed = 0;
  for (const char* name : kCases) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
      benchmark::RunSpecifiedBenchmarks(std::string("^") + name + "/");
      std::fflush(nullptr);
      std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  benchmark::Shutdown();
  return failed ? 1 : 0;
}
