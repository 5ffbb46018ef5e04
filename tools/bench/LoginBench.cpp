// From the first frame of the first scene to the model's call for the hall: the scene's fixed wait of one second,
// then the login chain (host list, guest registration, rank list) against the practice server over loopback. Run on
// the stepped clock, the figure is the chain's frames; in real time it adds what the sockets and the server take.
// The counter "beyond_wait_s" is what the chain adds to the wait.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <thread>

#include "app/AppDelegate.h"
#include "app/AppScreens.h"
#include "core/model/SavedAccount.h"
#include "engine/base/Clock.h"
#include "practice/base/Deployment.h"
#include "practice/server/Server.h"
#include "tests/support/Harness.h"
#include "tests/support/Hosts.h"

namespace {

constexpr double kFirstSceneWait = 1.0;
constexpr double kPatience = 10;

/// The application's screens, noting the clock when the hall is asked for.
class HallClock : public app::AppScreens {
 public:
  explicit HallClock(std::optional<double>& at) : at_(at) {}
  void openHall(core::HallKind) override {
    if (!at_) at_ = engine::Clock::seconds();
  }

 private:
  std::optional<double>& at_;
};

/// Each run is a new player on a new home: no host cache and no saved account.
void freshStart() {
  harness::forgetHosts();
  core::forgetSavedAccount();
}

/// Seconds from the first frame to the call for the hall, with the harness as given.
double firstFrameToHall(harness::Options options) {
  harness::Harness harness(std::move(options));
  freshStart();
  std::optional<double> hallAt;
  core::setScreens(std::make_unique<HallClock>(hallAt));
  app::AppDelegate delegate;
  harness.launch(delegate);
  const double firstFrame = engine::Clock::seconds();
  const bool reached = harness.runUntil([&] { return hallAt.has_value(); }, kPatience);
  core::setScreens(nullptr);
  return reached ? *hallAt - firstFrame : -1;
}

void report(benchmark::State& state, double seconds) {
  if (seconds < 0) {
    state.SkipWithError("the hall was never asked for");
    return;
  }
  state.counters["to_hall_s"] = seconds;
  state.counters["beyond_wait_s"] = seconds - kFirstSceneWait;
}

void SteppedClock(benchmark::State& state) {
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
  for (auto _ : state) report(state, firstFrameToHall({}));
}

/// The practice server on a thread of its own, in real time, as `cardhall-practice` runs it.
void RealTime(benchmark::State& state) {
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
  for (auto _ : state) {
    state.PauseTiming();
    std::string error;
    auto deployment = practice::loadDeployment(practice::defaultDeploymentFile(), error);
    if (!deployment) {
      state.SkipWithError(error.c_str());
      return;
    }
    const auto data = std::filesystem::temp_directory_path() / ("cardhall-login-bench-" + std::to_string(::getpid()));
    practice::SystemClock clock;
    practice::Server server({.port = 0, .dataDir = data, .deployment = *deployment, .console = [](const auto&) {}},
                            clock);
    if (auto problem = server.start()) {
      state.SkipWithError(problem->c_str());
      return;
    }
    std::thread serving([&] { server.run(); });
    state.ResumeTiming();
    report(state, firstFrameToHall({.api = "127.0.0.1:" + std::to_string(server.endpoints().httpPort)}));
    state.PauseTiming();
    server.stop();
    serving.join();
    std::filesystem::remove_all(data);
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(SteppedClock)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RealTime)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
