#pragma once

#include <string>
#include <string_view>

#include "engine/platform/FileUtils.h"
#include "tests/engine/platform/TempFolder.h"

namespace test {

/// A fresh folder that serves as both the resource root and the writable folder, removed at the end.
class TempFolder : public engine::testing::TempFolder {
 public:
  TempFolder() {
    engine::FileUtils::shared().setResourceRoot(path());
    engine::FileUtils::shared().setWritablePath(path());
  }

  std::string pathOf(std::string_view name) const { return *this / name; }
};

}  // namespace test
