/*
 * Keeps a chain of recipes in a map keyed by step index, where each step makes a material of the
 * step before it. Requests arrive through the connections made at start-up; they extend or restart
 * the chain, move along it or clear it. Every change of the current index is followed by pushing
 * counters, icons and button states into CDCraftingMake and previews into the make window. A
 * step's required count is worked out once, when the step is added, while its held count is read
 * afresh each time.
 */
#include "ui/windows/crafting/qm_crafting_step_mgr.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/qm_reset_stage.h"
#include "runtime/base/global_reset.h"
#include "context/crafting/cd_crafting_window_asks.h"
#include "context/client_data.h"
#include "context/crafting/cd_crafting_make.h"
#include "context/home/cd_field_object.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "context/quest/cd_quest.h"
#include "context/user/cd_user.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_message_box.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "context/util/qm_util_item.h"
#include "ui/windows/crafting/qm_ui_window_crafting_detail.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"
#include "ui/windows/crafting/qm_ui_window_item_upgrade.h"
#include "ui/windows/crafting/qm_crafting_make_shared.h"

using namespace Quenmar::GameData;

rt::Seam<IQmCraftingStepTargets>& CraftingStepTargetsSeam() {
  static rt::Seam<IQmCraftingStepTargets> seam("CraftingStepTargetsSeam", "windows", [] {
    return std::shared_ptr<IQmCraftingStepTargets>(std::make_shared<QmNoCraftingStepTargets>());
  });
  return seam;
}
RT_SEAM_AT_START(CraftingStepTargetsSeam);

namespace {
// The holder is a function-local static, so it exists whenever it is first asked for, even during
// start-up. Reset empties it and the next Get builds a fresh guide.
std::unique_ptr<QmCraftingStepMgr>& Instance() {
  static std::unique_ptr<QmCraftingStepMgr> mgr;
  return mgr;
}
}  // namespace

RT_GLOBAL_RESET(kQmResetStageUi, "QmCraftingStepMgr", [] { QmCraftingStepMgr::Reset(); })

namespace {
// The make windows ask the guide through CDCraftingWindowAsks; it hears them from start-up.
struct QmCraftingStepAsks {
  // The handlers call Get at each event instead of keeping a pointer, so they still reach the
  // right guide after a reset has destroyed the earlier one.
  QmCraftingStepAsks() {
    CDCraftingWindowAsks& asks = CDCraftingWindowAsks::Get();
    setting = asks.OnSettingStep().Connect([](const std::shared_ptr<CDCraftingDetailSlot>& recipe,
                                              const std::shared_ptr<CDFieldObject>& object, bool setFirstTarget,
                                              bool isRecipeCrafting) {
      QmCraftingStepMgr::Get()->SettingStep(recipe, object, setFirstTarget, isRecipeCrafting);
    });
    move = asks.OnMoveStep().Connect([](bool forward) { QmCraftingStepMgr::Get()->MoveStep(forward); });
    clear = asks.OnClearStep().Connect([] { QmCraftingStepMgr::Get()->ClearStep(); });
  }
  // The connections last as long as this object, which is a constant of the whole program.
  rt::ScopedConnection setting, move, clear;
};
const QmCraftingStepAsks stepAsks;
}  // namespace

QmCraftingStepMgr* QmCraftingStepMgr::Get() {
  if (!Instance()) Instance() = std::make_unique<QmCraftingStepMgr>();
  return Instance().get();
}

void QmCraftingStepMgr::Reset() { Instance().reset(); }

// ---- one step

namespace {
const DBC_CraftingData* Recipe(const std::shared_ptr<CDCraftingDetailSlot>& slot) {
  return slot ? slot->dbcCraftingData : nullptr;
}
// 0 stands for no product, and the step's item lookup and held count both treat it that way.
// Further products of a recipe are ignored throughout the chain.
int32_t FirstProduct(const DBC_CraftingData* row) {
  return row && !row->GetItemIdArray.empty() ? row->GetItemIdArray.front() : 0;
}
}  // namespace

const DBC_ItemData* QmCraftingStepInfo::ItemData() const {
  return ItemId == 0 ? nullptr : DBC_ItemData::GetData(ItemId, false);
}

std::string QmCraftingStepInfo::ItemName() const {
  const DBC_ItemData* row = ItemData();
  return row ? std::string(row->Name()) : std::string();
}

int32_t QmCraftingStepInfo::CurrentCount(bool isQuest) const {
  const CDUser* user = ClientData::MyUser();
  // Step 0 of a quest chain returns here in any case: without shortcut info its progress is 0, not
  // the number held.
  if (StepIdx == 0 && isQuest) {
    const auto info = user && user->Quest ? user->Quest->GetShortCutInfo() : nullptr;
    return info ? info->ProgressValue : 0;
  }
  if (ItemId == 0 || !user) return 0;
  return user->GetItemCurrentCount(ItemId, true, true, false);
}

