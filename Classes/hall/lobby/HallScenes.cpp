// The two halls' constructors and scenes; everything else is the shared hall with each one's variant record.

#include "engine/scene/Scene.h"
#include "hall/lobby/RQ_GameNewHall.h"
#include "hall/lobby/RQ_GameSHHall.h"

namespace {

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
engine::Scene* sceneOf() {
  engine::Scene* scene = engine::Scene::create();
  if (Hall* hall = Hall::create()) scene->addChild(hall, 0, lobby::kHallTag);
  return scene;
}

}  // namespace

RQ_GameNewHall* RQ_GameNewHall::create() { return made(new RQ_GameNewHall()); }
engine::Scene* RQ_GameNewHall::scene() { return sceneOf<RQ_GameNewHall>(); }
RQ_GameSHHall* RQ_GameSHHall::create() { return made(new RQ_GameSHHall()); }
engine::Scene* RQ_GameSHHall::scene() { return sceneOf<RQ_GameSHHall>(); }
