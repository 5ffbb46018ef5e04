/*
 * Fills the player's profile page from the shared model and carries an avatar change through a
 * chain of polls. A one-second timer copies the model to the widgets, so a change made elsewhere
 * appears without a call to this page. In the avatar chain each step starts the poll for the next,
 * and each poll unschedules itself once its result is in. The chooser's result, the upload state
 * and the fetched pictures are held in shared objects outside the page, so the order of resetting,
 * starting and reading them matters.
 */
#include "hall/account/UserInfo.h"

#include <string>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/SlotPoller.h"
#include "core/bridge/AppInfo.h"
#include "core/bridge/MiscValue.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/Texts.h"
#include "core/util/Utils.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ImageView.h"
#include "hall/account/ProfileRules.h"
#include "hall/account/UserEditLayer.h"
#include "hall/settings/HallWindowLevel.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "services/tasks/RQ_AchievementModel.h"

namespace {

constexpr const char* kSheets[] = {"zjh_comm/niuniu_common.plist", "zjh_comm/game_vip_big.plist"};
constexpr const char* kWarning =
    "警告：禁止违反国家法律规定，添加：色情、淫秽、政治相关图片。一旦发现，账号将得到严厉惩罚!";
constexpr int kAlertFontSize = 28;
constexpr int kToastSeconds = 2;
constexpr float kRefreshSeconds = 1.0f;
// One above UserScene::kZ, which is 10: both are added to the running scene, so the dialog draws
// over the user centre.
constexpr int kEditDialogZ = 11;
constexpr engine::Vec2 kUploadingAt{483, 270};
constexpr const char* kEditedKey = "hasEdit";
// The model's sex counts from 1, unlike UserEditLayer's enum, where male is 0. Any value but 1
// gets the women's picture in showSex.
constexpr int kMale = 1;

// What the platform's chooser reports.
constexpr int kChooserOpen = 0;
constexpr int kPictureChosen = 2;
// The upload state of the HTTP client.
constexpr int kUploadWaiting = 0;
constexpr int kUploadFailed = 2;
constexpr int kUploadDone = 3;

std::string vipFrame(int level) { return "vip_big_" + std::to_string(level) + ".png"; }

}  // namespace

UserInfo* UserInfo::create() { return engine::createWith<UserInfo>(); }

bool UserInfo::init() {
  if (!Layer::init()) return false;
  Loading::stopLoading(this);
  for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  root_ = kit::hostLayout(this, kLayout, kHallWindowLevel);
  if (!root_) return false;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  showAvatar();
  kit::onTap(root_, "head_img", this, &UserInfo::touchHeadViewEvent);
  // The values shown are noted here and below before updateUserInfo first runs, so its comparisons
  // find no difference and the pictures are not loaded twice.
  shownVip_ = model->vlevel;
  showVip(model->vlevel);
  kit::setText(root_, "uid", std::to_string(model->uid));
  kit::setText(root_, "shuying",
               profile::winRateText(model->totalWin, model->totalBoard, model->getChineseWord(core::kWinFail)));
  shownSex_ = model->sex;
  showSex(model->sex);
  kit::onTap(root_, "edit_btn", this, &UserInfo::touchEditBtnEvent);
  // Called once by hand, because the timer first fires a full interval later and the gold,
  // signature and name would stay unfilled until then.
  updateUserInfo(0);
  schedule(&UserInfo::updateUserInfo, kRefreshSeconds);
  return true;
}

void UserInfo::showAvatar() {
  auto* head = kit::widget<engine::Widget>(root_, "head_img");
  if (!head) return;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // The frame is the widget; the picture stands on it as a node.
  head->setOpacity(0);
  // This method runs again after a change of sex or picture, so the previous avatar has to go
  // first or they would pile up.
  head->removeAllNodes();
  RQ_NetAvatar* avatar = RQ_NetAvatar::create();
  avatar->setAvatarByName(model->uid, model->avatar, model->sex, kAvatarSize);
  engine::Size box = head->getContentSize();
  avatar->setPosition(box.width / 2, box.height / 2);
  head->addNode(avatar);
}

void UserInfo::showVip(int level) {
  auto* badge = kit::widget<engine::ImageView>(root_, "vip");
  if (!badge) return;
  // A level that falls below 1 takes the badge away again.
  badge->setVisible(level >= 1);
  // Level 3 asks for the frame vip_big_3.png, which must come from a sheet loaded in init. At
  // level 0 the badge is hidden and no frame is asked for.
  if (level >= 1) badge->loadTexture(vipFrame(level), engine::ImageSource::Frame);
}

void UserInfo::showSex(int sex) {
  if (auto* picture = kit::widget<engine::ImageView>(root_, "sex"))
    picture->loadTexture(sex == kMale ? "zjh_userscene/nn_sex_men.png" : "zjh_userscene/nn_sex_women.png");
}

void UserInfo::updateUserInfo(float) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  kit::setMoney(root_, "gold_num", model->money);
  kit::setText(root_, "sign_label", model->ps);
  kit::setText(root_, "userName", model->name);
  // The texts are rewritten on each tick, but pictures are loaded only when their value differs
  // from the one last shown. A new sex also rebuilds the avatar, since the sex is one of the
  // values its picture is chosen with.
  if (model->vlevel != shownVip_) {
    shownVip_ = model->vlevel;
    showVip(shownVip_);
  }
  if (model->sex != shownSex_) {
    shownSex_ = model->sex;
    showSex(shownSex_);
    showAvatar();
  }
}

