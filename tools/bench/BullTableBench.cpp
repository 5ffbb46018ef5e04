// The bull room at its busiest: a hundred players betting and 2,000 coins on the table. Each frame takes a bet
// broadcast of the seats where a hundred players bet, two bets new, runs the frame's logic and actions, and builds its
// quads. The figures are the 99th percentile of that per frame, the draw calls and the coins.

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
#include "tests/support/BullRoom.h"
#include "tests/support/Harness.h"
#include "tests/support/Player.h"

namespace {

constexpr int kPlayers = 100;
constexpr std::size_t kCoins = 2000;
constexpr int kRounds = 10;
constexpr int kFramesPerRound = 30;
constexpr int kNewBetsPerFrame = 2;
constexpr int kCrowdSeat = 8;
constexpr int kAreas = 4;
// A round starts a little short of the mark; its bets, five to ten coins each, bring the table past it.
constexpr std::size_t kStartCoins = kCoins - kFramesPerRound * kNewBetsPerFrame * 5 / 2;
constexpr float kFrame = 1.0f / 60;

/// The broadcast of one frame: the totals of the eight rich seats and of the crowd, where the other players of
/// the hundred bet; a few of them have bet again since the last frame.
JPacket broadcast(std::vector<int64_t>& totals, int frame) {
  for (int bet = 0; bet < kNewBetsPerFrame; ++bet) {
    const int player = (frame * 37 + bet * 11) % kPlayers;
    const int seat = std::min(player, kCrowdSeat);
    totals[static_cast<std::size_t>(seat * kAreas + player % kAreas)] += 1000;
  }
  JPacket packet;
  Json::Value& m = packet.tojson();
  m["cmd"] = 10017;
  for (int seat = 0; seat <= kCrowdSeat; ++seat) {
    Json::Value entry(Json::objectValue);
    entry["seatid"] = seat;
    entry["hasmoney"] = Json::Int64(1'000'000);
    for (int area = 0; area < kAreas; ++area) {
      Json::Value bet(Json::objectValue);
      bet["id"] = area;
      bet["betmoney"] = Json::Int64(totals[static_cast<std::size_t>(seat * kAreas + area)]);
      entry["bettable"].append(bet);
    }
    m["betinfos"].append(entry);
  }
  for (int area = 0; area < kAreas; ++area) {
    Json::Value total(Json::objectValue);
    total["id"] = area;
    total["totalbet"] = Json::Int64(1'000'000 + frame);
    m["tablebetinfo"].append(total);
  }
  return packet;
}

void BusyBetting(benchmark::State& state) {
  harness::Harness harness;
  harness::Player player(harness);
  app::AppDelegate delegate;
  harness.launch(delegate);
  harness::openBullRoom(player);
  if (!harness.runUntil([&] { return harness::bullRoom(player.scene())->round().bettingOpen; }, 40)) {
    state.SkipWithError("no betting state");
    return;
  }
  RQ_BRZjhRoom* room = harness::bullRoom(player.scene());
  RQ_AllKillTip* tip = room->tips();
  engine::Director* director = engine::Director::getInstance();
  std::vector<int64_t> totals((kCrowdSeat + 1) * kAreas, 0);
  std::vector<double> frames;
  engine::Renderer list;
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
  for (auto _ : state) {
    frames.clear();
    for (int f = 0; f < kRounds * kFramesPerRound; ++f) {
      if (f % kFramesPerRound == 0) {
        // A new round's table; not timed.
        tip->reset();
        while (tip->coinCount() < kStartCoins) {
          tip->showSendCoinEffect(8, static_cast<int>(tip->coinCount() % 4), 1'000'000, false);
        }
      }
      JPacket packet = broadcast(totals, f);
      const auto start = std::chrono::steady_clock::now();
      room->handler_cmd(packet);
      director->getScheduler().update(kFrame);
      list = engine::Renderer();
      engine::buildFrame(*director->getRunningScene(), list);
      frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::sort(frames.begin(), frames.end());
  state.counters["p99_ms"] = frames[static_cast<std::size_t>(frames.size() * 99 / 100)];
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["draw_calls"] = static_cast<double>(list.drawCalls());
  state.counters["quads"] = static_cast<double>(list.quads().size());
  state.counters["coins"] = static_cast<double>(tip->coinCount());
  if (std::getenv("BULL_BENCH_CALLS")) {
    for (const auto& command : list.commands()) {
      std::fprintf(stderr, "%u %s\n", command.quadCount, command.texture ? command.texture->path().c_str() : "-");
    }
  }
}

BENCHMARK(BusyBetting)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
