#include "TempFolder.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace test {

LogCapture::LogCapture() {
  engine::setLogSink([this](std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() { engine::setLogSink({}); }

bool LogCapture::contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace test
