/*
 * Works out where the player can get an item and takes them there. Separate tests for markets,
 * shops, farms, crafting, the bag and other sources are joined into a bit set of eQuickMove
 * values, either for an item's information or for a quest step, whose table row says which sources
 * count. OnClickQuickMove takes one of those bits and opens the matching window, or the home with
 * balloons and the camera on the target. The two halves share InvenFocusItemId: building a bit set
 * resets and may fill it, and the inventory move reads it, so the move belongs after the lookup
 * for the same item.
 */
#include "ui/windows/item/qm_get_item_mgr.h"

#include <algorithm>

#include "assets/qm_reset_stage.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/global_reset.h"
#include "context/client_data.h"
#include "context/itemslot/cd_item_window_asks.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "context/quest/cd_quest.h"
#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_npc.h"
#include "context/trade/cd_request.h"
#include "context/trade/cd_request_windows.h"
#include "context/character/cd_char.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "field/camera/camera_ctrl.h"
#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_ui_field_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/step_type.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/crafting/qm_ui_window_crafting_detail.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"
#include "ui/windows/dress_room/qm_ui_window_dress_room.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_ampoule_bottom_list.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_bottom_list.h"
#include "ui/windows/item/qm_ui_window_inventory.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"
#include "ui/windows/luckybox/qm_ui_window_lucky_box.h"
#include "ui/windows/market/qm_ui_window_market.h"
#include "ui/windows/request/qm_request_window_links.h"
#include "ui/windows/request/qm_ui_window_request.h"
#include "ui/windows/shop/qm_ui_window_shop.h"
#include "ui/windows/shop/qm_ui_window_shop_cash.h"
#include "ui/windows/shop/qm_ui_window_shop_npc.h"

using namespace Quenmar::GameData;

int32_t QmGetItemMgr::InvenFocusItemId = 0;
// The focus item is a global that outlives the windows, so it is cleared with the UI reset stage
// and no old item gets focused afterwards.
RT_GLOBAL_RESET(kQmResetStageUi, "QmGetItemMgr::InvenFocusItemId", [] { QmGetItemMgr::InvenFocusItemId = 0; })

rt::Seam<std::function<void(const std::string&)>>& GetItemTutorialMarketKeywordSeam() {
  // A function-local static is built on the first call, so the seam can be reached during start-up
  // whatever the initialisation order of the source files.
  static rt::Seam<std::function<void(const std::string&)>> seam("GetItemTutorialMarketKeyword", "tutorial");
  return seam;
}
RT_SEAM_AT_START(GetItemTutorialMarketKeywordSeam);

namespace {
// The item information asks the navigator through CDItemWindowAsks; it hears them from start-up.
struct QmGetItemAsks {
  QmGetItemAsks() {
    CDItemWindowAsks& asks = CDItemWindowAsks::Get();
    // The answer travels back through the bits reference, as the handler returns nothing. It is
    // assigned, not OR-ed, so it replaces what the asker passed in.
    sources = asks.OnItemQuickMove().Connect([](int32_t itemId, int32_t itemState, int32_t& bits) {
      bits = QmGetItemMgr::GetItemQuickMove(itemId, itemState);
    });
    move = asks.OnQuickMove().Connect([](int32_t quickMove, const std::vector<int32_t>& itemIds) {
      QmGetItemMgr::OnClickQuickMove(quickMove, itemIds);
    });
  }
  // The handlers stay connected as long as this object lives, so these members must not be dropped
  // or turned into locals.
  rt::ScopedConnection sources, move;
};
const QmGetItemAsks getItemAsks;
}  // namespace

