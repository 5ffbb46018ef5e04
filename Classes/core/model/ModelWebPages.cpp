// The help, about and agreement pages, shown by the Java side's web view over the window.
#include <array>

#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"

namespace {

using Rectangle = std::array<float, 4>;  // x, y, width, height in design points
constexpr Rectangle kSmallPage{436, 117, 651, 455};
constexpr Rectangle kLotteryPage{258, 156, 763, 343};
constexpr Rectangle kGameHelpPage{189, 103, 900, 463};

constexpr const char* kGameHelpPaths[] = {"help/nn_help.php", "help/lhd_help.php", "help/brnn_help.php",
                                          "help/fknn_help.php", "help/zjhbm_help.php"};

}  // namespace

void RQ_ZJHModel::showWebPage(const char* path, const char* style, const float* rectangle) {
  webPageOpen = true;
  core::ModelTransport& link = core::transport();
  std::string url = "http://" + webHost + "/" + path + "?ver=" + versionName + "&channelId=" + link.getChannelId();
  if (style) url += style;
  Utils::log("url=%s", url.c_str());
  if (rectangle) {
    link.showWebViewDetails(url, rectangle[0], rectangle[1], rectangle[2], rectangle[3]);
  } else {
    link.showWebViewPage(url);
  }
}

void RQ_ZJHModel::showAboutInHtml() { showWebPage("help/about_page.php", "&style=1", kSmallPage.data()); }

void RQ_ZJHModel::showLotteryHelpInHtml() { showWebPage("ssc_help.php", "&style=1", kLotteryPage.data()); }

void RQ_ZJHModel::showAllRoomHelpInHtmlByType(int type) {
  bool known = type >= 0 && type < static_cast<int>(std::size(kGameHelpPaths));
  showWebPage(known ? kGameHelpPaths[type] : "", "&style=0", kGameHelpPage.data());
}

void RQ_ZJHModel::showHelpInHtml() { showWebPage("help/help.php", "&style=0", kSmallPage.data()); }

void RQ_ZJHModel::showPrivateInHtml() { showWebPage("new_userprivate_v2.4.5.php", nullptr, nullptr); }

void RQ_ZJHModel::showLicenseInHtml() { showWebPage("licenseAndService_v2.4.5.php", nullptr, nullptr); }

void RQ_ZJHModel::showServiceProtocolInHtml() { showWebPage("service_protocol_v2.4.5.php", nullptr, nullptr); }

void RQ_ZJHModel::removeWebPage() {
  webPageOpen = false;
  core::transport().removeWebViewPage();
}
