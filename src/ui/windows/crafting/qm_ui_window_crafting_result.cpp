/*
 * Shows the yield of a craft or a reform and hands the player on when it closes. The three setters
 * swap the loading mode for the result mode, note whether a level-up came along, fill the shared
 * CDCraftingResult through the slot widgets and bind it last. Once shown, the window realigns its
 * parts over three updates. Hiding passes the gains to the fly-out manager, and the close button
 * ends the mode. The hide and share steps read what the last setter left in the shared result, so
 * a setter has to run first.
 */
#include "ui/windows/crafting/qm_ui_window_crafting_result.h"

#include <string>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/client_data.h"
#include "context/crafting/cd_crafting_result.h"
#include "context/hud/cd_hud_display.h"
#include "context/level/cd_level_up_result.h"
#include "context/level/cd_level_info.h"
#include "context/user/cd_user.h"
#include "context/condition/qm_util_open.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "gamedata/derived/res_level_up_info.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui/windows/crafting/qm_crafting_item_slot_widget.h"
#include "ui/windows/crafting/qm_crafting_result_neighbours.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_RECORD(QmUIWindowCraftingResult, QmUIWindow, RT_FIELD(m_MainGetItemSlot), RT_FIELD(m_RareGetItemWidget),
          RT_FIELD(m_MainAlign), RT_FIELD(m_BGAlign), RT_FIELD(m_SlotAlign))
QM_UI_WINDOW_REGISTER(WindowCraftingResult, Craft_Result, QmUIWindowCraftingResult)

#define QM_UI_CRAFTING_RESULT_METHODS(X) X(OnButton_Close) X(OnButton_Share)
RT_MESSAGE_NAMES(QmUICraftingResultMessages, QM_UI_CRAFTING_RESULT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_CRAFTING_RESULT_METHODS)

rt::Seam<IQmCraftingResultNeighbours>& CraftingResultNeighboursSeam() {
  // The static sits inside the function, so it is built on the first call, whatever order the
  // statics of other sources are initialised in.
  static rt::Seam<IQmCraftingResultNeighbours> seam("IQmCraftingResultNeighbours", "", [] {
    return std::shared_ptr<IQmCraftingResultNeighbours>(std::make_shared<QmNoCraftingResultNeighbours>());
  });
  return seam;
}
RT_SEAM_AT_START(CraftingResultNeighboursSeam);

namespace {
constexpr const char* kBatchKey = "CraftingResultProcess";
// The reform make window reforms one piece at a time.
constexpr int32_t kReformMakeCount = 1;
}  // namespace

class QmUIWindowCraftingResult::SlotWidget final : public QmCraftingItemSlotWidget {
 public:
  using QmCraftingItemSlotWidget::QmCraftingItemSlotWidget;
};

QmUIWindowCraftingResult::QmUIWindowCraftingResult() {
  RT_MESSAGE_METHODS(QmUICraftingResultMessages, QM_UI_CRAFTING_RESULT_METHODS);
}
QmUIWindowCraftingResult::~QmUIWindowCraftingResult() = default;

void QmUIWindowCraftingResult::OnAwakeUI() {
  // Both lists are emptied first, so a second call rebuilds them instead of appending. The order
  // matters: the main slot's widget goes in first and the rare ones follow, which MainWidget and
  // RareWidgets rely on.
  m_RareGetItemSlots.clear();
  if (rt::GameObject* rare = m_RareGetItemWidget.Get())
    for (QmUICommonItemInfo* slot : rare->GetComponentsInChildren<QmUICommonItemInfo>(true))
      m_RareGetItemSlots.emplace_back(slot);
  m_widgets.clear();
  m_widgets.push_back(std::make_unique<SlotWidget>(m_MainGetItemSlot.Get()));
  for (const auto& slot : m_RareGetItemSlots) m_widgets.push_back(std::make_unique<SlotWidget>(slot.Get()));
}