namespace {

constexpr int32_t kBoyCharId = 200;

// Without an object manager the answer is None, which makes both the own-home and the friend-home
// tests false.
FieldType ShownFieldType() {
  const ObjectManager* objects = ObjectManager::instance();
  return objects ? objects->CurFieldType() : FieldType::None;
}
bool IsOwnHome() { return ShownFieldType() == FieldType::Dovrel; }

CDUser* Me() { return ClientData::MyUser(); }

// The current field of the own home, or of the visited friend's home.
std::shared_ptr<CDField> FieldOf(bool friendHome) {
  // The local shared pointer keeps ClientData alive while the raw host pointer into it is used.
  if (friendHome) {
    const std::shared_ptr<ClientData> data = ClientData::Current();
    const CDFriendHome* host = data ? data->FriendData.get() : nullptr;
    return host && host->Home ? host->Home->CurrentField() : nullptr;
  }
  const CDUser* me = Me();
  return me && me->Home ? me->Home->CurrentField() : nullptr;
}

// A borrowed pointer into the user's inventory, null without a user; look it up again for each use
// instead of storing it.
CDInventory* Bag() {
  CDUser* me = Me();
  return me ? me->Inventory.get() : nullptr;
}

template <class List>
bool Yields(const List& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
// Ordinary and rare yields count alike, so an item that drops only rarely still makes the row a
// source.
template <class Row>
bool RowYields(const Row& row, int32_t id) {
  return Yields(row.GetItemIdArray, id) || Yields(row.RareItemIdArray, id);
}

bool IsProduceItem(const DBC_ItemData* item) {
  return item && item->ItemType == Ref_ItemType::PLACEITEM && item->PlaceType == Type_ItemPlaceType::PRODUCETYPE;
}

// A collect-farming object whose crop is not complete yet is never a farm target.
bool SkipsIncompleteCollect(CDFieldObject& object, const CDFarm* farm) {
  // An object without a farm is not skipped: the && gives false as soon as farm is null.
  return object.FarmingKind() == eFarmingKind::CollectFarming && farm &&
         farm->CurrentStatus() != CDFarm::eStatus::Complete;
}

// Asks what the item could grow over all its farm rows, not what is planted on a placed copy now.
bool GrowsAny(const DBC_ItemData& item, int32_t id) {
  const QmNetGameData* data = QmNetGameData::Get();
  const auto* farms = data ? data->GetFarmDatasByItemID(item.ItemId()) : nullptr;
  if (!farms) return false;
  for (const DBC_FarmData* farm : *farms)
    if (farm && RowYields(*farm, id)) return true;
  return false;
}

// Null covers both absent game data and an item that no recipe rewards; callers treat the two
// alike.
const DBC_CraftingData* CraftingOf(int32_t id) {
  const QmNetGameData* data = QmNetGameData::Get();
  return data ? data->InContainItemInCraftingReward(id, 0) : nullptr;
}

void BeginMode(eQmUIMode mode) { QmUIMode::Begin(mode, QmUIMode::useWindowTask); }

// Does nothing for a window that is not shown, so callers can use it without checking first.
void HideWindow(eQmWindowType type) {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  if (mgr->IsShowWindow(type)) mgr->ShowWindow(type, false);
}

bool IsShown(eQmWindowType type) {
  return QmUIGlobalWindowMgr::IsInstancing() && QmUIGlobalWindowMgr::Get()->IsShowWindow(type);
}

// The quest main window and the retention quest main window close with the step shortcut.
void CloseQuestWindows() {
  // The step shortcut is closed only together with a main window that is showing; a shortcut
  // standing alone stays open.
  for (eQmWindowType main : {eQmWindowType::Quest_main, eQmWindowType::Quest_Retention}) {
    if (!IsShown(main)) continue;
    HideWindow(main);
    HideWindow(eQmWindowType::Quest_Step_ShortCut);
  }
}

// The data object and its placed counterpart are matched by client key. An object with no placed
// counterpart leaves the camera still.
void FocusCamera(const CDFieldObject& object) {
  const ObjectManager* objects = ObjectManager::instance();
  QmPlacementObject* placed = objects ? objects->GetFurnitureByClientKey(object.FieldObject_ClientKey) : nullptr;
  CameraCtrl* camera = CameraCtrl::instance();
  if (placed && camera) camera->FocusTarget(placed->GetTransform());
}

// The home with shortcut balloons over the objects and the camera on the first.
void ShowInHome(const QmGetItemMgr::FieldObjects& objects) {
  // The home mode begins first, so the balloons and the camera act on the home view. An empty list
  // still goes home and closes the quest windows, but moves no camera.
  BeginMode(eQmUIMode::Room);
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) QmHomeBalloons(*panel).SettingShortCutBalloon(objects);
  if (!objects.empty() && objects.front()) FocusCamera(*objects.front());
  CloseQuestWindows();
}

// Uses the IsGetItem state, the one state for which GetItemQuickMove returns any bits.
void ShowItemInfoToGet(int32_t itemId) {
  if (QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo())
    info->SetShowItemInfo(itemId, eItemState_IsGetItem, false, true, 0, 0, 0, 0, false, false, false, false);
}

// Leads to posting a request when the user may post one, and otherwise to the board with its focus
// indicator. The window fields are filled before a mode begins, so the board has them when it
// comes up.
void MoveToRequest(const DBC_ItemData& item) {
  QmUIWindowRequest* board = QmUIMode::WindowRequestMain();
  const bool inFriendHome = ShownFieldType() == FieldType::FriendHome;
  const CDRequest* requests = CDRequest::Get();
  const bool mayPost = requests && requests->IsPossibleRequestSignUp();
  if (board) {
    CDRequestInfo::Get()->IsOpenRequestInFriendHome = inFriendHome;
    // The board keeps the address of the row, so item must be a lasting table row and never a
    // temporary.
    board->GetItemData = &item;
    if (mayPost) board->IsOpenGetItem = true;
  }
  const std::vector<eQmUIMode> stack = QmUIMode::Array();
  const bool requestOn = std::find(stack.begin(), stack.end(), eQmUIMode::Request) != stack.end();
  // Three outcomes when posting is possible: the board is not on the mode stack and is begun, the
  // limit check stops the move, or the selection opens over the board already there.
  if (mayPost) {
    if (!requestOn) {
      BeginMode(eQmUIMode::Request);
      return;
    }
    QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
    if (mgr && mgr->IsCheckLimitOption(eQmWindowType::Request_Select, true)) return;
    QmRequestSelectOpen();
    return;
  }
  // Set before either path below, because CheckFocusIndicator and a newly begun board both come
  // after it.
  if (board) board->SetFocusIndicator(eQmIndicatorOption::DespawnByTouch);
  // The board is already the current mode, so it is not begun again: the windows over it are
  // closed and the indicator check is run by hand.
  if (QmUIMode::Current() == eQmUIMode::Request) {
    HideWindow(eQmWindowType::invenroty_popup_info);
    QmRequestInfoCloseForce();
    if (QmUIWindowRequest* shown = QmUIWindowRequest::Existing()) shown->CheckFocusIndicator();
    return;
  }
  BeginMode(eQmUIMode::Request);
}

// Uses the first matching object in the own home. From there the path depends on its state: no
// object shows a recipe, an upgrade shows the object itself, and otherwise the crafting windows
// open.
void MoveToCrafting(const DBC_ItemData& item) {
  const DBC_CraftingData* craft = CraftingOf(item.ItemId());
  if (!craft) return;
  const std::shared_ptr<CDField> field = FieldOf(false);
  const QmGetItemMgr::FieldObjects objects =
      field ? field->GetFieldObjectsByItemGroupId(craft->CraftObjGroupId()) : QmGetItemMgr::FieldObjects{};
  const ObjectManager* registry = ObjectManager::instance();
  QmPlacementObject* placed = nullptr;
  if (!objects.empty() && objects.front()) {
    // The item popup closes only once there is an object to go to; on the recipe path it may still
    // be needed.
    HideWindow(eQmWindowType::invenroty_popup_info);
    placed = registry ? registry->GetFurnitureByClientKey(objects.front()->FieldObject_ClientKey) : nullptr;
  }
  if (!placed || !placed->contextData()) {
    // Nothing to craft at here: the recipe (or the recipe object) that leads to the item.
    const QmNetGameData* data = QmNetGameData::Get();
    const int32_t group = craft->CraftObjGroupId();
    // The group ID can itself be a recipe item, and then it is the item to show. Otherwise the
    // game data is asked for a recipe, and 0 means there is none, so nothing opens.
    const int32_t recipe = QmUtil::IsRecipeItem(group) ? group : (data ? data->IsCraftingResultItem(craft, item.ItemId()) : 0);
    if (recipe != 0) ShowItemInfoToGet(recipe);
    return;
  }
  const std::shared_ptr<CDFieldObject>& object = placed->contextData();
  CameraCtrl* camera = CameraCtrl::instance();
  const int32_t upgrade = object->UpgradeState();
  // UpgradeState is a set of bits, hence & and not ==. Progress is tested before finish and wins
  // if both are set.
  if (upgrade & UpgradeProgress) {
    BeginMode(eQmUIMode::Room);
    if (camera) camera->FocusTarget(placed->GetTransform());
    QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
    if (!panel) return;
    // The balloon has to be set before GetBalloonInfo looks it up, since the tooltip is anchored
    // to the balloon's transform.
    QmHomeBalloons(*panel).SettingUpgradeProgressBalloon(*object, false, true);
    const QmUIPanelFieldBalloon::Record record =
        panel->GetBalloonInfo(QmBalloonKind::UPGRADEPROGRESS, object->FieldObject_ClientKey);
    QmUIWindowTooltipString* tip = QmUIMode::WindowTooltipString();
    if (!record || !record->Balloon || !tip) return;
    rt::Transform* at = record->Balloon->GetTransform();
    tip->ShowTooltip(QmString::Get(Ref_GameString::Dsc_Object_upgrade_Notice).value_or(std::string()), at->Position(),
                     at, rt::ui::UIWidget::Pivot::Bottom, true, false);
    return;
  }
  // A finished upgrade only brings the object into view; no crafting window opens until that state
  // is gone.
  if (upgrade & UpgradeFinish) {
    BeginMode(eQmUIMode::Room);
    if (camera) camera->FocusTarget(placed->GetTransform());
    return;
  }
  // The slot answers whether the recipe is open, and the same slot is later handed to the make
  // window.
  auto entry = std::make_shared<CDCraftingDetailSlot>(craft);
  // An open recipe goes straight to its make window; a locked one shows its row in the list.
  const bool open = entry->IsOpenCrafting();
  if (QmUIWindowCraftingDetail* list = QmUIMode::WindowCraftingDetail()) {
    list->SetCraftingDetail(craft->CraftType, object->Item_ID, object, open, open);
    // Focus follows SetCraftingDetail, which gives the list the craft type and object whose rows
    // are to be searched.
    list->FocusSlotByItemId(craft->CraftId());
    if (!open) list->IsNotOpenByGetItem = true;
  }
  if (!open) return;
  if (QmUIWindowCraftingMake* make = QmUIMode::WindowCraftingMake())
    make->SetCraftingMakeWindow(entry, object, true, false, false, true, false);
}

// Gathers every placed object that accepts the ampoule, shows them in the home, and then points
// the fitting bottom list at the ampoule.
void MoveToAmpouleTargets(const DBC_ItemData& ampoule) {
  const int32_t id = ampoule.ItemId();
  QmGetItemMgr::FieldObjects taken;
  bool reserved = false;
  const ObjectManager* registry = ObjectManager::instance();
  for (QmPlacementObject* placed : registry ? registry->furnitures() : std::vector<QmPlacementObject*>{}) {
    if (!placed || !placed->contextData()) continue;
    const DBC_ItemData* row = placed->contextData()->ItemData();
    // Reserve-type farms have their own acceptance test, so the kind must be known before the
    // object is asked.
    const bool reserveKind =
        row && (row->FarmType == Type_FarmType::RESERVETYPE || row->FarmType == Type_FarmType::RESERVEUSEITEMTYPE);
    const bool can = reserveKind ? placed->IsPossibleUseAmpouleWithReservedFarm(id) : placed->IsPossibleUseAmpoule(id);
    if (!can) continue;
    taken.push_back(placed->contextData());
    // Once true it stays true: with three accepted targets of which one is a reserve type, the
    // farming list is used below, not the ampoule list.
    reserved = reserved || reserveKind;
  }
  // With no target the player gets a message and is not taken home, but the quest windows close on
  // both paths.
  if (taken.empty()) {
    QmString::MsgBox(Ref_MessageBox::Item_Use_Failed);
    CloseQuestWindows();
  } else {
    ShowInHome(taken);
  }
  if (reserved) {
    if (QmUIWindowFarmingBottomList* list = QmUIMode::WindowFarmingBottomList())
      list->FocusIndicatorByFarmID(id, eQmIndicatorOption::DespawnByTouch);
  } else if (QmUIWindowAmpouleBottomList* list = QmUIMode::WindowAmpouleBottomList()) {
    list->SetFocusItemId(id);
  }
}

// Clearing the lowest set bit leaves 0 only for a power of two: 8 & 7 is 0 and passes, while 12 &
// 11 is 8 and fails. Zero and negative values are ruled out first.
bool IsSingleBit(int32_t v) { return v > 0 && (v & (v - 1)) == 0; }

}  // namespace

