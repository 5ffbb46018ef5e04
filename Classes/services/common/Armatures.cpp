/*
 * Puts a playing armature figure in the middle of a widget; its file is registered before the
 * figure is created, since creation goes by the armature's name alone.
 */
#include "services/common/Armatures.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Widget.h"

namespace services {

engine::Armature* playInMiddle(engine::Widget* host, const char* file, const char* armature, const char* movement,
                               int z, const std::vector<std::string>& sheets) {
  // Without a host nothing is registered or created.
  if (!host) return nullptr;
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file, sheets);
  engine::Armature* figure = engine::Armature::create(armature);
  if (!figure) return nullptr;
  // A host of 200 by 100 gets it at (100, 50).
  figure->setPosition(host->getContentSize().width / 2, host->getContentSize().height / 2);
  figure->getAnimation()->play(movement);
  host->addNode(figure, z);
  return figure;
}

}  // namespace services
