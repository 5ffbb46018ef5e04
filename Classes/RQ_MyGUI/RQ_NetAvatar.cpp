/*
 * Shows a picture at once and, where a fetch is due, swaps in the downloaded one later from a
 * timer. Both setters go through `show`, which picks a file, places its sprite and then asks for a
 * download or leaves the request in `heldFetch_`. `fetchPicture` starts the download and `poll`,
 * which waits first for the file and then for its decoding; an empty `downloadPath_` marks the
 * first stage. `place` keeps the picture under one tag, so a new one replaces the old.
 */
#include "RQ_MyGUI/RQ_NetAvatar.h"

#include <algorithm>
#include <utility>

#include "RQ_MyGUI/AvatarPictures.h"
#include "core/bridge/AppInfo.h"
#include "core/bridge/DeviceInfo.h"
#include "net/http/CCHttpAgent.h"

namespace {

// Compared with the bare image name, while the list below is compared with the path that the HTTP
// agent returns.
constexpr const char* kBuiltInDefaults[] = {"mm_1.png", "gg_1.png"};
// What the HTTP agent gives while a player's own picture is not on the device.
constexpr const char* kDefaultPictures[] = {"zjh_comm/mm_1.png", "zjh_comm/gg_1.png"};

bool isOneOf(const std::string& value, const auto& list) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace

RQ_NetAvatar* RQ_NetAvatar::create() { return engine::createWith<RQ_NetAvatar>(); }

bool RQ_NetAvatar::init() {
  if (!Sprite::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  masked_ = true;
  return true;
}

void RQ_NetAvatar::setAvatarByName(int uid, std::string imageName, int sex, float size) {
  show(uid, std::move(imageName), sex, size, Fetch::ByName);
}

void RQ_NetAvatar::setAvatar(int uid, std::string imageName, int sex, float size) {
  // Must go off before `show`, which already chooses between the cut and the plain picture through
  // `pictureOf`.
  masked_ = false;
  show(uid, std::move(imageName), sex, size, Fetch::ById);
}

std::string RQ_NetAvatar::pathToShow() const {
  return CCHttpAgent::getInstance()->getImagePathByName(uid_, imageName_, sex_);
}

engine::Sprite* RQ_NetAvatar::pictureOf(const std::string& path) const {
  return masked_ ? AvatarPictures::shared().masked(path, kMask) : AvatarPictures::shared().picture(path);
}

void RQ_NetAvatar::place(engine::Node* shown, engine::Vec2 anchor, engine::Vec2 position) {
  removeChildByTag(kPictureTag);
  shown->setAnchorPoint(anchor);
  shown->setPosition(position);
  engine::Size drawn = shown->getContentSize();
  // Each axis is scaled on its own, so the picture always fills the square: at size 60 a 120 by 60
  // picture gets scales 0.5 and 1. The test keeps an empty sprite from causing a division by zero.
  if (drawn.width > 0 && drawn.height > 0) shown->setScale(size_ / drawn.width, size_ / drawn.height);
  addChild(shown, 0, kPictureTag);
}

void RQ_NetAvatar::show(int uid, std::string imageName, int sex, float size, Fetch fetch) {
  uid_ = uid;
  imageName_ = std::move(imageName);
  sex_ = sex;
  size_ = size;
  downloadPath_.clear();
  setContentSize({size, size});
  CCHttpAgent* agent = CCHttpAgent::getInstance();
  std::string path = pathToShow();
  engine::Sprite* shown = pictureOf(path);
  shownPath_ = path;
  // An unreadable file falls back to a default picture, and `shownPath_` follows it so that `poll`
  // later compares against what is really on screen.
  if (!shown) {
    shownPath_ = agent->getImagePath(0, "gg_1.png", sex);
    shown = pictureOf(shownPath_);
  }
  if (shown) place(shown, {0.5f, 0.5f}, {size / 2, size / 2});

  if (isOneOf(imageName_, kBuiltInDefaults)) return;
  // Off Wi-Fi a picture is fetched only while the device has none: then the HTTP agent gave a default.
  if (DeviceInfo::isWiFiActive() != 1 && !isOneOf(path, kDefaultPictures)) return;
  if (holdsFetch_) {
    // Only the kind of fetch is kept; `fetchPicture` reads the user id and image name when it
    // runs, so a later setting of the avatar is the one fetched.
    heldFetch_ = fetch;
    return;
  }
  fetchPicture(fetch);
}

void RQ_NetAvatar::startHeldFetch() {
  holdsFetch_ = false;
  // The exchange empties the slot, so a second call asks for nothing.
  if (std::optional<Fetch> fetch = std::exchange(heldFetch_, std::nullopt)) fetchPicture(*fetch);
}

void RQ_NetAvatar::fetchPicture(Fetch fetch) {
  CCHttpAgent* agent = CCHttpAgent::getInstance();
  downloadPath_.clear();
  if (fetch == Fetch::ByName) {
    agent->doGetImageByName(uid_, uid_, imageName_);
  } else {
    agent->doGetImageByUri(uid_, uid_, AppInfo::getAvatarShortPath(uid_));
  }
  schedule(&RQ_NetAvatar::poll);
}

// Runs until the fetch is settled: it returns with the timer still on while the file or its
// decoding is pending, and takes the timer off on every other way out.
void RQ_NetAvatar::poll(float) {
  if (downloadPath_.empty()) {
    int status = CCHttpAgent::getInstance()->imagePacketOf(uid_).status;
    if (status == CCHttpImagePacket::kWaiting) return;
    if (status != CCHttpImagePacket::kOnDisk) {
      unschedule(&RQ_NetAvatar::poll);
      return;
    }
    // The path is asked for again because the earlier answer may have been a default picture.
    // Storing it also moves `poll` to its second stage, so `downloaded` is called once per
    // download.
    downloadPath_ = pathToShow();
    AvatarPictures::shared().downloaded(downloadPath_);
  }
  // The picture shown stays while the new one is decoded on the worker pool.
  if (!AvatarPictures::shared().ready(downloadPath_, masked_ ? kMask : "")) return;
  unschedule(&RQ_NetAvatar::poll);
  const std::string path = std::exchange(downloadPath_, {});
  // The file may have changed under the same name; the same bytes written again leave the picture shown.
  engine::Sprite* fresh = pictureOf(path);
  if (!fresh) return;
  engine::Node* old = picture();
  if (auto* shown = dynamic_cast<engine::Sprite*>(old);
      shown && path == shownPath_ && shown->getTexture() == fresh->getTexture()) {
    return;
  }
  shownPath_ = path;
  // Read before `place`, which removes the old child. Carrying both over keeps an anchor or
  // position that was changed from outside since the picture was put in.
  engine::Vec2 anchor = old ? old->getAnchorPoint() : engine::Vec2{0.5f, 0.5f};
  engine::Vec2 position = old ? old->getPosition() : engine::Vec2{size_ / 2, size_ / 2};
  place(fresh, anchor, position);
}

// Uses `size_`, so the avatar has to be set first. With size 80, `extra` 10 and a frame picture
// 180 wide, the scale is 90 / 180 = 0.5.
void RQ_NetAvatar::setAvatarFrame(const std::string& path, float extra) {
  engine::Sprite* frame = engine::Sprite::create(path);
  if (!frame) return;
  engine::Size drawn = frame->getContentSize();
  if (drawn.width > 0 && drawn.height > 0)
    frame->setScale((size_ + extra) / drawn.width, (size_ + extra) / drawn.height);
  frame->setPosition(size_ / 2, size_ / 2);
  addChild(frame, 1);
}

engine::Sprite* RQ_NetAvatar::getCornerTexture(engine::Sprite* picture, const char* maskFile) {
  return cutToMask(picture, maskFile);
}

RQ_NetAvatar* putNetAvatar(engine::Widget* holder, int uid, const std::string& avatar, int sex, float size,
                           engine::Vec2 at, int tag) {
  if (!holder) return nullptr;
  holder->removeAllNodes();
  holder->setOpacity(0);
  RQ_NetAvatar* head = RQ_NetAvatar::create();
  if (!head) return nullptr;
  head->setAvatarByName(uid, avatar, sex, size);
  head->setPosition(at);
  holder->addNode(head, 0, tag);
  return head;
}

RQ_NetAvatar* putNetAvatarInMiddle(engine::Widget* holder, int uid, const std::string& avatar, int sex, float size,
                                   int tag) {
  if (!holder) return nullptr;
  const engine::Size box = holder->getContentSize();
  return putNetAvatar(holder, uid, avatar, sex, size, {box.width / 2, box.height / 2}, tag);
}