// ---- tests

bool QmGetItemMgr::IsTradeItem(int32_t ItemId) {
  const DBC_ItemData* item = DBC_ItemData::GetData(ItemId, false);
  return item && item->IsTrade();
}

bool QmGetItemMgr::IsPlaceByUILinkTypeObject(Ref_UiLinkType UILinkType, bool IsFriendHome) {
  return CDField::OpensUILink(FieldOf(IsFriendHome).get(), UILinkType);
}

// Needs both an object in the field that opens the market and an item that can be traded;
// IsRequest follows the same pattern.
bool QmGetItemMgr::IsMarket(int32_t ItemId, bool IsFriendHome) {
  return IsPlaceByUILinkTypeObject(Ref_UiLinkType::MARKET, IsFriendHome) && IsTradeItem(ItemId);
}

bool QmGetItemMgr::IsRequest(int32_t ItemId, bool IsFriendHome) {
  return IsPlaceByUILinkTypeObject(Ref_UiLinkType::REQUESTBOARD, IsFriendHome) && IsTradeItem(ItemId);
}

bool QmGetItemMgr::IsShopNpc(int32_t ItemId, bool IsFriendHome) {
  // The field is tested first, so the shop's goods are searched only where an NPC shop can be
  // reached.
  if (!IsPlaceByUILinkTypeObject(Ref_UiLinkType::NPCSHOP, IsFriendHome)) return false;
  CDShopNpc* shop = CDShopNpc::Get();
  return shop && shop->IsContainItem(ItemId) != nullptr;
}

