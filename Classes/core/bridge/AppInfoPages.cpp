// The calls of AppInfo that reach the web views and the payment, account and report kit of the host.

#include "core/bridge/AppInfo.h"
#include "core/bridge/JavaCall.h"

namespace {

// Fixes the class kViewPage for the web view calls. It returns nothing, so a caller cannot learn
// from it whether a page opened.
template <class... Args>
void page(std::string_view method, const Args&... args) {
  bridge::callJava(kViewPage, method, args...);
}

// The same for the class kPlPay, but with a selectable result type; of the calls below only
// getAllAppPackageName asks for a value.
template <class R = void, class... Args>
R pay(std::string_view method, const Args&... args) {
  return bridge::callJava<R>(kPlPay, method, args...);
}

}  // namespace

// The overload with an int reaches a different Java method, showWebActUrl, so adding a second
// argument, even 0, changes which page call is made.
void AppInfo::showWebViewPage(std::string_view url) { page("showWebUrl", url); }
void AppInfo::showWebViewDetails(std::string_view url, float x, float y, float width, float height) {
  // The rectangle is passed in design units without scaling, so fitting it to the real screen is
  // left to the host.
  page("showWebUrlBySize", url, x, y, width, height);
}
void AppInfo::removeWebViewPage() { page("removeWebPage"); }
void AppInfo::showWebViewWindow(std::string_view url) { page("showUrl", url); }
void AppInfo::showWebViewPage(std::string_view url, int) { page("showWebActUrl", url); }
void AppInfo::showPayWebView(std::string_view url) { page("showPayPage", url); }
// The source comes first and is dropped. Both parameters are string_views, so swapping them
// compiles and would open the source as the address.
void AppInfo::showPayWebViewBySource(std::string_view, std::string_view url) { showPayWebView(url); }

void AppInfo::requestThirdLogin(int kind) { pay("requestThirdLogin", kind); }
void AppInfo::logout() { pay("logout"); }
void AppInfo::resetGame() { pay("resetGame"); }
void AppInfo::reportEnterGame(std::string_view name, int userId, int vipLevel, int money) {
  pay("reportEnterGame", name, userId, vipLevel, money);
}
void AppInfo::reportCreateRole(std::string_view name, int userId, int vipLevel, int money) {
  pay("reportCreateRole", name, userId, vipLevel, money);
}
void AppInfo::reportExitGame(std::string_view name, int userId, int vipLevel, int money) {
  pay("reportExitGame", name, userId, vipLevel, money);
}
void AppInfo::reportUserInfo(std::string_view userId, std::string_view name, int vipLevel) {
  // The Java name has an extra "Pay". Unlike the other reports, the user id comes first and is
  // text, not an int.
  pay("reportPayUserInfo", userId, name, vipLevel);
}
// requestPay has three overloads, told apart by their arguments. This one and the short one with
// text and price both go to requestThirdPay, with different argument lists; the one with ten
// arguments goes to a Java method named requestPay.
void AppInfo::requestPay(std::string_view a, std::string_view b, float price, std::string_view c, std::string_view d,
                         std::string_view e, std::string_view f, std::string_view g) {
  pay("requestThirdPay", a, b, price, c, d, e, f, g);
}
void AppInfo::requestSfAndWfPay(int mode, std::string_view a, std::string_view b, float price, std::string_view c,
                                std::string_view d, std::string_view e, std::string_view f, std::string_view g) {
  // The same eight values as requestThirdPay takes, with the mode put in front.
  pay("requestSfAndWfPay", mode, a, b, price, c, d, e, f, g);
}
void AppInfo::requestPay(std::string_view text, float price) { pay("requestThirdPay", text, price); }
void AppInfo::shareDeepLink(std::string_view link, std::string_view title, std::string_view text,
                            std::string_view picture) {
  pay("shareDeepLink", link, title, text, picture);
}
// Goes through the payment class although it is declared with the identity calls, whose other
// members use kMiscHelper.
std::string AppInfo::getAllAppPackageName() { return pay<std::string>("getAllPackageName"); }

void AppInfo::reportRoleVipUpdate(std::string_view name, int a, int b, int c) {
  pay("reportRoleVipUpdate", name, a, b, c);
}
void AppInfo::reportPaySuccRecord(int value) { pay("reportPaySuccRecord", value); }
void AppInfo::requestPay(std::string_view a, float price, std::string_view b, std::string_view c, int n,
                         std::string_view d, std::string_view e, int p, int q, int r) {
  // The order mixes texts and numbers and must stay as it is, since the arguments are passed by
  // position.
  pay("requestPay", a, price, b, c, n, d, e, p, q, r);
}
void AppInfo::requestWxPay(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                           std::string_view e, std::string_view f, std::string_view g) {
  // Seven texts in a row: the compiler cannot notice two that are swapped, so check the order
  // against the host's method when changing a call.
  pay("requestWxPay", a, b, c, d, e, f, g);
}
void AppInfo::requestZFBPay(std::string_view text) { pay("requestZFBPay", text); }
