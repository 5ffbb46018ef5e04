/*
 * Serves the fixed help, rules and terms pages as complete HTML documents. A requested path is
 * looked up in a constant table, the text found there is cut into paragraphs at its newlines, and
 * one builder wraps title and paragraphs in the shared style and signs them with the operator's
 * details from the deployment settings. The table holds plain text, since escaping happens only
 * while the page is built.
 */
#include "practice/api/Pages.h"

#include <algorithm>
#include <array>

namespace practice {
namespace {

struct Page {
  std::string_view path;
  std::string_view title;
  std::string_view text;
};

// A path must equal the requested one character for character, version suffix included. A newline
// in a text starts a new paragraph, and HTML tags would show up literally.
constexpr std::array kPages = {
    Page{"/help/about_page.php", "关于我们", "这是一个在本机运行的练习场。金币只用于练习，不能兑换，也不能购买。"},
    Page{"/help/help.php", "游戏帮助",
         "大厅里有炸金花、看牌抢庄（牛牛与疯狂牛牛）、百人牛牛和龙虎斗。点一个游戏，再选一个场次即可入座；"
         "底注越高的场次，入场需要的金币越多。\n"
         "炸金花与牛牛在牌桌上点“准备”开始下一局；轮到你时按钮会亮起，超时未操作按弃牌或默认倍数处理。\n"
         "百人场在倒计时内点选筹码，再点要押的区域；开牌后按结果自动结算。\n"
         "金币不足时，可以在商城购买，或每天领取几次破产补助。绑定手机并成为VIP后，可以把金币存进保险箱。"},
    Page{"/ssc_help.php", "时时彩说明", "每期开奖后按所选号码结算，奖励直接计入金币。"},
    Page{"/help/nn_help.php", "牛牛规则",
         "每人五张牌，任选三张之和为十的倍数即为有牛，余下两张之和的个位定牛几；牛牛最大。"},
    Page{"/help/lhd_help.php", "龙虎斗规则", "龙、虎各发一张牌，点大者胜；点数相同为和。"},
    Page{"/help/brnn_help.php", "百人牛牛规则", "庄家与天、地、玄、黄四门比牌，押中赢的一门按牌型倍数赔付。"},
    Page{"/help/fknn_help.php", "疯狂牛牛规则", "与牛牛相同，牌型倍数更高，输赢更快。"},
    Page{"/help/zjhbm_help.php", "炸金花规则",
         "每人三张牌，豹子最大，其次顺金、金花、顺子、对子、单张；可以看牌、跟注、加注、比牌或弃牌。"},
    Page{"/new_userprivate_v2.4.5.php", "隐私政策", "练习场只在本机保存账号、金币与头像，不收集也不上传任何信息。"},
    Page{"/licenseAndService_v2.4.5.php", "用户协议", "练习场仅供娱乐与测试，不涉及真实货币。"},
    Page{"/service_protocol_v2.4.5.php", "服务条款", "练习场不提供付费服务，所有购买均为测试，不会扣款。"},
};

/// The hall's night colours and type, so that a page opened over a dialog reads as part of it.
constexpr std::string_view kPageStyle =
    "<style>body{background-color:#1a1040;color:#efe9ff;font-family:'Noto Sans CJK SC',sans-serif;"
    "font-size:17pt;margin:12px 20px}h2{color:#ffd95e;font-size:22pt;margin:4px 0 10px 0}"
    "p{margin:0 0 10px 0}p.operator{color:#b8acdf}</style>";

// Works in a single pass, so the ampersand of an entity just written is not escaped again. The
// bytes of multi-byte UTF-8 characters pass through unchanged.
std::string escapeHtml(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '&': escaped += "&amp;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::optional<std::string> pageAt(std::string_view path, const Deployment& deployment) {
  for (const auto& page : kPages) {
    if (page.path != path) continue;
    std::vector<std::string> paragraphs;
    for (std::string_view rest = page.text; !rest.empty();) {
      // Without a newline find returns npos, which min turns into the length of the rest. For
      // "ab\ncd" end is 2 and three characters are removed; then end is 2 again and min(3, 2)
      // removes the last two, which ends the loop.
      const std::size_t end = std::min(rest.find('\n'), rest.size());
      paragraphs.emplace_back(rest.substr(0, end));
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return simplePage(page.title, paragraphs, deployment);
  }
  return std::nullopt;
}

// The text stays one paragraph here: newlines are not split, and a browser shows them as spaces.
std::string simplePage(std::string_view title, std::string_view text, const Deployment& deployment) {
  return simplePage(title, std::vector<std::string>{std::string(text)}, deployment);
}

std::string simplePage(std::string_view title, const std::vector<std::string>& paragraphs,
                       const Deployment& deployment) {
  std::string heading = escapeHtml(title);
  std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + heading + "</title>" +
                     std::string(kPageStyle) + "</head><body><h2>" + heading + "</h2>";
  for (const auto& paragraph : paragraphs) page += "<p>" + escapeHtml(paragraph) + "</p>";
  return page + "<p class=\"operator\">" + escapeHtml(deployment.text("operator")) + " " +
         escapeHtml(deployment.text("service_tel")) + "</p></body></html>\n";
}

}  // namespace practice
