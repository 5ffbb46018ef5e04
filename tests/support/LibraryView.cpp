#include "tests/support/LibraryView.h"

#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"

namespace harness {

namespace {
// The application makes the model at launch; before that nobody can be logged in, and asking would make it.
RQ_ZJHModel* model() {
  return engine::Director::getInstance()->getApplication() ? RQ_ZJHModel::getInstance() : nullptr;
}
}  // namespace

std::optional<int> LibraryView::uid() {
  RQ_ZJHModel* zjh = model();
  if (!zjh || zjh->uid <= 0) return std::nullopt;
  return zjh->uid;
}

std::optional<int64_t> LibraryView::gold() {
  if (!uid()) return std::nullopt;
  return model()->money;
}

}  // namespace harness
