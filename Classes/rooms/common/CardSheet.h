#pragma once

namespace rooms {

/// The picture of the sheet that the tables' card faces are on; a room decodes it first, being its largest.
inline constexpr const char* kCardSheet = "zjh_room/poker1/poker1_P.png";

}  // namespace rooms
