/*
 * Keeps the chat lines and the quick-chat phrases in memory. buildTalks fills the phrase lists and
 * must run before phrases are looked up, counted or sorted, since the lists start empty. Only the
 * ZJH list carries stored use counts and is ever reordered; its sorted order is what
 * getTaskModelVec hands out.
 */
#include "core/model/ModelChat.h"

#include <algorithm>

#include "core/model/TalkTables.h"
#include "core/util/Utils.h"

namespace {

constexpr int kMaleVoices = 15;  // ZJH phrases 1 to 15 are said by a male voice

TalkList buildList(std::span<const std::string_view> texts,
                   const std::function<int(const std::string&)>* storedCount = nullptr) {
  TalkList list;
  int id = 0;
  for (std::string_view text : texts) {
    auto phrase = std::make_shared<TalkModel>();
    // Ids follow the table's order from 1, and the stored counts are keyed by them: the third text
    // has id 3 and key "task_content_id_3". Moving a text in the table would give it another
    // phrase's count.
    phrase->id = ++id;
    phrase->text = std::string(text);
    if (storedCount && *storedCount) phrase->count = (*storedCount)(talkCountKey(id));
    list.push_back(std::move(phrase));
  }
  return list;
}

// The pointer does not own the phrase; it stays valid only while some list or screen still holds
// the record.
TalkModel* find(const TalkList& list, int id) {
  auto found = std::find_if(list.begin(), list.end(), [id](const auto& phrase) { return phrase->id == id; });
  return found == list.end() ? nullptr : found->get();
}

}  // namespace

std::string talkCountKey(int id) { return "task_content_id_" + std::to_string(id); }

bool sortTalkRank(const std::shared_ptr<TalkModel>& a, const std::shared_ptr<TalkModel>& b) {
  Utils::log("sortTalkRank ----------  %d  %d", a->count, b->count);
  return a->count > b->count;
}

void ModelChat::buildTalks(const std::function<int(const std::string& key)>& storedCount) {
  using namespace core::talk;
  // A rebuild replaces the records and returns to table order, so an earlier sort is lost.
  zjhTalks = buildList(chatText(), &storedCount);
  pplTalks = buildList(pplChatText());
  pdkTalks = buildList(pdkChatText());
  nnTalks = buildList(nnChatText());
  brzjhTalks = buildList(brzjhChatText());
  rbTalks = buildList(rbChatText());
  tongBiNNTalks = buildList(tongBiNNChatText());
  spareTalks.clear();
}

void ModelChat::addMsg(std::shared_ptr<MSGDATA> line) {
  if (!line) return;
  while (messageHistory.size() >= kHistoryLines) messageHistory.pop_front();
  messageHistory.push_back(std::move(line));
}

void ModelChat::recordChat(std::string line) {
  // Appends first and trims after, hence the strict comparison: a tenth line pushes out the oldest
  // and nine remain.
  chatRecord.push_back(std::move(line));
  while (chatRecord.size() > kChatRecordLines) chatRecord.pop_front();
}

// Changes the count in memory only and does not sort again; the returned phrase gives the caller
// the new count.
TalkModel* ModelChat::countPhraseUse(int id) {
  for (const auto& phrase : zjhTalks) {
    Utils::log("addClickCountByTaskId ----------  %d  %d", phrase->id, id);
    if (phrase->id == id) {
      ++phrase->count;
      return phrase.get();
    }
  }
  return nullptr;
}

TalkModel* ModelChat::phraseForVenue(int id, int venueId) const {
  // The tests must run from the highest bound down: venue 45 fails the first and stops at 40, but
  // would match 20 if that came first.
  if (venueId >= 50) return find(nnTalks, id);
  if (venueId >= 40) return find(pdkTalks, id);
  if (venueId >= 20) return find(pplTalks, id);
  return find(zjhTalks, id);
}

void ModelChat::sortTaskVec() { std::stable_sort(zjhTalks.begin(), zjhTalks.end(), sortTalkRank); }

TalkList ModelChat::getTaskModelVec(int part) const {
  TalkList phrases;
  for (const auto& phrase : zjhTalks) {
    Utils::log("getTaskModelVec ----------  %d  %d", phrase->id, phrase->count);
    bool male = phrase->id <= kMaleVoices;
    // Compares two truth values: for part 1 the ids up to 15 match, and for any other part id 16
    // matches because both sides are false.
    if (male == (part == 1)) phrases.push_back(phrase);
  }
  return phrases;
}

TalkList ModelChat::getPPLModelVec() const { return pplTalks; }
