#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace practice {

/// One activity of the hall: its id (also its picture's name in the web-picture folder, "ID.png"), its tab title,
/// what its page says, and the colours of its picture.
struct Activity {
  int id;
  std::string_view title;
  std::string_view text;
  uint32_t topColour;
  uint32_t bottomColour;
};

inline constexpr std::array kActivities = {
    Activity{1, "破产补助", "金币与保险箱合计少于五千时，每天可以领取三次破产补助，每次一万金币，零点重置。", 0xd9534f,
             0x7a1f1c},
    Activity{2, "首充礼包", "练习场的充值都是测试充值，不扣费用。购买任意商品即完成首充。", 0xf0ad4e, 0x8a5a12},
    Activity{3, "每日登录", "每天登录即可转动幸运转盘，连续登录的天数越多，奖励越丰厚。", 0x5cb85c, 0x1e5a1e},
    Activity{4, "喇叭传音", "在大厅点击喇叭条即可发送全服喇叭，每条消耗一万金币，所有在线玩家都能看到。", 0x5bc0de,
             0x1f4f8a},
};

const Activity* findActivity(int id);

/// A PNG of the activity's picture: a banner in its two colours. Uncompressed, so that it needs no library.
std::string activityPicture(const Activity& activity);

/// Writes the picture of every activity into the folder when it is not there yet; a picture that an operator put
/// there is kept.
void writeActivityPictures(const std::filesystem::path& folder);

}  // namespace practice