IQmCommonItemInfoWidget* QmUIWindowCraftingResult::MainWidget() {
  // The first entry is pushed even when the template has no main slot, so the slot itself is
  // tested as well. Before OnAwakeUI has run the list is empty and the answer is null.
  return !m_widgets.empty() && m_MainGetItemSlot ? m_widgets.front().get() : nullptr;
}

std::vector<IQmCommonItemInfoWidget*> QmUIWindowCraftingResult::RareWidgets() {
  std::vector<IQmCommonItemInfoWidget*> out;
  // Starts at 1 to skip the main slot: four widgets give three rare ones. The pointers are
  // borrowed from m_widgets and die when OnAwakeUI clears it.
  for (size_t i = 1; i < m_widgets.size(); ++i) out.push_back(m_widgets[i].get());
  return out;
}

void QmUIWindowCraftingResult::BeginResultMode() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  // Both mode changes happen inside one batch, and its begin and end must use the same key.
  // Without a manager the modes still change, only unbatched.
  if (mgr) mgr->BeginShowHideBatchProcessing(kBatchKey);
  QmUIMode::End(eQmUIMode::Craft_Loading, QmUIMode::useWindowTask);
  QmUIMode::Begin(eQmUIMode::Craft_Result, QmUIMode::useWindowTask);
  if (mgr) mgr->EndShowHideBatchProcessing(kBatchKey, QmUIModeArgs(eQmUIMode::Craft_Result, eQmUIMode::None), true);
}

void QmUIWindowCraftingResult::BindResult() {
  CDCraftingResult::Get()->SetIsBtnShare(true);
  SetContext(QmBorrowedContext(CDCraftingResult::Get()));
}

void QmUIWindowCraftingResult::SetCraftingResultWindow(const CraftItemRes* res,
                                                       const std::vector<std::shared_ptr<LevelUpInfo>>* levelUps) {
  BeginResultMode();
  // Cleared for each result, since a flag left from an earlier level-up would make OnButton_Close
  // skip the guide's next step.
  IsLevelUp = false;
  if (levelUps && !levelUps->empty()) {
    IsLevelUp = true;
    CDLevelUpResult::Get()->ShowWindowByCraftingResult_Orvik(levelUps);
  }
  if (res)
    CDCraftingResult::Get()->SetCraftingResultContext(*res, MainWidget(), RareWidgets(),
                                                      CraftingResultNeighboursSeam().Get().CraftingMakeCount());
  BindResult();
}

void QmUIWindowCraftingResult::SetCraftingResultWindow(const RES_CRAFTING_MAKEITEM& res,
                                                       const Quenmar::GameData::ResLevelUpInfo& levelUp) {
  BeginResultMode();
  // Here the flag comes from the record itself, where the other two setters take it from a list
  // that is not empty.
  IsLevelUp = levelUp.IsLevelUp;
  if (IsLevelUp) CDLevelUpResult::Get()->ShowWindowByCraftingResult_Client(levelUp);
  CDCraftingResult::Get()->SetCraftingResultContext(res, MainWidget(), RareWidgets(),
                                                    CraftingResultNeighboursSeam().Get().CraftingMakeCount());
  BindResult();
}

void QmUIWindowCraftingResult::SetReformResultWindow(const ReformItemRes* res,
                                                     const std::vector<std::shared_ptr<LevelUpInfo>>* levelUps,
                                                     const CDReformDetailSlot* slot, bool bReform) {
  BeginResultMode();
  IsLevelUp = false;
  if (levelUps && !levelUps->empty()) {
    IsLevelUp = true;
    CDLevelUpResult::Get()->ShowWindowByCraftingResult_Orvik(levelUps);
  }
  if (res) {
    // The reform flag is taken only together with a record. It decides which modes OnButton_Close
    // ends.
    CDCraftingResult::Get()->SetReformResultContext(*res, MainWidget(), RareWidgets(), kReformMakeCount, slot);
    m_bReform = bReform;
  }
  BindResult();
}

