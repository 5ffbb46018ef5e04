#pragma once

#include <optional>
#include <string>
#include <vector>

/// What each venue tile of a room page shows. A page has two rows of four tiles: the standard row
/// ("pingming_room" ... "tuhao_room") and the "_1" row below it. On the ZJH page both rows hold the same venues
/// (standard and must-blind play); on the NiuNiu pages one row holds NiuNiu and the other crazy NiuNiu, swapped
/// between the two pages. The tile a venue lands on is fixed by its id.
namespace lobby {

/// The page a hall builds next; also the help button's tag.
enum class PageMode : int { Zjh = 1, PinPinLe = 2, PaoDeKuai = 3, NiuNiu = 4, CrazyNiuNiu = 5 };

/// Which handler a tile's tap goes to.
enum class TileTap { ZjhNew, ZjhMiddle, ZjhHigh, ZjhTuhao, NiuNiu, CrazyNiuNiu };

inline constexpr const char* kTileNames[] = {"pingming_room", "xiaozi_room", "laoban_room", "tuhao_room"};

/// One tile's set-up.
struct TileLook {
  std::string tile;       // the widget's name under "roomsPage"
  std::string firstIcon;  // loaded into "icon" before `icon`, or ""
  std::string icon;       // the tile's ground
  std::string roomType;   // the venue's plate
  std::string badge;      // "biqoqian", or "" to leave its picture
  bool badgeVisible = false;
  std::optional<int> tag;  // the tile's tag, when this step sets it
  TileTap tap = TileTap::ZjhNew;
  int glintTag = 0;     // the glint that starts here, 0 none
  std::string font;     // of "dizhu_label", on the tile that gets the labels
  bool labels = false;  // this tile gets the entry and base-bet labels
};

/// The tiles that a ZJH venue (5 to 8) sets up for row 0 (standard) or 1 (also the must-blind tile), in order.
std::vector<TileLook> zjhTiles(int row, int venueId);
/// The tile of a venue on the NiuNiu or crazy-NiuNiu page; none for an id outside the page's set.
std::optional<TileLook> niuNiuTile(PageMode page, int venueId);
/// The review hall's NiuNiu tiles: ids 1 to 4 on the standard row.
std::optional<std::string> reviewTile(int venueId);

/// The tile of a PinPinLe (20 to 23) or PaoDeKuai (45 to 48) venue on its page; none for another id or page.
std::optional<std::string> smallGameTile(PageMode page, int venueId);

/// The glint runs in six rings of four tiles; the tag of the tile after this one, 0 outside 1 to 24.
int nextGlintTag(int tag);
/// The tile that carries a glint tag, "" outside 1 to 24.
std::string glintTile(int tag);

}  // namespace lobby
