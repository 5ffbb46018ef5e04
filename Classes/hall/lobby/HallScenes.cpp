// The two halls' constructors and scenes; everything else is the shared hall with each one's variant record. A hall
// that a login prepares is made ahead and held here until its scene is asked for.

#include <utility>

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "hall/lobby/HallKit.h"
#include "hall/lobby/RQ_GameNewHall.h"
#include "hall/lobby/RQ_GameSHHall.h"

namespace {

engine::RefPtr<lobby::HallBase>& heldHall() {
  static engine::RefPtr<lobby::HallBase> held;
  return held;
}

template <class Hall>
Hall* made(Hall* hall) {
  if (!hall->init()) {
    hall->release();
    return nullptr;
  }
  hall->autorelease();
  return hall;
}

template <class Hall>
Hall* unmade(Hall* hall) {
  hall->autorelease();
  return hall;
}

// The hall made ahead for this kind is finished now, as its show comes; the other kind's is given up.
template <class Hall>
engine::Scene* sceneOf(bool review) {
  engine::Scene* scene = engine::Scene::create();
  engine::RefPtr<lobby::HallBase> held = std::exchange(heldHall(), nullptr);
  lobby::HallBase* hall = nullptr;
  if (held && &held->variant() == &(review ? lobby::kReviewHall : lobby::kNormalHall)) {
    hall = held->finishSetUp() ? held.get() : nullptr;
  } else {
    hall = Hall::create();
  }
  if (hall) scene->addChild(hall, 0, lobby::kHallTag);
  return scene;
}

}  // namespace

RQ_GameNewHall* RQ_GameNewHall::create() { return made(new RQ_GameNewHall()); }
RQ_GameNewHall* RQ_GameNewHall::createToSetUp() { return unmade(new RQ_GameNewHall()); }
engine::Scene* RQ_GameNewHall::scene() { return sceneOf<RQ_GameNewHall>(false); }
RQ_GameSHHall* RQ_GameSHHall::create() { return made(new RQ_GameSHHall()); }
RQ_GameSHHall* RQ_GameSHHall::createToSetUp() { return unmade(new RQ_GameSHHall()); }
engine::Scene* RQ_GameSHHall::scene() { return sceneOf<RQ_GameSHHall>(true); }

namespace lobby {

bool makeHallAhead(bool review, std::chrono::steady_clock::time_point until) {
  engine::RefPtr<HallBase>& held = heldHall();
  if (!held) {
    held = review ? static_cast<HallBase*>(RQ_GameSHHall::createToSetUp()) : RQ_GameNewHall::createToSetUp();
  }
  // Out of time, the hall is finished at once: its first frame draws the texts as it would anyway.
  const bool finishing = until == engine::Preparation::kFinishing;
  while (!held->setUpSomeAhead() || (!finishing && !held->drawSomeAhead(until))) {
    if (std::chrono::steady_clock::now() >= until) return false;
  }
  return true;
}

void dropHallAhead() { heldHall() = nullptr; }

}  // namespace lobby
