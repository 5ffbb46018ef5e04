#pragma once

#include <functional>

#include "RQ_MyGUI/base/PopUps.h"
#include "core/Screens.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "net/http/CCHttpAgent.h"
#include "tests/support/Failure.h"
#include "tests/support/Harness.h"
#include "tests/support/Nodes.h"
#include "tests/support/Player.h"

namespace lobby {
class HallBase;
}

/// The ways in that the rows of the screen table share: the launch, the login, the hall and the backdrop that the
/// windows open over, and how a row finds its screen on the scene.
namespace harness::opening {

/// Long enough for a pop-up's opening animation.
inline constexpr double kSettle = 0.4;
inline constexpr double kLoginPatience = 10;

/// The library as the host starts it: the application's screens, then its launch into the first scene. A test may
/// have put in screens of its own, built on the application's.
void launched(Player& player);
/// Launched, and through the login to the point where the hall is asked for.
void loggedIn(Player& player);
/// A plain night in place of the hall, which the windows and dialogs of the player's own open over.
void showBackdrop(Player& player);
/// Through the login, with what it brings up after it (the wheel, the offers) put away behind a bare scene, so that
/// a kit dialog opened next is seen as its owner shows it, not under them.
void quietBackdrop(Player& player);
/// The hall of that kind, through the login; a new player first sees the guide, which `withGuide` keeps.
void openHall(Player& player, core::HallKind kind, bool withGuide = false);

engine::Scene* running();
/// The hall of the scene when it is of the kind asked for.
lobby::HallBase* hallIn(engine::Scene* scene, bool normal);
bool guideShows(engine::Scene* scene);
/// The right-hand pane of the settings window on the scene, or null.
engine::Widget* settingsPane(engine::Scene* scene);

template <class T>
std::function<bool(engine::Scene*)> onScene(int tag) {
  return [tag](engine::Scene*) { return kit::findOnScene<T>(tag) != nullptr; };
}

template <class T>
bool showing(engine::Scene* scene) {
  return childOf<T>(scene) != nullptr;
}

/// The nodes of class T in a widget's nodes.
template <class T>
T* nodeOf(engine::Widget* widget) {
  if (!widget) return nullptr;
  for (engine::Node* node : widget->getNodes()) {
    if (auto* found = dynamic_cast<T*>(node)) return found;
  }
  return nullptr;
}

/// Logged in, then brings the window up over the backdrop and lets its way in pass.
template <class Open>
std::function<void(Player&)> afterLogin(Open open) {
  return [open](Player& player) {
    loggedIn(player);
    showBackdrop(player);
    open(player);
    player.run(kSettle);
  };
}

/// The window added to the running scene as the halls add it.
template <class T>
void addWindow(T* window, int z, int tag = engine::Node::kNoTag) {
  if (!window) throw Failure("the window could not be built");
  running()->addChild(window, z, tag);
}

/// Over the normal hall, once the reply that the window waits for has come and its way in has passed.
template <class Open>
std::function<void(Player&)> overHall(Open open, int awaitedRequest = 0) {
  return [open, awaitedRequest](Player& player) {
    openHall(player, core::HallKind::Normal);
    open(player);
    if (awaitedRequest != 0) {
      const CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(awaitedRequest);
      player.harness().runUntil([slot] { return slot && slot->status != CCHttpPacket::kWaiting; }, kLoginPatience);
    }
    player.run(1);
  };
}

}  // namespace harness::opening