// The shop window is made when first asked: the lookup also runs while the shop is closed.
bool QmGetItemMgr::IsShopTabOnOffer(int32_t tabId) {
  QmUIWindowShop* shop = QmUIMode::WindowShop();
  return shop && shop->IsActiveTab(tabId);
}

bool QmGetItemMgr::IsShop(int32_t ItemId) {
  if (!IsOwnHome()) return false;
  CDShop* shop = CDShop::Get();
  // Goods in inactive tabs do not count. The Shop move passes the same filter, so it looks for
  // goods by the rule under which they were offered.
  return shop && shop->IsContainItem(ItemId, &IsShopTabOnOffer) != nullptr;
}

bool QmGetItemMgr::IsFarm(int32_t ItemId) { return IsOwnHome() && IsContainFieldObject(ItemId) != nullptr; }

// Has no own-home test, because a recipe item or the field world can make an item craftable
// without an object in view.
bool QmGetItemMgr::IsCrafting(int32_t ItemId) { return IsPlaceCraftingObject(ItemId); }

bool QmGetItemMgr::IsFriendVisit(int32_t) { return false; }

// Looks for placed copies of the item itself, not for objects that produce it; that is the task of
// IsFarm.
bool QmGetItemMgr::IsFieldObject(int32_t ItemId) {
  if (!IsOwnHome()) return false;
  const std::shared_ptr<CDField> field = FieldOf(false);
  if (!field) return false;
  for (const auto& [key, object] : field->FieldObjectDic)
    if (object && object->Item_ID == ItemId) return true;
  return false;
}

// Only items held as unique pieces count; a stackable item of the same ID does not.
bool QmGetItemMgr::IsDressroomItem(int32_t ItemId) {
  const CDInventory* bag = Bag();
  return IsOwnHome() && bag && bag->IsHaveUniqItem(ItemId);
}

bool QmGetItemMgr::IsLuckyBoxItem(int32_t ItemId) {
  QmLuckyBoxMgr* boxes = QmLuckyBoxMgr::Get();
  return boxes && boxes->GetLuckyBoxId(ItemId) != 0;
}

