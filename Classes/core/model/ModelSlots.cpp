/*
 * Keeps one callback for each kind of model event and fires three of them here. A setter moves the
 * new callback over the old one, so a slot has a single listener and the last one set wins.
 */
#include "core/model/RQ_ZJHModel.h"

void RQ_ZJHModel::setSelector(engine::Callback<void(int)> slot) { labaSelector = std::move(slot); }
void RQ_ZJHModel::setPaySelector(engine::Callback<void(int)> slot) { paySelector = std::move(slot); }
void RQ_ZJHModel::setRoomCallback(engine::Callback<void(int)> slot) { roomCallback = std::move(slot); }
void RQ_ZJHModel::setChatSelector(engine::Callback<void(int)> slot) { chatSelector = std::move(slot); }
void RQ_ZJHModel::setRoomSelector(engine::Callback<void(int)> slot) { roomSelector = std::move(slot); }
void RQ_ZJHModel::setNumInputSelector(engine::Callback<void(int)> slot) { numInputSelector = std::move(slot); }

// A Callback calls nothing when it is empty or its target is gone.
void RQ_ZJHModel::globalNoticeRoom(int value) { roomSelector(value); }

void RQ_ZJHModel::noticeNumChanged(int value) { numInputSelector(value); }

void RQ_ZJHModel::noticeChatHasChange(const char* text) {
  // The text is stored before the slot fires, because the listener receives just -1 and has to
  // read the text from the model. A null pointer becomes an empty string.
  chatInputText = text ? text : "";
  chatSelector(-1);
}
