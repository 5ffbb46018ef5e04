#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"
#include "RQ_MyGUI/base/PopUps.h"

/// The hundred-player rooms' help dialogs that no screen opens: the rules in five sections, and the full-screen
/// picture of the card types.
namespace hundred {

class RulesHelp : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "zjh_comm/zjh_help_layer_1.json";
  static constexpr int kTag = 2231;
  static constexpr int kLevel = 12;

  /// The one on the running scene, or a new one added there.
  template <class Help>
  static Help* startHelp() {
    return kit::startOnScene<Help>(kTag, 0, [] { return engine::createWith<Help>(); });
  }
  static void stopHelp();
  bool init() override;
  void keyBackClicked() override;

 private:
  void closeTapped();
};

class TypeHelp : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "Room/game_allkill_help_1.json";
  static constexpr int kTag = 315;
  static constexpr int kLevel = 100;

  template <class Help>
  static Help* startHelp() {
    return kit::startOnScene<Help>(kTag, 0, [] { return engine::createWith<Help>(); });
  }
  static void stop();
  bool init() override;
  void keyBackClicked() override { stop(); }

 private:
  void touchEvent();
};

}  // namespace hundred

/// The bull room's rules.
class RQ_AllKillHelp : public hundred::RulesHelp {
 public:
  static RQ_AllKillHelp* startRQ_FastBuy(int, int) { return startHelp<RQ_AllKillHelp>(); }
  static void stopRQ_FastBuy() { stopHelp(); }
};

/// The dragon-tiger room's copy of the rules, alike in every respect.
class RQ_LhdHelp : public hundred::RulesHelp {
 public:
  static RQ_LhdHelp* startRQ_FastBuy(int, int) { return startHelp<RQ_LhdHelp>(); }
  static void stopRQ_FastBuy() { stopHelp(); }
};

/// The card types of the bull room as one picture over the screen.
class RQ_AllKillTypeHelp : public hundred::TypeHelp {
 public:
  static RQ_AllKillTypeHelp* start() { return startHelp<RQ_AllKillTypeHelp>(); }
};

/// The dragon-tiger room's card-type picture.
class RQ_LhdTypeHelp : public hundred::TypeHelp {
 public:
  static RQ_LhdTypeHelp* start() { return startHelp<RQ_LhdTypeHelp>(); }
};