// Prefers an object whose current crop yields the item and returns it at once. Failing that, it
// returns one that could grow the item. If A could grow item 50 but holds another crop, and B
// holds a crop yielding 50, B is returned even when A comes first.
std::shared_ptr<CDFieldObject> QmGetItemMgr::IsContainFieldObject(int32_t ItemId) {
  const std::shared_ptr<CDField> field = FieldOf(false);
  if (!field) return nullptr;
  std::shared_ptr<CDFieldObject> remembered;
  // A home holds many copies of the same piece: an item already found not to produce is skipped
  // without looking at its row again.
  int32_t lastNonProducer = 0;
  for (const auto& [key, object] : field->FieldObjectDic) {
    // Zero marks that no item is remembered yet. Only the latest non-producer is kept: for chair,
    // chair, lamp, chair the row is read for the first, third and fourth objects.
    if (!object || (lastNonProducer != 0 && object->Item_ID == lastNonProducer)) continue;
    const DBC_ItemData* item = object->ItemData();
    if (!IsProduceItem(item)) {
      lastNonProducer = object->Item_ID;
      continue;
    }
    const std::shared_ptr<CDFarm> farm = object->CurrentFarm();
    const DBC_FarmData* crop = farm ? farm->FarmData() : nullptr;
    if (crop) {
      // The skip drops the object altogether, so it cannot become the remembered candidate either.
      if (SkipsIncompleteCollect(*object, farm.get())) continue;
      if (RowYields(*crop, ItemId)) return object;
    }
    // Each later candidate replaces the earlier one, so the last in the dictionary's order is
    // returned when no crop matches.
    if (GrowsAny(*item, ItemId)) remembered = object;
  }
  return remembered;
}

// Collects every object that could grow the item. The current crop matters only for skipping an
// incomplete collect farm, not for what it yields.
QmGetItemMgr::FieldObjects QmGetItemMgr::FindFarmFieldObjecs(int32_t ItemId) {
  FieldObjects found;
  const std::shared_ptr<CDField> field = FieldOf(false);
  if (!field) return found;
  for (const auto& [key, object] : field->FieldObjectDic) {
    const DBC_ItemData* item = object ? object->ItemData() : nullptr;
    if (!IsProduceItem(item)) continue;
    const std::shared_ptr<CDFarm> farm = object->CurrentFarm();
    if (farm && farm->FarmData() && SkipsIncompleteCollect(*object, farm.get())) continue;
    if (GrowsAny(*item, ItemId)) found.push_back(object);
  }
  return found;
}

// Craftable means one of three things: the group is a recipe item, the own field holds an object
// of the group, or the field world knows one. The world is asked last, only when the others fail.
bool QmGetItemMgr::IsPlaceCraftingObject(int32_t ItemId) {
  if (!DBC_ItemData::GetData(ItemId, false)) return false;
  const DBC_CraftingData* craft = CraftingOf(ItemId);
  if (!craft) return false;
  const int32_t group = craft->CraftObjGroupId();
  if (QmUtil::IsRecipeItem(group)) return true;
  const std::shared_ptr<CDField> field = FieldOf(false);
  if (field && !field->GetFieldObjectsByItemGroupId(group).empty()) return true;
  return FieldWorldSeam().Get().IsExistCraftingObject(group, 0);
}

// With IsParent false it asks whether the bag holds the item itself; with true, whether it holds
// something that leads to it, such as a seedbed, a crafting object or a recipe. FocusItemId is
// written only on success, so after a failed call it still holds the earlier value.
bool QmGetItemMgr::IsInven(int32_t ItemId, int32_t& FocusItemId, bool IsParent) {
  if (!IsOwnHome()) return false;
  const CDInventory* bag = Bag();
  if (!bag) return false;
  if (!IsParent) {
    // Stacked and unique items are stored apart, so both are asked.
    if (bag->GetStackItems(ItemId).empty() && !bag->IsHaveUniqItem(ItemId)) return false;
    FocusItemId = ItemId;
    return true;
  }
  const QmNetGameData* data = QmNetGameData::Get();
  const DBC_CraftingData* craft = CraftingOf(ItemId);
  // These values depend only on the wanted item, so they are worked out once before the loop. Zero
  // stands for no group or no recipe.
  const int32_t group = craft ? craft->CraftObjGroupId() : 0;
  const bool groupIsRecipe = craft && QmUtil::IsRecipeItem(group);
  const int32_t recipe = craft && data ? data->IsCraftingResultItem(craft, ItemId) : 0;
  // The first stack that leads to the item wins, so the bag's order decides between several
  // sources. Unique items are not searched here.
  for (const CDInventoryStackItemPtr& stack : bag->StackItemList) {
    const DBC_ItemData* item = stack ? stack->ItemData() : nullptr;
    if (!item) continue;
    const int32_t id = item->ItemId();
    if (IsProduceItem(item)) {
      // An item with a farm row of its own is judged by that row alone; only without one are all
      // farm rows searched for those naming this item.
      if (const DBC_FarmData* farm = DBC_FarmData::GetData(item->FarmId(), false)) {
        if (RowYields(*farm, ItemId)) {
          FocusItemId = id;
          return true;
        }
      } else if (const auto* all = DBC_FarmData::GetAll()) {
        for (const DBC_FarmData* row : *all) {
          if (row && row->ItemId() == id && Yields(row->GetItemIdArray, ItemId)) {
            FocusItemId = id;
            return true;
          }
        }
      }
    }
    // A crafting object must belong to the recipe's group and have at least the ID the recipe asks
    // for. If CraftObjItemId is 302, item 301 of that group is refused while 302 and 303 pass.
    if (craft && item->ItemType == Ref_ItemType::PLACEITEM && item->PlaceType == Type_ItemPlaceType::FUNITURETYPE &&
        item->ItemGroupId() == group && id >= craft->CraftObjItemId()) {
      FocusItemId = id;
      return true;
    }
    if (groupIsRecipe && id == group) {
      FocusItemId = group;
      return true;
    }
    // The test against 0 keeps a missing recipe from matching an item.
    if (recipe != 0 && id == recipe) {
      FocusItemId = recipe;
      return true;
    }
  }
  return false;
}

