#include "context/postbox/cd_post_box.h"

#include "network/qm_server_constants.h"
#include "runtime/base/members.h"

RT_RECORD(CDPostBox, rt::binding::Context, QM_BIND_FIELD(PostCurCount), QM_BIND_FIELD(PostMaxCount),
          QM_BIND_FIELD(IsNewPost), QM_BIND_FIELD(IsEmpyt))

std::function<bool()> QmPostBoxNeighbours::HasMailboxObject;
std::function<void()> QmPostBoxNeighbours::RemoveNewMailBalloon;
std::function<void()> QmPostBoxNeighbours::ShowNewMailBalloon;
std::function<void(const std::string&)> QmPostBoxNeighbours::PlayMailboxAnimation;
std::function<bool()> QmPostBoxNeighbours::IsTutorialRunning;

void QmPostBoxNeighbours::Reset() {
  HasMailboxObject = nullptr;
  RemoveNewMailBalloon = nullptr;
  ShowNewMailBalloon = nullptr;
  PlayMailboxAnimation = nullptr;
  IsTutorialRunning = nullptr;
}

namespace {
bool HasMailbox() { return QmPostBoxNeighbours::HasMailboxObject && QmPostBoxNeighbours::HasMailboxObject(); }
}  // namespace

void CDPostBox::SetNewPostState(bool isNew) {
  SetIsNewPost(isNew);
  NewPostState(IsNewPost());
}

void CDPostBox::SetPostBoxStateClose(bool isEmpty) {
  SetIsEmpyt(isEmpty);
  PostBoxObjectState(isEmpty);
}

void CDPostBox::NewPostState(bool isNew) {
  if (!HasMailbox()) return;
  if (QmPostBoxNeighbours::RemoveNewMailBalloon) QmPostBoxNeighbours::RemoveNewMailBalloon();
  const bool tutorial = QmPostBoxNeighbours::IsTutorialRunning && QmPostBoxNeighbours::IsTutorialRunning();
  if (!isNew || tutorial) return;
  PostBoxObjectState(false);
  if (QmPostBoxNeighbours::ShowNewMailBalloon) QmPostBoxNeighbours::ShowNewMailBalloon();
}

void CDPostBox::PostBoxObjectState(bool isEmpty) {
  if (!HasMailbox() || !QmPostBoxNeighbours::PlayMailboxAnimation) return;
  QmPostBoxNeighbours::PlayMailboxAnimation(isEmpty ? kClosedAnimation : kFullAnimation);
}

void CDPostBox::RefreshPostBoxObject() {
  NewPostState(IsNewPost());
  if (!IsNewPost()) PostBoxObjectState(IsEmpyt());
}

void CDPostBox::OnWindowOpened(int32_t mailCount) {
  SetPostMaxCount(QmServerConstants::Get()->POSTBOX_SLOT_MAX());
  SetPostCurCount(mailCount);
}
