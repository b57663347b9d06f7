/*
 * Shows a list of recipes, or of pieces that can be reformed, for one placed object or shared
 * spot, and aims the field camera at that object while the list is up. Other code reaches the
 * window through the signals of CDCraftingWindowAsks; an opening request ends in
 * SetCraftingDetail, which stores the target, refreshes the shared CDCraftingDetail data, builds
 * the rows and begins the mode Craft_Select. The show hooks then move the camera and apply a
 * pending selection, and the hide hook decides between reopening, staying in the background and a
 * full clean-up. ItemDatas holds bare pointers to the laid-out rows and is rebuilt on every fill,
 * so selection, focus and indicators work on the latest fill. IsMoveAterEnd carries a message
 * between the opening call, the next show and the next hide, so the order in which it is set and
 * cleared matters.
 */
#include "ui/windows/crafting/qm_ui_window_crafting_detail.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "characters/handler/qm_object_handler.h"
#include "context/condition/context_utills.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/crafting/cd_crafting_window_asks.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field_object.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "field_ai/qm_npc_manager.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/depth/qm_ngui_draw_rect_info.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/tables/ref_kinds.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/world/world_enums.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_crafting_detail_slot.h"
#include "ui/slots/economy/qm_ui_layout_reform_detail_slot.h"
#include "ui/windows/crafting/qm_crafting_make_shared.h"
#include "ui/windows/crafting/qm_crafting_recipe_rows.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"
#include "ui/windows/crafting/qm_ui_window_item_upgrade.h"
#include "ui/windows/crafting/qm_ui_window_reform_make.h"
#include "ui/windows/qm_ui_window_open_condition.h"
#include "ui_base/framework/qm_borrowed_context.h"

using namespace Quenmar::GameData;
using CraftRow = QmUILayoutCraftingDetailSlot::ItemSlotData;
using ReformRow = QmUILayoutReformDetailSlot::ItemSlotData;

// The registered fields are the ones the class groups under its template; run-time state such as
// ItemDatas or the current object is left out.
RT_RECORD(QmUIWindowCraftingDetail, QmUIWindow, RT_FIELD(CraftingSelectLayout), RT_FIELD(ReformSelectLayout),
          RT_FIELD(m_CraftingListToggle), RT_FIELD(m_UpgradeConditionTransform), RT_FIELD(m_eff_Rise_twinkle),
          RT_FIELD(m_ObjectHandler), RT_FIELD(TargetNGUIRectKind))
QM_UI_WINDOW_REGISTER(WindowCraftingDetail, Craft_Select, QmUIWindowCraftingDetail)

#define QM_UI_CRAFTING_DETAIL_METHODS(X)                                                               \
  X(OnChanged_FilterCraftingList) X(OnButton_Close) X(OnButton_Upgrade) X(OnButton_UpgradeMax) \
  X(OnButton_UpgradeCondition)
RT_MESSAGE_NAMES(QmUICraftingDetailMessages, QM_UI_CRAFTING_DETAIL_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_CRAFTING_DETAIL_METHODS)

namespace {

// Gives 0 for a null row as well as for a recipe without products, so callers can compare two
// recipes without checking either one first.
int32_t FirstProduct(const DBC_CraftingData* row) {
  return row && !row->GetItemIdArray.empty() ? row->GetItemIdArray.front() : 0;
}

bool MakeShown() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsShowWindow(eQmWindowType::Craft_Ready);
}

// Ends Craft_Ready only while its window is up, so a caller may use this without knowing whether a
// make window is open.
void CloseMakeWindow() {
  if (MakeShown()) QmUIMode::End(eQmUIMode::Craft_Ready, QmUIMode::useWindowTask);
}

// The row template sits inactive below its list.
void InitRowTemplate(QmUILayoutScrollView* list) {
  // A list that already has a template is left alone, so a second call adds nothing. The search
  // has to include inactive children, because the template would not be found otherwise; the first
  // row found becomes the template.
  if (!list || !list->m_LayoutBasePrefab.empty()) return;
  auto rows = list->GetGameObject()->GetComponentsInChildren<QmUILayoutDrawItem>(true);
  if (rows.empty()) return;
  list->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(rows.front()), 0, 0, 0});
  list->InitBasePrefab(true);
}

// The two calls form a pair: OnShowAfter passes false and the full close in OnHideAfter passes
// true. A path that leaves the list for good without the second call would keep the player's and
// friends' characters hidden.
void SetFieldCharactersActive(bool active) {
  if (QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler()) mine->SetIsObjectActive(active);
  if (QmFriendAvatarManager::IsInstancing()) QmFriendAvatarManager::GET()->SetActiveAll(active);
}

}  // namespace

QmUIWindowCraftingDetail::QmUIWindowCraftingDetail() : currentCraftingType(Ref_CraftType::Max) {
  RT_MESSAGE_METHODS(QmUICraftingDetailMessages, QM_UI_CRAFTING_DETAIL_METHODS);
  ListenToAsks();
}

