/*
 * Answers questions about the tutorial from the manager's public state, the tutorial constants
 * and, for the cut scene, the window manager. The manager is looked up anew for each call and may
 * be absent; each answer then falls back to a default or does nothing. The setters write straight
 * into the manager's fields and keep no state here.
 */
#include "tutorial/qm_tutorial_answers.h"

#include "field/grid/constants.h"
#include "tutorial/qm_tutorial_manager.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace {

// The running manager, if one was made (the answers never make one).
QmTutorialManager* Running() { return QmTutorialManager::IsInstancing() ? QmTutorialManager::GET() : nullptr; }

}  // namespace

bool QmTutorialUIAnswers::IsStartTutorial() { return Constants::IsStartTutorial; }
bool QmTutorialUIAnswers::HasManager() { return QmTutorialManager::IsInstancing(); }
// Calls GET without the instancing check, so this asks whether a manager can be had, while
// HasManager asks whether one is already there.
bool QmTutorialUIAnswers::CanHaveManager() { return QmTutorialManager::GET() != nullptr; }
bool QmTutorialUIAnswers::OnCameraMoving() {
  const QmTutorialManager* m = Running();
  return m && m->OnCameraMoving;
}
bool QmTutorialUIAnswers::IsStopClick() {
  const QmTutorialManager* m = Running();
  // Without a manager clicks count as stopped, the opposite default to the other yes-or-no answers
  // that read the manager.
  return !m || m->IsStopClick;
}
int64_t QmTutorialUIAnswers::TargetItemId() {
  const QmTutorialManager* m = Running();
  // A target of 0 in the manager means none is set, and the constant is used instead, just as
  // without a manager.
  return m && m->TargetItemId != 0 ? m->TargetItemId : Constants::TUTO_TargetItemId;
}
std::string QmTutorialUIAnswers::TargetButtonName() { return Constants::TUTO_Target_ButtonName; }
std::string QmTutorialUIAnswers::ClickTargetButtonName() {
  const QmTutorialManager* m = Running();
  return m ? m->Click_Target_Button_Name : std::string();
}
void QmTutorialUIAnswers::ClearTargetNames() {
  // This name lives in the constants, so it is cleared even when no manager exists.
  Constants::TUTO_Target_ButtonName.clear();
  if (QmTutorialManager* m = Running()) m->Click_Target_Button_Name.clear();
}
void QmTutorialUIAnswers::CheckTutorial_ButtonClick(const std::string& objectName) {
  if (QmTutorialManager* m = Running()) m->CheckTutorial_ButtonClick(objectName);
}

bool QmTutorialUIAnswers::KeepsTargetNames() {
  const QmTutorialManager* m = Running();
  if (!m) return false;
  const TCompleteType awaited = m->CurrentCompleteType;
  return awaited == TCompleteType::None || awaited == TCompleteType::CRAFTING_SLIDER_AMOUNT ||
         awaited == TCompleteType::INVEN_SELL_SLIDER_AMOUNT;
}
bool QmTutorialUIAnswers::IsCutSceneShown() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsShowWindow(eQmWindowType::Cut_Scene_main);
}

bool QmTutorialUIAnswers::IsDropClothStep() {
  const QmTutorialManager* m = Running();
  return m && m->CurrentCompleteType == TCompleteType::DROP_CLOTH;
}

void QmTutorialUIAnswers::CheckTutorialFarmBuy(int32_t itemId, int32_t count, int32_t tileX, int32_t tileY) {
  if (QmTutorialManager* m = Running()) m->CheckTutorialFarmBuy(itemId, count, TileCoord(tileX, tileY));
}

bool QmTutorialSlotAnswers::Lock_UI_Open() {
  const QmTutorialManager* m = Running();
  return m && m->Lock_UI_Open;
}
void QmTutorialSlotAnswers::SetDrop_TargetId(int32_t itemId) {
  if (QmTutorialManager* m = Running()) m->Drop_TargetId = itemId;
}

bool QmTutorialContextAnswers::IsTutorialRunning() const { return Constants::IsStartTutorial; }
void QmTutorialContextAnswers::CheckTutorialItemSell(int32_t itemId) {
  if (QmTutorialManager* m = Running()) m->CheckTutorialItemSell(itemId);
}

void QmTutorialContextAnswers::TutorialRewardItem(const SaveTutorialRes& res) {
  // Uses GET and not Running(), so a reward response is not dropped merely because no manager was
  // made before it came.
  if (QmTutorialManager* m = QmTutorialManager::GET()) m->Onres_RewaraItem_Orvik(res);
}

void QmTutorialContextAnswers::RecordObjectTouch(int32_t itemId, bool longTouch) {
  QmTutorialManager* m = Running();
  if (!m || !Constants::IsStartTutorial) return;
  // A long touch is recorded whatever check is awaited and even while the camera moves; the
  // conditions below apply to short taps only.
  if (longTouch) {
    m->LongTouchedItemId = itemId;
    return;
  }
  // A short tap also counts while a long touch is awaited, but it goes into TouchedItemId, so the
  // two kinds of touch stay apart.
  const bool awaited =
      m->CurrentCompleteType == TCompleteType::TOUCH_OBJECT || m->CurrentCompleteType == TCompleteType::LONG_TOUCH;
  if (awaited && !m->OnCameraMoving) m->TouchedItemId = itemId;
}

bool QmTutorialCharSeatAnswers::CharSeatComplete() {
  const QmTutorialManager* m = Running();
  return m && m->CharSeat_Complete;
}
void QmTutorialCharSeatAnswers::SetCharSeatComplete() {
  // This only raises the flag; no answer here lowers it again.
  if (QmTutorialManager* m = Running()) m->CharSeat_Complete = true;
}
