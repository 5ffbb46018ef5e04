#pragma once

/// The commands that send a face or a magic expression on a room connection. The player card sends them for every
/// room; the rooms' own protocols name the same numbers.
namespace rooms::faces {

inline constexpr int kTableFace = 1006;  // ZJH and NiuNiu
inline constexpr int kTableMagic = 1011;
inline constexpr int kBullFace = 10036;
inline constexpr int kBullMagic = 10029;
inline constexpr int kDragonTigerFace = 3029;  // the red-black room's too
inline constexpr int kDragonTigerMagic = 3024;
inline constexpr int kPplFace = 8022;
inline constexpr int kPplMagic = 8017;

}  // namespace rooms::faces
