// Picture downloads into files that the Java side names, and the avatar upload.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "core/util/Utils.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/HttpLinks.h"
#include "net/http/RequestCatalogue.h"
#include "net/http/UrlText.h"

namespace {

constexpr std::string_view kNoFile = "noFile";
constexpr int kPictureConnectTimeout = 15;
constexpr const char* kUploadTag = "photo";
constexpr std::string_view kBuiltInAvatars[] = {"gg_1.png", "gg_2.png", "gg_3.png", "mm_1.png", "mm_2.png", "mm_3.png"};
// A downloaded picture is an avatar or an activity's picture, drawn at a few hundred pixels at most: one whose header
// claims more than this (16 MB once decoded) is not kept, as a file can claim a gigabyte's pixels in a megabyte.
constexpr std::uint64_t kMostDownloadedPixels = 2048 * 2048;

/// A look-up that found a file: the Java side answers "noFile", or nothing at all when it is missing.
bool found(const std::string& path) { return !path.empty() && path != kNoFile; }

/// The local file that a picture name from the server stands for. The name picks the file that is read and written,
/// so a name that could leave the picture folder stands for none.
std::optional<std::string> fileOfName(const std::string& name) {
  if (!isSafePictureName(name)) return std::nullopt;
  return http_links::fileByName(name);
}

}  // namespace

void CCHttpAgent::download(int index, const std::string& localFile, const std::string& storePath,
                           const std::string& url, bool refetchOnWifi) {
  CCHttpImagePacket& packet = imagePackets[index];
  packet.status = CCHttpImagePacket::kWaiting;
  if (found(localFile) && !(refetchOnWifi && http_links::wifiActive())) {
    packet.path = localFile;
    packet.status = CCHttpImagePacket::kOnDisk;
    return;
  }
  packet.path = storePath;
  if (!found(storePath)) {
    // Nowhere to put it: never a file named after the marker.
    packet.status = CCHttpImagePacket::kNotWritable;
    return;
  }
  sendHttpImage(url, std::to_string(index + kFirstPictureTag), kPictureConnectTimeout);
}

void CCHttpAgent::doGetImageByUri(int index, int avatarId, const std::string& name) {
  download(index, http_links::avatarFile(avatarId), http_links::avatarPath(avatarId),
           imageUrl + escapeForUrl(name, UrlPlace::Path), true);
}

void CCHttpAgent::doGetImageByName(int index, int, const std::string& name) {
  std::optional<std::string> file = fileOfName(name);
  if (!file) {
    imagePackets[index].status = CCHttpImagePacket::kFailed;
    return;
  }
  download(index, *file, *file, imageUrl + escapeForUrl(name, UrlPlace::Path), true);
}

void CCHttpAgent::doGetWebImageByUrl(int index, int imageId, const std::string& name) {
  download(index, http_links::webImageFile(imageId), http_links::webImagePath(imageId),
           webImageUrl + escapeForUrl(name, UrlPlace::Path), true);
}

void CCHttpAgent::doGetImageByUrl(int index, int avatarId, const std::string& url) {
  download(index, http_links::avatarFile(avatarId), http_links::avatarPath(avatarId),
           escapeForUrl(url, UrlPlace::Whole), false);
}

void CCHttpAgent::sendHttpImage(const std::string& url, const std::string& tag, int connectTimeout) {
  engine::HttpClient::shared().setConnectTimeout(connectTimeout);
  engine::HttpRequest request;
  request.url = url;
  request.tag = tag;
  engine::HttpClient::shared().send(
      std::move(request), [](const engine::HttpResponse& response) { getInstance()->httpImageCallback(response); });
}

void CCHttpAgent::httpImageCallback(const engine::HttpResponse& response) {
  int index = std::atoi(response.request.tag.c_str()) - kFirstPictureTag;
  CCHttpImagePacket& packet = imagePackets[index];
  if (!response.succeeded) {
    packet.status = CCHttpImagePacket::kFailed;
    return;
  }
  const std::string_view body = response.text();
  if (const auto pixels = engine::claimedPixels(body); pixels && *pixels > kMostDownloadedPixels) {
    engine::logf("%s: a picture of %llu pixels is larger than a downloaded picture may be", packet.path.c_str(),
                 static_cast<unsigned long long>(*pixels));
    packet.status = CCHttpImagePacket::kFailed;
    return;
  }
  bool written = found(packet.path) && engine::FileUtils::replaceFile(packet.path, response.body);
  packet.status = written ? CCHttpImagePacket::kOnDisk : CCHttpImagePacket::kNotWritable;
}

std::string CCHttpAgent::getImagePathByName(int uid, const std::string& name, int sex) {
  if (uid != 0) {
    for (auto builtIn : kBuiltInAvatars) {
      if (name == builtIn) return "zjh_comm/" + name;
    }
    if (std::optional<std::string> file = fileOfName(name); file && found(*file)) return *file;
  }
  return sex == 1 ? "zjh_comm/gg_1.png" : "zjh_comm/mm_1.png";
}

std::string CCHttpAgent::getWebImagePath(int imageId) {
  std::string file = http_links::webImageFile(imageId);
  return found(file) ? file : "";
}

int CCHttpAgent::doPostImage(const std::string& path) {
  uploadState = 0;
  std::string session = escapeForUrl(skey, UrlPlace::QueryValue);
  std::string url =
      prepare(requests::kModifyImage, uploadPacket_, {}, {.afterSession = "&uid=" + uidText + "&skey=" + session});
  int result = sendHttpImagePost(url, kUploadTag, path, 0);
  // The profile screen polls the state, so a picture that cannot be read must end the wait.
  if (result != 0) uploadState = 2;
  return result;
}

int CCHttpAgent::sendHttpImagePost(const std::string& url, const std::string&, const std::string& path, int) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return -1;
  engine::HttpRequest request;
  request.method = engine::HttpRequest::Method::Post;
  request.url = url;
  request.body.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  if (file.bad()) return -1;
  request.tag = kUploadTag;
  engine::HttpClient::shared().send(
      std::move(request), [](const engine::HttpResponse& response) { getInstance()->httpImagePostCallback(response); });
  return 0;
}

void CCHttpAgent::httpImagePostCallback(const engine::HttpResponse& response) {
  uploadReply = engine::parseJson(response.text()).value_or(Json::Value());
  bool done = response.succeeded && response.status == 200 && response.request.tag == kUploadTag;
  uploadState = done ? 3 : 2;
}

void CCHttpAgent::sendHttpPost(const std::string& url, const std::string& tag, const std::string& body,
                               int connectTimeout) {
  engine::HttpClient::shared().setConnectTimeout(connectTimeout);
  engine::HttpRequest request;
  request.method = engine::HttpRequest::Method::Post;
  request.url = url;
  request.tag = tag;
  std::string encoded = Utils::UrlEncode(body);
  request.body.assign(encoded.begin(), encoded.end());
  engine::HttpClient::shared().send(
      std::move(request), [](const engine::HttpResponse& response) { getInstance()->httpCallback(response); });
}
