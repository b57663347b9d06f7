/*
 * Runs the taming scene up to the point where the catch game takes over. The food list begins the
 * UI mode, shows the scene window behind it and then itself, and turns a row dragged over the food
 * spot into a put request. The scene window holds the picture, the avatar, the laid food and the
 * wild pet. Replies reach both windows as CDPetTaming signals, connected while each one shows.
 * m_selectFoodItemId carries one drag from the first touch of the spot to its release, and nothing
 * is sent while it is 0.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_taming.h"

#include <algorithm>
#include <cstdio>

#include "context/client_data.h"
#include "context/home/cd_farm_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_window_asks.h"
#include "ui/windows/qm_window_ask_open.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_enums.h"
#include "gamedata/pets_shops/pet_food_type.h"
#include "gamedata/pets_shops/pet_rules.h"
#include "requests/qm_request_pet_care.h"
#include "runtime/base/members.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/physics/physics.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_camera.h"
#include "characters/qm_characters.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_game_status.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_row_tips_of_windows.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_guides.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowPetTamBg, QmUIWindow, RT_FIELD(m_myCharObjHandler), RT_FIELD(m_petObjHandler),
          RT_FIELD(m_cutSceneTexture), RT_FIELD(m_foodSprite), RT_FIELD(m_foodPosition))
QM_UI_WINDOW_REGISTER(WindowPetTamBg, Pet_TamBG, QmUIWindowPetTamBg)
RT_RECORD(QmUIWindowPetReady, QmUIWindow, RT_FIELD(m_petFeedLayoutScroll), RT_FIELD(m_feedScrollViewWidget),
          RT_FIELD(m_feednoneWidget))
QM_UI_WINDOW_REGISTER(WindowPetReady, Pet_Ready, QmUIWindowPetReady)

#define QM_UI_PET_TAM_BG_METHODS(X) X(PlaySearchDown) X(PlaySpark) X(PlayIdleAnimaion)
RT_MESSAGE_NAMES(QmUIPetTamBgMessages, QM_UI_PET_TAM_BG_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PET_TAM_BG_METHODS)

namespace {

constexpr const char* kCutSceneFolder = "Sprites_nonAtlas/";

CDUser* User() { return ClientData::MyUser(); }

// Without a user or an inventory the count is 0, so callers treat that state as owning none.
int32_t OwnedCount(int32_t itemId) {
  CDUser* user = User();
  return user && user->Inventory ? user->Inventory->GetItemCount(itemId) : 0;
}

// IsInstancing is asked before Get, so with no window manager the answer is simply false.
bool IsShown(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsShowWindow(type);
}

// The first touch wins over the mouse. Both give screen coordinates, which OnSlotDragging turns
// into a ray.
rt::Vector3 PointerPosition() {
  if (rt::Input::TouchCount() > 0) {
    const rt::Vector2 p = rt::Input::GetTouch(0).position;
    return {p.x, p.y, 0};
  }
  return rt::Input::MousePosition();
}

// The pet-food rows of the bag, each item once.
std::vector<const DBC_ItemData*> PetFoodsInBag() {
  std::vector<const DBC_ItemData*> foods;
  CDUser* user = User();
  if (!user || !user->Inventory) return foods;
  for (const auto& stack : user->Inventory->StackItemList) {
    // An empty stack or an id without a table row gives null and is passed over. Repeats are found
    // by comparing row pointers, so a food split over two stacks is listed once.
    const DBC_ItemData* row = stack ? DBC_ItemData::GetData(stack->Item_ID(), false) : nullptr;
    if (row && row->UseAloneType == Type_ItemUseAloneType::PETFOOD &&
        std::find(foods.begin(), foods.end(), row) == foods.end())
      foods.push_back(row);
  }
  return foods;
}

}  // namespace

QmUIWindowPetTamBg* QmShownPetTamBg() {
  return IsShown(eQmWindowType::Pet_TamBG) ? QmUIMode::WindowPetTamBg() : nullptr;
}

// ---- The cut scene

QmUIWindowPetTamBg::QmUIWindowPetTamBg() { RT_MESSAGE_METHODS(QmUIPetTamBgMessages, QM_UI_PET_TAM_BG_METHODS); }
QmUIWindowPetTamBg::~QmUIWindowPetTamBg() = default;

void QmUIWindowPetTamBg::SetCutScene(const std::string& cutSceneName) {
  // Kept as the picture's own name: an area without one gets the default picture the first time
  // too (an empty key would equal the empty start value and load nothing).
  const std::string key = cutSceneName.empty() ? kDefaultCutScene : cutSceneName;
  // Without the texture widget nothing is remembered, so a later call with the same name can still
  // load it. With the widget, repeating the current name costs nothing.
  if (!m_cutSceneTexture || key == m_cutSceneName) return;
  m_cutSceneName = key;
  m_cutSceneNum = -1;  // the picture is the named one now: a later number loads again
  LoadCutScene(key);
}

// The number is padded to two digits: 4 loads CutSceneBg_04 and 12 loads CutSceneBg_12. The
// remembered name is cleared so that a later call by name loads again, mirroring the reset of the
// number in the other overload. The longest int32_t needs 11 characters after the 11 of the
// prefix, so the buffer of 32 is enough.
void QmUIWindowPetTamBg::SetCutScene(int32_t fieldNum) {
  if (!m_cutSceneTexture || fieldNum == m_cutSceneNum) return;
  m_cutSceneNum = fieldNum;
  m_cutSceneName.clear();
  char name[32];
  std::snprintf(name, sizeof(name), "CutSceneBg_%02d", fieldNum);
  LoadCutScene(name);
}

// Takes the old picture off the widget before its bundle is unloaded, then looks for the new one.
// If no candidate can be read, the widget stays without a picture.
void QmUIWindowPetTamBg::LoadCutScene(const std::string& assetName) {
  rt::ui::UITexture* widget = m_cutSceneTexture.Get();
  if (!widget) return;
  if (widget->mainTexture()) {
    // The old picture goes with its bundle; the housekeeping collects what it leaves.
    widget->SetMainTexture(nullptr);
    QmUtil::UnloadAssetBundle(eBundleNameType::Sprites_nonAtlas, false);
    UIGameStatusSeam()->RequestTextureGC();
  }
  std::shared_ptr<rt::Texture2D> picture;
  // The bare name is tried first, then the same name with .png, for example
  // Sprites_nonAtlas/CutSceneBg_04 and then Sprites_nonAtlas/CutSceneBg_04.png. The loop stops at
  // the first one that decodes.
  for (const std::string& file : {kCutSceneFolder + assetName, kCutSceneFolder + assetName + ".png"}) {
    // The picture arrives as raw image bytes in a TextAsset. An asset of another type makes the
    // cast null and counts as not found.
    auto bytes = std::dynamic_pointer_cast<rt::TextAsset>(QmUtil::ResourcesLoad(file, eBundleNameType::Sprites_nonAtlas));
    if (bytes && (picture = rt::Texture2D::FromImage(bytes->Bytes()))) break;
  }
  if (!picture) return;
  picture->SetName(assetName);
  widget->SetMainTexture(picture);
}

rt::Vector3 QmUIWindowPetTamBg::GetFoodPosition() const {
  if (rt::GameObject* spot = m_foodPosition.Get()) return spot->GetTransform()->Position();
  rt::Camera* camera = QmCamera::UICamera();
  // With neither a spot nor a UI camera the result is the zero vector.
  return camera ? camera->GetTransform()->Position() : rt::Vector3{};
}

// Compares object identity, so the collider that is hit must sit on the m_foodPosition object
// itself and not on a child. A missing spot matches nothing, not even a null object.
bool QmUIWindowPetTamBg::EqualFoodPosition(const rt::GameObject* obj) const {
  const rt::GameObject* spot = m_foodPosition.Get();
  return spot && obj && spot == obj;
}

// An unknown item leaves the sprite as it was. The icon is set before the object is activated, so
// the previous food does not show first.
void QmUIWindowPetTamBg::SetFoodSprite(int32_t itemId) {
  rt::ui::UISprite* sprite = m_foodSprite.Get();
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  if (!sprite || !item) return;
  QmUtil::SetSpriteInfo(sprite, item->AtlasType, item->IconId());
  sprite->GetGameObject()->SetActive(true);
}

void QmUIWindowPetTamBg::ResetFoodSprite() {
  if (rt::ui::UISprite* sprite = m_foodSprite.Get()) sprite->GetGameObject()->SetActive(false);
}

// SpawnObject takes no arguments, so the display type, pet id and evolution level must be on the
// handler before it is called.
void QmUIWindowPetTamBg::SpawnPetObject(int32_t petID, int32_t) {
  QmObjectHandler* stage = m_petObjHandler.Get();
  if (!stage) return;
  if (stage->DisplayType != QmObjectHandler::eDisplay::Pet) stage->SetDisplayType(QmObjectHandler::eDisplay::Pet);
  stage->DisplayPetID = petID;
  stage->DisplayPetEvolutionLv = kWildPetEvolution;
  stage->SpawnObject();
}

// Each link from handler to body to animation control may be absent, for example before a
// character is spawned; then nothing plays. The state is addressed by the enumerator's name, so an
// enumerator must be spelled like the animation state it stands for.
void QmUIWindowPetTamBg::PlayOn(QmObjectHandler* handler, Ref_AnimationLists anistate, ePlayType playType) {
  QmObjectChar* body = handler ? handler->CharObj() : nullptr;
  QmSkelAnimControl* control = body ? body->GetSkelAnimControl() : nullptr;
  const char* name = EnumName(anistate);
  if (control && name) control->SetAniState(name, playType);
}

void QmUIWindowPetTamBg::PlayMyCharAnimation(Ref_AnimationLists anistate, ePlayType playType) {
  PlayOn(m_myCharObjHandler.Get(), anistate, playType);
}

void QmUIWindowPetTamBg::PlayPetAnimation(Ref_AnimationLists anistate, ePlayType playType) {
  PlayOn(m_petObjHandler.Get(), anistate, playType);
}

// These three take no arguments and are registered by name through the method list above, which is
// how animation events find them. Renaming one, even to correct its spelling, cuts it off from the
// template.
void QmUIWindowPetTamBg::PlaySearchDown() { PlayMyCharAnimation(Ref_AnimationLists::search_down, ePlayType::Normal); }
void QmUIWindowPetTamBg::PlaySpark() { PlayMyCharAnimation(Ref_AnimationLists::spark01, ePlayType::Normal); }
void QmUIWindowPetTamBg::PlayIdleAnimaion() { PlayMyCharAnimation(Ref_AnimationLists::idle01, ePlayType::Normal); }

void QmUIWindowPetTamBg::OnShowBefore() {
  // The put's replies: the dropped food again, the pet that came.
  CDPetTaming* taming = CDPetTaming::Get();
  // The lambdas may capture this because the connections last only while the window shows.
  ListenWhileShown(taming->OnTamingFoodReset().Connect([this] { ResetFoodSprite(); }));
  ListenWhileShown(
      taming->OnTamingPetCame().Connect([this](int32_t petId, int32_t grade) { SpawnPetObject(petId, grade); }));
  // Clears the pet and the food left from an earlier visit, so the scene opens with an empty stage
  // until a pet comes.
  if (QmObjectHandler* stage = m_petObjHandler.Get()) stage->DespawnObject(false);
  ResetFoodSprite();
}

void QmUIWindowPetTamBg::OnHideAfter() {
  if (QmObjectHandler* me = m_myCharObjHandler.Get()) me->DespawnObject(false);
  if (QmObjectHandler* stage = m_petObjHandler.Get()) stage->DespawnObject(false);
}

// ---- The food list

QmUIWindowPetReady::QmUIWindowPetReady() {
  // Connected for the life of the window rather than while shown, because the request to open
  // arrives while the list is still hidden. The scoped connection ends with the window, which
  // keeps the captured this valid.
  readyAsked_ = CDPetTaming::Get()->OnReadyAsked().Connect([this] {
    if (IsPresentedAs(eQmWindowType::Pet_Ready)) ShowPetReady();
  });
}
QmUIWindowPetReady::~QmUIWindowPetReady() = default;

void QmUIWindowPetReady::OnAwakeUI() {
  if (QmUILayoutScrollView* list = m_petFeedLayoutScroll.Get()) {
    // The list holds a Ref instead of a raw this, so an event that arrives after the window is
    // gone finds null and does nothing.
    rt::Ref<QmUIWindowPetReady> self(this);
    list->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem) {
      if (QmUIWindowPetReady* w = self.Get()) w->OnLayoutEvent(e, item, drawItem);
    });
  }
}

void QmUIWindowPetReady::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  ListenWhileShown(CDPetTaming::Get()->OnCatchGameStarted().Connect(
      [this](int32_t foodItemId, bool isSuccess, int32_t petId, int32_t buffId) {
        // The list closes first and then asks for the catch window, handing on the reply's values
        // unchanged.
        CloseWindow(this);
        QmOpenByAsk(CDPetWindowAsks::Get().ShowPetAction, foodItemId, isSuccess, petId, buffId);
      }));
}

// The mode has to begin before its windows are shown. The scene comes next, and the rows are laid
// out before ShowWindow so that the list opens already filled.
void QmUIWindowPetReady::ShowPetReady() {
  QmUIMode::Begin(eQmUIMode::Pet_Taming, QmUIMode::useWindowTask);
  if (QmUIWindowPetTamBg* scene = QmUIMode::WindowPetTamBg()) QmUIWindow::ShowWindow(scene);
  UpdateSlotInfo();
  ShowWindow();
}

void QmUIWindowPetReady::UpdateSlotInfo() { UpdateLayoutScroll(PetFoodsInBag()); }

// Rebuilds the rows from the given foods. The vector is taken by value because it is sorted here,
// and the caller's order stays untouched.
void QmUIWindowPetReady::UpdateLayoutScroll(std::vector<const DBC_ItemData*> items) {
  QmUILayoutScrollView* list = m_petFeedLayoutScroll.Get();
  if (!list) return;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> records;
  if (!items.empty()) {
    // Stable, so foods with an equal SortIndex keep their order in the bag.
    std::stable_sort(items.begin(), items.end(), [](const DBC_ItemData* a, const DBC_ItemData* b) {
      return a->SortIndex() < b->SortIndex();
    });
    rt::Ref<QmUIWindowPetReady> self(this);
    QmUILayoutPetFoodListSlot::_OnSlotDragging onDragging = [self](QmUILayoutDrawItem* drawItem, ItemSlotData* data) {
      if (QmUIWindowPetReady* w = self.Get()) w->OnSlotDragging(drawItem, data);
    };
    for (const DBC_ItemData* food : items) {
      // A food without a type row stays in the list; only a known type can exclude it. The
      // comparison relies on the enum's order: OnlyFood and whatever follows it are left out.
      const DBC_PetFoodType* type = DBC_PetFoodType::GetData(food->UseAloneValue(), false);
      if (type && PetFoodUseTypeOf(*type) >= ePetFoodUseType::OnlyFood) continue;  // feeding-only foods lure no pet
      // The foods were collected from stacks, while this count comes from the inventory's own
      // lookup. If the two disagree the row is logged and dropped, so no food is offered that
      // cannot be laid.
      if (OwnedCount(food->ItemId()) < 1) {
        QmCrashLog::SaveException("QmUIWindowPetReady",
                                  "[QmUIWindowPetReady.UpdateLayoutScroll] stackItem(" +
                                      std::to_string(food->ItemId()) + ") count is 0",
                                  "Pet");
        continue;
      }
      auto record = std::make_shared<ItemSlotData>(food, onDragging, eQmIndicatorOption::None);
      record->Tips = QmFarmingRowTipsOfWindows();
      records.push_back(std::move(record));
    }
  }
  if (records.empty()) {
    list->ClearLayout(false);
    // The kept items must go together with the layout, otherwise SetLayoutItemCount would go on
    // writing to rows no longer shown.
    m_layoutItems.clear();
  } else {
    std::optional<QmUILayoutScrollView::Items> laid =
        list->AutoSettingLayout(true, static_cast<int>(records.size()), &records);
    m_layoutItems = laid ? std::move(*laid) : QmUILayoutScrollView::Items{};
  }
  // Decided on the rows made: a bag of feeding-only foods offers nothing to lay out.
  const bool any = !records.empty();
  if (rt::GameObject* widget = m_feedScrollViewWidget.Get()) widget->SetActive(any);
  if (rt::GameObject* widget = m_feednoneWidget.Get()) widget->SetActive(!any);
}

// Writes to the row on screen and leaves the bag alone. Stopping at the first match is enough
// because a food is listed once.
void QmUIWindowPetReady::SetLayoutItemCount(int32_t itemId, int32_t count) {
  for (const auto& item : m_layoutItems)
    if (auto* row = item ? item->GetDrawItem<QmUILayoutPetFoodListSlot>() : nullptr; row && row->FoodItemId() == itemId) {
      row->SetItemCount(count);
      return;
    }
}

void QmUIWindowPetReady::OnSlotDragging(QmUILayoutDrawItem*, ItemSlotData* data) {
  // Once a food is chosen, further moves are ignored until the selection returns to 0. This keeps
  // the count from being lowered again with every move over the spot.
  if (m_selectFoodItemId > 0) return;
  rt::Camera* camera = QmCamera::UICamera();
  QmUIWindowPetTamBg* scene = QmUIMode::WindowPetTamBg();
  if (!camera || !scene) return;
  bool onSpot = false;
  // All hits along the ray are checked, since another collider can lie in front of the spot.
  for (const rt::RaycastHit& hit : rt::Physics::RaycastAll(camera->ScreenPointToRay(PointerPosition())))
    if (hit.collider && scene->EqualFoodPosition(hit.collider->GetGameObject())) {
      onSpot = true;
      break;
    }
  const DBC_ItemData* food = data ? data->itemData() : nullptr;
  if (!onSpot || !food || food->ItemId() < 1) return;
  // Marks the food as laid but sends nothing yet; the request goes out in OnDraggingEnd. With 3
  // owned, the row and the farm data show 2 from here on.
  m_selectFoodItemId = food->ItemId();
  m_selectElapsedSeconds = 0;
  // Shown one lower until the answer: the bag itself changes only with it.
  const int32_t left = OwnedCount(m_selectFoodItemId) - 1;
  SetLayoutItemCount(m_selectFoodItemId, left);
  CDFarmData::Get()->SetGetItemHaveCount(left);
  if (scene->IsShowWindow()) scene->SetFoodSprite(m_selectFoodItemId);
}

void QmUIWindowPetReady::OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem*, QmUILayoutDrawItem* drawItem) {
  if (e == eQmLayoutEvent::DraggingStart) {
    // Kept so that OnUpdateUI can end the drag and OnDraggingEnd can tell that one is running. The
    // true also finds the component on inactive children.
    m_currentDragDropItem = drawItem ? drawItem->GetGameObject()->GetComponentInChildren<QmUIDragDropItem>(true) : nullptr;
  } else if (e == eQmLayoutEvent::ClickDrawItem) {
    // A non-null data implies a non-null drawItem, which is why drawItem is used below without a
    // check of its own.
    auto data = drawItem ? std::dynamic_pointer_cast<ItemSlotData>(drawItem->OwnerDrawData()) : nullptr;
    QmUIWindowPetTamBg* scene = QmUIMode::WindowPetTamBg();
    if (!data || !data->itemData() || !scene) return;
    if (QmUIWindowFarmingDragGuide* guide = QmUIMode::WindowFarmingDragGuide())
      guide->ShowItemDragGuide(data->itemData(), drawItem->GetTransform()->Position(), scene->GetFoodPosition());
  } else if (e == eQmLayoutEvent::DraggingEnd) {
    OnDraggingEnd(drawItem);
  }
}

void QmUIWindowPetReady::OnDraggingEnd(QmUILayoutDrawItem* drawItem) {
  // Without a running drag there is nothing to end, so a second end event for the same drag sends
  // no second request.
  if (!m_currentDragDropItem) return;
  m_currentDragDropItem = nullptr;
  if (m_selectFoodItemId < 1) return;  // the food never reached the spot
  auto data = drawItem ? std::dynamic_pointer_cast<ItemSlotData>(drawItem->OwnerDrawData()) : nullptr;
  if (data && data->itemData()) {
    // The request uses the food of the released row. A different selected id is only logged. The
    // count sent is the bag's own, so with 3 owned it is 3 although the row shows 2.
    const int32_t foodId = data->itemData()->ItemId();
    if (foodId != m_selectFoodItemId)
      QmCrashLog::SaveException("QmUIWindowPetReady",
                                "[QmUIWindowPetReady.m_selectFoodItemId item is difference] m_selectFoodItemId : " +
                                    std::to_string(m_selectFoodItemId) + ", stackitem : " + std::to_string(foodId),
                                "Pet");
    // The count is a hint: the server checks the bag itself.
    QmRequestPetCare::_PutPetFood(foodId, OwnedCount(foodId));
    if (QmUIWindowPetTamBg* scene = QmShownPetTamBg()) scene->PlaySearchDown();
  }
  // Back to 0 so that the next drag can choose a food.
  m_selectFoodItemId = 0;
}

void QmUIWindowPetReady::OnUpdateUI() {
  if (m_selectFoodItemId < 1) return;
  // Unscaled time, so the hold runs on at the same pace when the game's time scale changes.
  m_selectElapsedSeconds += rt::Time::UnscaledDeltaTime();
  // The limit itself still waits: at exactly 5.0 seconds the drag goes on, at 5.01 it is stopped.
  if (m_selectElapsedSeconds <= kHoldSeconds) return;
  // Stopping releases the row as a drop does: the food is laid at once.
  if (QmUIDragDropItem* drag = m_currentDragDropItem.Get()) {
    // The reference is cleared after StopDragging, not before, because OnDraggingEnd returns early
    // when it is null and the food would not be sent.
    drag->StopDragging();
    m_currentDragDropItem = nullptr;
  }
}

void QmUIWindowPetReady::OnShowAfter() {
  // The catch game already runs: this list has nothing left to do.
  if (IsShown(eQmWindowType::Pet_Action)) CloseWindow();
}

void QmUIWindowPetReady::OnHideAfter() {
  if (QmUILayoutScrollView* list = m_petFeedLayoutScroll.Get()) list->ClearLayout(true);
  m_layoutItems.clear();
  // A selection left over from a drag cut short would make OnSlotDragging ignore every move the
  // next time the list opens.
  m_selectFoodItemId = 0;
  m_currentDragDropItem = nullptr;
}
