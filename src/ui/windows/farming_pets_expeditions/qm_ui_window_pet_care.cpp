/*
 * Runs the pet care window in two ways, told apart by m_isShowPopupWindow: as the screen of mode
 * Pet_Care, or as a popup. The popup entries set that flag and fill the window before showing it,
 * while the mode way fills it in OnShowAfter with the equipped pet. Both fills go through
 * FillFoodRows and FinishFill and publish their state to the shared CDPetCare. GiveFoodItemId
 * carries a drag from OnSlotDragging, which sets it on reaching the pet, to OnDraggingEnd, which
 * sends the request. Signals from CDPetCare refresh the rows and texts afterwards.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_care.h"

#include <algorithm>
#include <set>

#include "context/client_data.h"
#include "context/home/cd_farm_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/util/qm_util_price.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_player_text.h"
#include "foundation/util/crash_log.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_enums.h"
#include "gamedata/pets_shops/pet_default_action.h"
#include "gamedata/pets_shops/pet_food_type.h"
#include "gamedata/pets_shops/pet_rules.h"
#include "requests/qm_request.h"
#include "requests/qm_request_pet_care.h"
#include "requests/qm_request_pet_feeding.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/physics/physics.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_camera.h"
#include "characters/qm_characters.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/modes/qm_ui_window_stubs.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/kit/qm_ui_effect_handler.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_row_tips_of_windows.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_guides.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_popup_info.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_progress.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowPetCare, QmUIWindow, RT_FIELD(LayoutScroll), RT_FIELD(m_SubState), RT_FIELD(m_shadowBG),
          RT_FIELD(m_backMode), RT_FIELD(m_backWindow))
QM_UI_WINDOW_REGISTER(WindowPetCare, Pet_Care, QmUIWindowPetCare)

#define QM_UI_PET_CARE_METHODS(X) \
  X(OnButton_PetInfo) X(OnButton_DoDefaultAction) X(OnButton_PassPetFoodCoolTime) X(OnButton_CloseUI)
RT_MESSAGE_NAMES(QmUIPetCareMessages, QM_UI_PET_CARE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PET_CARE_METHODS)

namespace {

constexpr int32_t kDefaultActionId = 1;
// The sub-state numbers 1 and 2: normal, and while the food cool time runs.
constexpr eQmUISubState kStateNormal = eQmUISubState::Window_Show, kStateFoodCoolTime = eQmUISubState::Window_Hide;

CDUser* User() { return ClientData::MyUser(); }

// Reads the inventory at the moment of the call, so callers ask again when they send a request. A
// missing user or inventory counts as 0 owned.
int32_t OwnedCount(int32_t itemId) {
  CDUser* user = User();
  return user && user->Inventory ? user->Inventory->GetItemCount(itemId) : 0;
}

std::shared_ptr<CDPet> EquippedPet() {
  CDUser* user = User();
  return user && user->PetHouse ? user->PetHouse->GetEquipPet() : nullptr;
}

bool IsPetCareMode() { return QmUIMode::Current() == eQmUIMode::Pet_Care; }

// The pet-progress bubble, when it was made already.
QmUIWindow* ExistingPetProgress() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsHaveWindow(eQmWindowType::Pet_Item_Progress) ? QmUIMode::WindowPetProgress() : nullptr;
}

// The first touch wins over the mouse, so a drag by finger is followed even where a mouse position
// exists as well.
rt::Vector3 PointerPosition() {
  if (rt::Input::TouchCount() > 0) {
    const rt::Vector2 p = rt::Input::GetTouch(0).position;
    return {p.x, p.y, 0};
  }
  return rt::Input::MousePosition();
}

// The pet controller on the object, its children, else its parents.
QmPetAICtrl* PetOf(rt::GameObject* go) {
  if (!go) return nullptr;
  if (QmPetAICtrl* c = go->GetComponentInChildren<QmPetAICtrl>(true)) return c;
  return go->GetComponentInParent<QmPetAICtrl>(true);
}


}  // namespace

QmUIWindowPetCare::QmUIWindowPetCare() {
  // The handlers come from the same X list that registers the message names above, so a new button
  // handler is added in that one list.
  RT_MESSAGE_METHODS(QmUIPetCareMessages, QM_UI_PET_CARE_METHODS);
  // The own pet's tap asks for the care by type; only the window the presenter holds answers.
  careAsked_ = CDPetCare::OnCareAsked().Connect([this] {
    if (IsPresentedAs(eQmWindowType::Pet_Care)) BeginMode();
  });
}
QmUIWindowPetCare::~QmUIWindowPetCare() = default;

void QmUIWindowPetCare::OnAwakeUI() {
  if (QmUILayoutScrollView* list = LayoutScroll.Get()) {
    rt::Ref<QmUIWindowPetCare> self(this);
    // The list gets a Ref that is looked up again at each event, so an event that comes after the
    // window is gone is dropped.
    list->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem) {
      if (QmUIWindowPetCare* w = self.Get()) w->OnLayoutEvent(e, item, drawItem);
    });
  }
}

// ---- Entry

void QmUIWindowPetCare::BeginMode() {
  // Cleared before the mode starts, because OnShowAfter returns without filling anything while the
  // popup flag is set.
  m_isShowPopupWindow = false;
  GiveFoodItemId = 0;
  QmUIMode::Begin(eQmUIMode::Pet_Care, QmUIMode::useWindowTask);
}

void QmUIWindowPetCare::ShowPopupFromAirBalloon(std::shared_ptr<CDPet> cdPet) {
  GiveFoodItemId = 0;
  if (!cdPet) return;
  // The flag has to be set before the fill: FillFoodRows reads it to decide whether rows can be
  // dragged, and FinishFill to choose the background and icons. Without a pet the popup is not
  // opened at all.
  m_isShowPopupWindow = true;
  ShowPetCareList(std::move(cdPet));
  ShowWindow();
}

void QmUIWindowPetCare::ShowWindowFromPetHouse(std::vector<std::shared_ptr<CDPet>> cdPetList) {
  m_isShowPopupWindow = true;
  GiveFoodItemId = 0;
  ShowPetCareList(std::move(cdPetList));
  ShowWindow();
}

// ---- Filling

bool QmUIWindowPetCare::FillFoodRows() {
  // Collects the foods in three passes: distinct pet food rows from the inventory stacks, a sort,
  // then a filter that keeps what a pet can be fed. The result can be empty even when foods were
  // found, if the filter drops them all.
  mPetCareSlotDatas.clear();
  std::vector<const DBC_ItemData*> foods;
  std::set<int32_t> seen;
  if (CDUser* user = User(); user && user->Inventory)
    for (const auto& stack : user->Inventory->StackItemList) {
      const DBC_ItemData* row = stack ? DBC_ItemData::GetData(stack->Item_ID(), false) : nullptr;
      // Several stacks of one food make a single row, because insert reports false for an id seen
      // before. Stacks of items 7, 9 and 7 give the two rows 7 and 9.
      if (row && row->UseAloneType == Type_ItemUseAloneType::PETFOOD && seen.insert(row->ItemId()).second)
        foods.push_back(row);
    }
  // Without any pet food the old rows are taken off the list right here.
  if (foods.empty()) {
    if (QmUILayoutScrollView* list = LayoutScroll.Get()) list->ClearLayout(false);
    return false;
  }
  // A stable sort keeps foods with an equal SortIndex in inventory order, so the rows do not swap
  // places between two fills.
  std::stable_sort(foods.begin(), foods.end(),
                   [](const DBC_ItemData* a, const DBC_ItemData* b) { return a->SortIndex() < b->SortIndex(); });
  rt::Ref<QmUIWindowPetCare> self(this);
  QmUILayoutPetFoodListSlot::_OnSlotDragging onDragging;
  // In the popup way the callback stays empty, so its rows report no dragging and feeding goes
  // through OnRowTapped.
  if (!m_isShowPopupWindow)
    onDragging = [self](QmUILayoutDrawItem* drawItem, ItemSlotData* data) {
      if (QmUIWindowPetCare* w = self.Get()) w->OnSlotDragging(drawItem, data);
    };
  for (const DBC_ItemData* food : foods) {
    const DBC_PetFoodType* type = DBC_PetFoodType::GetData(food->UseAloneValue(), false);
    if (!type || !PetFoodForCare(*type)) continue;  // catch-only foods (and foods without a row) feed no pet
    if (OwnedCount(food->ItemId()) < 1) {
      QmCrashLog::SaveException("QmUIWindowPetCare",
                                "[QmUIWindowPetCare.ShowPetCareList] stackItem(" + std::to_string(food->ItemId()) +
                                    " count is 0",
                                "Pet");
      continue;
    }
    mPetCareSlotDatas.push_back(std::make_shared<ItemSlotData>(food, onDragging, eQmIndicatorOption::None));
    mPetCareSlotDatas.back()->Tips = QmFarmingRowTipsOfWindows();
  }
  return !mPetCareSlotDatas.empty();
}

// The common end of both fills. It needs mPetCareSlotDatas to be complete, since the empty-food
// flag and the list layout are both taken from it.
void QmUIWindowPetCare::FinishFill() {
  CDPetCare* care = CDPetCare::Get();
  care->SetIsEmptyFood(mPetCareSlotDatas.empty());
  UpdateSubState();
  // In mode Pet_Care the list is asked to keep its scroll position, so a refill after feeding does
  // not throw the player back to the start.
  UpdateLayoutScrollView(IsPetCareMode());
  care->SetIsShowPetActionIcon(!m_isShowPopupWindow);
  care->SetIsShowPetCareIcon(!m_isShowPopupWindow);
  if (rt::ui::UISprite* shadow = m_shadowBG.Get()) shadow->GetGameObject()->SetActive(m_isShowPopupWindow);
  if (rt::GameObject* back = m_backWindow.Get()) back->SetActive(m_isShowPopupWindow);
  if (rt::GameObject* back = m_backMode.Get()) back->SetActive(!m_isShowPopupWindow);
}

// Fills the window for one pet, and also answers OnCareListChanged while the window is shown. If
// no pet is in care after InitPetData, the window is switched to group care, which makes
// OnRowTapped take the FeedGroup path.
void QmUIWindowPetCare::ShowPetCareList(std::shared_ptr<CDPet> cdPet) {
  CDPetCare* care = CDPetCare::Get();
  care->InitPetData(cdPet, kDefaultActionId);
  care->SetIsMultiPetCare(care->Pet() == nullptr);
  SetContext(cdPet);
  // The shared_ptr is built on an empty owner, so it points at the CDPetCare singleton without
  // owning it, and dropping the context does not delete it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), care));
  FillFoodRows();
  care->UpdateTimeText();
  FinishFill();
}

// Fills the window for a group. No single pet is put in care, so the pets to feed are held in
// m_FeedingPetList until FeedGroup sends them.
void QmUIWindowPetCare::ShowPetCareList(std::vector<std::shared_ptr<CDPet>> cdPetList) {
  CDPetCare* care = CDPetCare::Get();
  care->InitPetData(nullptr, kDefaultActionId);
  care->SetIsMultiPetCare(true);
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), care));
  m_FeedingPetList = std::move(cdPetList);
  FillFoodRows();
  FinishFill();
}

void QmUIWindowPetCare::UpdateSubState() {
  if (QmUISubState* sub = m_SubState.Get())
    sub->SetState(CDPetCare::Get()->IsCoolTimeFood() ? kStateFoodCoolTime : kStateNormal, true);
  EventExecuteUpdateInfo();
}

void QmUIWindowPetCare::UpdateLayoutScrollView(bool bShowPosSave) {
  QmUILayoutScrollView* list = LayoutScroll.Get();
  if (!list) return;
  QmUILayoutScrollView::Records records(mPetCareSlotDatas.begin(), mPetCareSlotDatas.end());
  std::optional<QmUILayoutScrollView::Items> items =
      list->AutoSettingLayout(bShowPosSave, static_cast<int>(records.size()), &records);
  // When the list hands back no items, the old ones are dropped too, so SetLayoutItemCount and
  // SettingIndicator do not work on rows of an earlier layout. SettingIndicator comes last because
  // it walks this new list.
  LayoutItemList = items ? std::move(*items) : QmUILayoutScrollView::Items{};
  SettingIndicator();
}

void QmUIWindowPetCare::SettingIndicator() {
  if (FocusItemId == 0) return;
  // The id is cleared before the cool time check, so a focus that arrives while the food cool time
  // runs is dropped and does not pop up at a later layout.
  const int32_t focus = std::exchange(FocusItemId, 0);  // offered once
  if (CDPetCare::Get()->IsCoolTimeFood()) return;
  std::shared_ptr<QmUILayoutItem> focused;
  for (const auto& item : LayoutItemList) {
    auto data = item ? item->GetDrawData<ItemSlotData>() : nullptr;
    if (!data) continue;
    // Each row's mark is reset before the wanted one is set, so at most the focused food carries
    // the indicator, even if another row had it before.
    data->IndicatorOption = eQmIndicatorOption::None;
    if (data->itemData() && data->itemData()->ItemId() == focus) {
      data->IndicatorOption = eQmIndicatorOption::DespawnByTouch;
      focused = item;
    }
  }
  if (focused)
    if (QmUILayoutScrollView* list = LayoutScroll.Get()) list->FocusLayoutRect(focused, eQmLayoutAlign::Left, 0);
  // The draw items are asked for after the scroll above. Rows that have none at this point keep
  // the option in their slot data.
  for (const auto& item : LayoutItemList)
    if (auto* row = item ? item->GetDrawItem<QmUILayoutPetFoodListSlot>() : nullptr) row->UpdateIndicator();
}

// Changes the number shown on a row and leaves the inventory alone. Stopping at the first match is
// enough, because FillFoodRows makes one row per food id.
void QmUIWindowPetCare::SetLayoutItemCount(int32_t itemId, int32_t count) {
  for (const auto& item : LayoutItemList)
    if (auto* row = item ? item->GetDrawItem<QmUILayoutPetFoodListSlot>() : nullptr; row && row->FoodItemId() == itemId) {
      row->SetItemCount(count);
      return;
    }
}

// Lays the existing slot data out again without collecting the foods anew. Clearing GiveFoodItemId
// lets OnSlotDragging accept the next drag.
void QmUIWindowPetCare::OnEndGiveFood() {
  GiveFoodItemId = 0;
  UpdateSubState();
  UpdateLayoutScrollView(true);
}

void QmUIWindowPetCare::OnEndDefaultAction() {
  CDPetCare* care = CDPetCare::Get();
  care->UpdateTimeText();
  care->UpdateGFPoint();
  EventExecuteUpdateInfo();
}

// ---- Feeding by drag

void QmUIWindowPetCare::OnSlotDragging(QmUILayoutDrawItem* drawItem, ItemSlotData* itemSlotData) {
  // Called again and again while a row is dragged. A positive GiveFoodItemId means this drag has
  // reached the pet already, so the food is taken once per drag however long the pointer stays
  // there.
  if (GiveFoodItemId > 0 || m_isShowPopupWindow || !itemSlotData || !itemSlotData->itemData()) return;
  // The camera that shows the field (the main camera of the field scene).
  rt::Camera* camera = QmCamera::FieldCamera();
  if (!camera) camera = rt::Camera::Main();
  if (!camera) return;
  // Only what that camera shows: the UI's colliders share the world with the field here. The
  // wide sphere meets the floor and furniture too, so the pet is the first hit that is one.
  QmPetAICtrl* pet = nullptr;
  for (const rt::RaycastHit& hit : rt::Physics::SphereCastAll(camera->ScreenPointToRay(PointerPosition()),
                                                              kPetCastRadius, rt::kInfinity, camera->CullingMask()))
    if (hit.collider && (pet = PetOf(hit.collider->GetGameObject()))) break;
  const int32_t foodId = itemSlotData->itemData()->ItemId();
  // A miss or a pet of someone else leaves the state untouched, so the same drag can still reach
  // the own pet later. Ids of 0 or less are refused because GiveFoodItemId uses them for no food.
  if (!pet || !pet->isMyPet || foodId <= 0) return;
  // Starts the hold clock that OnUpdateUI counts, so time spent dragging before the pet was
  // reached does not shorten the hold.
  SelectElapsedSeconds = 0;
  GiveFoodItemId = foodId;
  // Shows the food as eaten before any request is sent. With 5 owned, the row and the farm data
  // show 4, while OwnedCount still answers from the inventory.
  const int32_t left = OwnedCount(foodId) - 1;
  SetLayoutItemCount(foodId, left);
  CDFarmData::Get()->SetGetItemHaveCount(left);
  if (QmPetAICtrl* mine = QmPetManager::MyPetAICtrl()) mine->GiveFoodAnimation();
  if (drawItem)
    if (QmUIEffectHandler* effect = drawItem->GetGameObject()->GetComponentInChildren<QmUIEffectHandler>(true))
      effect->Effect_Spawn();
}

void QmUIWindowPetCare::OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem*, QmUILayoutDrawItem* drawItem) {
  if (e == eQmLayoutEvent::DraggingStart) {
    if (!m_isShowPopupWindow && drawItem)
      CurrentDragDropItem = drawItem->GetGameObject()->GetComponentInChildren<QmUIDragDropItem>(true);
  } else if (e == eQmLayoutEvent::DraggingEnd) {
    OnDraggingEnd(drawItem);
  } else if (e == eQmLayoutEvent::ClickDrawItem) {
    OnRowTapped(drawItem);
  }
}

void QmUIWindowPetCare::OnDraggingEnd(QmUILayoutDrawItem* drawItem) {
  // Besides the popup way, this turns away a drag end with no drag recorded at DraggingStart, and
  // a second end of the same drag, since the handle is cleared on the next line.
  if (m_isShowPopupWindow || !CurrentDragDropItem) return;
  CurrentDragDropItem = nullptr;
  if (GiveFoodItemId < 1) return;  // the food never reached the pet
  auto data = drawItem ? std::dynamic_pointer_cast<ItemSlotData>(drawItem->OwnerDrawData()) : nullptr;
  int32_t foodId = GiveFoodItemId;
  // The dropped row wins over the remembered id if the two differ; the mismatch is logged and the
  // request goes out for the food the player let go of.
  if (data && data->itemData() && data->itemData()->ItemId() != foodId) {
    QmCrashLog::SaveException("QmUIWindowPetCare",
                              "[QmUIWindowPetCare.GiveFoodItemId item is difference] GiveFoodItemId : " +
                                  std::to_string(foodId) + ", stackitem : " + std::to_string(data->itemData()->ItemId()),
                              "Pet");
    foodId = data->itemData()->ItemId();
  }
  // The count passed is the inventory's own, not the lowered number on the row: with 5 owned the
  // row shows 4 and the request gets 5.
  if (std::shared_ptr<CDPet> pet = EquippedPet())
    QmRequest::Request("QmRequest._GiveFood", QmRequestPetFeeding::_GiveFood(pet->PetUid, foodId, OwnedCount(foodId)));
  GiveFoodItemId = 0;
}

void QmUIWindowPetCare::OnUpdateUI() {
  CDPetCare::Get()->UpdateTimeText();
  if (GiveFoodItemId < 1) return;
  // Unscaled time keeps the hold at real seconds when the game's time scale changes. The limit
  // must be passed: at exactly 5.0 the drag goes on, and the next update ends it.
  SelectElapsedSeconds += rt::Time::UnscaledDeltaTime();
  if (SelectElapsedSeconds <= kHoldSeconds) return;
  // Stopping releases the row as a drop does: the food is given at once.
  if (QmUIDragDropItem* drag = CurrentDragDropItem.Get()) drag->StopDragging();
  // Both are cleared after StopDragging, not before, because OnDraggingEnd needs the drag handle
  // and the food id to send the request.
  CurrentDragDropItem = nullptr;
  GiveFoodItemId = 0;
}

// ---- Feeding by a tap (popup way) and the drag hint (mode way)

void QmUIWindowPetCare::OnRowTapped(QmUILayoutDrawItem* drawItem) {
  auto data = drawItem ? std::dynamic_pointer_cast<ItemSlotData>(drawItem->OwnerDrawData()) : nullptr;
  if (!data || !data->itemData()) return;
  const int32_t foodId = data->itemData()->ItemId();
  // In the mode way a tap feeds nothing: it shows how to drag, from the row's place to the pet's
  // field position turned into a UI position.
  if (!m_isShowPopupWindow) {
    QmPetAICtrl* pet = QmPetManager::MyPetAICtrl();
    if (!pet) return;
    if (QmUIWindowFarmingDragGuide* guide = QmUIMode::WindowFarmingDragGuide())
      guide->ShowItemDragGuide(data->itemData(), drawItem->GetTransform()->Position(),
                               QmCamera::FieldPos_To_UIPos(pet->GetTransform()->Position(), true));
    return;
  }
  if (CDPetCare::Get()->IsMultiPetCare())
    FeedGroup(foodId);
  else
    FeedOnePet(foodId);
}

// Asks before feeding the pet in care. The answer works with the captured food id, not with
// GiveFoodItemId, which OnUpdateUI may clear while the box is open.
void QmUIWindowPetCare::FeedOnePet(int32_t foodItemId) {
  std::shared_ptr<CDPet> pet = CDPetCare::Get()->Pet();
  const DBC_ItemData* food = DBC_ItemData::GetData(foodItemId, false);
  if (foodItemId < 1 || !pet || !food) return;
  GiveFoodItemId = foodItemId;
  rt::Ref<QmUIWindowPetCare> self(this);
  // The box holds the pet weakly, so an open question does not keep a released pet alive; if it is
  // gone when the player says yes, nothing is sent.
  std::weak_ptr<CDPet> weak = pet;
  m_confirmBox = QmString::MsgBox(
      Ref_MessageBox::Eat_Petfood_Confirm,
      [self, weak, foodItemId](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (QmUIWindowPetCare* w = self.Get()) w->m_confirmBox = nullptr;
        std::shared_ptr<CDPet> p = weak.lock();
        if (answer != QmMsgBoxAnswer::OkYes || !p) return;
        QmRequest::Request("QmRequest._GiveFood",
                           QmRequestPetFeeding::_GiveFood(p->PetUid, foodItemId, OwnedCount(foodItemId)));
      },
      {QmPlayerText{pet->PetName().value_or("")}, std::string(food->Name())});
}

// Feeds one food to each pet of the group after a confirmation. Unlike FeedOnePet, the answer
// needs the window itself, since the pets are read from m_FeedingPetList.
void QmUIWindowPetCare::FeedGroup(int32_t foodItemId) {
  const DBC_ItemData* food = DBC_ItemData::GetData(foodItemId, false);
  if (!food) return;
  rt::Ref<QmUIWindowPetCare> self(this);
  m_confirmBox = QmString::MsgBox(
      Ref_MessageBox::Pet_Multi_Feeding_Ask,
      [self, foodItemId](QmMsgBox&, QmMsgBoxAnswer answer) {
        QmUIWindowPetCare* w = self.Get();
        if (!w) return;
        // Cleared before OnButton_CloseUI below, because closing runs OnHideBefore, which would
        // otherwise dismiss the box that is just being answered.
        w->m_confirmBox = nullptr;
        if (answer != QmMsgBoxAnswer::OkYes) return;
        // Counted when the player answers, as the inventory may have changed since the question.
        // For 3 pets, 2 foods bring the notice and leave the window open, while 3 foods send the
        // request and close it.
        const int32_t owned = OwnedCount(foodItemId);
        if (owned < static_cast<int32_t>(w->m_FeedingPetList.size())) {
          QmString::Notice(QmString::Get(Ref_MessageBox::Request_Failed_Not_Enough).value_or(""));
          return;
        }
        QmRequestPetFeeding::Do_GiveFoods(w->m_FeedingPetList, foodItemId, owned);
        w->OnButton_CloseUI();
      },
      {std::string(food->Name()), static_cast<int32_t>(m_FeedingPetList.size())});
}

// ---- Buttons

void QmUIWindowPetCare::OnButton_DoDefaultAction() {
  CDPetCare* care = CDPetCare::Get();
  const std::shared_ptr<CDPet> pet = care->Pet();
  const DBC_PetDefaultAction* action = care->PetDefaultAction();
  // The button does nothing, without a message, while the action cools down or when the pet or the
  // action's row is missing.
  if (care->IsCoolTimeDefaultAct() || !pet || !action) return;
  if (QmPetAICtrl* mine = QmPetManager::MyPetAICtrl()) mine->GiveFoodAnimation();
  QmRequest::Request("QmRequest._DoDefaultAction", QmRequestPetFeeding::_DoDefaultAction(pet->PetUid, action->PDAFoodId()));
}

void QmUIWindowPetCare::OnButton_PassPetFoodCoolTime() {
  CDPetCare* care = CDPetCare::Get();
  const int32_t price = care->ResetFoodCoolTimePrice();
  CDUser* user = User();
  // The payment check comes before the question, so a player who cannot pay sees the not-enough
  // box and not a confirmation that would fail.
  if (!user || !user->Profile || !user->Profile->PaymentPrice(Ref_PriceType::CASH, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::CASH);
    return;
  }
  const std::string priceName = QmUtil::GetPriceName(Ref_PriceType::CASH);
  if (priceName.empty()) return;
  // The pet is looked up when the answer comes, so the request goes to whichever pet is in care
  // then, and to none if there is no longer one.
  m_confirmBox = QmString::MsgBox(
      Ref_MessageBox::Cash_Pay_Ask,
      [](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer != QmMsgBoxAnswer::OkYes) return;
        if (std::shared_ptr<CDPet> pet = CDPetCare::Get()->Pet())
          QmRequest::Request("QmRequest._PassPetFoodCoolTime", QmRequestPetCare::_PassPetFoodCoolTime(pet->PetUid));
      },
      {price, priceName});
}

void QmUIWindowPetCare::OnButton_PetInfo() {
  QmUIWindowPetPopupInfo* info = QmUIMode::WindowPetPopupInfo();
  if (!info) return;
  // The pet shown depends on the mode: the equipped one in Pet_Care, the one in care on the hot
  // air balloon screen. In other modes the button opens nothing.
  if (IsPetCareMode()) {
    if (std::shared_ptr<CDPet> pet = EquippedPet()) info->SetInfo(pet);
  } else if (QmUIMode::Current() == eQmUIMode::HotAirBalloon_Main) {
    if (std::shared_ptr<CDPet> pet = CDPetCare::Get()->Pet()) info->SetInfo(pet);
  }
}

void QmUIWindowPetCare::OnButton_CloseUI() {
  // The mode way's window belongs to its mode: hidden alone, it left the home with no HUD and
  // nothing that could end the mode.
  if (!m_isShowPopupWindow && IsPetCareMode()) {
    EndMode();
    return;
  }
  CloseWindow();
  // Reset after CloseWindow, so code that runs inside the closing still sees the popup way.
  if (m_isShowPopupWindow) {
    GiveFoodItemId = 0;
    m_isShowPopupWindow = false;
  }
}

// ---- Mode, input and lifecycle

void QmUIWindowPetCare::EndMode() {
  // The mode check makes this harmless to call from the popup way, where ground touches and
  // zooming reach it as well.
  if (IsPetCareMode()) QmUIMode::End(eQmUIMode::Pet_Care, QmUIMode::useWindowTask);
}

void QmUIWindowPetCare::OnInput(int32_t inputEvent, const std::any& payload) {
  const auto e = static_cast<eQmInputEvent>(inputEvent);
  if (e == eQmInputEvent::OnDown_Ground) {
    EndMode();
  } else if (e == eQmInputEvent::OnDown_FieldDepthChecker) {
    // The pointer form of any_cast gives null on a payload of another type and does not throw. The
    // payload is itself a pointer, so pressed points to a pointer and is followed once before the
    // compare.
    const auto* pressed = std::any_cast<QmFieldDepthChecker*>(&payload);
    QmPetAICtrl* pet = QmPetManager::MyPetAICtrl();
    QmObjectHandler* handler = pet ? pet->PetHandler.Get() : nullptr;
    const QmFieldDepthChecker* own = handler && handler->CharObj() ? static_cast<QmFieldDepthChecker*>(handler->CharObj())
                                                                   : nullptr;
    // A touch on the own pet keeps the mode open. Any other field object ends it, and so does a
    // pet whose field character is not there yet.
    if (!pressed || !own || *pressed != own) EndMode();
  }
}

void QmUIWindowPetCare::OnEnable() {
  // Input and zoom are heard while the window is enabled, in both ways; OnDisable cuts both
  // connections before the base class runs.
  QmUIWindow::OnEnable();
  rt::Ref<QmUIWindowPetCare> self(this);
  input_ = QmInputManager::OnInputEvent().Connect([self](eQmInputEvent e, std::any payload) {
    if (QmUIWindowPetCare* w = self.Get()) w->OnInput(static_cast<int32_t>(e), payload);
  });
  zoom_ = CameraCtrl::OnZoomEvent().Connect([self] {
    if (QmUIWindowPetCare* w = self.Get()) w->EndMode();
  });
}

void QmUIWindowPetCare::OnDisable() {
  input_.Disconnect();
  zoom_.Disconnect();
  QmUIWindow::OnDisable();
}

void QmUIWindowPetCare::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  CDPetCare* care = CDPetCare::Get();
  ListenWhileShown(care->OnEndDefaultAction().Connect([this] { OnEndDefaultAction(); }));
  ListenWhileShown(care->OnEndGiveFood().Connect([this] { OnEndGiveFood(); }));
  ListenWhileShown(care->OnCareListChanged().Connect([this](const std::shared_ptr<CDPet>& pet) { ShowPetCareList(pet); }));
}

void QmUIWindowPetCare::OnShowAfter() {
  // The popup entries have filled the window before showing it; filling here too would replace
  // their pet or group with the equipped pet.
  if (m_isShowPopupWindow) return;
  GiveFoodItemId = 0;
  std::shared_ptr<CDPet> pet = EquippedPet();
  // The mode has nothing to care for without an equipped pet, so it ends itself at once.
  if (!pet) {
    EndMode();
    return;
  }
  ShowPetCareList(pet);
  if (QmUIWindow* progress = QmUIMode::WindowPetProgress()) QmUIWindow::ShowWindow(progress);
}

void QmUIWindowPetCare::OnHideBefore() {
  // The box is moved to a local first. An answer callback that clears m_confirmBox during Dismiss
  // then cannot release the box while it is still in use.
  if (std::shared_ptr<QmMsgBox> box = std::move(m_confirmBox)) box->Dismiss();
  if (QmUIWindow* progress = ExistingPetProgress(); progress && progress->IsShowWindow()) QmUIWindow::CloseWindow(progress);
}
