#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace practice {

/// The values of deploy/practice.json that the server needs: the keys it checks signatures with, the scramble byte
/// of the frames, and the operator's texts.
struct Deployment {
  std::string signKey;
  /// The two halves joined, as the client joins them.
  std::string legacyKey;
  uint8_t scramble = 0;
  std::map<std::string, std::string> texts;

  std::string text(const std::string& name) const;
};

/// Null, with the reason in `error`, when the file is missing, is not JSON or lacks a key.
std::optional<Deployment> loadDeployment(const std::filesystem::path& file, std::string& error);

/// The file next to the sources that the build was made with.
std::filesystem::path defaultDeploymentFile();

}  // namespace practice
