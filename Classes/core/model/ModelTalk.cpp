// The quick-chat phrases as the rooms use them: the use counts that outlive the process, and the list of the venue
// being played.
#include "core/model/RQ_ZJHModel.h"
#include "engine/storage/KeyValueStore.h"

void RQ_ZJHModel::addClickCountByTaskId(int id) {
  TalkModel* phrase = countPhraseUse(id);
  if (!phrase) return;
  auto& store = engine::KeyValueStore::shared();
  store.setInt(talkCountKey(id), phrase->count);
  store.flush();
}

TalkModel* RQ_ZJHModel::getTaskModel(int id) const { return phraseForVenue(id, venueId); }
