/*
 * Runs the game inside a test process: it sets up the engine's process-wide services, a fake Java
 * side and, unless real time is asked for, a practice server in the same process. Every way of
 * letting time pass goes through step(), which moves the clock, runs one director frame and lets
 * the server answer. Under stepped time the clock moves by a fixed amount per frame, after the
 * watched work has been settled. A launch needs the finished set-up, and tearDown() gives the
 * shared services back for the next harness.
 */
#include "tests/support/Harness.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/Window.h"
#include "engine/base/Clock.h"
#include "engine/base/Missing.h"
#include "engine/director/Director.h"
#include "engine/jni/FakeJavaBridge.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/socket/CCTcpClient.h"
#include "net/socket/LotteryTcpClient.h"
#include "net/socket/MyTcpClient.h"
#include "practice/base/Deployment.h"
#include "practice/server/Server.h"
#include "tests/support/ConfigOverlay.h"
#include "tests/support/Failure.h"
#include "tests/support/KeepLoaded.h"

namespace harness {

namespace {

// Set by the constructor and cleared at the end of tearDown(), since the director, clock, Java
// bridge and search paths are shared by the whole process.
bool running = false;

std::filesystem::path freshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "cardhall-harness-XXXXXX").string();
  // mkdtemp writes the real name over the X's in place, so the pattern is the folder's path
  // afterwards.
  if (!mkdtemp(pattern.data())) throw Failure("cannot make a temporary folder in " + pattern);
  return pattern;
}

/// The fake Java side answers as the desktop host does where the screens depend on the answer: text lengths in
/// characters, the avatar pictures in "avatar" and the activity pictures in "webImg" below the home folder.
void answerAsTheDesktop(engine::FakeJavaBridge& java, const std::filesystem::path& home) {
  constexpr const char* kMisc = "cn/pelunar/jni/MiscHelper";
  const std::filesystem::path avatars = home / "avatar";
  // Takes an argument passed as bytes or as a string; a missing one or one of another type counts
  // as empty text.
  auto text = [](const engine::JavaCall& call, std::size_t at) -> std::string {
    if (at >= call.args.size()) return {};
    if (auto* bytes = std::get_if<engine::JavaBytes>(&call.args[at])) return {bytes->begin(), bytes->end()};
    if (auto* string = std::get_if<std::string>(&call.args[at])) return *string;
    return {};
  };
  // A missing or non-integer argument counts as 0, so the picture asked for is then "0.png".
  auto number = [](const engine::JavaCall& call) {
    auto* value = call.args.empty() ? nullptr : std::get_if<std::int32_t>(&call.args[0]);
    return value ? *value : 0;
  };
  // As the host's File.isFile(), a name that no file can have (one too long, say) is no file, not an error.
  auto ifThere = [](const std::filesystem::path& file) -> engine::JavaValue {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? file.string() : std::string("noFile");
  };
  java.answer(kMisc, "getStringValueLength", [text](const engine::JavaCall& call) -> engine::JavaValue {
    std::string bytes = text(call, 0);
    std::int32_t characters = 0;
    // Counts the UTF-8 bytes that do not continue a character, which have the form 10xxxxxx. For
    // "é", bytes c3 a9, c3 counts and a9 does not, which gives 1.
    for (unsigned char byte : bytes) characters += (byte & 0xc0) != 0x80;
    return characters;
  });
  java.answer(kMisc, "geAvatarShortPath", [number](const engine::JavaCall& call) -> engine::JavaValue {
    return std::to_string(number(call)) + ".png";
  });
  java.answer(kMisc, "geAvatarPath", [number, avatars](const engine::JavaCall& call) -> engine::JavaValue {
    // Whoever asks for the path may be about to write there, so the folder is made first.
    std::filesystem::create_directories(avatars);
    return (avatars / (std::to_string(number(call)) + ".png")).string();
  });
  java.answer(kMisc, "getAvatarFile", [number, avatars, ifThere](const engine::JavaCall& call) {
    return ifThere(avatars / (std::to_string(number(call)) + ".png"));
  });
  const std::filesystem::path webPictures = home / "webImg";
  java.answer(kMisc, "getWebImgShortPath", [number](const engine::JavaCall& call) -> engine::JavaValue {
    return std::to_string(number(call)) + ".png";
  });
  java.answer(kMisc, "getWebImgPath", [number, webPictures](const engine::JavaCall& call) -> engine::JavaValue {
    std::filesystem::create_directories(webPictures);
    return (webPictures / (std::to_string(number(call)) + ".png")).string();
  });
  java.answer(kMisc, "getWebImgFile", [number, webPictures, ifThere](const engine::JavaCall& call) {
    return ifThere(webPictures / (std::to_string(number(call)) + ".png"));
  });
  java.answer(kMisc, "getFilePath", [text, avatars, ifThere](const engine::JavaCall& call) {
    std::string name = text(call, 0);
    // Only plain names are looked up; one with a slash could lead out of the avatar folder.
    return name.empty() || name.find('/') != std::string::npos ? engine::JavaValue(std::string("noFile"))
                                                               : ifThere(avatars / name);
  });
}

