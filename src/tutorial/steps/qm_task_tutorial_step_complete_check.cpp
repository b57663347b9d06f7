/*
 * Holds the tutorial at one point until the player has done the awaited action. _DoTask publishes
 * the kind to the tutorial manager, opens the locks it needs, lifts the click mask and polls
 * IsComplete, which compares either the manager's recorded ids and counts or live state such as
 * the avatar, windows and sliders. Once the kind holds, its side effects, the optional wait for a
 * server answer and the optional save follow in that order. The manager's action record is the
 * shared state: it is compared here and cleared at the end, so the next step starts from nothing.
 */
#include "tutorial/steps/qm_task_tutorial_step_complete_check.h"

#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "field/camera/qm_input_manager.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "foundation/task/qm_task_utils.h"
#include "network/messages/account_messages.h"
#include "network/messages/field_messages.h"
#include "network/messages/shop_messages.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/scene_queries.h"
#include "runtime/ui/controls/ui_slider.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_button.h"
#include "ui/windows/item/qm_ui_window_popup_item_sell.h"
#include "tutorial/steps/qm_tutorial_step_save.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "tutorial/steps/qm_tutorial_windows.h"

RT_ENUM_NAMES(TUIType, QM_ENUM_TUIType);
RT_ENUM_NAMES(TChechResType, QM_ENUM_TChechResType);
RT_RECORD(QmTask_TutorialStep_CompleteCheck, QmTask_TutorialStep, RT_FIELD(completeType), RT_FIELD(Target_ObjectId),
          RT_FIELD(Target_TileCoord_X), RT_FIELD(Target_TileCoord_Y), RT_FIELD(Target_TileCoordEnd_X),
          RT_FIELD(Target_TileCoordEnd_Y), RT_FIELD(Target_Amount), RT_FIELD(Target_UI_Type),
          RT_FIELD(Target_UI_Mode_Str), RT_FIELD(Target_UI_Window_Str), RT_FIELD(TargetButtonName),
          RT_FIELD(Target_ClothId_Male), RT_FIELD(Target_ClothId_Female), RT_FIELD(NeedCheck_Network_Sucess),
          RT_FIELD(CheckResType), RT_FIELD(HideClickMask_Delay))

namespace {

const QmTaskRegistrar kKind(QmTutorialStepRegistration<QmTask_TutorialStep_CompleteCheck>(
    "QmTask_TutorialStep_CompleteCheck", QmTask_TutorialStep_CompleteCheck::kTitle));

using C = TCompleteType;

QmObjectChar* Avatar() {
  QmObjectHandler* me = QmObjectHandler::UniqueRoomCharHandler();
  return me ? me->CharObj() : nullptr;
}

// An unknown window name or a missing window manager counts as not shown. UI_CLOSE negates this,
// so it holds at once in those cases.
bool WindowShown(const std::string& name) {
  const std::optional<eQmWindowType> type = rt::EnumFromName<eQmWindowType>(name);
  const QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get();
  return type && windows && windows->IsShowWindow(*type);
}

bool SellSliderAtEnd() {
  QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get();
  // Asks whether the window exists first, so GetWindow is only called for one that does.
  if (!windows || !windows->IsHaveWindow(eQmWindowType::invenroty_popup_sell)) return false;
  auto* sell = windows->GetWindow<QmUIWindowPopupItemSell>(eQmWindowType::invenroty_popup_sell, "QmUIWindowPopupItemSell");
  const rt::ui::UISlider* slider = sell ? sell->m_CountSlider.Get() : nullptr;
  // Only the very end of the slider counts: 0.99 is not enough.
  return slider && slider->value() == 1.0f;
}

// Gives 0 without a user or profile, a value for which Prepare leaves Target_ObjectId alone.
int32_t PlayerGender() {
  const CDUser* me = ClientData::MyUser();
  return me && me->Profile ? me->Profile->Gender() : 0;
}

}  // namespace

std::string QmTask_TutorialStep_CompleteCheck::GuiDesc() const { return rt::Format("{0}", {std::string(" ")}); }

// With X from 2 to 4 and Y from 5 to 5, (4, 5) is inside and (5, 5) is not. An end below its start
// accepts nothing, so a single tile needs both corners set to it.
bool QmTask_TutorialStep_CompleteCheck::CheckTileCoord(TileCoord coord) const {
  return Target_TileCoord_X <= coord.x && coord.x <= Target_TileCoordEnd_X && Target_TileCoord_Y <= coord.y &&
         coord.y <= Target_TileCoordEnd_Y;
}

void QmTask_TutorialStep_CompleteCheck::SetButtonsEnable() {
  for (QmUIButton* button : rt::FindObjectsOfType<QmUIButton>()) button->SetIsEnabled(true);
}