int32_t QmCraftingStepInfo::GetCraftingCountPerUnit(int32_t itemId) const {
  const DBC_CraftingData* row = Recipe(CraftingTarget);
  if (!row) return 0;
  // Ids and amounts are parallel arrays; an id whose amount is missing counts as 0, as does an
  // item the recipe does not need.
  for (size_t i = 0; i < row->ReqItemIdArray.size(); ++i)
    if (row->ReqItemIdArray[i] == itemId) return i < row->ReqItemValueArray.size() ? row->ReqItemValueArray[i] : 0;
  return 0;
}

// ---- the chain

const QmCraftingStepInfo* QmCraftingStepMgr::Step(int32_t idx) const {
  auto found = m_StepDict.find(idx);
  return found == m_StepDict.end() ? nullptr : &found->second;
}

void QmCraftingStepMgr::SettingStep(const std::shared_ptr<CDCraftingDetailSlot>& CraftingTarget,
                                    const std::shared_ptr<CDFieldObject>& CraftingObject, bool IsCheckSettingTarget,
                                    bool IsRecipeCrafting) {
  if (!m_StepDict.empty()) {
    // With step 1 current and an old step 2 behind it, a recipe for one of step 1's materials
    // drops the old step 2 and takes its place.
    if (IsContainRequireItem(CraftingTarget)) {
      // Must come before the index goes up: it erases what lies above the current step, and
      // AddStep's emplace would not replace a step left under the same key.
      RemoveStep();
      ++m_CurrentStepIdx;
      AddStep(CraftingTarget, CraftingObject, IsRecipeCrafting);
      return;
    }
    // An unrelated recipe starts a chain of its own, without a target.
    IsCheckSettingTarget = false;
  }
  SetMainStep(CraftingTarget, CraftingObject, IsCheckSettingTarget, IsRecipeCrafting);
}

// Compares the new recipe's first product with the current step's materials only, not with those
// of other steps.
bool QmCraftingStepMgr::IsContainRequireItem(const std::shared_ptr<CDCraftingDetailSlot>& AddCraftingTarget) const {
  const DBC_CraftingData* row = Recipe(AddCraftingTarget);
  if (!row || row->GetItemIdArray.empty()) return false;
  const QmCraftingStepInfo* current = Step(m_CurrentStepIdx);
  const DBC_CraftingData* currentRow = current ? Recipe(current->CraftingTarget) : nullptr;
  if (!currentRow) return false;
  const auto& needs = currentRow->ReqItemIdArray;
  return std::find(needs.begin(), needs.end(), row->GetItemIdArray.front()) != needs.end();
}

void QmCraftingStepMgr::SetMainStep(const std::shared_ptr<CDCraftingDetailSlot>& CraftingTarget,
                                    const std::shared_ptr<CDFieldObject>& CraftingObject, bool IsCheckSettingTarget,
                                    bool IsRecipeCrafting) {
  // Empties the chain so that step 0 can be stored; the kind flags are not touched by it and are
  // reset on the next line.
  ClearStep();
  IsUpgrade = IsSettingTarget = IsRequest = IsZoneOpen = IsQuest = false;
  if (IsCheckSettingTarget) {
    // Only the top mode asks; a requesting window lower in the stack sets nothing.
    const std::vector<eQmUIMode> stack = QmUIMode::Array();
    const eQmUIMode top = stack.empty() ? eQmUIMode::None : stack.front();
    switch (top) {
      case eQmUIMode::ZoneOpen: IsSettingTarget = IsZoneOpen = true; break;
      case eQmUIMode::Request: IsSettingTarget = IsRequest = true; break;
      case eQmUIMode::Quest:
      case eQmUIMode::Quest_Retention: IsSettingTarget = IsQuest = true; break;
      case eQmUIMode::Upgrade_Ready: IsSettingTarget = IsUpgrade = true; break;
      default: break;
    }
  }
  // Needs the flags set above and must run before AddStep, which reads the main required count
  // stored here as step 0's requirement.
  SetMainStepContext(CraftingTarget);
  m_CurrentStepIdx = 0;
  AddStep(CraftingTarget, CraftingObject, IsRecipeCrafting);
}

