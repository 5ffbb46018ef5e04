#pragma once

#include <string>

/// One picture slot: polled by the avatar widget and the profile screens until `status` is not 0.
class CCHttpImagePacket {
 public:
  enum Status { kWaiting = 0, kFailed = 1, kNotWritable = 2, kOnDisk = 3 };

  virtual ~CCHttpImagePacket() = default;

  int status = kWaiting;
  std::string path;  // the local file of the picture
};