void UserInfo::touchEditBtnEvent() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return;
  if (UserEditLayer* dialog = UserEditLayer::create()) scene->addChild(dialog, kEditDialogZ);
}

void UserInfo::touchHeadViewEvent() {
  RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kSmall, RQ_CommAlert::kTip);
  if (!alert) return;
  alert->setContent(kWarning, kAlertFontSize);
  alert->setSelector(this, &UserInfo::showTipDialogCallback);
}

void UserInfo::showTipDialogCallback(int code) {
  if (code == 0 || code == RQ_CommAlert::kConfirm) modifyCallback();
}

void UserInfo::modifyCallback() {
  // Reset before the chooser opens: a 2 left from an earlier choice would otherwise make the first
  // poll start an upload of the old picture.
  MiscValue::avatar = kChooserOpen;
  AppInfo::showAvatarDialog(RQ_ZJHModel::getInstance()->uid);
  schedule(&UserInfo::modifyUpdate);
}

void UserInfo::modifyUpdate(float) {
  int result = MiscValue::avatar;
  if (result == kChooserOpen) return;
  // Any result but 0 ends the poll. Only 2 goes on to the upload; a 1, for example, stops here
  // without a message.
  unschedule(&UserInfo::modifyUpdate);
  Utils::log("MiscValue::avatar[%d]", result);
  if (result != kPictureChosen) return;
  // The avatar's path is asked for by uid alone, so a new picture can stand under the path of the
  // old one; with the cache emptied, the old texture is not reused for it.
  engine::TextureCache::getInstance()->removeAllTextures();
  // The halls show the new picture even if the upload then fails.
  RQ_ZJHModel::getInstance()->avatarChanged = 1;
  doPostImage(AppInfo::getAvatarPath(RQ_ZJHModel::getInstance()->uid));
}

void UserInfo::doPostImage(const std::string& path) {
  // A file that cannot be read fails at once, which the poll below reports as a failed upload.
  CCHttpAgent::getInstance()->doPostImage(path);
  schedule(&UserInfo::doPostImageUpdate);
  Loading::startLoading(this, kUploadingAt, true);
}

void UserInfo::doPostImageUpdate(float) {
  CCHttpAgent* http = CCHttpAgent::getInstance();
  engine::JsonView reply(http->uploadReply);
  // The code and the text are taken out before the reply is emptied below. A reply without a code
  // counts as -1 and so never passes as a success.
  int ret = reply.has("ret") ? reply["ret"].asInt() : -1;
  std::string desc = reply["desc"].asString();
  http->uploadReply = Json::Value();
  if (http->uploadState == kUploadWaiting) return;
  unschedule(&UserInfo::doPostImageUpdate);
  // Both must hold: the transfer finished and the server accepted the picture. The busy indicator
  // is left running on this path, because the fetch and the profile request still follow.
  if (http->uploadState == kUploadDone && ret == 0) {
    int uid = RQ_ZJHModel::getInstance()->uid;
    http->doGetImageByUri(uid, uid, AppInfo::getAvatarShortPath(uid));
    schedule(&UserInfo::listenGetImage);
    return;
  }
  // State 2 gets the fixed network message. State 3 with a nonzero code, say 5, shows the server's
  // own text instead.
  MyToast::show(http->uploadState == kUploadFailed ? "网络连接失败，请重试！" : desc, kToastSeconds);
  Loading::stopLoading(this);
}

void UserInfo::listenGetImage(float) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  CCHttpAgent* http = CCHttpAgent::getInstance();
  // Any status other than waiting ends the poll and lets the profile request go out, whatever the
  // fetch brought.
  if (http->imagePackets[model->uid].status == CCHttpImagePacket::kWaiting) return;
  unschedule(&UserInfo::listenGetImage);
  // Nothing changes: the server answers with the stored profile and whether the picture was new.
  http->doModifyInfo(model->name, model->sex, model->ps);
  kit::SlotPoller::start(this, requests::kModifyInfo.code, &UserInfo::listenGetAvaterName, kit::Busy::OnOwner);
}

void UserInfo::listenGetAvaterName(const CCHttpPacket& reply) {
  if (!kit::SlotPoller::succeeded(reply)) return;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  engine::JsonView data = engine::JsonView(reply.respValue)["data"];
  model->name = data["name"].asString();
  model->sex = data["sex"].asInt();
  model->ps = data["ps"].asString();
  model->avatar = data["avatar"].asString();
  // Must come after the model has taken the new avatar name, which showAvatar reads from there.
  // The name, signature and sex picture follow at the next tick of updateUserInfo.
  showAvatar();
  if (data.has("avatar_flag") && data["avatar_flag"].asInt() == 1) {
    model->avatarChanged = 1;
    RQ_AchievementModel::getInstance()->checkEditImage(1);
  }
  engine::KeyValueStore::shared().setBool(kEditedKey, true);
  engine::KeyValueStore::shared().flush();
}
