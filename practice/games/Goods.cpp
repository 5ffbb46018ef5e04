#include "practice/games/Goods.h"

namespace practice {

const Goods* findGoods(int id) {
  for (const auto& goods : kGoods) {
    if (goods.id == id) return &goods;
  }
  return nullptr;
}

}  // namespace practice
