// cardhall-skin: builds the skin's pictures, sheets, fonts, layouts, motions and sounds into the resource folder.

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <thread>

#include "skin/builder/Build.h"

// Parses the options, runs one build and turns its result into either messages on stderr with exit
// status 1, or a summary line on stdout with status 0.
int main(int argc, char** argv) {
  CLI::App app{"Builds the skin from its sources into the resource folder"};
  skin::BuildOptions options;
  // `hardware_concurrency` may return 0 when the number is unknown, and the maximum turns that
  // into one thread. This is the default that `-j` replaces.
  options.jobs = std::max(1u, std::thread::hardware_concurrency());
  bool verbose = false;
  app.add_option("--skin", options.skin, "Folder of the skin sources")->required()->check(CLI::ExistingDirectory);
  app.add_option("--out", options.out, "Resource folder to write")->required();
  app.add_option("--icons", options.icons, "The icon set (icons.json of @iconify-json/noto)")->required();
  app.add_option("-j,--jobs", options.jobs, "Threads to draw with")->check(CLI::Range(1u, 256u));
  app.add_flag("--force", options.force, "Build every output, even those that are up to date");
  app.add_flag("-v,--verbose", verbose, "Name every file written or removed");
  // The macro returns from `main` by itself after `--help` or a parse error, so nothing below runs
  // without the required options.
  CLI11_PARSE(app, argc, argv);

  std::error_code error;
  // With an `error_code` the call reports failure instead of throwing; the name the program was
  // started with then takes the place of the link's target.
  options.program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) options.program = argv[0];
  if (verbose) options.log = &std::cout;

  auto start = std::chrono::steady_clock::now();
  skin::BuildResult result = skin::buildSkin(options);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const std::string& message : result.errors) std::cerr << message << "\n";
  if (!result.errors.empty()) {
    std::cerr << "cardhall-skin: " << result.errors.size() << " fault(s); the skin is not complete\n";
    return 1;
  }
  std::cout << "cardhall-skin: " << result.written << " written, " << result.upToDate << " up to date, ";
  if (result.removed) std::cout << result.removed << " no longer built removed, ";
  std::cout << "in " << seconds << " s\n";
  return 0;
}
