// cardhall-drive: runs the real library without a window, on the tests' harness. It reads one command a line from
// standard input and answers each with one JSON line on standard output; everything else goes to standard error.
#include <json/writer.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/Failure.h"
#include "tests/support/Harness.h"
#include "tests/support/Player.h"
#include "tools/drive/Commands.h"

namespace {

std::string oneLine(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, value);
}

/// The answers keep standard output to themselves: whatever else writes there (the library's log, say) goes to
/// standard error instead, so that every line a reader gets is an answer.
FILE* takeStandardOutput() {
  std::fflush(stdout);
  const int answers = ::dup(STDOUT_FILENO);
  ::dup2(STDERR_FILENO, STDOUT_FILENO);
  return answers >= 0 ? ::fdopen(answers, "w") : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Runs the card hall's library without a window: one command a line on standard input, one JSON "
      "answer a line on standard output. By default a practice server runs in this process on a stepped "
      "clock, far faster than real time."};
  harness::Options options;
  std::vector<std::string> config;
  app.add_option("--seed", options.seed, "Seeds the practice server's decks and bots and the monkey");
  app.add_option("--home", options.home, "The library's home folder (default: a new temporary one)");
  app.add_option("--api", options.api, "HOST:PORT of an outside server as bootstrap host; time is then real");
  app.add_option("--config", config, "KEY=VALUE: an entry of game_config.xml (may be given more than once)");
  CLI11_PARSE(app, argc, argv);
  for (const auto& entry : config) {
    const auto equals = entry.find('=');
    if (equals == std::string::npos || equals == 0) {
      std::fprintf(stderr, "cardhall-drive: --config wants KEY=VALUE, not %s\n", entry.c_str());
      return 2;
    }
    options.config.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
  }

  FILE* answers = takeStandardOutput();
  if (!answers) {
    std::perror("cardhall-drive: standard output");
    return 2;
  }
  std::unique_ptr<harness::Harness> harness;
  try {
    harness = std::make_unique<harness::Harness>(options);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "cardhall-drive: %s\n", failure.what());
    return 2;
  }
  // As the application's window, it is there before the library draws anything: screens draw some pictures into
  // textures while they are built (masked avatars), and those would stay clear in a later picture.
  harness->window();
  harness::Player player(*harness);
  bool allDone = true;
  for (std::string line; std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const Json::Value reply = drive::answer(player, line);
    allDone = allDone && reply["ok"].asBool();
    std::fprintf(answers, "%s\n", oneLine(reply).c_str());
    std::fflush(answers);
  }
  return allDone ? 0 : 1;
}
