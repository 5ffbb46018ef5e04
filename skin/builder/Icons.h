#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace skin {

/// The icon set in iconify JSON. Only the icons asked for are decoded, since the set is large and a build uses few.
class Icons {
 public:
  explicit Icons(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& file() const { return file_; }

  /// The icon as a nested <svg> at (x, y) with the given size. `serial` is added to its ids, so that two icons in one
  /// document keep their gradients apart. Throws std::runtime_error for an unknown name.
  std::string place(const std::string& name, double x, double y, double size, int serial);

 private:
  struct Icon {
    std::string body;
    double width = 0;
    double height = 0;
  };
  const Icon& find(const std::string& name);
  void readDefaults();
  bool findIn(const std::string& section, const std::string& name, std::string& object);

  std::filesystem::path file_;
  std::mutex mutex_;
  std::string text_;
  std::map<std::string, Icon> decoded_;
  std::map<std::string, std::pair<size_t, size_t>> sections_;  // where "icons" and "aliases" begin and end
  double defaultWidth_ = 0;
  double defaultHeight_ = 0;
};

}  // namespace skin