// The list only when it was made already: questions about it must not make it.
bool QmUIWindowCraftingDetail::IsMadeList() const {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  // The order of the tests matters: the getter on the right is reached only once the manager has
  // confirmed that it has the window.
  return mgr && mgr->IsHaveWindow(eQmWindowType::Craft_Select) && QmUIMode::WindowCraftingDetail() == this;
}

void QmUIWindowCraftingDetail::ListenToAsks() {
  // The handlers hold a bare this, so their connections must not outlive the window. They are kept
  // in asked_, the last member declared and therefore the first destroyed, before the state the
  // handlers read.
  CDCraftingWindowAsks& asks = CDCraftingWindowAsks::Get();
  asked_.push_back(asks.OnItemDataByCraftingObjectItemId().Connect([this](const DBC_ItemData*& item) {
    // Answers go out through the reference argument. When the list is not made the argument is
    // left as it was, so the asker keeps whatever default it passed in.
    if (IsMadeList()) item = ItemDataByCraftingObjectItemId();
  }));
  asked_.push_back(asks.OnCurrentCraftingObject().Connect([this](std::shared_ptr<CDFieldObject>& object) {
    if (IsMadeList()) object = CurrentCraftingObject();
  }));
  asked_.push_back(asks.OnIsMoveAterEnd().Connect([this](bool& on) {
    if (IsMadeList()) on = IsMoveAterEnd;
  }));
  asked_.push_back(asks.OnSetMoveAterEnd().Connect([this](bool on) {
    if (IsMadeList()) IsMoveAterEnd = on;
  }));
  asked_.push_back(asks.OnOffCurrentSlot().Connect([this] {
    if (IsMadeList()) OffCurrentSlot();
  }));
  asked_.push_back(asks.OnSetSelectSlot().Connect([this](int32_t craftId) {
    if (IsMadeList()) SetSelectSlot(craftId);
  }));
  asked_.push_back(asks.OnSetFocusCraftId().Connect([this](int32_t craftId) {
    if (IsMadeList()) FocusSlotByItemId(craftId);
  }));
  asked_.push_back(asks.OnUpdateCraftingDetailList().Connect([this] {
    if (IsMadeList()) UpdateCraftingDetailList();
  }));
  asked_.push_back(asks.OnUpdateByCrafting().Connect([this](const CDCraftingDetailSlot& recipe) {
    if (IsMadeList()) UpdateByCrafting(recipe);
  }));
  asked_.push_back(asks.OnUpdateByReform().Connect([this](const CDReformDetailSlot& reform) {
    if (IsMadeList()) UpdateByReform(reform);
  }));
  asked_.push_back(asks.OnRollBackCraftingCamera().Connect([this] {
    // Unlike the rollback in OnHideAfter, this one does not look at the current mode. The
    // isCraftingMode test makes a repeated request do nothing, and the flag is cleared even when
    // there is no camera.
    if (!IsMadeList() || !isCraftingMode) return;
    if (CameraCtrl* camera = CameraCtrl::instance()) {
      camera->isStartFocusConer = false;
      camera->RollBackCamera_Carft();
    }
    isCraftingMode = false;
  }));
  asked_.push_back(asks.SetCraftingDetail.OnAsked().Connect(
      [this](int32_t craftType, int32_t itemId, const std::shared_ptr<CDFieldObject>& object, bool onlyUpdate,
             bool onlyFocus) {
        // Opening requests skip the IsHaveWindow test that the other handlers make; being the
        // window the getter returns is enough.
        if (QmUIMode::WindowCraftingDetail() == this)
          SetCraftingDetail(static_cast<Ref_CraftType>(craftType), itemId, object, onlyUpdate, onlyFocus);
      }));
  asked_.push_back(asks.OpenAtSpot.OnAsked().Connect(
      [this](int32_t craftType, int32_t itemId, const std::shared_ptr<CDFieldObject>& record, rt::GameObject* shared) {
        if (QmUIMode::WindowCraftingDetail() != this) return;
        // The order is fixed: ClearCraftDetail resets currentPublicObject, so the shared spot has
        // to be stored after it. SetCraftingDetail leaves that field alone, so the spot also
        // survives the hide and reopen that happens when the list is already up.
        ClearCraftDetail();
        if (shared) SetPublicObject(shared);
        SetCraftingDetail(static_cast<Ref_CraftType>(craftType), itemId, record, false, false);
      }));
}
QmUIWindowCraftingDetail::~QmUIWindowCraftingDetail() = default;

bool QmUIWindowCraftingDetail::IsReform() const { return currentCraftingType == Ref_CraftType::REFORM; }

// The choice follows currentCraftingType, so a new type must be stored before anything asks for
// the list, as SetCraftingDetail does.
QmUILayoutScrollView* QmUIWindowCraftingDetail::ShownList() const {
  return IsReform() ? ReformSelectLayout.Get() : CraftingSelectLayout.Get();
}

