#include "practice/games/Goods.h"

namespace practice {

const Goods* findGoods(int id) {
  for (const auto& goods : kGoods) {
    if (goods.id == id) return &goods;
  }
  return nullptr;
}

std::string goodsName(const Goods& goods) {
  return goods.diamonds > 0 ? std::to_string(goods.diamonds) + "钻石" : std::to_string(goods.gold) + "金币";
}

}  // namespace practice
