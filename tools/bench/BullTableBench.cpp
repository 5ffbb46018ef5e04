// The hundred-player rooms at their busiest: a hundred players betting and 2,000 coins on the table, in the bull room
// and in the dragon-tiger room. Each frame takes a bet broadcast of the seats where a hundred players bet, two bets
// new, runs the frame's logic and actions, and builds its quads. The figures are the 99th percentile of that per
// frame, the most draw calls of any frame and the coins.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/app/Window.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "net/socket/JPacket.h"
#include "rooms/hundred/RQ_AllKillTip.h"
#include "rooms/hundred/RQ_BRZjhRoom.h"
#include "rooms/hundred/RQ_LhdRoom.h"
#include "rooms/hundred/RQ_LhdTip.h"
#include "tests/support/BullRoom.h"
#include "tests/support/Harness.h"
#include "tests/support/Player.h"

namespace {

constexpr int kPlayers = 100;
constexpr std::size_t kCoins = 2000;
constexpr int kRounds = 10;
constexpr int kFramesPerRound = 30;
constexpr int kNewBetsPerFrame = 2;
// A round starts a little short of the mark; its bets, five to ten coins each, bring the table past it.
constexpr std::size_t kStartCoins = kCoins - kFramesPerRound * kNewBetsPerFrame * 5 / 2;
constexpr float kFrame = 1.0f / 60;

/// The broadcast of one frame: the totals of the eight rich seats and of the crowd, where the other players of
/// the hundred bet; a few of them have bet again since the last frame.
JPacket broadcast(const hundred::RoomRules& rules, std::vector<int64_t>& totals, int frame) {
  const int crowd = rules.crowdSeat;
  const int areas = rules.areas;
  for (int bet = 0; bet < kNewBetsPerFrame; ++bet) {
    const int player = (frame * 37 + bet * 11) % kPlayers;
    const int seat = std::min(player, crowd);
    totals[static_cast<std::size_t>(seat * areas + player % areas)] += 1000;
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
      bet["betmoney"] = Json::Int64(totals[static_cast<std::size_t>(seat * areas + area)]);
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

void BusyBetting(benchmark::State& state, const Room& entry) {
  harness::Harness harness;
  harness::Player player(harness);
  app::AppDelegate delegate;
  harness.launch(delegate);
  entry.open(player);
  if (!harness.runUntil([&] { return entry.find(player.scene())->round().bettingOpen; }, 40)) {
    state.SkipWithError("no betting state");
    return;
  }
  hundred::HundredRoom* room = entry.find(player.scene());
  RQ_AllKillTip* tip = entry.tip(player.scene());
  const hundred::RoomRules& rules = room->rules();
  const int crowd = rules.crowdSeat;
  const int areas = rules.areas;
  engine::Director* director = engine::Director::getInstance();
  std::vector<int64_t> totals((crowd + 1) * areas, 0);
  std::vector<double> frames;
  engine::Renderer list;
  std::size_t mostCalls = 0;
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
  for (auto _ : state) {
    frames.clear();
    for (int f = 0; f < kRounds * kFramesPerRound; ++f) {
      if (f % kFramesPerRound == 0) {
        // A new round's table; not timed.
        tip->reset();
        while (tip->coinCount() < kStartCoins) {
          tip->showSendCoinEffect(crowd, static_cast<int>(tip->coinCount() % areas), 1'000'000, false);
        }
      }
      JPacket packet = broadcast(rules, totals, f);
      const auto start = std::chrono::steady_clock::now();
      room->handler_cmd(packet);
      director->getScheduler().update(kFrame);
      list = engine::Renderer();
      engine::buildFrame(*director->getRunningScene(), list);
      frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      mostCalls = std::max(mostCalls, list.drawCalls());
    }
  }
  std::sort(frames.begin(), frames.end());
  state.counters["p99_ms"] = frames[static_cast<std::size_t>(frames.size() * 99 / 100)];
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["draw_calls"] = static_cast<double>(mostCalls);
  state.counters["quads"] = static_cast<double>(list.quads().size());
  state.counters["coins"] = static_cast<double>(tip->coinCount());
  if (std::getenv("BULL_BENCH_CALLS")) {
    for (const auto& command : list.commands()) {
      std::fprintf(stderr, "%u %s\n", command.quadCount, command.texture ? command.texture->path().c_str() : "-");
    }
  }
}

BENCHMARK_CAPTURE(BusyBetting, bull, kBull)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BusyBetting, dragon_tiger, kDragonTiger)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