const DBC_ItemData* QmUIWindowCraftingDetail::ItemDataByCraftingObjectItemId() const {
  return currentCraftingObjectItemId == 0 ? nullptr : DBC_ItemData::GetData(currentCraftingObjectItemId, false);
}

void QmUIWindowCraftingDetail::OnAwakeUI() {
  // These are the modes during which the camera stays on the object: OnHideAfter rolls it back
  // only when the current mode is not among them. A new window that belongs to the crafting flow
  // has to be added here, or the camera would jump back when it opens over the list.
  if (CraftModeList.empty())
    CraftModeList = {eQmUIMode::Craft_Select, eQmUIMode::Craft_Ready,   eQmUIMode::Craft_Result,
                     eQmUIMode::Craft_Loading, eQmUIMode::Upgrade_Ready, eQmUIMode::Upgrade_Result};
  InitRowTemplate(CraftingSelectLayout.Get());
  InitRowTemplate(ReformSelectLayout.Get());
}

// ---- opening and filling

void QmUIWindowCraftingDetail::SetCraftingDetail(Ref_CraftType CraftingType, int32_t CraftingObjectItemId,
                                                 std::shared_ptr<CDFieldObject> CraftingObject, bool OnlyUpdate,
                                                 bool OnlyFocus) {
  // Drops a flag left from an earlier opening; the branches below set it again where it is wanted.
  IsMoveAterEnd = false;
  currentCraftingType = CraftingType;
  currentCraftingObjectItemId = CraftingObjectItemId;
  currentCraftingObject = std::move(CraftingObject);
  if (IsShowWindow()) {
    // A second object: the hide opens the list again with what is stored now.
    IsMoveAterEnd = true;
    // With object A on show and a call for B, B is already stored and the flag set, so OnHideAfter
    // finds both and calls this method again, now with the window hidden. That second call passes
    // false for OnlyUpdate and OnlyFocus, whatever was passed here.
    QmUIMode::End(eQmUIMode::Craft_Select, QmUIMode::useWindowTask);
    return;
  }
  SetContext(QmBorrowedContext(CDCraftingDetail::Get()));
  // Has to come before ShowAllCraftingList, which builds its rows from the slot lists in
  // CDCraftingDetail.
  CDCraftingDetail::Get()->UpdateCraftingDetailList(CraftingType, CraftingObjectItemId);
  ShowAllCraftingList();
  // Turns off the toggles under the shown list, inactive ones included, so that the list opens
  // with no row marked.
  if (QmUILayoutScrollView* list = ShownList())
    for (rt::ui::UIToggle* toggle : list->GetGameObject()->GetComponentsInChildren<rt::ui::UIToggle>(true))
      toggle->Set(false, true);
  if (m_eff_Rise_twinkle) m_eff_Rise_twinkle->SetActive(!IsReform());
  if (CraftingSelectLayout) CraftingSelectLayout->GetGameObject()->SetActive(!IsReform());
  if (ReformSelectLayout) ReformSelectLayout->GetGameObject()->SetActive(IsReform());
  // Set before the mode begins: the show may run at once and reads it.
  if (!OnlyUpdate || OnlyFocus) IsMoveAterEnd = true;
  if (!OnlyUpdate) QmUIMode::Begin(eQmUIMode::Craft_Select, QmUIMode::useWindowTask);
}

// Forgets the target and empties both lists, data and rows alike. ItemDatas and CheckedLayoutItem
// point into the cleared layouts, so they must be reset along with them. The checked slot data and
// the crafting type are kept.
void QmUIWindowCraftingDetail::ClearCraftDetail() {
  CDCraftingDetail* detail = CDCraftingDetail::Get();
  detail->CraftingDetailSlotList.clear();
  detail->ReformDetailSlotList.clear();
  if (CraftingSelectLayout) CraftingSelectLayout->ClearLayout(true);
  if (ReformSelectLayout) ReformSelectLayout->ClearLayout(true);
  ItemDatas.clear();
  CheckedLayoutItem = nullptr;
  currentCraftingObject = nullptr;
  currentCraftingObjectItemId = 0;
  currentPublicObject = nullptr;
}

void QmUIWindowCraftingDetail::ShowAllCraftingList() {
  // The toggle's change handler fills with the toggle's value; a toggle already off fills here.
  const bool wasOn = m_CraftingListToggle && m_CraftingListToggle->value();
  // The old value has to be read before this line. Read afterwards it would be false every time,
  // and a list whose filter had been on would be filled twice: once by the handler and once below.
  if (m_CraftingListToggle) m_CraftingListToggle->Set(false, true);
  if (!wasOn) FillList(false);
}

void QmUIWindowCraftingDetail::OnChanged_FilterCraftingList() {
  FillList(m_CraftingListToggle && m_CraftingListToggle->value());
}