// The address serves as the identity of the class: CheckNetworkSucess compares pointers, not
// names.
const rt::TypeInfo* QmTask_TutorialStep_CompleteCheck::ExpectedResponse(TChechResType type) {
  switch (type) {
    case TChechResType::BUY_ITEM: return &ContinuousBuyGoodsRes::StaticTypeInfo();
    case TChechResType::EDIT_COMPLETE: return &FieldEditRes::StaticTypeInfo();
    case TChechResType::REWARD_ITEM: return &RewardTutorialRes::StaticTypeInfo();
    case TChechResType::CRAFT_COMPLETE: return &CraftItemRes::StaticTypeInfo();
    case TChechResType::SELL_ITEM: return &SellItemRes::StaticTypeInfo();
    default: return nullptr;
  }
}

bool QmTask_TutorialStep_CompleteCheck::IsComplete(QmTutorialManager& m) const {
  switch (completeType) {
    // The recorded ids rest at 0, so for the kinds that only compare ids a Target_ObjectId of 0
    // holds on the first poll.
    case C::TOUCH_OBJECT: return m.TouchedItemId == Target_ObjectId;
    case C::LONG_TOUCH: return m.LongTouchedItemId == Target_ObjectId;
    case C::MOVE_CHAR: {
      const QmObjectChar* avatar = Avatar();
      return avatar && CheckTileCoord(avatar->MyCoord());
    }
    case C::MOVE_OBJECT: {
      const ObjectManager* objects = ObjectManager::instance();
      const QmPlacementObject* edited = objects ? objects->attachObject() : nullptr;
      // Needs the exact tile that CheckComplete copied from the start corner; the end corner plays
      // no part for this kind.
      return edited && edited->MyCoord() == m.TargetTileCoord;
    }
    case C::BUY_ITEM: return m.BuyItemId == Target_ObjectId;
    case C::SELL_ITEM: return m.SellItemId == Target_ObjectId;
    // Both the item and the exact count must agree: with Target_Amount 3, a count of 2 or 4 does
    // not hold.
    case C::PLANT_CROPS: return m.Farm_ItemId == Target_ObjectId && m.Crops_Plants_Count == Target_Amount;
    case C::HARVEST: return m.HarvestOne_ItemId == Target_ObjectId && m.Harvest_Item_Count == Target_Amount;
    case C::HARVEST_NOW: return m.Harvest_Now_ItemId == Target_ObjectId;
    case C::CRAFTING_SLIDER_AMOUNT: return QmTutorialWindows::CraftSliderAtEnd();
    case C::UI_OPEN:
      if (Target_UI_Type == TUIType::UIMODE) {
        // Modes are matched by enumerator name, so renaming one breaks stored steps that refer to
        // it. A value without a name never matches.
        const char* name = rt::EnumName(QmUIMode::Current());
        return name && Target_UI_Mode_Str == name;
      }
      return Target_UI_Type == TUIType::UIWINDOW && WindowShown(Target_UI_Window_Str);
    case C::UI_CLOSE:
      if (Target_UI_Type == TUIType::UIMODE) {
        const char* name = rt::EnumName(QmUIMode::EndMode());
        return name && Target_UI_Mode_Str == name;
      }
      return Target_UI_Type == TUIType::UIWINDOW && !WindowShown(Target_UI_Window_Str);
    case C::BUY_FARM: return m.BuyFarmCount == Target_Amount;
    case C::CHAR_SEAT: {
      QmObjectChar* avatar = Avatar();
      const QmSkelAnimControl* control = avatar ? avatar->GetSkelAnimControl() : nullptr;
      return control && control->hasSeat;
    }
    case C::BUTTON_CLICK: return m.Click_Button_Name == TargetButtonName;
    case C::TOUCH_FIELD_COORD: {
      const QmInputManager* input = QmInputManager::instance();
      return input && input->selectTileInfo && CheckTileCoord(input->selectTileCoord);
    }
    // The zero test matters because Drop_TargetId is 0 until something is dropped.
    case C::DROP_ITEM: return Target_ObjectId != 0 && Target_ObjectId == m.Drop_TargetId;
    case C::DROP_CLOTH:
      // Either cloth id is accepted, whatever the player's gender; Target_ObjectId only has to be
      // nonzero.
      return Target_ObjectId != 0 && (Target_ClothId_Male == m.Drop_TargetId || Target_ClothId_Female == m.Drop_TargetId);
    case C::INVEN_SELL_SLIDER_AMOUNT: return SellSliderAtEnd();
    case C::None: return false;
  }
  // Reached only by a stored value that has no case above; such a step never completes.
  return false;
}

// Opens only what the kind needs. ResetRecord closes the item drag and restores the timer flag,
// while Lock_UI_Open is set back in CheckComplete.
void QmTask_TutorialStep_CompleteCheck::Prepare(QmTutorialManager& m) {
  switch (completeType) {
    case C::PLANT_CROPS:
      if (ObjectManager* objects = ObjectManager::instance()) objects->IgnoreTimer = true;
      m.LockItemDrag = false;
      break;
    case C::MOVE_OBJECT:
    case C::HARVEST:
    case C::BUY_FARM:
    case C::DROP_ITEM: m.LockItemDrag = false; break;
    case C::BUTTON_CLICK:
      m.Click_Target_Button_Name = TargetButtonName;
      m.Lock_UI_Open = false;
      break;
    case C::DROP_CLOTH: {
      m.LockItemDrag = false;
      const int32_t gender = PlayerGender();
      // Gender 1 takes the female id and 2 the male one; any other value keeps the configured
      // Target_ObjectId. This has to happen before CheckComplete, which copies the field to the
      // manager.
      if (gender == 1) Target_ObjectId = Target_ClothId_Female;
      else if (gender == 2) Target_ObjectId = Target_ClothId_Male;
      break;
    }
    default: break;
  }
}

