/*
 * Answers whether an amount of an item fits the player and, when it does not, opens an expansion
 * offer or a message box before returning false. Clothes are measured against the dress room and
 * other slot-using items against the bag. The caller gets just the bool, so a false may already
 * have put a window on screen and the function is no silent query.
 */
#include "context/extend/qm_util_inventory_room.h"

#include <optional>
#include <string>

#include "context/client_data.h"
#include "context/extend/cd_popup_extend.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "foundation/neighbour_services.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_message_box.h"

using namespace Quenmar::GameData;

namespace QmUtil {

namespace {

void ShowBox(Ref_MessageBox key) {
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, static_cast<int32_t>(key));
}

}  // namespace

bool IsEnoghInventorySlot(int32_t ItemId, int32_t AddCount, const std::vector<int32_t>* ReqItemId,
                          const std::vector<int32_t>* ReqItemValue) {
  const DBC_ItemData* item = DBC_ItemData::GetData(ItemId);
  if (item == nullptr) return false;
  // An item that takes no slot fits in any amount, so this answer comes before the user and
  // inventory are needed.
  if (!item->UseSlot()) return true;
  CDUser* user = ClientData::MyUser();
  if (user == nullptr || user->Inventory == nullptr) return false;
  CDInventory& inventory = *user->Inventory;
  QmNetGameData* derived = QmNetGameData::Get();
  if (item->ItemType == Ref_ItemType::CLOTHITEM) {
    // Free unique slots settle it first: with 3 left and AddCount 3 the user's check, which also
    // weighs the consumed materials, is not run.
    if (inventory.RemainUniqueSlotCount >= AddCount ||
        user->IsEnoughInventorySlotCount(Ref_ItemType::CLOTHITEM, AddCount, ReqItemId, ReqItemValue))
      return true;
    if (inventory.MaxUniqueSlotCount() < derived->DressRoomSlotMaxCount) {
      if (derived->IsNextDressRoomExpandData(inventory.DressRoomExpandDataID())) {
        CDPopupExtend::Get()->Offer(CDPopupExtend::eOffer::DressRoom, std::nullopt);
      } else {
        ShowBox(Ref_MessageBox::MailBox_Failed_No_Dressroom);
      }
    }
    return false;
  }
  if (user->IsEnoughInventorySlotCount(ItemId, AddCount, ReqItemId, ReqItemValue)) return true;
  if (inventory.InventorySlotCount() < derived->InventorySlotMaxCount) {
    // An empty text is passed on as nullopt, so the pop-up asks the step's own question instead of
    // showing a blank notice.
    const std::string notice = QmNeighbourServices::GameString(static_cast<int>(Ref_GameString::Store_Failed_Add_Space));
    CDPopupExtend::Get()->Offer(CDPopupExtend::eOffer::Inventory,
                                notice.empty() ? std::nullopt : std::optional<std::string>(notice));
    return false;
  }
  ShowBox(Ref_MessageBox::Craft_Failed_No_Space);
  return false;
}

}  // namespace QmUtil