// Turns the context's slots into row records and lays them out. The filter affects recipes only;
// the reform list takes its entries as they are.
void QmUIWindowCraftingDetail::FillList(bool filter) {
  CDCraftingDetail* detail = CDCraftingDetail::Get();
  QmUILayoutScrollView* list = ShownList();
  QmUILayoutScrollView::Records records;
  // The row handlers reach the window through this reference and test it on use, since a record
  // may still be held when the window is gone.
  rt::Ref<QmUIWindowCraftingDetail> self(this);
  if (IsReform()) {
    for (const auto& entry : detail->ReformDetailSlotList) {
      auto record = std::make_shared<ReformRow>(entry, [self](QmUILayoutReformDetailSlot* row, ReformRow*) {
        if (QmUIWindowCraftingDetail* w = self.Get()) w->OnReformSlotDragging(row);
      });
      record->OnSelect = [self](int32_t itemId) {
        if (QmUIWindowCraftingDetail* w = self.Get()) w->SetSelectSlot(itemId);
      };
      record->OnMake = [self](const std::shared_ptr<CDReformDetailSlot>& reform) {
        // The make window opens even if the list is gone; it then receives a null object.
        QmUIWindowCraftingDetail* w = self.Get();
        if (QmUIWindowReformMake* make = QmUIMode::WindowReformMake())
          make->SetCraftingMakeWindow(reform, w ? w->CurrentCraftingObject() : nullptr, false, false, false, false, false);
      };
      records.push_back(std::move(record));
    }
  } else {
    // The filter has no other way into the rows, so this must run before CraftingDetailSlotList is
    // read.
    detail->UpdateCraftingDetailCollection(filter);
    for (const auto& entry : detail->CraftingDetailSlotList) {
      auto record = std::make_shared<CraftRow>(entry, [self](QmUILayoutCraftingDetailSlot* row, CraftRow*) {
        if (QmUIWindowCraftingDetail* w = self.Get()) w->OnCraftingSlotDragging(row);
      });
      QmGiveCraftingRecipeHandlers(*record);
      records.push_back(std::move(record));
    }
  }
  // The old row pointers are dropped before the layout behind them is cleared, and also when there
  // is no list to fill.
  ItemDatas.clear();
  CheckedLayoutItem = nullptr;
  if (!list) return;
  list->ClearLayout(false);
  const auto rows = list->AutoSettingLayout(true, static_cast<int>(records.size()), &records);
  list->RefreshScrollView(true, false);
  // The rows alone: the spaces that square off a short last line are no rows.
  if (rows)
    for (const auto& row : *rows) ItemDatas.push_back(row.get());
  for (QmUILayoutItem* item : ItemDatas) {
    auto craft = item ? item->GetDrawData<CraftRow>() : nullptr;
    // The row objects are new after a fill, so the selected recipe is found again by its slot
    // object. If no row carries that same slot, CheckedLayoutItem stays null.
    if (craft && CheckedSlotData && craft->Item() == CheckedSlotData) CheckedLayoutItem = item;
  }
}

void QmUIWindowCraftingDetail::UpdateCraftingDetailList() {
  // The data is refreshed first and the rows are then rebuilt from it. Since ShowAllCraftingList
  // switches the filter off, the player sees the full list after an update, as also after
  // UpdateByCrafting and UpdateByReform.
  CDCraftingDetail::Get()->UpdateCraftingDetailList();
  ShowAllCraftingList();
}

void QmUIWindowCraftingDetail::UpdateByCrafting(const CDCraftingDetailSlot& recipe) {
  CDCraftingDetail::Get()->UpdateSlotAfterCrafting(&recipe);
  ShowAllCraftingList();
}

void QmUIWindowCraftingDetail::UpdateByReform(const CDReformDetailSlot& reform) {
  CDCraftingDetail::Get()->UpdateSlotAfterReform(&reform);
  ShowAllCraftingList();
}

// ---- showing

void QmUIWindowCraftingDetail::OnShowAfter() {
  // The camera is aimed on every show, while the block below runs only when SetCraftingDetail
  // asked for it through the flag.
  MoveToObject();
  if (IsMoveAterEnd) {
    SetFieldCharactersActive(false);
    IQmFieldWorld& world = FieldWorldSeam().Get();
    world.DespawnEveryQuestNPC();
    world.SetSummonNPCActive(false, false);
    // Must be cleared here: if it were still set at the next hide, OnHideAfter would take a plain
    // close for a request to reopen the list.
    IsMoveAterEnd = false;
  }
  if (QmUIPanelFieldBalloon* balloons = QmUIPanelFieldBalloon::Get())
    balloons->SetActiveBalloonAll(Ref_BalloonIconType::PETBUFFGETITEM, false);
}

