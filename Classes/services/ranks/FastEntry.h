#pragma once

/// The rank window's quick way into a game: the first venue of a game kind that suits the player's gold.
namespace ranks {

/// Enters the suitable venue of the kind, or offers a charge when there is none.
void fastEnterGame(int kind);

}  // namespace ranks