void QmCraftingStepMgr::SetMainStepContext(const std::shared_ptr<CDCraftingDetailSlot>& CraftingTarget) {
  CDCraftingMake* make = CDCraftingMake::Get();
  make->SetIsShowRequestIcon(IsSettingTarget && IsRequest);
  make->SetIsShowZoneOpenIcon(IsSettingTarget && IsZoneOpen);
  make->SetIsShowQuestIcon(IsSettingTarget && IsQuest);
  make->SetIsShowUpgradeIcon(IsSettingTarget && IsUpgrade);
  const int32_t product = FirstProduct(Recipe(CraftingTarget));
  const CDUser* user = ClientData::MyUser();
  // This is the number held even for a quest; SetContextByCurrentStepIdx later sets the main count
  // from the quest's progress when a target is set.
  make->SetMainCurrentTargetCount(user && product != 0 ? user->GetItemCurrentCount(product, true, true, false) : 0);
  // Stays 0 without a target. The upgrade window is asked directly, the other three kinds through
  // the seam.
  int32_t required = 0;
  if (IsSettingTarget) {
    IQmCraftingStepTargets& targets = CraftingStepTargetsSeam().Get();
    if (IsRequest) required = targets.RequestRequireCount(product);
    else if (IsZoneOpen) required = targets.ZoneOpenRequireCount(product);
    else if (IsQuest) required = targets.QuestRequireCount(product);
    else if (IsUpgrade)
      if (QmUIWindowItemUpgrade* upgrade = QmUIMode::WindowItemUpgrade()) required = upgrade->CurrentUpgradeOpenRequireCount(product);
  }
  make->SetMainRequireTargetCount(required);
}

void QmCraftingStepMgr::AddStep(const std::shared_ptr<CDCraftingDetailSlot>& CraftingTarget,
                                const std::shared_ptr<CDFieldObject>& CraftingObject, bool IsRecipeCrafting) {
  QmCraftingStepInfo step;
  step.CraftingTarget = CraftingTarget;
  step.CraftingObject = CraftingObject;
  step.IsRecipeCrafting = IsRecipeCrafting;
  step.StepIdx = m_CurrentStepIdx;
  step.ItemId = FirstProduct(Recipe(CraftingTarget));
  // Fixed from here on: it depends on what the player holds now, and later crafts do not lower it.
  // The previous step must already be in the map, or the result is 0.
  step.RequireCount = GetRequireCount(step.StepIdx, step.ItemId);
  m_StepDict.emplace(m_CurrentStepIdx, std::move(step));
  SetContextByCurrentStepIdx();
}

void QmCraftingStepMgr::RemoveStep() {
  // Keeps the current step itself: with step 1 current, steps 2 and up go.
  m_StepDict.erase(m_StepDict.upper_bound(m_CurrentStepIdx), m_StepDict.end());
}

void QmCraftingStepMgr::ClearStep() {
  m_CurrentStepIdx = 0;
  // With this off, CheckStepAfterCrafting does nothing until a new target is set.
  IsSettingTarget = false;
  m_StepDict.clear();
}

// The materials needed to finish the previous step. If it requires 10, 3 are held and a craft
// yields 2, then 7 are missing, which takes 4 crafts; at 3 of this item per craft the result is
// 12.
int32_t QmCraftingStepMgr::GetRequireCount(int32_t StepIdx, int32_t ItemId) const {
  if (StepIdx == 0) return CDCraftingMake::Get()->MainRequireTargetCount();
  const QmCraftingStepInfo* prev = Step(StepIdx - 1);
  if (!prev) return 0;
  const int32_t perUnit = prev->GetCraftingCountPerUnit(ItemId);
  const DBC_CraftingData* row = Recipe(prev->CraftingTarget);
  // Kept as a double so that the division below is not cut off before it is rounded up; a missing
  // or zero yield counts as 1.
  const double made = row && !row->GetItemValueArray.empty() ? static_cast<double>(row->GetItemValueArray.front()) : 1.0;
  const int32_t missing = std::max(prev->RequireCount - prev->CurrentCount(IsQuest), 0);
  // At least one craft is assumed, so a previous step already satisfied still asks for the
  // materials of one.
  const int32_t crafts = std::max(static_cast<int32_t>(std::ceil(missing / (made > 0 ? made : 1.0))), 1);
  return std::max(perUnit * crafts, 0);
}