// Scales the window's panel about the frame until the frame covers the object. For example, take a
// frame 2 wide centred at x 1, an object 1 wide centred at x 10 and a panel from x -4 to 4. The
// scale is 0.5, so the corners land at 10 + (-4 - 1) * 0.5 = 7.5 and 10 + (4 - 1) * 0.5 = 11.5.
// The frame's own edges, 0 and 2, land at 9.5 and 10.5, exactly the object's width.
std::optional<std::array<rt::Vector3, 4>> QmUIWindowCraftingDetail::ObjectFocusCorners(rt::Transform** target) const {
  rt::ui::UIWidget* frameWidget = m_ObjectHandler.Get();
  if (!frameWidget) return std::nullopt;
  const std::array<rt::Vector3, 4> frame = frameWidget->worldCorners();
  // The corners run bottom left, top left, top right, bottom right, so corners 0 and 2 give the
  // width and corners 0 and 1 the height.
  const float frameWidth = std::fabs(frame[2].x - frame[0].x);
  const float frameHeight = std::fabs(frame[1].y - frame[0].y);
  // Both sizes are divisors below, so an empty frame has to end the calculation here.
  if (frameWidth <= 0 || frameHeight <= 0) return std::nullopt;
  const rt::Vector3 frameCentre = (frame[0] + frame[1] + frame[2] + frame[3]) * 0.25f;

  rt::Transform* on = nullptr;
  rt::Vector3 localMin, localMax;
  ObjectManager* objects = ObjectManager::instance();
  // A placed object takes precedence over a shared spot. If it cannot be found or lacks the wanted
  // rectangle the result is empty, with no fallback to the spot.
  if (currentCraftingObject) {
    QmPlacementObject* placed = objects ? objects->GetFurnitureByClientKey(currentCraftingObject->FieldObject_ClientKey) : nullptr;
    QmNGUIDrawRectInfo* rect = placed ? placed->GetNGUIDrawRectInfo(TargetNGUIRectKind, false) : nullptr;
    if (!rect) return std::nullopt;
    on = placed->GetTransform();
    localMin = rect->minPos;
    localMax = rect->maxPos;
  } else if (rt::GameObject* spot = currentPublicObject.Get()) {
    auto* box = spot->GetComponent<rt::BoxCollider>();
    if (!box) return std::nullopt;
    on = spot->GetTransform();
    // A shared spot has no drawing rectangle, so its collider stands in, flattened to z 0. A
    // centre of x 1 with a width of 4 gives -1 to 3.
    const rt::Vector3 c = box->Center(), half = box->Size() * 0.5f;
    localMin = {c.x - half.x, c.y - half.y, 0};
    localMax = {c.x + half.x, c.y + half.y, 0};
  }
  if (!on) return std::nullopt;
  const rt::Vector3 worldMin = on->TransformPoint(localMin), worldMax = on->TransformPoint(localMax);
  const rt::Vector3 objectCentre = on->TransformPoint((localMin + localMax) * 0.5f);
  // The absolute value keeps the scale positive when the transform mirrors the object. Width and
  // height are scaled separately, so the corners keep the panel's proportions only if the
  // rectangle and the frame have the same shape.
  const float sx = std::fabs(worldMax.x - worldMin.x) / frameWidth;
  const float sy = std::fabs(worldMax.y - worldMin.y) / frameHeight;
  // The window's panel scaled about the frame onto the object: the camera that fills the screen
  // with these corners shows the object where the frame is, at the frame's size.
  rt::ui::UIPanel* panel = GetGameObject()->GetComponent<rt::ui::UIPanel>();
  if (!panel) return std::nullopt;
  std::array<rt::Vector3, 4> corners = panel->worldCorners();
  const float z = on->Position().z;
  for (rt::Vector3& q : corners)
    q = {objectCentre.x + (q.x - frameCentre.x) * sx, objectCentre.y + (q.y - frameCentre.y) * sy, z};
  // Written only on success, so a caller should start with a null pointer, as MoveToObject does.
  if (target) *target = on;
  return corners;
}

void QmUIWindowCraftingDetail::MoveToObject() {
  CameraCtrl* camera = CameraCtrl::instance();
  if (!camera) return;
  rt::Transform* target = nullptr;
  const auto corners = ObjectFocusCorners(&target);
  if (!corners) return;
  // The flag records that the camera really took the move, and the rollbacks depend on it. A
  // refused move leaves the flag as it was.
  if (camera->FocusMoveByCorners(target, *corners)) isCraftingMode = true;
}

void QmUIWindowCraftingDetail::OnShowActionFinish() {
  // A focus request is stored before the show and used up here, once the show action has finished.
  // SetSelectSlot has to run first, because it sets the CheckedLayoutItem that the scrolling
  // needs.
  if (FocusCraftId != 0) {
    SetSelectSlot(FocusCraftId);
    if (QmUILayoutScrollView* list = ShownList(); list && CheckedLayoutItem)
      list->FocusLayoutRect(CheckedLayoutItem->shared_from_this(), eQmLayoutAlign::Center, 0);
    if (IsNotOpenByGetItem) DrawItemClickByGetItem(FocusCraftId);
    FocusCraftId = 0;
    IsNotOpenByGetItem = false;
  }
  // Runs after every show, with or without a focus request; it returns at once when no indicator
  // is pending.
  CheckFocusIndicator(nullptr);
}

// ---- selection and focus

