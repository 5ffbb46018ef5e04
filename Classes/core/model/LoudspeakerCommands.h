#pragma once

/// The messages of the loudspeaker connection, by their "cmd".
enum LabaCommand : int {
  kLabaLogin = 1001,           // out: sent when the connection opens
  kLabaLine = 1002,            // out: one paid line for every player
  kLabaProfileChanged = 1003,  // out: the player changed his profile
  kLabaKicked = 4002,          // "err" 505: the account logged in elsewhere
  kLabaPlayerLine = 4003,      // a player's line
  kLabaLineSent = 4004,        // the server took our line
  kLabaAnnouncement = 4006,    // a system line
  kLabaNotice = 8001,
  kLabaMuted = 8010,
  kLabaTooFewHorns = 8011,
  kLabaInviteResult = 8802,  // what became of an invitation we sent
  kLabaInvitation = 8803,    // a friend-room invitation to us
  kLabaUserPush = -1,        // the player's money, VIP, mail, games and pay state
};

inline constexpr int kLabaEndpoint = 1000;  // the loudspeaker's id in the host list
inline constexpr int kLabaGameType = 4;
inline constexpr const char* kLabaVersion = "2.5.0";
inline constexpr int kLoggedInElsewhere = 505;
