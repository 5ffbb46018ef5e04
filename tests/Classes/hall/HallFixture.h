#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>

#include "RQ_MyGUI/MyToast.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Widget.h"
#include "practice/server/Server.h"
#include "tests/support/Failure.h"
#include "tests/support/Harness.h"
#include "tests/support/Nodes.h"
#include "tests/support/Player.h"

namespace test {

/// A guest at the hall's windows, against the practice server on loopback.
struct HallWindows : testing::Test {
  harness::Harness harness;
  harness::Player player{harness};

  static RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
  practice::Server& server() { return *harness.server(); }

  /// Waits for the toast and takes it away, so that the next one shows.
  void toast(std::string_view text) {
    player.until(text, 3);
    MyToast::clean();
  }

  /// The last code the server sent to the number, as its console shows it.
  std::string codeSentTo(const std::string& phone) const {
    const std::regex sms("SMS to " + phone + ": \\D*(\\d{6})");
    for (auto line = harness.console().rbegin(); line != harness.console().rend(); ++line) {
      std::smatch found;
      if (std::regex_search(*line, found, sms)) return found[1];
    }
    throw harness::Failure("no code was sent to " + phone);
  }

  engine::Node* shown(std::string_view path) { return harness::findVisible(player.scene(), path); }
  std::string pictureAt(std::string_view path) {
    engine::Node* node = shown(path);
    return node ? harness::viewOf(node).picture : "(not shown)";
  }
  std::string textAt(std::string_view path) {
    engine::Node* node = shown(path);
    return node ? harness::textOf(node) : "(not shown)";
  }
  bool touchable(std::string_view path) {
    auto* widget = dynamic_cast<engine::Widget*>(shown(path));
    return widget && widget->isTouchEnabled();
  }

  /// A tap that lets no frame pass, so that the next one comes before any reply is read.
  void tapAtOnce(std::string_view path) {
    engine::Node* node = shown(path);
    if (!node) throw harness::Failure("nothing shows at " + std::string(path));
    const engine::Rect box = harness::worldBox(node);
    auto& touches = engine::Director::getInstance()->getTouchDispatcher();
    touches.touchBegan(0, {box.midX(), box.midY()});
    touches.touchEnded(0, {box.midX(), box.midY()});
  }

  void expectNothingMissing() {
    const auto missing = player.stats().missing;
    EXPECT_TRUE(missing.empty()) << missing.front();
  }
};

}  // namespace test
