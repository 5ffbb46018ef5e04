// cardhall-hands-bench: how fast the tables judge a five-card bull hand at its best arrangement.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "rooms/niuniu/NiuNiuHands.h"

namespace {

void bestBullHand(benchmark::State& state) {
  std::mt19937 random(7);
  std::vector<std::array<int, 5>> hands(4096);
  for (auto& hand : hands) {
    for (int& card : hand) card = static_cast<int>(random() % 4) << 4 | static_cast<int>(1 + random() % 13);
  }
  std::size_t next = 0;
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
  for (auto _ : state) {
    benchmark::DoNotOptimize(niuniu::bestType(hands[next]));
    next = (next + 1) % hands.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bestBullHand);

}  // namespace

BENCHMARK_MAIN();
