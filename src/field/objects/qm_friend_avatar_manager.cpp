/*
 * Turns guest-book entries into visiting characters and takes them away again. Entries become
 * queued task steps, and each step calls SpawnAvatar, which adds a visitor to a map keyed by guest
 * id or refreshes the balloon of one already there. The visitors leave with a wave when the
 * guest-book window hides, or at once when init rebuilds the set. The list of recent entries
 * belongs to CDGuestBook and is edited here, so clearing it decides what a later init can bring
 * back.
 */
#include "field/objects/qm_friend_avatar_manager.h"

#include <algorithm>

#include "context/field/qm_field_world.h"
#include "context/home/cd_field_object.h"
#include "context/social/cd_guest_book.h"
#include "field/field_reset_stage.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_friends.h"
#include "network/messages/social_records.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/utf16.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/routine.h"
#include "runtime/ui/text/markup.h"
#include "ui_base/framework/qm_ui_window.h"

rt::Seam<IQmVisitorCast>& VisitorCastSeam() {
  // A function-local static is built on the first call, so callers do not depend on the order in
  // which source files initialise their statics.
  static rt::Seam<IQmVisitorCast> seam("IQmVisitorCast", "", []() -> std::shared_ptr<IQmVisitorCast> {
    return std::make_shared<QmNoVisitorCast>();
  });
  return seam;
}
RT_SEAM_AT_START(VisitorCastSeam);

namespace {

constexpr size_t kTutorialRecentEntries = 4;

bool InOwnHomeOutsideEdit() {
  IQmFieldWorld* world = FieldRegistry();
  return world && world->CurFieldType() == FieldType::Dovrel && !world->IsFriendHome() && !world->IsEditMode();
}

}  // namespace

// ---- One visit

void QmFriendAvatarManager::FriendAvatarVisit::SetActive(bool active) {
  if (!handler) return;
  if (!active) handler->StopRoutines();
  handler->SetActive(active);
  // Stopping happens before the character is hidden, and wandering is asked for again when it is
  // shown, unless the device is low-spec or the character has no wandering component.
  if (active && hasWanderer && VisitorCastSeam()->IsHighSpec()) handler->SetWandering(true);
}

void QmFriendAvatarManager::FriendAvatarVisit::SetWandering(bool on) {
  if (handler) handler->SetWandering(on);
}

// The visit keeps its handler afterwards, so the caller has to drop the map entry.
void QmFriendAvatarManager::FriendAvatarVisit::DespawnImmediate() {
  if (!handler) return;
  handler->StopRoutines();
  handler->Despawn();
}

// ---- The manager

QmFriendAvatarManager* QmFriendAvatarManager::GET() {
  // sInstancing stays true after creation, which is why a destroyed manager is not made again
  // until Reset. The pointer itself is filled by Awake, not here.
  if (!sInstance && !sInstancing) {
    sInstancing = true;
    auto* object = rt::GameObject::Create("FriendAvatarManager");
    object->AddComponent<QmFriendAvatarManager>();
    rt::Object::DontDestroyOnLoad(object);
  }
  return sInstance;
}

// Only the static state is cleared; the game object is not destroyed here. OnDestroy of an old
// manager then finds a different sInstance and leaves it alone.
void QmFriendAvatarManager::Reset() {
  sInstance = nullptr;
  sInstancing = false;
  RandomCharMoveProcess = true;
}

void QmFriendAvatarManager::Awake() {
  sInstance = this;
  windowListener_ = QmUIWindow::AddWindowStateChanged(
      [this](QmUIWindow*, eQmWindowType type, QmUIWindow::UIState, QmUIWindow::UIState state) {
        if (type == eQmWindowType::Guestbook_main && state == QmUIWindow::UIState::Hide) OnGuestBookHidden();
      });
}