// Restarts the aligning for each showing. The state rests at End otherwise, where OnUpdateUI does
// nothing.
void QmUIWindowCraftingResult::OnShowAfter() { m_AlignState = eAlignState::Slot; }

void QmUIWindowCraftingResult::OnUpdateUI() {
  // One aligner a frame: the slot row sizes the background, which places the main area.
  switch (m_AlignState) {
    // The state moves on even when an aligner is missing, so the sequence cannot stall: the first
    // update does Slot, the second BG, the third Main, and later ones stay at End.
    case eAlignState::Slot:
      if (m_SlotAlign) m_SlotAlign->ReAlign();
      m_AlignState = eAlignState::BG;
      break;
    case eAlignState::BG:
      if (m_BGAlign) m_BGAlign->ReAlign();
      m_AlignState = eAlignState::Main;
      break;
    case eAlignState::Main:
      if (m_MainAlign) m_MainAlign->ReAlign();
      m_AlignState = eAlignState::End;
      break;
    case eAlignState::End: break;
  }
}

void QmUIWindowCraftingResult::OnHideActionStart() {
  if (QmUIPanelResultObjMgr* flyOuts = QmUIPanelResultObjMgr::Get()) {
    const CDCraftingResult* result = CDCraftingResult::Get();
    // Everything flies from this one point: the main slot, or the window itself when the template
    // has no such slot.
    const rt::Vector3 from =
        m_MainGetItemSlot ? m_MainGetItemSlot->GetTransform()->Position() : GetTransform()->Position();
    int32_t index = 0;
    // An item id of 0 means there is no main product, and nothing is added for it.
    if (result->GetMainItemId != 0)
      flyOuts->AddItem(result->GetMainItemId, result->GetMainItemCount, result->GetMainItemCount, index, false, from);
    if (result->GetCurrentAddExp != 0) {
      const CDUser* user = ClientData::MyUser();
      // The total falls back to 0 when there is no user or no level info yet.
      const int64_t total = user && user->LevelInfo ? user->LevelInfo->UserExp() : 0;
      flyOuts->AddExp(result->GetCurrentAddExp, total, index, false, from);
    }
    for (const auto& rare : result->RareGetItemInfoList)
      if (rare) flyOuts->AddItem(rare->ItemId, rare->ItemCount(), rare->ItemCount(), index, false, from);
  }
  // The make window froze the HUD counters for the wait; they run up now.
  CDHudDisplay::SettingEnd();
}

// The flag is dropped on hiding too, so a window hidden without its close button does not pass the
// reform path on to the next craft.
void QmUIWindowCraftingResult::OnHideBefore() { m_bReform = false; }

void QmUIWindowCraftingResult::OnButton_Close() {
  if (m_bReform) {
    // Cleared before the modes end, as the flag is good for one close only.
    m_bReform = false;
    // A reform returns to the crafting list, not to the reform make window.
    QmUIMode::EndList(QmUIMode::useWindowTask, {eQmUIMode::Craft_Result, eQmUIMode::Guild_Craft_Ready});
  } else {
    QmUIMode::End(eQmUIMode::Craft_Result, QmUIMode::useWindowTask);
  }
  // A queued level-up window follows the close instead of the guide's next step.
  if (!IsLevelUp) CraftingResultNeighboursSeam().Get().CheckStepAfterCrafting();
}

void QmUIWindowCraftingResult::OnButton_Share() {
  const CDCraftingResult* result = CDCraftingResult::Get();
  // Only the rare items go into the list; the main item's id is handed over separately, so a craft
  // without extras shares an empty list.
  std::vector<ContentInfo> contents;
  for (const auto& rare : result->RareGetItemInfoList)
    if (rare) contents.push_back(ContentInfo{rare->ItemId, Ref_OpenContentType::CRAFTING});
  CraftingResultNeighboursSeam().Get().WriteCraftFeed(result->GetMainItemId, contents);
}
