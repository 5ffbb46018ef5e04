#include "tests/support/Quiet.h"

#include <poll.h>
#include <unistd.h>

#include "engine/base/Wakeup.h"
#include "practice/server/Server.h"
#include "tests/support/Failure.h"

namespace harness {

namespace {
// Every probe's work rings the Wakeup when it ends, so this only bounds how stale a probe's answer may get.
constexpr std::chrono::milliseconds kLongestWait{50};

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const auto& part : parts) text += (text.empty() ? "" : "; ") + part;
  return text;
}
}  // namespace

Quiet::Quiet(practice::Server* server) : server_(server) {
  if (!server_ || engine::Wakeup::descriptor() < 0) return;
  // A copy of the descriptor, since the stream closes what it holds.
  wakeup_ = std::make_unique<boost::asio::posix::stream_descriptor>(server_->io(), ::dup(engine::Wakeup::descriptor()));
  arm();
}

Quiet::~Quiet() = default;

void Quiet::watch(Probe probe) { probes_.push_back(std::move(probe)); }

void Quiet::arm() {
  wakeup_->async_wait(boost::asio::posix::stream_descriptor::wait_read, [this](const boost::system::error_code& error) {
    if (error) return;
    engine::Wakeup::clear();
    arm();
  });
}

std::vector<std::string> Quiet::busy() const {
  std::vector<std::string> found;
  for (const auto& probe : probes_) {
    if (std::string what = probe(); !what.empty()) found.push_back(std::move(what));
  }
  return found;
}

void Quiet::settle(std::chrono::milliseconds bound) {
  using Steady = std::chrono::steady_clock;
  const auto deadline = Steady::now() + bound;
  std::size_t waited = 0;
  for (;;) {
    // The probes first: what a thread did before it went idle (a write to the server, say) is then in sight of the
    // poll that follows, so that a quiet pass leaves nothing behind on either side.
    std::vector<std::string> working = busy();
    const std::size_t ran = waited + (server_ ? server_->poll() : 0);
    if (ran == 0 && working.empty()) return;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now());
    if (left.count() <= 0) {
      if (working.empty()) working.push_back("the practice server kept handling I/O");
      throw Failure("the clock is held: still busy after " + std::to_string(bound.count()) + " ms: " + joined(working));
    }
    // When the server just ran something, look again at once: its answer may have started more.
    waited = ran > 0 ? 0 : wait(std::min(left, kLongestWait));
  }
}

std::size_t Quiet::wait(std::chrono::milliseconds most) {
  if (server_) {
    auto& io = server_->io();
    if (io.stopped()) io.restart();
    return io.run_one_for(most);
  }
  pollfd watch{.fd = engine::Wakeup::descriptor(), .events = POLLIN};
  if (::poll(&watch, 1, static_cast<int>(most.count())) > 0) engine::Wakeup::clear();
  return 0;
}

}  // namespace harness
