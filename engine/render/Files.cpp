#include "engine/render/Files.h"

#include <fstream>
#include <sstream>

#include "engine/platform/FileUtils.h"

namespace engine {

std::optional<std::string> readResource(std::string_view path) {
  // Looked up through the search paths; the caller records what is missing under the name it asked for.
  const std::string full = path.empty() ? std::string() : FileUtils::shared().fullPath(path);
  if (full.empty()) return std::nullopt;
  std::ifstream in{full, std::ios::binary};
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

std::string folderOf(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

}  // namespace engine
