/*
 * Stores a pet in the house, or returns the message box that says why it cannot. With room the
 * request goes out; a full house leads to a plain message at its largest size, or else to an offer
 * to extend it at a price. Null covers both a sent request and a case where nothing could be done.
 */
#include "ui/windows/farming_pets_expeditions/qm_pet_store_into_house.h"

#include <string>

#include "context/client_data.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_price.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/pets_shops/pet_house_expend.h"
#include "requests/qm_request.h"
#include "requests/qm_request_pet.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"

using namespace Quenmar::GameData;

std::shared_ptr<QmMsgBox> QmStorePetIntoHouse(const std::shared_ptr<CDPet>& pet) {
  CDUser* user = ClientData::MyUser();
  CDPetHouse* house = user ? user->PetHouse.get() : nullptr;
  if (!pet || !house) return nullptr;
  if (house->EnoughtInventoryType() == Type_EnoughInventory::EnoughInventory) {
    // Storing is the equip request with false.
    QmRequest::Request("QmRequest._EquipPet", QmRequestPet::_EquipPet(pet->PetUid, false));
    return nullptr;
  }
  const QmNetGameData* data = QmNetGameData::Get();
  if (!data || !data->IsNextPetHouseExpandData(house->petHouseId()))
    return QmString::MsgBox(Ref_MessageBox::Pet_HouseFull_Max);
  // The next size is the row one id up: house 3 reads row 4.
  const DBC_PetHouseExpend* next = DBC_PetHouseExpend::GetData(house->petHouseId() + 1, false);
  if (!next) return nullptr;
  const std::string priceName = QmUtil::GetPriceName(next->PetHouseBuyPriceType);
  // Without a price name the offer could not say what the extension costs, so none is made.
  if (priceName.empty()) return nullptr;
  return QmString::MsgBox(
      Ref_MessageBox::Pet_HouseFull_NotMax,
      [](QmMsgBox&, QmMsgBoxAnswer answer) {
        // Runs once the player answers. It captures nothing, so the pet is not stored after an
        // extension; that takes a new call.
        if (answer != QmMsgBoxAnswer::OkYes) return;
        if (QmUIWindowPopupExtend* popup = QmUIMode::WindowPopupExtend()) popup->ShowPetHouseExtendWindow();
      },
      {next->PetHouseBuyPriceValue(), priceName});
}