void QmCraftingStepMgr::SetContextByCurrentStepIdx() {
  CDCraftingMake* make = CDCraftingMake::Get();
  const int32_t cur = m_CurrentStepIdx;
  const QmCraftingStepInfo* next = Step(cur + 1);
  if (IsSettingTarget) {
    // Step 0 shows the main counter alone; a later step shows the counter of the step before it
    // together with its own.
    make->SetActiveTargetCount(true, cur == 0, cur > 0, cur != 0);
    if (cur == 0) {
      if (const QmCraftingStepInfo* main = Step(0)) make->SetMainTargetCount(main->CurrentCount(IsQuest), main->RequireCount);
    } else {
      if (const QmCraftingStepInfo* prev = Step(cur - 1))
        make->SetPrevTargetCount(prev->CurrentCount(IsQuest), prev->RequireCount);
      if (const QmCraftingStepInfo* sub = Step(cur)) make->SetSubTargetCount(sub->CurrentCount(IsQuest), sub->RequireCount);
    }
  } else {
    make->SetActiveTargetCount(false, false, false, false);
  }
  // Back is offered from step 1 on, forward only where a later step is still stored.
  make->SetActiveTargetMoveButton(cur > 0, next != nullptr);
  QmUIWindowCraftingMake* window = QmUIMode::WindowCraftingMake();
  // The counters and buttons are already set by now; only the previews need the window.
  if (!window) return;
  const QmCraftingStepInfo* prev = cur > 0 ? Step(cur - 1) : nullptr;
  window->SetStepPreviews(prev ? QmUtil::GetCraftingGetItemData(Recipe(prev->CraftingTarget)) : nullptr,
                          next ? QmUtil::GetCraftingGetItemData(Recipe(next->CraftingTarget)) : nullptr);
}

void QmCraftingStepMgr::ShowCurrentStep() {
  const QmCraftingStepInfo* step = Step(m_CurrentStepIdx);
  if (!step) return;
  // Copies: the window's set-up may change the chain.
  const auto target = step->CraftingTarget;
  const auto object = step->CraftingObject;
  const bool recipeCrafting = step->IsRecipeCrafting;
  // The make window is set up even without a crafting object; the list below follows only when
  // there is one.
  if (QmUIWindowCraftingMake* window = QmUIMode::WindowCraftingMake())
    window->SetCraftingMakeWindow(target, object, false, true, true, true, recipeCrafting);
  const DBC_CraftingData* row = Recipe(target);
  if (!row || !object) return;
  if (QmUIWindowCraftingDetail* list = QmUIMode::WindowCraftingDetail()) {
    // The list is filled for this object first, so that the focus finds the recipe's slot in it.
    list->SetCraftingDetail(row->CraftType, object->Item_ID, object, true, true);
    list->FocusSlotByItemId(row->CraftId());
  }
}

void QmCraftingStepMgr::MoveStep(bool IsForward) {
  const int32_t target = m_CurrentStepIdx + (IsForward ? 1 : -1);
  // Past either end of the chain nothing changes. Moving back does not itself drop the later
  // steps, so forward can return to them.
  if (!Step(target)) return;
  m_CurrentStepIdx = target;
  SetContextByCurrentStepIdx();
  ShowCurrentStep();
}

// Walks back from the current step to the first one still short. With steps 0 to 2 and step 2
// current, if step 2 is done and step 1 is not, step 1 becomes current; if all three are done, the
// crafting modes end.
void QmCraftingStepMgr::CheckStepAfterCrafting() {
  if (!IsSettingTarget || m_StepDict.empty()) return;
  const QmCraftingStepInfo* current = Step(m_CurrentStepIdx);
  // Taken before the walk, since the index moves and showing a step may change the chain; the
  // message is about the step just crafted, not the one shown next.
  const std::string name = current ? current->ItemName() : std::string();
  const int32_t need = current ? current->RequireCount : 1;
  bool progress = false;
  int32_t walk = m_CurrentStepIdx;
  bool mainDone = false;
  while (const QmCraftingStepInfo* step = Step(walk)) {
    if (step->CurrentCount(IsQuest) < step->RequireCount) break;
    progress = true;
    if (walk == 0) {
      // A walk that stops at 0 may also mean that step 0 is still short, so its completion needs a
      // flag of its own.
      mainDone = true;
      break;
    }
    --walk;
  }
  if (mainDone) {
    // With the upgrade mode on the stack only the make mode is ended; otherwise the crafting list
    // ends with it.
    if (QmCraftingMakeShared::ModeOnStack(eQmUIMode::Upgrade_Ready))
      QmUIMode::EndList(QmUIMode::useWindowTask, {eQmUIMode::Craft_Ready});
    else
      QmUIMode::EndList(QmUIMode::useWindowTask, {eQmUIMode::Craft_Ready, eQmUIMode::Craft_Select});
  } else {
    // Also runs when no step was finished: the index then stays the same and the counters are
    // refreshed after the craft.
    m_CurrentStepIdx = walk;
    SetContextByCurrentStepIdx();
    ShowCurrentStep();
  }
  // Both numbers in the message are the required count, even if more are held.
  if (progress)
    QmString::MsgBox(Ref_MessageBox::Craft_Autoclosemsg, nullptr, {name, std::to_string(need), std::to_string(need)});
}