void QmFriendAvatarManager::OnDestroy() {
  // The listener holds this manager: it goes whether or not the manager is still the live one.
  if (windowListener_ >= 0) QmUIWindow::RemoveWindowStateChanged(windowListener_);
  windowListener_ = -1;
  if (sInstance != this) return;
  sInstance = nullptr;
  StopAllRoutines();
}

std::string QmFriendAvatarManager::CutBalloonText(const std::string& text) {
  const std::u16string units = rt::ToUtf16(text);
  if (units.size() <= 20) return text;
  // Lengths count UTF-16 units: 21 units become 17 plus three dots. If unit 17 is the first half
  // of a pair, 16 are kept.
  size_t keep = 17;
  // Never split a character made of two units.
  if (rt::IsHighSurrogate(units[keep - 1])) --keep;
  return rt::ToUtf8(std::u16string_view(units).substr(0, keep)) + "...";
}

void QmFriendAvatarManager::init() {
  DespawnAllImmediate();
  CDGuestBook* book = CDGuestBook::Get();
  if (book && !book->recentGuestBooks.empty()) SetRecentGuestBookDatas(book->recentGuestBooks);
}

void QmFriendAvatarManager::CheckLastAvatars() {
  CDGuestBook* book = CDGuestBook::Get();
  if (!book) return;
  // Unread articles with no recent entries fall through both branches and change nothing. Clearing
  // the entries does not remove visitors already present.
  if (book->UnreadArticleCount() > 0 && !book->recentGuestBooks.empty()) init();
  else if (book->UnreadArticleCount() <= 0) book->recentGuestBooks.clear();
}

void QmFriendAvatarManager::SpawnGuestBookAvatar(const proto::Obj<GuestBook>& entry) {
  CDGuestBook* book = CDGuestBook::Get();
  if (!book || !entry) return;
  auto& recent = book->recentGuestBooks;
  if (Constants::IsStartTutorial) {
    // During the tutorial the list grows to four entries, then drops the oldest for each new one,
    // and nobody is spawned.
    if (recent.size() >= kTutorialRecentEntries) recent.erase(recent.begin());
    recent.push_back(entry);
    return;
  }
  // One entry goes out for the one coming in, so a list of three stays at three and an empty one
  // grows to one.
  if (!recent.empty()) recent.erase(recent.begin());
  recent.push_back(entry);
  if (InOwnHomeOutsideEdit()) SetRecentGuestBookDatas({entry});
}

void QmFriendAvatarManager::SetRecentGuestBookDatas(const std::vector<proto::Obj<GuestBook>>& books) {
  QmTask* task = QmTask::Get();
  if (!task) return;
  std::vector<std::shared_ptr<QmTask_Base>> steps;
  for (const auto& book : books)
    if (book) steps.push_back(std::make_shared<QmTask_Enumerator>(QmNamedRoutine{"SpawnAvatar", SpawnRoutine(book)}, 100));
  // In list order, each as the next step after the ones before it.
  task->AddTaskAtNextList(steps);
}

rt::Routine QmFriendAvatarManager::SpawnRoutine(proto::Obj<GuestBook> book) {
  // The step runs from the task queue, where this manager may already be gone, so the current one
  // is looked up instead of using this.
  if (QmFriendAvatarManager* mgr = GET(); mgr && book) mgr->SpawnAvatar(*book);
  rt::WaitForEndOfFrame end;
  co_await end;
}

