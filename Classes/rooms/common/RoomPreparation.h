#pragma once

#include <span>

#include "engine/director/PicturesAhead.h"

/// What a room does ahead of its set-up while the table loader waits for the scene change.
namespace rooms {

/// A sheet whose picture is named apart from it.
struct NamedSheet {
  const char* sheet;
  const char* picture;
};

/// The steps that set-up would otherwise take in the frame that builds the room: its sheets loaded one a step, in
/// the order set-up loads them (the named ones last), then its layout read into widgets a few at a time, which take
/// their frames from those sheets as reading it in set-up does; the room is then built in a frame of its own. Given
/// up, the layout read ahead is let go of.
engine::Preparation prepareRoom(std::span<const char* const> sheets, std::span<const NamedSheet> named,
                                const char* layout);
/// Whether the sheets of the room built from `layout` were loaded ahead since it was last built, which its set-up
/// then need not do again; asking forgets it.
bool takeSheetsLoadedAhead(const char* layout);

}  // namespace rooms