// Returns the first goods row in table order and, unlike IsShop, asks nothing about active tabs.
const DBC_ShopGoods* QmGetItemMgr::GetShopIdByItem(int32_t ItemId) {
  const auto* all = DBC_ShopGoods::GetAll();
  if (!all) return nullptr;
  for (const DBC_ShopGoods* goods : *all)
    if (goods && goods->ItemId() == ItemId) return goods;
  return nullptr;
}

// ---- bit sets

int32_t QmGetItemMgr::GetItemQuickMove(int32_t ItemId, int32_t Item_State) {
  // In a friend's home only the market, the request board and the NPC shop count, each looked up
  // in the friend's field. This path leaves InvenFocusItemId alone.
  if (ShownFieldType() == FieldType::FriendHome) {
    if (Item_State != eItemState_IsGetItem) return 0;
    int32_t bits = 0;
    if (IsMarket(ItemId, true)) bits |= eQuickMove::Market;
    if (IsRequest(ItemId, true)) bits |= eQuickMove::Request;
    if (IsShopNpc(ItemId, true)) bits |= eQuickMove::ShopNpc;
    return bits;
  }
  // Cleared before the state is tested, so even a lookup that returns 0 drops the focus of the
  // item viewed before.
  InvenFocusItemId = 0;
  if (Item_State != eItemState_IsGetItem) return 0;
  int32_t bits = 0;
  if (IsMarket(ItemId, false)) bits |= eQuickMove::Market;
  if (IsRequest(ItemId, false)) bits |= eQuickMove::Request;
  if (IsShopNpc(ItemId, false)) bits |= eQuickMove::ShopNpc;
  if (IsShop(ItemId)) bits |= eQuickMove::Shop;
  if (IsFarm(ItemId)) bits |= eQuickMove::Farm;
  if (IsCrafting(ItemId)) bits |= eQuickMove::Crafting;
  // Passes IsParent true: the bag is offered for things that lead to the item, and the one found
  // becomes the focus for the later move.
  if (IsInven(ItemId, InvenFocusItemId, true)) bits |= eQuickMove::Inven;
  // One test sets two bits, and OnClickQuickMove treats both the same when given a row. A caller
  // must still pass just one of them.
  if (IsFieldObject(ItemId)) bits |= eQuickMove::FieldObject | eQuickMove::FarmStart;
  if (IsDressroomItem(ItemId)) bits |= eQuickMove::Dressroom;
  if (IsLuckyBoxItem(ItemId)) bits |= eQuickMove::LuckyBox;
  return bits;
}

// The result is the union over all items: if item 5 is on the market and item 6 can be crafted,
// both bits are set, without telling which item gave which. InvenFocusItemId keeps the last
// successful bag match.
int32_t QmGetItemMgr::GetQuestItemQuickMove(const std::vector<int32_t>& ItemIds, int32_t StepType) {
  InvenFocusItemId = 0;
  const DBC_StepType* t = DBC_StepType::GetData(StepType, false);
  if (!t) return 0;
  const bool startFarming = StepType == static_cast<int32_t>(Ref_StepType::START_FARMING);
  int32_t bits = 0;
  for (int32_t id : ItemIds) {
    // The step's own flag comes first in each test, so a source the step does not use costs no
    // lookup.
    if (t->ToMarket() && IsMarket(id, false)) bits |= eQuickMove::Market;
    if (t->ToRequestBoard() && IsRequest(id, false)) bits |= eQuickMove::Request;
    if (t->ToShop() && IsShop(id)) bits |= eQuickMove::Shop;
    if (t->ToNpcShop() && IsShopNpc(id, false)) bits |= eQuickMove::ShopNpc;
    if (t->ToCrafting() && IsCrafting(id)) bits |= eQuickMove::Crafting;
    if (t->ToDressroom() && IsDressroomItem(id)) bits |= eQuickMove::Dressroom;
    if (t->ToField() && IsFieldObject(id)) bits |= eQuickMove::FieldObject;
    // The one source set from the step's flag alone; whether the goods exist is found out when the
    // move is made.
    if (t->ToCashShop()) bits |= eQuickMove::CashShop;
    if (t->ToLuckyBox() && IsLuckyBoxItem(id)) bits |= eQuickMove::LuckyBox;
    if (t->ToInven()) {
      // The item itself is looked for first and its sources only if it is not held. A unique item
      // that is held sets no Inven bit, and its sources are not tried either.
      if (IsInven(id, InvenFocusItemId, false)) {
        const DBC_ItemData* item = DBC_ItemData::GetData(id, false);
        if (!(item && item->IsUnique())) bits |= eQuickMove::Inven;
      } else if (IsInven(id, InvenFocusItemId, true)) {
        bits |= eQuickMove::InvenParent;
      }
    }
    if (t->ToFarming()) {
      // For START_FARMING the ID names the object to farm on, so it must stand in the field; for
      // other steps it names the produce, so something must be able to yield it.
      if (startFarming) {
        if (IsFieldObject(id)) bits |= eQuickMove::FarmStart;
      } else if (IsFarm(id)) {
        bits |= eQuickMove::Farm;
      }
    }
    // The negation picks the search: START_FARMING looks for the farm object itself in the bag,
    // other steps for something that leads to the item.
    if (t->ToInvenParent() && IsInven(id, InvenFocusItemId, !startFarming)) bits |= eQuickMove::InvenParent;
  }
  return bits;
}