void QmFriendAvatarManager::SpawnAvatar(const GuestBook& book) {
  // Who visits is the server's: its guest id and the profile the record carries. The entry's
  // own body (client-written) gives only the text and the look.
  const std::string guestId = book.guestId.value_or("");
  if (guestId.empty() || IsNpcPlayerId(guestId)) return;
  const std::optional<GuestBookJson> body = GuestBookJson::FromJsonText(book.content.value_or(""));
  if (!body) return;
  // The text is cut before it is escaped, so the limit counts the writer's characters and no
  // escape sequence is cut in half.
  const std::string balloon = rt::ui::UIText::EscapeSymbols(CutBalloonText(body->content.value_or("")));
  // This comes before the visitor limit, so a guest already here gets the new balloon text even
  // when all three places are taken.
  if (auto it = avatars_.find(guestId); it != avatars_.end()) {
    if (it->second.handler) it->second.handler->SetBalloon(balloon);
    return;
  }
  if (avatars_.size() >= kMaxVisitors) return;
  const std::string look = body->avatarJson.value_or("");
  if (look.empty()) return;
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  TileCoord tile;
  if (!mgr || !mgr->GetRandomWalkableTileCoord(eQmWalkableKind::CharObject, false, tile,
                                               {eQmFieldAreaKind::Floor, eQmFieldAreaKind::RegionFloor}))
    return;
  QmVisitorIdentity who;
  who.userId = guestId;
  who.nickname = book.nickname.value_or("");
  who.profileUrl = QmUtil::GateImageUrl(book.profileUrl.value_or(""));
  who.level = book.level;
  IQmVisitorCast& cast = VisitorCastSeam().Get();
  // The callback captures nothing and looks the manager up on each tap, so a balloon that outlives
  // the manager does nothing.
  std::shared_ptr<IQmVisitorCharacter> handler = cast.SpawnVisitor(who, look, tile, [] {
    if (QmFriendAvatarManager* m = GET()) m->OnBallonDialogClick();
  });
  if (!handler) return;
  FriendAvatarVisit visit;
  visit.handler = handler;
  visit.hasWanderer = true;
  if (!cast.IsHighSpec()) handler->SetWandering(false);
  else if (RandomCharMoveProcess) visit.hasWanderer = handler->SetWandering(true);
  handler->SetBalloon(balloon);
  avatars_[guestId] = visit;
}

void QmFriendAvatarManager::DespawnAll() {
  for (auto& [id, visit] : avatars_)
    if (visit.handler) StartRoutine(LeaveRoutine(visit.handler));
  avatars_.clear();
}

// The handler is taken by value because the coroutine must keep the character alive through the
// 1.5 second wave, after the map has let go of it.
rt::Routine QmFriendAvatarManager::LeaveRoutine(std::shared_ptr<IQmVisitorCharacter> handler) {
  handler->SetWandering(false);
  handler->StopRoutines();
  handler->PlayAnimation("hi01");
  rt::WaitForSeconds wave{1.5f};
  co_await wave;
  handler->Despawn();
  rt::WaitForEndOfFrame end;
  co_await end;
}

void QmFriendAvatarManager::DespawnAllImmediate() {
  for (auto& [id, visit] : avatars_) visit.DespawnImmediate();
  avatars_.clear();
}

void QmFriendAvatarManager::SetActiveAll(bool active) {
  for (auto& [id, visit] : avatars_) visit.SetActive(active);
}

void QmFriendAvatarManager::SetAllWandering(bool on) {
  for (auto& [id, visit] : avatars_) visit.SetWandering(on);
}

void QmFriendAvatarManager::OnBallonDialogClick() {
  // The visitors themselves stay for now; they leave when the guest-book window hides.
  if (CDGuestBook* book = CDGuestBook::Get()) book->recentGuestBooks.clear();
  VisitorCastSeam()->OpenGuestBook();
}

void QmFriendAvatarManager::OnGuestBookHidden() {
  IQmFieldWorld* world = FieldRegistry();
  // Closing the guest book in a friend's home or another field leaves visitors and entries
  // untouched. Edit mode is not checked here, unlike when a new entry spawns a visitor.
  if (!world || world->CurFieldType() != FieldType::Dovrel || world->IsFriendHome()) return;
  DespawnAll();
  if (CDGuestBook* book = CDGuestBook::Get()) book->recentGuestBooks.clear();
}

RT_GLOBAL_RESET(kQmResetStageField, "QmFriendAvatarManager", [] { QmFriendAvatarManager::Reset(); })
