#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/MSGDATA.h"
#include "core/model/TalkModel.h"

/// A phrase list. Its records are shared, so that a screen still showing a phrase keeps it when the lists are built
/// anew.
using TalkList = std::vector<std::shared_ptr<TalkModel>>;

/// The model's chat: the loudspeaker and world-chat history, the ZJH room's chat record and the quick-chat phrase
/// lists. History lines are shared too, so that a screen still showing a line keeps it after it left the history.
struct ModelChat {
  static constexpr std::size_t kHistoryLines = 11;
  static constexpr std::size_t kChatRecordLines = 9;

  std::deque<std::shared_ptr<MSGDATA>> messageHistory;  // oldest first
  std::deque<std::string> chatRecord;                   // oldest first
  TalkList zjhTalks;
  TalkList pplTalks;
  TalkList pdkTalks;
  TalkList nnTalks;
  TalkList brzjhTalks;
  TalkList rbTalks;
  TalkList tongBiNNTalks;
  TalkList spareTalks;  // stays empty

  /// Builds the phrase lists from the tables; a ZJH phrase's count is what `storedCount` gives for its key.
  void buildTalks(const std::function<int(const std::string& key)>& storedCount);

  /// Appends a line; the oldest leaves once the history is full.
  void addMsg(std::shared_ptr<MSGDATA> line);
  /// Appends to the chat record, keeping the newest lines.
  void recordChat(std::string line);
  /// Counts one more use of a ZJH phrase: the phrase, or null for an unknown id.
  TalkModel* countPhraseUse(int id);
  /// The phrase `id` of the list of a venue's game: NiuNiu from venue 50, PDK from 40, PPL from 20, else ZJH; null
  /// when that list has no such id.
  TalkModel* phraseForVenue(int id, int venueId) const;
  /// Most used ZJH phrases first; equal counts keep their order.
  void sortTaskVec();
  /// The ZJH phrases in their current order: part 1 the male voices (ids up to 15), any other the female.
  TalkList getTaskModelVec(int part) const;
  TalkList getPPLModelVec() const;
};

/// The order of `sortTaskVec`: a before b when a was used more often.
bool sortTalkRank(const std::shared_ptr<TalkModel>& a, const std::shared_ptr<TalkModel>& b);

/// The stored key of a ZJH phrase's use count.
std::string talkCountKey(int id);
