#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/Quiet.h"

namespace engine {
class Application;
class FakeJavaBridge;
class JavaBridge;
class Window;
}  // namespace engine

namespace practice {
class Server;
struct Endpoints;
}  // namespace practice

namespace harness {

struct Options {
  uint64_t seed = 1;
  /// The library's writable folder; empty for a fresh temporary one, removed at the end.
  std::filesystem::path home;
  /// "HOST:PORT" of an outside server: then none runs in this process, and time is real.
  std::string api;
  /// Entries of game_config.xml that take the place of the built ones.
  std::vector<std::pair<std::string, std::string>> config;
};

/// The library's world in one process: the engine on a stepped clock with frames of 1/60 s, a fake Java side,
/// and the practice server on free loopback ports with its data beside a temporary home, reading the same clock.
/// One at a time per process, since the engine's services are process-wide.
class Harness {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr auto kFrameTime =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(kFrame));

  explicit Harness(Options options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  /// Hands the application its launch; throws Failure when it refuses to start.
  void launch(engine::Application& application);

  /// One frame. Stepped, it first waits for quiet (see Quiet), then, paced, for a frame's time since the frame
  /// before began, then moves the clock by a frame; in real time it waits for the frame's moment.
  void step();
  /// Paced, a stepped frame begins no sooner than a frame's time after the one before began, as the frame loop
  /// sleeps out each frame's spare time, so that what goes at its own pace beside the frames (the workers'
  /// decodings, the disk) meets them at the game's rate; the clock still moves a frame a step, and the wait is left
  /// out of the frame's cost as the wait for quiet is. Off at first: tests run their frames back to back.
  void pace(bool paced) { paced_ = paced; }
  void run(double seconds);
  /// Steps until `done` holds (checked before each frame); false when `seconds` of clock time passed first.
  bool runUntil(const std::function<bool()>& done, double seconds);
  /// The application leaves for the background, frames go on for `seconds` as on the desktop, and it comes back.
  void background(double seconds);

  bool realTime() const { return !options_.api.empty(); }
  /// Stops the in-process server as if its process ended (every connection drops, nothing answers), lets
  /// `downSeconds` pass, and starts it again on the same ports and data: the accounts stay, sessions and tables go.
  void restartServer(double downSeconds);

  /// The in-process server; null with an outside one.
  practice::Server* server() { return server_.get(); }
  /// Where the library finds the API: "127.0.0.1:PORT" of the in-process server, or the outside one.
  std::string apiHost() const;
  engine::FakeJavaBridge& java() { return *java_; }
  const std::filesystem::path& home() const { return home_; }
  const Options& options() const { return options_; }
  Quiet& quiet() { return *quiet_; }
  /// The lines the in-process server showed the one who runs it (its phone codes), oldest first; each also goes
  /// to standard error.
  const std::vector<std::string>& console() const { return console_; }
  /// Hears, after each frame, what it cost the library in milliseconds: the work done since the frame before (the
  /// player's touches, what a screen's opening called) and the frame itself, less the waits for quiet and the
  /// in-process server's own work. An upper bound, since the player's look-ups between frames count too. Empty stops.
  void watchFrames(std::function<void(double milliseconds)> watch);
  /// Runs a test's set-up of the in-process server between frames (accounts, payments, records put in by hand) as
  /// the server's own work: its time is left out of the next frame's cost, as the server's replies are.
  void asServerWork(const std::function<void()>& work);
  /// An offscreen GL ES window for pictures of the screen, opened on first use; null where none can be made. What
  /// is drawn into a texture before it opens stays clear, so a run that takes pictures opens it first.
  engine::Window* window();

 private:
  void setUp();
  void tearDown();
  void startServer(std::optional<practice::Endpoints> samePorts);
  /// What holds the stepped clock: the server's I/O and the library's own threads.
  void watchWork();

  Options options_;
  std::filesystem::path scratch_;  // the temporary folder, when the harness made one
  std::filesystem::path home_;
  engine::FakeJavaBridge* java_ = nullptr;
  std::unique_ptr<engine::JavaBridge> previousJava_;
  class ServerTime;
  std::unique_ptr<ServerTime> serverTime_;
  std::unique_ptr<practice::Server> server_;
  std::vector<std::string> console_;
  std::unique_ptr<Quiet> quiet_;
  std::unique_ptr<engine::Window> window_;
  bool windowTried_ = false;
  double lastFrame_ = 0;  // real time: when the last frame began
  bool paced_ = false;
  std::chrono::steady_clock::time_point frameBegan_;  // when the director's last frame began
  std::function<void(double)> frameWatch_;
  std::chrono::steady_clock::time_point sinceFrame_;  // when the library's part of the last step ended
};

}  // namespace harness