// Turns a step's value into the items to look for. An empty result makes the bit set 0, so the
// step offers no item move.
std::vector<int32_t> QmGetItemMgr::GetQuickItemIds(int32_t StepType, int32_t Value) {
  if (StepType == static_cast<int32_t>(Ref_StepType::UPGRADE_ITEM)) {
    std::vector<int32_t> ids;
    const DBC_ItemData* target = DBC_ItemData::GetData(Value, false);
    const auto* all = target ? DBC_ItemData::GetAll() : nullptr;
    if (!all) return ids;
    // An upgrade starts from a lower piece: for a target of grade 3, the items of grades 1 and 2
    // in the same group are returned, never the target.
    for (const DBC_ItemData* item : *all)
      if (item && item->ItemId() != Value && item->ItemGroupId() == target->ItemGroupId() &&
          item->Grade() < target->Grade())
        ids.push_back(item->ItemId());
    return ids;
  }
  if (StepType == static_cast<int32_t>(Ref_StepType::START_FARMING)) {
    // Here the value is a farm row's ID, not an item's, so it is translated to the item on that
    // row. A row without yields gives no items.
    const DBC_FarmData* farm = DBC_FarmData::GetData(Value, false);
    if (farm && !farm->GetItemIdArray.empty()) return {farm->ItemId()};
    return {};
  }
  return {Value};
}

bool QmGetItemMgr::IsQuestQuickkMove(const CDQuestStepInfo& StepInfo) {
  // May be null. The UI-link kinds below do not need it, so it is tested only after the switch.
  const DBC_QuestStepTable* step = StepInfo.StepData();
  const DBC_StepType* t = DBC_StepType::GetData(StepInfo.StepType, false);
  if (!t) return false;
  switch (t->ShortcutType) {
    case Type_ShortcutType::OPENUI: {
      const DBC_UiLinkType* link = DBC_UiLinkType::GetData(t->UILink, false);
      // A link without FieldCheck can always be opened; one with it needs a matching object in the
      // own field.
      return link && (!link->FieldCheck() || IsPlaceByUILinkTypeObject(t->UILink, false));
    }
    // These kinds lead somewhere without any item or field object, so the shortcut is available at
    // once.
    case Type_ShortcutType::ZONEOPENUI:
    case Type_ShortcutType::EXTERNALLINK:
    case Type_ShortcutType::GAMEFEEDUI:
    case Type_ShortcutType::MOVEFIELD: return true;
    default: break;
  }
  if (!step) return false;
  const CDUser* me = Me();
  const bool boy = me && me->Char && me->Char->Char_ID() == kBoyCharId;
  // Value6 replaces Value1 only when the step checks gender and the player has the kBoyCharId
  // character; without a user or character, Value1 is used.
  const int32_t value = step->IsGenderCheck() && boy ? step->Value6() : step->Value1();
  return GetQuestItemQuickMove(GetQuickItemIds(StepInfo.StepType, value), StepInfo.StepType) != 0;
}

// ---- moves

namespace {
rt::Signal<void(int32_t, const std::vector<int32_t>&)> g_QuickMove;
}  // namespace

// Listeners connect here. The signal is raised only by the overload taking a list of IDs, so a
// direct call with an item row goes unheard.
rt::Sink<void(int32_t, const std::vector<int32_t>&)> QmGetItemMgr::OnQuickMove() { return g_QuickMove.GetSink(); }

void QmGetItemMgr::OnClickQuickMove(int32_t eQuick, const std::vector<int32_t>& itemIdlist) {
  // Raised before any check, so listeners also hear of moves that then lead nowhere, such as one
  // with an empty list.
  g_QuickMove.Raise(eQuick, itemIdlist);
  // Field objects are the one move that uses all the IDs, with the matches gathered into one list.
  // The other moves act on the first ID only.
  if (eQuick == eQuickMove::FieldObject) {
    FieldObjects objects;
    if (const std::shared_ptr<CDField> field = FieldOf(false))
      for (int32_t id : itemIdlist) field->FindFieldObjectsByItemID(id, objects);
    ShowInHome(objects);
    return;
  }
  if (itemIdlist.empty()) return;
  OnClickQuickMove(eQuick, DBC_ItemData::GetData(itemIdlist.front(), false));
}

