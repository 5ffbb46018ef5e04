#pragma once

#include <optional>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

/// A player's avatar: it shows the best picture there is at once (a built-in one, the file downloaded before, or
/// the default of the player's sex), cut to a circle, and asks for the picture when the device may not have it
/// yet, or always on Wi-Fi; once the download is on disk and decoded, the new picture takes the old one's place. A
/// download that fails, cannot be written or cannot be read, or that brought the bytes shown, leaves the picture
/// shown. Avatars of one player share the HTTP agent's picture slot of his user id; avatars that show the same
/// picture share its decoding and its cut (`AvatarPictures`).
class RQ_NetAvatar : public engine::Sprite {
 public:
  static constexpr int kPictureTag = 0;
  static constexpr const char* kMask = "zjh_comm/header_mask.png";

  static RQ_NetAvatar* create();
  bool init();

  /// The avatar of a player by the picture name the server gave, `size` points wide and high.
  void setAvatarByName(int uid, std::string imageName, int sex, float size);
  /// The same, square, and downloaded by the player's id.
  void setAvatar(int uid, std::string imageName, int sex, float size);
  /// Its picture's download, should it ask for one, waits for `startHeldFetch`: for an avatar built ahead of the
  /// screen that shows it. Called before the avatar is set.
  void holdFetch() { holdsFetch_ = true; }
  /// Asks for the download held back, if any.
  void startHeldFetch();

  /// A frame picture over the avatar, `extra` points wider and higher than it.
  void setAvatarFrame(const std::string& path, float extra);

  /// A new sprite of the picture cut to the opaque part of the mask picture, at the mask's size; an empty sprite
  /// for a null picture.
  static engine::Sprite* getCornerTexture(engine::Sprite* picture, const char* maskFile);

  engine::Node* picture() const { return getChildByTag(kPictureTag); }
  int uid() const { return uid_; }

 private:
  enum class Fetch { ById, ByName };
  void show(int uid, std::string imageName, int sex, float size, Fetch fetch);
  std::string pathToShow() const;
  /// The picture of the path, cut when the mask is on; null when the file cannot be read.
  engine::Sprite* pictureOf(const std::string& path) const;
  void place(engine::Node* shown, engine::Vec2 anchor, engine::Vec2 position);
  void fetchPicture(Fetch fetch);
  void poll(float);

  std::string imageName_;
  std::string shownPath_;  // the file of the picture shown
  int uid_ = 0;
  int sex_ = 0;
  float size_ = 0;
  bool masked_ = true;
  bool holdsFetch_ = false;
  std::string downloadPath_;  // the file downloaded, while its picture is decoded
  std::optional<Fetch> heldFetch_;
};

/// Puts a player's avatar (`size` points) into a holder widget at `at`, in place of what the holder showed; the
/// holder itself turns transparent and stays as a touch box. Null without a holder.
RQ_NetAvatar* putNetAvatar(engine::Widget* holder, int uid, const std::string& avatar, int sex, float size,
                           engine::Vec2 at, int tag = -1);
/// The middle of the holder, where most avatars go.
RQ_NetAvatar* putNetAvatarInMiddle(engine::Widget* holder, int uid, const std::string& avatar, int sex, float size,
                                   int tag = -1);