// Also runs when the step was skipped, so LockItemDrag is true and IgnoreTimer false after each
// step that still has its manager.
void QmTask_TutorialStep_CompleteCheck::ResetRecord(QmTutorialManager& m) {
  m.CurrentCompleteType = C::None;
  m.TouchedItemId = m.LongTouchedItemId = m.BuyItemId = m.SellItemId = m.Farm_ItemId = 0;
  m.HarvestOne_ItemId = m.Harvest_Now_ItemId = m.BuyFarmCount = m.Crops_Plants_Count = 0;
  m.Drop_TargetId = m.Harvest_Item_Count = 0;
  m.Click_Button_Name.clear();
  m.Click_Target_Button_Name.clear();
  m.LockItemDrag = true;
  if (ObjectManager* objects = ObjectManager::instance()) objects->IgnoreTimer = false;
}

rt::Routine QmTask_TutorialStep_CompleteCheck::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // Held as a reference and tested again after each wait below, because the manager can go away
  // while this coroutine is suspended.
  rt::Ref<QmTutorialManager> m(QmTutorialManager::GET());
  if (!m) co_return;
  if (m->ignoreUntilNextSavePoint) {
    co_await rt::WaitForEndOfFrame{};
  } else {
    m->CurrentCompleteType = completeType;
    Prepare(*m);
    // The mask stays up during this delay, though the kind is already published and its locks are
    // open.
    rt::Routine delay = QmTutorialWaitSeconds(HideClickMask_Delay);
    co_await delay;
    if (!m) co_return;
    m->HideClickMask();
    rt::Routine check = CheckComplete(m);
    co_await check;
    if (!m) co_return;
  }
  // Both paths arrive here: a skipped step waits for no action but still puts the mask up and
  // clears the record.
  m->ShowClickMask();
  ResetRecord(*m);
  co_await rt::NextFrame{};
}

rt::Routine QmTask_TutorialStep_CompleteCheck::CheckComplete(rt::Ref<QmTutorialManager> m) {
  m->TargetItemId = Target_ObjectId;
  m->TargetTileCoord = TileCoord(Target_TileCoord_X, Target_TileCoord_Y);
  while (m && !IsComplete(*m)) co_await rt::WaitForEndOfFrame{};
  // The loop ends either because the kind holds or because the manager is gone; only the first may
  // go on to side effects and saving.
  if (!m) co_return;
  // What a kind changes once it holds.
  switch (completeType) {
    case C::PLANT_CROPS:
      // Copies the four balances from the edit session's profile to the user's own, and only if
      // both profiles exist.
      if (CDUser* me = ClientData::MyUser(); me && me->Profile)
        if (CDEditMode* edit = CDEditMode::Get(); edit && edit->EditProfile) {
          me->Profile->SetCash_Free(edit->EditProfile->Cash_Free());
          me->Profile->SetCash_Pay(edit->EditProfile->Cash_Pay());
          me->Profile->SetHeart(edit->EditProfile->Heart());
          me->Profile->SetGold(edit->EditProfile->Gold());
        }
      break;
    case C::BUTTON_CLICK:
      // Item drag stays unlocked through the network wait and the save; ResetRecord locks it again
      // afterwards.
      m->LockItemDrag = false;
      m->Lock_UI_Open = true;
      break;
    case C::DROP_ITEM:
    case C::DROP_CLOTH: m->LockItemDrag = false; break;
    default: break;
  }
  // Comes before the save, so a step that needs the server's answer does not record its save point
  // until that answer has arrived.
  if (NeedCheck_Network_Sucess) {
    rt::Routine network = CheckNetworkSucess(m);
    co_await network;
  }
  if (!NeedSave || !m) co_return;
  // A save point already done is neither saved again nor followed by QmTutorialAfterSave.
  if (!QmTutorialSavePointDone(SavePointId)) {
    rt::Routine save = QmTutorialStepSave(TutorialBaseId, SavePointId, false);
    co_await save;
    QmTutorialAfterSave(*this);
  }
  co_await rt::NextFrame{};
}

rt::Routine QmTask_TutorialStep_CompleteCheck::CheckNetworkSucess(rt::Ref<QmTutorialManager> m) {
  // Outside live play no answer is awaited; one frame passes and the check counts as met.
  if (!QmTutorialIsLive()) {
    co_await rt::WaitForEndOfFrame{};
    co_return;
  }
  // Null for None, and null never matches, so NeedCheck_Network_Sucess has to be paired with a
  // CheckResType that names a response.
  const rt::TypeInfo* expected = ExpectedResponse(CheckResType);
  // The record is not cleared first: an answer that came while the player acted counts.
  while (m && !(expected && m->CheckResType == expected)) co_await rt::WaitForEndOfFrame{};
}