int32_t QmUIWindowCraftingDetail::RowFocusId(const QmUILayoutItem& item) const {
  // The result is a craft id or an item id depending on the row's kind. The two cannot be confused
  // within one search, because a fill puts rows of a single kind into ItemDatas.
  if (auto craft = item.GetDrawData<CraftRow>(); craft && craft->CraftingData()) return craft->CraftingData()->CraftId();
  if (auto reform = item.GetDrawData<ReformRow>(); reform && reform->ReformData()) return reform->ReformData()->Item_ID();
  return 0;
}

// Selection is stored in the slot data, so the row widgets have to be told to take it over after
// each change. Both lists are covered, whichever is shown.
void QmUIWindowCraftingDetail::RefreshRowToggles() {
  if (QmUILayoutScrollView* list = CraftingSelectLayout.Get())
    for (QmUILayoutCraftingDetailSlot* row : list->FindDrawItems<QmUILayoutCraftingDetailSlot>(true, false))
      row->SetToggleSelf();
  if (QmUILayoutScrollView* list = ReformSelectLayout.Get())
    for (QmUILayoutReformDetailSlot* row : list->FindDrawItems<QmUILayoutReformDetailSlot>(true, false))
      row->SetToggleSelf();
}

// Moves the mark to the row with this id, which is the source item's id in the reform list. An id
// that no row has clears the selection instead.
void QmUIWindowCraftingDetail::SetSelectSlot(int32_t craftId) {
  if (IsReform()) {
    std::shared_ptr<CDReformDetailSlot> found;
    QmUILayoutItem* foundItem = nullptr;
    for (QmUILayoutItem* item : ItemDatas) {
      auto row = item ? item->GetDrawData<ReformRow>() : nullptr;
      if (!row || !row->Item()) continue;
      const bool match = row->ReformData() && row->ReformData()->Item_ID() == craftId;
      // The first matching row wins. Because this is tested before the old selection, choosing the
      // row that is already checked leaves it on.
      if (match && !found) {
        found = row->Item();
        foundItem = item;
        row->Item()->SetIsToggle(true);
      } else if (CheckedReformSlotData && row->Item() == CheckedReformSlotData) {
        row->Item()->SetIsToggle(false);
      }
    }
    CheckedReformSlotData = found;
    CheckedLayoutItem = foundItem;
    RefreshRowToggles();
    return;
  }
  // A local copy that also serves as a marker: it becomes null once the old row is off, which lets
  // the loop stop early. With rows 11, 12 and 13, each making a different product, and 12 checked,
  // choosing 13 turns 12 off, then 13 on, and ends there.
  std::shared_ptr<CDCraftingDetailSlot> previous = CheckedSlotData;
  std::shared_ptr<CDCraftingDetailSlot> found;
  for (QmUILayoutItem* item : ItemDatas) {
    auto row = item ? item->GetDrawData<CraftRow>() : nullptr;
    if (!row || !row->Item() || !row->CraftingData()) continue;
    if (!found && row->CraftingData()->CraftId() == craftId) {
      row->Item()->SetIsToggle(true);
      CheckedLayoutItem = item;
      found = row->Item();
    } else if (previous && FirstProduct(row->CraftingData()) == FirstProduct(previous->dbcCraftingData)) {
      row->Item()->SetIsToggle(false);
      previous = nullptr;
    }
    if (found && !previous) break;
  }
  CheckedSlotData = found;
  // The loop sets CheckedLayoutItem only on a match, so without one the pointer to the old row has
  // to be dropped here.
  if (!found) CheckedLayoutItem = nullptr;
  RefreshRowToggles();
}

void QmUIWindowCraftingDetail::OffCurrentSlot() {
  if (IsReform()) {
    if (CheckedReformSlotData) CheckedReformSlotData->SetIsToggle(false);
    CheckedReformSlotData = nullptr;
  } else if (CheckedSlotData) {
    for (QmUILayoutItem* item : ItemDatas) {
      auto row = item ? item->GetDrawData<CraftRow>() : nullptr;
      if (row && row->Item() && FirstProduct(row->CraftingData()) == FirstProduct(CheckedSlotData->dbcCraftingData)) {
        row->Item()->SetIsToggle(false);
        break;
      }
    }
    CheckedSlotData = nullptr;
  }
  CheckedLayoutItem = nullptr;
  // Comes last, so that the widgets take over the state just changed above.
  RefreshRowToggles();
}

// Only stores the request; CheckFocusIndicator applies it when the show action finishes or when it
// is called directly.
void QmUIWindowCraftingDetail::FocusIndicatorSlotByCraftId(int32_t craftId, eQmIndicatorOption option) {
  FocusIndicatorCraftID = craftId;
  FocusIndicatorOption = option;
}

