#pragma once

#include <array>

#include "engine/base/Callback.h"
#include "engine/scene/Scene.h"

class CCHttpPacket;
class CommanTextField;
class MyButton;
class Tab;
namespace engine {
class Label;
class NineSlice;
}  // namespace engine

/// The prize exchange window: the delivery address of physical prizes on one tab, the prizes exchanged so far on
/// the other. The address is kept in the model; when an exchange waits for it, saving the address sends the
/// exchange itself.
class RQ_ConvertScene : public engine::Layer {
 public:
  static constexpr int kTag = 1666;
  static constexpr int kLevel = 63;
  static constexpr int kDarkTag = 9, kDarkZ = -10;
  static constexpr int kPanelTag = 64;
  static constexpr int kTabBarTag = 1101, kTabBarZ = -1;
  enum TabId { kAddressTab = 100, kRecordsTab = 101 };

  /// The window under its tag on the running scene, else a new one added there.
  static RQ_ConvertScene* showMessage();
  static engine::Scene* scene();
  static RQ_ConvertScene* create() { return engine::createWith<RQ_ConvertScene>(); }

  bool init() override;
  template <class T, class B>
  void setSelector(T* target, void (B::*selector)()) {
    owner_ = {target, selector};
  }
  void tabCallback(int tab);
  void initMessage(int tab);
  void closeCallBack();
  void keyBackClicked() override { closeCallBack(); }
  int currentTab() const { return tab_; }

  bool ccTouchBegan(engine::Touch*) override { return true; }
  void onEnter() override;
  void onExit() override;

 private:
  int tab_ = kAddressTab;
  engine::NineSlice* panel_ = nullptr;
  engine::Callback<void()> owner_;
};

/// The delivery address form: five fields that show the model's address, read-only once it is saved.
class RQ_AssureAddrLayer : public engine::Layer {
 public:
  static constexpr int kSaveTag = 115, kSaveZ = 111;
  enum State { kEditable = 0, kReadOnly = 1 };

  static RQ_AssureAddrLayer* create() { return engine::createWith<RQ_AssureAddrLayer>(); }
  bool init() override;
  void changeAddrPage(int state);
  int isSaveValueCorrectly();
  void addSaveCallBack();
  int pageState() const { return state_; }

 private:
  struct Row {
    CommanTextField* field = nullptr;
    engine::Label* label = nullptr;
    engine::NineSlice* box = nullptr;
  };
  /// The model's five texts, in the order of the rows.
  static std::array<std::string*, 5> modelTexts();
  void saved(const CCHttpPacket& reply);
  void exchanged(const CCHttpPacket& reply);

  engine::NineSlice* panel_ = nullptr;
  int state_ = kEditable;
  MyButton* save_ = nullptr;
  engine::Label* successNote_ = nullptr;
  engine::Label* completionNote_ = nullptr;
  std::array<Row, 5> rows_{};
};

/// The prizes the player has exchanged, with the state of each.
class RQ_ConvertHistoryLayer : public engine::Layer {
 public:
  static constexpr int kNoteTag = 104;

  static RQ_ConvertHistoryLayer* create() { return engine::createWith<RQ_ConvertHistoryLayer>(); }
  bool init() override;
  void initItemList(const CCHttpPacket& reply);

 private:
  void listed(const CCHttpPacket& reply);
  void showNoRecords();
};