// Expects exactly one source. A combined set from GetItemQuickMove must be split by the caller,
// since anything but a single bit is ignored.
void QmGetItemMgr::OnClickQuickMove(int32_t eQuick, const DBC_ItemData* dbcItemData) {
  if (!dbcItemData || !IsSingleBit(eQuick)) return;
  const DBC_ItemData& item = *dbcItemData;
  const int32_t id = item.ItemId();
  switch (eQuick) {
    case eQuickMove::Shop: {
      CDShop* shop = CDShop::Get();
      // Looked up afresh, because the active tabs may have changed since the bit was offered;
      // without goods nothing opens.
      const DBC_ShopGoods* goods = shop ? shop->IsContainItem(id, &IsShopTabOnOffer) : nullptr;
      if (!goods) return;
      QmUIWindowShop::Open(static_cast<Type_ShopTapType>(goods->TabID()), goods->ShopID(),
                           eQmIndicatorOption::DespawnByTouch);
      return;
    }
    case eQuickMove::Farm: {
      // Tested first so that an item nothing here can produce does not send the player home.
      if (!IsContainFieldObject(id)) return;
      ShowInHome(FindFarmFieldObjecs(id));
      return;
    }
    case eQuickMove::Market:
      // The keyword is passed on only during a tutorial, and only if a handler is set, as calling
      // an empty std::function would throw.
      if (UITutorialSeam().Get().IsStartTutorial())
        if (const auto& keyword = GetItemTutorialMarketKeywordSeam().Get(); keyword) keyword(std::string(item.Name()));
      if (QmUIWindowMarket* market = QmUIMode::WindowMarketMain()) market->ShowMarketWindowByGetItem(item);
      return;
    case eQuickMove::Request: MoveToRequest(item); return;
    case eQuickMove::Crafting: MoveToCrafting(item); return;
    case eQuickMove::ShopNpc: {
      CDShopNpc* shop = CDShopNpc::Get();
      const DBC_ShopGoods* goods = shop ? shop->IsContainItem(id) : nullptr;
      if (!goods) return;
      QmUIWindowShopNpc::Open(goods->ShopID(), eQmIndicatorOption::DespawnByTouch);
      return;
    }
    case eQuickMove::Inven:
    case eQuickMove::InvenParent: {
      // Prefers what the last bag lookup found: for a crop this may be the seedbed that grows it.
      // At 0 the item itself is focused.
      const int32_t focus = InvenFocusItemId != 0 ? InvenFocusItemId : id;
      // The focus is set before the inventory opens, so the indicator is known by the time the
      // window shows.
      if (QmUIWindowInventory* bag = QmUIMode::WindowInventory())
        bag->FocusIndicatorByItemID(focus, eQmIndicatorOption::DespawnByTouch);
      QmUIWindowInventory::OpenInventory();
      return;
    }
    case eQuickMove::FarmStart:
    case eQuickMove::FieldObject: {
      FieldObjects objects;
      if (const std::shared_ptr<CDField> field = FieldOf(false)) field->FindFieldObjectsByItemID(id, objects);
      ShowInHome(objects);
      return;
    }
    case eQuickMove::Dressroom:
      if (QmUIWindowDressRoom* room = QmUIMode::WindowDressRoom())
        room->FocusIndicatorByItemID(id, eQmIndicatorOption::DespawnByTouch);
      BeginMode(eQmUIMode::Room_Dress);
      return;
    case eQuickMove::CashShop: {
      const DBC_ShopGoods* goods = GetShopIdByItem(id);
      if (!goods) return;
      // The tab and the focused item are both set before the mode begins, so the shop comes up on
      // the right goods.
      CDShop::Get()->SetCashShopTab(static_cast<Type_ShopTapType>(goods->TabID()), false);
      if (QmUIWindowShopCash* cash = QmUIMode::WindowShopCash())
        cash->FocusIndicatorByItemID(id, eQmIndicatorOption::DespawnByTouch);
      BeginMode(eQmUIMode::Shop_Cash);
      return;
    }
    case eQuickMove::LuckyBox: {
      QmLuckyBoxMgr* boxes = QmLuckyBoxMgr::Get();
      const int32_t box = boxes ? boxes->GetLuckyBoxId(id) : 0;
      // An item without a lucky box still opens the main lucky box window, just with nothing
      // focused.
      if (box != 0)
        if (QmUIWindowLuckyBox* main = QmUIMode::WindowLuckyBoxMain())
          main->FocusIndicatorByLuckyBoxID(box, eQmIndicatorOption::DespawnByTouch);
      // The group is set before the mode begins, since it tells the window which boxes to show.
      CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup = QmLuckyBoxMgr::LuckyBoxGroup_Dovrel;
      BeginMode(eQmUIMode::LuckyBox_Main);
      return;
    }
    // Neither bit-set method produces this value, so the caller has to choose it directly.
    case eQuickMove::FarmAmpoule: MoveToAmpouleTargets(item); return;
    default: return;  // FriendVisit and unknown sources
  }
}
