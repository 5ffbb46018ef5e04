// Account security, profile and reports. AccountSecurity picks its operation by the text "type".
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"

void CCHttpAgent::doBlindPhoneNum(const std::string& tel, const std::string& password, const std::string& code) {
  request(requests::kBlindPhoneNum, {{"code", code}, {"passwd", password}, {"tel_no", tel}, {"type", "1"}});
}

void CCHttpAgent::doValidCode(const std::string& code) {
  request(requests::kValidCode, {{"code", code}, {"type", "2"}});
}

void CCHttpAgent::doChangeBlindPhone(const std::string& tel, const std::string& oldCode, const std::string& code) {
  request(requests::kChangeBlindPhone, {{"code", code}, {"old_code", oldCode}, {"tel_no", tel}, {"type", "3"}});
}

void CCHttpAgent::doUpdateAccountPwd(const std::string& oldPassword, const std::string& password) {
  request(requests::kUpdateAccountPwd, {{"old_passwd", oldPassword}, {"passwd", password}, {"type", "4"}});
}

void CCHttpAgent::doResetPwd(const std::string& tel, const std::string& password, const std::string& code) {
  request(requests::kResetPwd, {{"code", code}, {"passwd", password}, {"tel_no", tel}, {"type", "5"}});
}

void CCHttpAgent::doSwitchUser(const std::string& tel, const std::string& password) {
  request(requests::kSwitchUser, {{"passwd", password}, {"tel_no", tel}, {"type", "6"}});
}

void CCHttpAgent::doSwitchValid(const std::string& tel, const std::string& password) {
  request(requests::kSwitchValid, {{"is_confirm", "0"}, {"passwd", password}, {"tel_no", tel}, {"type", "6"}});
}

void CCHttpAgent::doVerifyPhoneNo(const std::string& tel, bool bind) {
  if (bind) {
    request(requests::kVerifyPhoneNo, {{"tel_no", tel}, {"type", "7"}});
  } else {
    request(requests::kVerifyPhoneNo, {{"is_bind", "1"}, {"tel_no", tel}, {"type", "7"}});
  }
}

void CCHttpAgent::doGetVerifyCode(const std::string& tel) {
  request(requests::kSignupCode, {{"tel_no", tel}, {"type", 0}});
}

void CCHttpAgent::doGetCode() { request(requests::kSignupCode, {{"type", 1}}); }

void CCHttpAgent::doKeepAccoutSafe(const std::string& tel, const std::string& code, int type) {
  request(requests::kBindingPhone, {{"code", code}, {"tel_no", tel}, {"type", type}});
}

void CCHttpAgent::doModifyInfo(const std::string& name, int sex, const std::string& signature) {
  request(requests::kModifyInfo, {{"name", name}, {"ps", signature}, {"sex", sex}});
}

void CCHttpAgent::doQueryUserInfo(const std::string& uid) { request(requests::kPlayerInfo, {{"uid", uid}}); }

void CCHttpAgent::doCaptCallback(int ret, const std::string& token) {
  request(requests::kCaptCallback, {{"capt_ret", ret}, {"capt_token", token}});
}

void CCHttpAgent::doJuBaoPlayer(int touid, int type) { request(requests::kReport, {{"touid", touid}, {"type", type}}); }

void CCHttpAgent::doReport(int touid) { request(requests::kReportAvatar, {{"touid", touid}}); }
