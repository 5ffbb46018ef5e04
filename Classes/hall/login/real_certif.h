#pragma once

#include <string>

#include "hall/login/LoginDialog.h"

namespace engine {
class Widget;
}

/// The real-name registration form, shown over the first scene after a login that asks for it. The numbers are
/// checked on the device. In mode 1 it may be closed unfilled; in mode 2 it must be passed, and the back key offers
/// to quit instead. It always leads to the hall, except while the login is still running: then closing only removes
/// it, and the login goes on to the hall with all its data.
class real_certif : public LoginDialog {
 public:
  static constexpr int kTag = 1001;
  static constexpr int kZOrder = 1000;
  static constexpr const char* kLayout = "game_load/real_shimingrenzheng/real_shimingrenzheng.json";
  static constexpr const char* kFailed = "验证失败,请认真填写!";

  static real_certif* create();

  bool init() override;
  void keyBackClicked() override;

  /// 1 when the text matches the pattern, else 0.
  int StringVerification(std::string text, std::string pattern);
  int is_idcard(std::string text);

  void on_commitBtn();
  void on_closeBtn();
  void close();

  // The platform's own number and text input, which no widget of the layout uses.
  void on_phoneinputBtn();
  void on_cardinputBtn();
  void on_nameinputBtn() {}
  void dataPhoneCallback(int digit);
  void dataCardCallback(int);

  /// The form in mode 2 that has not been passed yet.
  bool mustBePassed() const;

 private:
  std::string textOf(const char* name) const;

  engine::Widget* form_ = nullptr;
  bool verified_ = false;
};