// Says what is still going on, such as "2 HTTP transfers in flight"; an empty string means that
// nothing is.
std::string httpBusy() {
  const std::size_t count = engine::HttpClient::shared().inFlight();
  if (count == 0) return {};
  return std::to_string(count) + (count == 1 ? " HTTP transfer" : " HTTP transfers") + " in flight";
}

}  // namespace

/// The server reads the engine's clock, so that both sides see one time.
class Harness::ServerTime final : public practice::Clock {
 public:
  practice::Time now() const override { return practice::Time(engine::Clock::epochMillis()); }
};

Harness::Harness(Options options) : options_(std::move(options)) {
  // Thrown before the try block, so that a refused second harness does not tear down the services
  // the first one is using.
  if (running) throw Failure("one harness at a time: the engine's services are process-wide");
  running = true;
  try {
    setUp();
  } catch (...) {
    // A constructor that throws gets no destructor call, so whatever setUp() had already done is
    // undone here.
    tearDown();
    throw;
  }
}

void Harness::setUp() {
  // Made even when a home is given, because the configuration overlay goes here as well;
  // tearDown() removes this folder and leaves a given home alone.
  scratch_ = freshFolder();
  home_ = options_.home.empty() ? scratch_ / "home" : options_.home;
  std::filesystem::create_directories(home_);

  engine::Director* director = engine::Director::getInstance();
  director->reset();
  director->setDesignResolution({1280, 720});
  director->setAnimationInterval(kFrame);
  if (realTime()) {
    engine::Clock::useSystemTime();
  } else {
    engine::Clock::useSteppedTime();
  }
  engine::Missing::clear();
  engine::FileUtils::shared().setWritablePath(home_.string());
  if (!options_.config.empty()) overlayGameConfig(scratch_ / "config", options_.config);

  auto java = std::make_unique<engine::FakeJavaBridge>();
  // The bridge takes ownership of the fake, so only a plain pointer stays here. The bridge it
  // replaces is kept for tearDown() to put back.
  java_ = java.get();
  previousJava_ = engine::JavaBridge::install(std::move(java));
  answerAsTheDesktop(*java_, home_);

  // With real time no server is started: server_ stays null and apiHost() names the host from the
  // options.
  if (!realTime()) startServer(std::nullopt);
  watchWork();
}

void Harness::startServer(std::optional<practice::Endpoints> samePorts) {
  std::string error;
  auto deployment = practice::loadDeployment(practice::defaultDeploymentFile(), error);
  if (!deployment) throw Failure("the practice server's deployment file: " + error);
  // Beside the given home, so that a player who comes back to it finds his account again.
  const auto data = options_.home.empty() ? scratch_ / "practice" : home_ / ".practice";
  // Made once and kept over restarts, as each server is handed a reference to it.
  if (!serverTime_) serverTime_ = std::make_unique<ServerTime>();
  server_ = std::make_unique<practice::Server>(practice::ServerOptions{.port = 0,
                                                                       .dataDir = data,
                                                                       .seed = options_.seed,
                                                                       .deployment = *deployment,
                                                                       .console =
                                                                           [this](const std::string& line) {
                                                                             console_.push_back(line);
                                                                             std::fprintf(stderr, "%s\n", line.c_str());
                                                                           },
                                                                       .samePorts = std::move(samePorts)},
                                               *serverTime_);
  // start() returns a description of the problem; an empty result means that the server is up.
  if (auto problem = server_->start()) throw Failure("the practice server: " + *problem);
}

// Has to be called again whenever server_ changes, because Quiet is given the plain pointer. A
// null server is passed while it is down.
void Harness::watchWork() {
  quiet_ = std::make_unique<Quiet>(server_.get());
  quiet_->watch(httpBusy);
  // The library's three socket clients: the room, the loudspeaker and the lottery.
  quiet_->watch([] { return CCTcpClient::getInstance()->busyWith(); });
  quiet_->watch([] { return MyTcpClient::getInstance()->busyWith(); });
  quiet_->watch([] { return LotteryTcpClient::getInstance()->busyWith(); });
}

// Takes the server down for a while and brings it back on the same ports and data folder, so that
// clients can reconnect to the address they know. The ports are read before the old server goes,
// and Quiet is dropped ahead of the server it points to. A watch without a server stands in for
// the time between, since step() settles through quiet_ in every stepped frame.
void Harness::restartServer(double downSeconds) {
  if (!server_) throw Failure("restart: the server runs outside this process");
  const practice::Endpoints ports = server_->endpoints();
  quiet_.reset();
  server_.reset();
  watchWork();
  run(downSeconds);
  startServer(ports);
  watchWork();
}

Harness::~Harness() { tearDown(); }

// Serves the destructor and a constructor that failed half-way, so any member may still be unset
// here. Quiet goes before the server it points to, and the flag is cleared last, once the shared
// services are free again.
void Harness::tearDown() {
  window_.reset();
  engine::Director::getInstance()->setApplication(nullptr);
  engine::Director::getInstance()->reset();
  quiet_.reset();
  server_.reset();
  if (previousJava_) engine::JavaBridge::install(std::move(previousJava_));
  engine::Clock::useSystemTime();
  std::error_code ignored;
  // What the game queued for its home lands before the home goes.
  engine::FileUtils::finishWrites();
  if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
  engine::setLaunchOptions({});
  running = false;
}

