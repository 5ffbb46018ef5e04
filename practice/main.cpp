// cardhall-practice: the local server that the game, its tests and the driver play against.
#include <CLI/CLI.hpp>
#include <boost/asio/signal_set.hpp>
#include <csignal>
#include <cstdio>
#include <exception>

#include "practice/base/Deployment.h"
#include "practice/server/Server.h"

int main(int argc, char** argv) {
  CLI::App app{"The practice server: the hall's HTTP API and socket protocols on 127.0.0.1, with bots."};
  uint16_t port = 18080;
  std::string data = "practice-data";
  uint64_t seed = 1;
  std::string deploymentFile = practice::defaultDeploymentFile().string();
  app.add_option("--port", port, "the HTTP port; the socket ports follow it (0: any free ports)")
      ->capture_default_str();
  app.add_option("--data", data, "where the accounts file and the pictures are kept")->capture_default_str();
  app.add_option("--seed", seed, "seed of the decks and the bots")->capture_default_str();
  app.add_option("--deployment", deploymentFile, "the deployment values: keys, scramble byte, texts")
      ->capture_default_str();
  // On a bad option or `--help` this macro returns from `main` with the parser's exit code, so
  // nothing below has been opened by then.
  CLI11_PARSE(app, argc, argv);

  std::string error;
  auto deployment = practice::loadDeployment(deploymentFile, error);
  if (!deployment) {
    std::fprintf(stderr, "cardhall-practice: %s\n", error.c_str());
    return 1;
  }
  try {
    // Declared before the server, which keeps a reference to it: locals are destroyed in reverse
    // order, so the clock outlives its user.
    practice::SystemClock clock;
    practice::Server server({port, data, seed, *deployment}, clock);
    // A value here is the problem's text; null means that every port is open.
    if (auto problem = server.start()) {
      std::fprintf(stderr, "cardhall-practice: %s\n", problem->c_str());
      return 1;
    }
    boost::asio::signal_set signals(server.io(), SIGINT, SIGTERM);
    // The handler runs inside `server.run()`, on the same thread. Cancelling the wait also calls
    // it, with `failed` set, and that must not count as a signal. `stop` only sets a flag, which
    // `run` reads before its next pass.
    signals.async_wait([&server](const boost::system::error_code& failed, int) {
      if (!failed) server.stop();
    });
    std::printf("cardhall-practice on 127.0.0.1: %s\n", server.portsLine().c_str());
    // Output to a pipe is usually buffered, so without the flush a waiting parent process might
    // not see the ports while `run` blocks.
    std::fflush(stdout);
    server.run();
    std::printf("cardhall-practice stopped\n");
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "cardhall-practice: %s\n", failure.what());
    return 1;
  }
  return 0;
}
