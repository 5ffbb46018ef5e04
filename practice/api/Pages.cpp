#include "practice/api/Pages.h"

#include <array>

namespace practice {
namespace {

struct Page {
  std::string_view path;
  std::string_view title;
  std::string_view text;
};

constexpr std::array kPages = {
    Page{"/help/about_page.php", "关于我们", "这是一个在本机运行的练习场。金币只用于练习，不能兑换，也不能购买。"},
    Page{"/help/help.php", "游戏帮助",
         "大厅里有炸金花、牛牛、疯狂牛牛和百人场。金币不足时，每天可以领取几次破产补助。"},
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
    if (page.path == path) return simplePage(page.title, page.text, deployment);
  }
  return std::nullopt;
}

std::string simplePage(std::string_view title, std::string_view text, const Deployment& deployment) {
  return simplePage(title, std::vector<std::string>{std::string(text)}, deployment);
}

std::string simplePage(std::string_view title, const std::vector<std::string>& paragraphs,
                       const Deployment& deployment) {
  std::string heading = escapeHtml(title);
  std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + heading +
                     "</title></head><body><h2>" + heading + "</h2>";
  for (const auto& paragraph : paragraphs) page += "<p>" + escapeHtml(paragraph) + "</p>";
  return page + "<p>" + escapeHtml(deployment.text("operator")) + " " + escapeHtml(deployment.text("service_tel")) +
         "</p></body></html>\n";
}

}  // namespace practice
