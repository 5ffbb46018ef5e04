#pragma once

#include <string>

#include "RQ_MyGUI/base/ModalLayer.h"

namespace engine {
class TextField;
}

/// The world chat: the recent loudspeaker lines, newest on top, and a field to send a paid line to every player
/// through the model's loudspeaker connection. The host opens it when its loudspeaker bar is tapped. It reads the
/// ring through counters kept in the model, so a window opened again catches up one counted line per rebuild.
class RQ_WorldTalk : public kit::ModalLayer {
 public:
  static constexpr int kTag = 1001;
  static constexpr int kZOrder = 5;
  static constexpr int kListTag = 112;
  static constexpr int kWidgetLevel = 40;
  static constexpr const char* kLayout = "zjh_talk/zjh_world_talk_1.json";

  static RQ_WorldTalk* create();
  bool init() override;
  void onExit() override;

  void update(float dt) override;
  void updatelist();
  void touchAssureBtnEvent();
  void touchCancelBtnEvent();
  void touchInputBgEvent();
  void keyboardInputSignCallback(int);

  bool isTouchInside(engine::Touch* touch) const;
  bool isTouchEditInside(engine::Touch* touch) const;
  static std::string getSpaceStr(int count) { return std::string(static_cast<size_t>(count), ' '); }
  /// Asks the platform's text input for up to `limit` characters under `hint`, starting from `current`; `typed`
  /// hears when the model holds the text.
  static void askPlatformText(engine::Callback<void(int)> typed, int limit, const char* hint,
                              const std::string& current);
  /// The text the platform's input gave, trimmed of spaces.
  static std::string platformText();
  static std::string myWrap(const std::string& text, int) { return text.substr(0, 8); }

 private:
  engine::TextField* input_ = nullptr;
  engine::Vec2 listPosition_;
  bool refreshedIdle_ = false;
};