void Harness::launch(engine::Application& application) {
  // The library's server, as the host would name it. The host manager is made once per process, so a manager made
  // by an earlier launch is pointed at this server too.
  engine::setLaunchOptions({"--home", home_.string(), "--server", apiHost()});
  RQ_NetWorkDataManager::getInstance()->bootstrapHosts = {apiHost()};
  engine::Director::getInstance()->setApplication(&application);
  // Both steps, as the frame loop takes them; the window, when there is one, is already open.
  application.applicationWillLaunch();
  if (!engine::Director::getInstance()->launch()) throw Failure("the application refused to launch");
}

// Runs one frame. In real time it sleeps until the frame is due and passes on the time that really
// went by; otherwise it settles the work in flight and moves the clock by exactly kFrame.
void Harness::step() {
  using Moment = std::chrono::steady_clock;
  const Moment::time_point called = Moment::now();
  engine::Director* director = engine::Director::getInstance();
  float dt = static_cast<float>(kFrame);
  if (realTime()) {
    const double due = lastFrame_ + kFrame;
    if (lastFrame_ > 0 && engine::Clock::seconds() < due) {
      std::this_thread::sleep_for(std::chrono::duration<double>(due - engine::Clock::seconds()));
    }
    const double now = engine::Clock::seconds();
    // The first frame has no predecessor and counts as kFrame. A long stall is capped: if the last
    // frame was at 10.0 s and it is now 11.0 s, the game is told 0.25 s.
    dt = lastFrame_ > 0 ? static_cast<float>(std::min(now - lastFrame_, 0.25)) : dt;
    lastFrame_ = now;
  } else {
    quiet_->settle();
    // Pacing slows stepped time down to watching speed. A frame that is already late does not
    // wait, as sleep_until returns at once for a time that has passed.
    if (paced_) std::this_thread::sleep_until(frameBegan_ + kFrameTime);
    engine::Clock::advance(kFrame);
  }
  const Moment::time_point begun = Moment::now();
  frameBegan_ = begun;
  director->frame(dt);
  const Moment::time_point ended = Moment::now();
  // The server hears at once what the frame sent, and runs its timers at the new time.
  if (server_) server_->poll();
  if (frameWatch_) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // Reports the caller's own work since the last step plus the frame itself. Sleeping, settling
    // and the server's poll are left out: 3 ms between steps, 20 ms of waiting and a 5 ms frame
    // give 8 ms.
    frameWatch_(Milliseconds(called - sinceFrame_).count() + Milliseconds(ended - begun).count());
  }
  // Taken after the watcher has run, so that its own time is not charged to the next frame.
  sinceFrame_ = Moment::now();
}

void Harness::watchFrames(std::function<void(double)> watch) {
  frameWatch_ = std::move(watch);
  // Starts the count afresh, so that the first report does not include the time before the watch
  // was set.
  sinceFrame_ = std::chrono::steady_clock::now();
}

void Harness::asServerWork(const std::function<void()>& work) {
  const std::chrono::steady_clock::time_point begun = std::chrono::steady_clock::now();
  work();
  // Moves the mark forward by the time the work took, which hides it from the next report: of 10
  // ms since the last step, 7 ms of such work leave 3 ms. The work must not call step(), which
  // sets the mark itself.
  sinceFrame_ += std::chrono::steady_clock::now() - begun;
}

void Harness::run(double seconds) {
  // Rounds to the nearest whole frame, so a time shorter than half a frame runs none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) step();
}

// Checks before the first frame and again after the last, so zero seconds means a single check
// without a step. The limit is rounded up and counted in frames, not measured on the clock.
bool Harness::runUntil(const std::function<bool()>& done, double seconds) {
  const long frames = std::lround(std::ceil(seconds / kFrame));
  for (long frame = 0;; ++frame) {
    if (done()) return true;
    if (frame >= frames) return false;
    step();
  }
}

void Harness::background(double seconds) {
  engine::Director::getInstance()->enterBackground();
  run(seconds);
  engine::Director::getInstance()->enterForeground();
  // One more frame after the return, so that the caller finds the game already running in the
  // foreground.
  step();
}

std::string Harness::apiHost() const {
  if (realTime()) return options_.api;
  return "127.0.0.1:" + std::to_string(server_->endpoints().httpPort);
}

engine::Window* Harness::window() {
  // The attempt is made once and remembered even when it fails; without a window, later calls
  // return null straight away.
  if (!windowTried_) {
    windowTried_ = true;
    window_ = engine::Window::open({.offscreen = true});
    if (window_) {
      test::keepLoadedLibraries();
      // Pictures are taken when asked for; drawing every frame into a window that nobody sees would only slow the
      // run down. Render textures still draw, since the GL back end is there.
      engine::Director::getInstance()->setFrameTarget(nullptr);
    }
  }
  return window_.get();
}

}  // namespace harness
