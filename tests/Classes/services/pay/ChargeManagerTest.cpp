#include <gtest/gtest.h>

#include "services/pay/RQ_ChargeManager.h"

namespace {

TEST(ChargeManager, TheVipLevelSettlesItsOwnPayPointsOnly) {
  struct Row {
    int vipLevel;
    int status13, status14, status5;
  } rows[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {3, 1, 0, 0}, {4, 1, 1, 0}};
  for (const Row& r : rows) {
    Json::Value points(Json::arrayValue);
    for (int id : {13, 14, 5}) {
      Json::Value point;
      point["id"] = id;
      point["status"] = 0;
      points.append(point);
    }
    points.append("not a point");
    pay::settleVipPayPoints(points, r.vipLevel);
    EXPECT_EQ(points[0]["status"].asInt(), r.status13) << r.vipLevel;
    EXPECT_EQ(points[1]["status"].asInt(), r.status14) << r.vipLevel;
    EXPECT_EQ(points[2]["status"].asInt(), r.status5) << r.vipLevel;
  }
  Json::Value notAList("x");
  pay::settleVipPayPoints(notAList, 9);
  EXPECT_EQ(notAList.asString(), "x");
}

}  // namespace
