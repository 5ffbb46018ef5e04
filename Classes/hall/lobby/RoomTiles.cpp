/*
 * Look-ups from a venue id and a page to the widget name, pictures, tag and tap handler of the
 * tile that shows the venue; nothing is stored between calls. Each one turns the id into an index
 * from 0 to 3 and that into a tile name, and an id outside its set gives an empty result. The
 * glint functions go from a running tag back to a tile, so the start tags handed out with the
 * tiles must agree with the rows of the rings.
 */
#include "hall/lobby/RoomTiles.h"

#include <array>

namespace lobby {
namespace {

// Both ends are inclusive. The span has to stay at four ids, since the index taken from it reads
// `kTileNames` and steps through the first four `TileTap` values.
constexpr int kFirstZjhVenue = 5;
constexpr int kLastZjhVenue = 8;
constexpr std::array<int, 4> kCrazyVenues = {18, 20, 22, 24};
constexpr int kGlintRings = 6;
// The rings that run over the "_1" row.
constexpr std::array<bool, kGlintRings> kRingOnSecondRow = {false, true, false, true, false, true};

// The index counts from 0 and the picture files from 1, so "blue" with index 2 gives
// "blue_room_3.png".
std::string picture(const char* colour, int index) {
  return "zjh_hall/hall_room_type/" + std::string(colour) + "_room_" + std::to_string(index + 1) + ".png";
}

/// The index 0 to 3 of a NiuNiu (1 to 4) or crazy-NiuNiu (18, 20, 22, 24) venue, or none.
std::optional<int> niuNiuIndex(int venueId, bool& crazy) {
  if (venueId >= 1 && venueId <= 4) {
    crazy = false;
    return venueId - 1;
  }
  // The position in the list gives the tile, so 22 returns 2. `crazy` is written only on a match;
  // read it after checking the result.
  for (int i = 0; i < 4; ++i) {
    if (kCrazyVenues[i] == venueId) {
      crazy = true;
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<TileLook> zjhTiles(int row, int venueId) {
  if (venueId < kFirstZjhVenue || venueId > kLastZjhVenue) return {};
  const int index = venueId - kFirstZjhVenue;
  // Relies on the ZJH handlers standing first in `TileTap` and in venue order: venue 7 has index 2
  // and becomes `ZjhHigh`.
  const auto tap = static_cast<TileTap>(static_cast<int>(TileTap::ZjhNew) + index);
  TileLook standard{.tile = kTileNames[index],
                    .icon = "zjh_hall/hall_room_bg_1.png",
                    .roomType = picture("blue", index),
                    .tap = tap,
                    .glintTag = venueId == kFirstZjhVenue ? 1 : 0};
  // Standard tiles carry 0, 2, 3, 4: the taps read a tag above 4 as must-blind play.
  if (row == 0) {
    standard.tag = index == 0 ? 0 : index + 1;
    standard.font = "zjh_hall/nn_dt_xc_ziti_lan.fnt";
    standard.labels = true;
    return {standard};
  }
  // In row 1 the standard look goes out without tag, font or labels, which only row 0 fills in.
  // The must-blind tile takes its venue id, 5 to 8, as tag and so stays above 4.
  TileLook mustBlind{.tile = std::string(kTileNames[index]) + "_1",
                     .icon = "zjh_hall/hall_room_bg_2.png",
                     .roomType = picture("purple", index),
                     .badge = "zjh_hall/hall_biaoqian_bimen.png",
                     .badgeVisible = true,
                     .tag = venueId,
                     .tap = tap,
                     .glintTag = venueId == kFirstZjhVenue ? 5 : 0,
                     .font = "zjh_hall/nn_dt_xc_ziti_zise.fnt",
                     .labels = true};
  return {standard, mustBlind};
}

/// How a NiuNiu page shows the venues of one game: on which row, in which colours and font, and where the glint
/// of its row starts.
struct NiuNiuRow {
  PageMode page;
  bool crazy;  // the row of the crazy-NiuNiu venues
  bool lowerRow;
  const char* firstIcon;  // venue 1 only
  const char* icon;
  const char* badge;
  bool badgeVisible;
  const char* colour;
  int glintVenue;
  // The first tag of a ring, whose entry in `kRingOnSecondRow` must equal `lowerRow`: 13 opens
  // ring 3, which is true there.
  int glintTag;
  const char* font;
};

constexpr NiuNiuRow kNiuNiuRows[] = {
    {PageMode::NiuNiu, false, false, "", "zjh_hall/hall_room_bg_3.png", "zjh_hall/hall_biaoqian_nn.png", false, "green",
     1, 9, "zjh_hall/nn_dt_xc_ziti_lvse.fnt"},
    {PageMode::NiuNiu, true, true, "", "zjh_hall/hall_room_bg_4.png", "zjh_hall/hall_biaoqian_fknn.png", true, "yellow",
     18, 13, "zjh_hall/nn_dt_xc_ziti_huang.fnt"},
    {PageMode::CrazyNiuNiu, false, true, "zjh_hall/hall_douniu_room1.png", "zjh_hall/hall_room_bg_2.png",
     "zjh_hall/hall_biaoqian_nn.png", true, "yellow", 1, 21, "zjh_hall/nn_dt_xc_ziti_zise.fnt"},
    {PageMode::CrazyNiuNiu, true, false, "", "zjh_hall/hall_room_bg_1.png", "zjh_hall/hall_biaoqian_fknn.png", false,
     "blue", 18, 17, "zjh_hall/nn_dt_xc_ziti_lan.fnt"},
};

// Venue 22 on the NiuNiu page has index 2 and is crazy, so the second table row applies:
// "laoban_room_1", yellow plate 3, tag 22.
std::optional<TileLook> niuNiuTile(PageMode page, int venueId) {
  bool crazy = false;
  std::optional<int> index = niuNiuIndex(venueId, crazy);
  if (!index) return std::nullopt;
  for (const NiuNiuRow& row : kNiuNiuRows) {
    if (row.page != page || row.crazy != crazy) continue;
    return TileLook{.tile = std::string(kTileNames[*index]) + (row.lowerRow ? "_1" : ""),
                    .firstIcon = venueId == 1 ? row.firstIcon : "",
                    .icon = row.icon,
                    .roomType = picture(row.colour, *index),
                    .badge = row.badge,
                    .badgeVisible = row.badgeVisible,
                    .tag = venueId,
                    .tap = page == PageMode::NiuNiu ? TileTap::NiuNiu : TileTap::CrazyNiuNiu,
                    .glintTag = venueId == row.glintVenue ? row.glintTag : 0,
                    .font = row.font,
                    .labels = true};
  }
  // Reached by a known venue on a page that has no table row, such as `Zjh`.
  return std::nullopt;
}

std::optional<std::string> reviewTile(int venueId) {
  if (venueId < 1 || venueId > 4) return std::nullopt;
  return std::string(kTileNames[venueId - 1]);
}

std::optional<std::string> smallGameTile(PageMode page, int venueId) {
  static constexpr const char* kTiles[] = {"chuji_room", "zhongji_room", "gaoji_room", "tuhao_room"};
  // The page has to choose the range, because id 20 is also a crazy-NiuNiu venue; 0 marks a page
  // without small-game tiles.
  const int first = page == PageMode::PinPinLe ? 20 : page == PageMode::PaoDeKuai ? 45 : 0;
  if (first == 0 || venueId < first || venueId >= first + 4) return std::nullopt;
  return std::string(kTiles[venueId - first]);
}

int nextGlintTag(int tag) {
  if (tag < 1 || tag > 4 * kGlintRings) return 0;
  // Integer division finds the first tag of the ring and the remainder wraps inside it: 7 has base
  // 5 and leads to 8, and 8 leads back to 5.
  const int base = (tag - 1) / 4 * 4 + 1;
  return base + (tag - base + 1) % 4;
}

std::string glintTile(int tag) {
  if (tag < 1 || tag > 4 * kGlintRings) return "";
  const int ring = (tag - 1) / 4;
  std::string name = kTileNames[(tag - 1) % 4];
  return kRingOnSecondRow[ring] ? name + "_1" : name;
}

}  // namespace lobby
