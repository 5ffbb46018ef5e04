#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

/// The armatures of the registered data files, by armature name. Registering a file loads its sheets and any
/// further sheets the caller names; registering it again adds the further sheets and reads it anew.
class ArmatureDataManager {
 public:
  static ArmatureDataManager* getInstance();

  /// False (and one log line naming the file, and the member when one is wrong) when the file cannot be read. A
  /// relative path is looked up as every resource is, and so are the sheets that the file names beside it.
  bool addArmatureFileInfo(std::string_view path, const std::vector<std::string>& extraSheets = {});
  /// Forgets the armatures of the file; those already made keep playing.
  void removeArmatureFileInfo(std::string_view path);
  std::shared_ptr<const ArmatureData> getArmatureData(std::string_view name) const;
  void clear();

 private:
  struct Entry {
    std::shared_ptr<const ArmatureData> data;
    std::string file;
  };
  std::map<std::string, Entry, std::less<>> armatures_;
};

}  // namespace engine
