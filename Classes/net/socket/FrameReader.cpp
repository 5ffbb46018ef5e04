#include "net/socket/FrameReader.h"

#include <utility>

namespace net {

FrameReader::FrameReader() : receiveBuffer_(kMaxBody, '\0') {}

void FrameReader::reset() {
  state_ = State::Header;
  headerCount_ = 0;
  body_.clear();
}

std::span<char> FrameReader::space() {
  if (state_ == State::Header) return {reinterpret_cast<char*>(header_) + headerCount_, 4 - headerCount_};
  return {receiveBuffer_.data(), length_ - body_.size()};
}

FrameReader::Step FrameReader::received(std::size_t count) {
  if (state_ == State::Header) {
    headerCount_ += count;
    if (headerCount_ < 4) return Step::More;
    length_ = header_[0] | header_[1] << 8 | header_[2] << 16 | static_cast<uint32_t>(header_[3]) << 24;
    headerCount_ = 0;
    if (length_ == 0 || length_ > kMaxBody) return Step::BadLength;
    state_ = State::Body;
    body_.clear();
    return Step::More;
  }
  body_.append(receiveBuffer_.data(), count);
  if (body_.size() < length_) return Step::More;
  state_ = State::Header;
  return Step::Frame;
}

std::string FrameReader::takeBody() { return std::exchange(body_, {}); }

}  // namespace net
