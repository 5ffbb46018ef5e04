/*
 * Reads stored pictures from the data directory and takes in new avatars. An upload is checked by
 * its first bytes, written to a file named after the player's uid, and only then recorded in the
 * account, so a failed write leaves the account as it was.
 */
#include "practice/api/Pictures.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "practice/api/Actions.h"
#include "practice/api/Reply.h"

namespace practice {

// Refusing a leading dot rules out "." and "..", and with no slash among the allowed characters a
// name cannot lead out of its folder: "12.png" passes, "../a" does not.
bool isSafeFileName(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.front() == '.') return false;
  for (char c : name) {
    bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!plain) return false;
  }
  return true;
}

std::optional<std::string> readPicture(const std::filesystem::path& dataDir, std::string_view folder,
                                       std::string_view name) {
  if (!isSafeFileName(name)) return std::nullopt;
  std::ifstream in(dataDir / folder / name, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string avatarFileName(int uid) { return std::to_string(uid) + ".png"; }

// Compares only the leading signature of PNG or JPEG; the rest is not decoded.
bool looksLikePicture(std::string_view bytes) {
  return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xff\xd8\xff");
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code error;
  // The error is not checked at this point: without the directory the stream cannot open, and the
  // write below returns false.
  std::filesystem::create_directories(file.parent_path(), error);
  std::filesystem::path part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  // The block above has closed the stream, so its buffer is flushed before the rename. Both names
  // share a directory, so a reader meets the old picture or the new one while the bytes are still
  // being written to the part file.
  std::filesystem::rename(part, file, error);
  return !error;
}

namespace actions {

/// The new avatar arrives as the raw bytes of a POST body. It replaces the player's picture, and his avatar name
/// then points at it, so that the halls fetch it.
Json::Value modifyImage(const Call& call, Services& services) {
  if (call.request.method != "POST" || !looksLikePicture(call.request.body)) return refused("请选择PNG或JPEG图片");
  auto account = services.accounts.find(call.uid);
  if (!account) return reply(Ret::SessionExpired, "登录已失效，请重新登录");
  std::string name = avatarFileName(call.uid);
  if (!writeFileAtomically(services.dataDir / kAvatarFolder / name, call.request.body)) {
    return refused("头像保存失败，请稍后再试");
  }
  account->avatar = name;
  services.accounts.save(*account);
  services.accounts.addToCounter(call.uid, "head_edit", 1);
  services.accounts.addToCounter(call.uid, "avatar_unreported", 1);
  return reply(Ret::Ok, "头像修改成功");
}

}  // namespace actions
}  // namespace practice