void QmUIWindowCraftingDetail::CheckFocusIndicator(const TIndicatorOption* tutorialOption) {
  // Ids below 1 mean that nothing is pending, so indicators already set are left alone.
  if (FocusIndicatorCraftID < 1) return;
  std::vector<QmUILayoutItem*> matched;
  for (QmUILayoutItem* item : ItemDatas) {
    if (!item) continue;
    const bool match = RowFocusId(*item) == FocusIndicatorCraftID;
    // Rows that do not match are set to None, which removes an indicator left by an earlier
    // request.
    const eQmIndicatorOption option = match ? FocusIndicatorOption : eQmIndicatorOption::None;
    if (auto craft = item->GetDrawData<CraftRow>()) craft->IndicatorOption() = option;
    else if (auto reform = item->GetDrawData<ReformRow>()) reform->IndicatorOption() = option;
    else continue;
    if (match) matched.push_back(item);
  }
  if (QmUILayoutScrollView* list = CraftingSelectLayout.Get())
    for (QmUILayoutCraftingDetailSlot* row : list->FindDrawItems<QmUILayoutCraftingDetailSlot>(true, false))
      row->UpdateIndicator(tutorialOption);
  if (QmUILayoutScrollView* list = ReformSelectLayout.Get())
    for (QmUILayoutReformDetailSlot* row : list->FindDrawItems<QmUILayoutReformDetailSlot>(true, false))
      row->UpdateIndicator(tutorialOption);
  // A single match is centred. With several, the first goes to the top, which leaves the space
  // below it for those that follow.
  if (QmUILayoutScrollView* list = ShownList(); list && !matched.empty())
    list->FocusLayoutRect(matched.front()->shared_from_this(),
                          matched.size() == 1 ? eQmLayoutAlign::Center : eQmLayoutAlign::Top, 0);
  // The request is used up even when no row matched, so it does not reappear at a later show.
  FocusIndicatorCraftID = 0;
  FocusIndicatorOption = eQmIndicatorOption::None;
}

// Finds the row by its data but returns the icon of its widget. A row without a widget is passed
// over, so the result can be null although the id is in the list. A hit also switches on the row's
// isShowIndicator.
rt::GameObject* QmUIWindowCraftingDetail::GetFocusWiget(int32_t focusId) {
  for (QmUILayoutItem* item : ItemDatas) {
    if (!item || RowFocusId(*item) != focusId) continue;
    if (auto* row = item->GetDrawItem<QmUILayoutCraftingDetailSlot>()) {
      row->isShowIndicator = true;
      return row->m_ItemIconSprite ? row->m_ItemIconSprite->GetGameObject() : nullptr;
    }
    if (auto* row = item->GetDrawItem<QmUILayoutReformDetailSlot>()) {
      row->isShowIndicator = true;
      return row->m_ItemIconSprite ? row->m_ItemIconSprite->GetGameObject() : nullptr;
    }
  }
  return nullptr;
}

// Acts as a tap on the first row with this id. A matching row that has no widget ends the search
// without a tap.
void QmUIWindowCraftingDetail::DrawItemClickByGetItem(int32_t craftId) {
  for (QmUILayoutItem* item : ItemDatas) {
    if (!item || RowFocusId(*item) != craftId) continue;
    if (auto* row = item->GetDrawItem<QmUILayoutCraftingDetailSlot>()) row->OnDrawItemClick();
    else if (auto* row = item->GetDrawItem<QmUILayoutReformDetailSlot>()) row->OnDrawItemClick();
    return;
  }
}

// ---- dragging a row onto the object

namespace {
// The placed object under the pointer carries a crafting spot of the list's kind.
bool PointerOverCraftingObject(Ref_CraftType type) {
  const rt::Vector2 at = rt::ui::UICamera::lastEventPosition;
  using Layer = QmFieldDepthChecker::eLayerKind;
  QmFieldDepthChecker* hit = QmFieldDepthChecker::ShotRayCastToDepthCheker(
      {at.x, at.y, 0}, QmFieldDepthChecker::eQmRayCastKind::Normal, {Layer::Furniture_Flat, Layer::Furniture_Floor});
  // The cast of a null pointer is null, so a miss and a hit on something other than a placed
  // object are both caught by the next test.
  auto* placed = dynamic_cast<QmPlacementObject*>(hit);
  if (!placed) return false;
  for (const auto& spot : placed->ActionCtrls())
    if (spot && spot->ActionType == QmFieldActionCtrl::eActionType::Play_Crafting &&
        spot->CraftingType == static_cast<int32_t>(type))
      return true;
  return false;
}
}  // namespace

void QmUIWindowCraftingDetail::OnCraftingSlotDragging(QmUILayoutCraftingDetailSlot*) {
  // The row itself is not needed, since the call that marks the drag is static. While the pointer
  // is elsewhere, or over an object for another kind of crafting, nothing is marked.
  if (PointerOverCraftingObject(currentCraftingType)) QmUILayoutCraftingDetailSlot::SetCurrentDragCrafting();
}

void QmUIWindowCraftingDetail::OnReformSlotDragging(QmUILayoutReformDetailSlot*) {
  if (PointerOverCraftingObject(currentCraftingType)) QmUILayoutReformDetailSlot::SetCurrentDragCrafting();
}

// ---- buttons and the ground

void QmUIWindowCraftingDetail::OnButton_Close() {
  // While the make window is up the list stays open. A tap on the ground comes through here as
  // well and is ignored in the same way.
  if (MakeShown()) return;
  QmUIMode::End(eQmUIMode::Craft_Select, QmUIMode::useWindowTask);
}

