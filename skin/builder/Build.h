#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace skin {

struct BuildOptions {
  std::filesystem::path skin;     // the sources: one folder per area
  std::filesystem::path out;      // the resource root
  std::filesystem::path icons;    // the icon set's JSON
  std::filesystem::path program;  // the builder itself: a newer builder rebuilds everything
  unsigned jobs = 4;
  bool force = false;
  std::ostream* log = nullptr;  // one line per file written, when set
};

struct BuildResult {
  int written = 0;                   // outputs made
  int upToDate = 0;                  // outputs skipped, being newer than their inputs
  int removed = 0;                   // files of an earlier build that no recipe builds any more
  std::vector<std::string> errors;   // each `file:line: message`
  std::vector<std::string> outputs;  // every file that the skin builds, relative to the resource root
};

/// Builds every output of the skin whose inputs changed, in parallel, and removes the files of earlier builds that
/// nothing builds any more. Faults in the sources, templates included, stop the build before anything is written;
/// only a failure of librsvg while drawing comes later, when other outputs may have been written.
BuildResult buildSkin(const BuildOptions& options);

}  // namespace skin
