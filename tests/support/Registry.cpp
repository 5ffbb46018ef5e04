#include "tests/support/Registry.h"

#include <algorithm>

#include "core/model/RQ_ZJHModel.h"
#include "engine/scene/Scene.h"
#include "hall/lobby/HallBase.h"
#include "tests/support/Failure.h"
#include "tests/support/Guest.h"
#include "tests/support/Player.h"

namespace harness {
namespace {

/// The hall of the scene when it is of the kind asked for.
lobby::HallBase* hallIn(engine::Scene* scene, bool normal) {
  auto* hall = scene ? scene->getChildByTag<lobby::HallBase>(lobby::kHallTag) : nullptr;
  return hall && hall->variant().gameChoiceFirst == normal ? hall : nullptr;
}

bool showsGameChoice(engine::Scene* scene) { return hallIn(scene, true) && RQ_ZJHModel::getInstance()->hallPage == 0; }

/// A game page of the normal hall, by its page mode.
ScreenEntry gamePage(std::string name, lobby::PageMode mode,
                     void (lobby::HallBase::*opener)(engine::Widget*, lobby::HallBase::TouchType)) {
  return {.name = std::move(name),
          .open =
              [mode, opener](Player& player) {
                openHall(player, core::HallKind::Normal);
                lobby::HallBase* hall = lobby::HallBase::running();
                if (hall->pageMode() != static_cast<int>(mode) || RQ_ZJHModel::getInstance()->hallPage != 1) {
                  (hall->*opener)(nullptr, lobby::HallBase::TouchType::Ended);
                }
                // The slide-out, the page's build and its slide-in.
                player.run(1.5);
              },
          .showing =
              [mode](engine::Scene* scene) {
                lobby::HallBase* hall = hallIn(scene, true);
                return hall && RQ_ZJHModel::getInstance()->hallPage == 1 && hall->pageMode() == static_cast<int>(mode);
              }};
}

}  // namespace

const std::vector<ScreenEntry>& screenTable() {
  using lobby::HallBase;
  using lobby::PageMode;
  static const std::vector<ScreenEntry> table = {
      {.name = "hall",
       .open =
           [](Player& player) {
             if (!showsGameChoice(player.scene())) openHall(player, core::HallKind::Normal);
           },
       .showing = showsGameChoice},
      {.name = "hall-guide",
       .dialog = true,
       .open = [](Player& player) { openHall(player, core::HallKind::Normal, true); },
       .showing =
           [](engine::Scene* scene) {
             lobby::HallBase* hall = hallIn(scene, true);
             engine::Widget* guide = hall ? hall->rootWidget()->getChildByTag(lobby::kGuidePictureTag) : nullptr;
             return guide && guide->isVisible();
           }},
      gamePage("zjh-page", PageMode::Zjh, &HallBase::touchStandModeEvent),
      gamePage("niuniu-page", PageMode::NiuNiu, &HallBase::touchNiuNiuEvent),
      gamePage("crazy-niuniu-page", PageMode::CrazyNiuNiu, &HallBase::touchFKNiuNiuEvent),
      {.name = "review-hall",
       .open = [](Player& player) { openHall(player, core::HallKind::Review); },
       .showing = [](engine::Scene* scene) { return hallIn(scene, false) != nullptr; }},
  };
  return table;
}

const std::vector<GameEntry>& gameTable() {
  static const std::vector<GameEntry> table = {};
  return table;
}

const ScreenEntry* findScreen(std::string_view name) {
  const auto& table = screenTable();
  auto found = std::find_if(table.begin(), table.end(), [&](const ScreenEntry& entry) { return entry.name == name; });
  return found == table.end() ? nullptr : &*found;
}

const ScreenEntry* screenShowing(engine::Scene* scene) {
  if (!scene) return nullptr;
  for (const auto& entry : screenTable()) {
    if (!entry.dialog && entry.showing && entry.showing(scene)) return &entry;
  }
  return nullptr;
}

const GameEntry* findGame(std::string_view screen) {
  const auto& table = gameTable();
  auto found = std::find_if(table.begin(), table.end(), [&](const GameEntry& entry) { return entry.screen == screen; });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace harness