void QmUIWindowCraftingDetail::OnButton_Upgrade() {
  CloseMakeWindow();
  if (QmUIWindowItemUpgrade* w = QmUIMode::WindowItemUpgrade()) w->OpenItemUpgradeUI(currentCraftingObject, false);
}

void QmUIWindowCraftingDetail::OnButton_UpgradeMax() {
  const DBC_ItemData* row = ItemDataByCraftingObjectItemId();
  // The message appears only when the item row is missing or is not marked as a public crafting
  // object.
  if (row && row->PublicCraftObj()) return;
  QmString::MsgBox(Ref_MessageBox::ItemUpgrade_Max);
}

void QmUIWindowCraftingDetail::OnButton_UpgradeCondition() {
  if (!currentCraftingObject || !m_UpgradeConditionTransform) return;
  const DBC_ItemData* row = currentCraftingObject->ItemData();
  const QmNetGameData* data = QmNetGameData::Get();
  if (!row || !data) return;
  // Looks in the same item group one grade higher, so a grade 2 object asks for grade 3. A result
  // of 0 or less, or an id without a row, means there is nothing to show and the method ends
  // silently.
  const int32_t next = data->GetNextGradeItemID(row->ItemGroupId(), row->Grade() + 1);
  const DBC_ItemData* nextRow = next > 0 ? DBC_ItemData::GetData(next, false) : nullptr;
  if (!nextRow) return;
  auto conditions = std::make_shared<CDUIOpenConditionRoot>();
  ContextUtills::IsCheckOpenCondition(nextRow->OpenDataIdArray, nextRow->OpenValueArray, conditions.get(), false);
  if (QmUIWindowOpenCondition* w = QmUIMode::WindowOpenCondition())
    w->SetOpenCondition(m_UpgradeConditionTransform->Position(), conditions,
                        static_cast<int32_t>(Ref_OpenTooltipType::UPGRADECONDITION),
                        QmUIWindowOpenCondition::OpenConditionPosition::None);
}

void QmUIWindowCraftingDetail::OnEnable() {
  QmUIWindow::OnEnable();
  // The handler holds a reference to the window and checks that it is shown, so a ground tap while
  // the window is enabled but hidden closes nothing.
  rt::Ref<QmUIWindowCraftingDetail> self(this);
  input_ = QmInputManager::OnInputEvent().Connect([self](eQmInputEvent e, std::any) {
    if (e != eQmInputEvent::OnDown_Ground) return;
    if (QmUIWindowCraftingDetail* w = self.Get(); w && w->IsShowWindow()) w->OnButton_Close();
  });
}

void QmUIWindowCraftingDetail::OnDisable() {
  // Undoes OnEnable in reverse: the input goes first, then the base class.
  input_.Disconnect();
  QmUIWindow::OnDisable();
}

// ---- hiding

void QmUIWindowCraftingDetail::OnHideAfter() {
  const std::vector<eQmUIMode> stack = QmUIMode::Array();
  const auto onStack = [&](eQmUIMode m) { return std::find(stack.begin(), stack.end(), m) != stack.end(); };
  CameraCtrl* camera = CameraCtrl::instance();
  if (camera) camera->isStartFocusConer = false;
  const eQmUIMode current = QmUIMode::Current();
  // When the make window opens over the list, the current mode is still in CraftModeList and the
  // camera stays on the object. It rolls back only when the crafting flow has been left.
  if (isCraftingMode && std::find(CraftModeList.begin(), CraftModeList.end(), current) == CraftModeList.end()) {
    if (camera) camera->RollBackCamera_Carft();
    isCraftingMode = false;
  }
  if (IsMoveAterEnd) {
    // Has to come before the clean-up, since ClearCraftDetail would erase the target being
    // reopened. The object is passed by value, so storing it again inside the call does not lose
    // it. The field's characters stay hidden in between.
    SetCraftingDetail(currentCraftingType, currentCraftingObjectItemId, currentCraftingObject, false, false);
    return;
  }
  // The list is merely covered by another window and will be back, so its data and the hidden
  // characters stay as they are.
  if (onStack(eQmUIMode::Craft_Select) || onStack(eQmUIMode::Craft_Ready)) return;
  SetFieldCharactersActive(true);
  ClearCraftDetail();
  IQmFieldWorld& world = FieldWorldSeam().Get();
  // The characters and the list data are already dealt with at this point; only the summoned NPCs
  // depend on the manager.
  if (!world.HasNpcManager()) return;
  world.SetSummonNPCActive(true, true);
  if (QmNPCManager* npcs = QmNPCManager::Instance(); npcs && npcs->hasCraftComplete) {
    world.SetRandomSummonNPCAction(static_cast<int32_t>(Type_SummonNpcActionType::CRAFT), 0);
    // Cleared after use, so a later close without a new craft does not play the action again.
    npcs->hasCraftComplete = false;
  }
}
