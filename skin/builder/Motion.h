#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "skin/builder/Source.h"

namespace skin {

/// The frame names of the sheet at `path` (relative to the resource root), or false when the skin builds no such sheet.
using SheetFrames = std::function<bool(const std::string& path, std::vector<std::string>& frames)>;

struct CompiledMotion {
  std::string path;
  std::string json;
  Line origin;
};

/// Reads a `.motion` file and compiles it:
///   file OUTPUT.ExportJson sheets=a_P.plist,b_P.plist
///   armature NAME
///     bone NAME display=frame.png [parent=NAME] [x= y= z=]
///     movement NAME preset=pulse bones=a,b [frames=40] [loop=true] [amount=0.1] [fps=60]
///     movement NAME frames=60 [loop=true]
///       key BONE FRAME [x= y= scale= rotation= opacity= display= ease=]
/// Throws SourceError naming the line of a fault.
CompiledMotion compileMotion(const std::filesystem::path& file, const std::string& shown, const SheetFrames& sheets);

}  // namespace skin
