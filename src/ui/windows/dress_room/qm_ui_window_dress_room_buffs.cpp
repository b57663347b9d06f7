// The dress room's buff panel: the player's buffs now, those of the try-on, and the comparison
// shown in the buff rows (largest change first).

#include "context/character/cd_dress_room.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/user/cd_user.h"
#include "context/pet/qm_util_buff.h"
#include "ui_base/kit/displays/qm_ui_buff_info.h"
#include "ui/windows/dress_room/qm_ui_window_dress_room.h"
#include "runtime/engine/game_object.h"

// Fills the same buff rows from either of two lists: DefaultBuffValue shows the player's present
// buffs and keeps them as the baseline, while EditEquipBuffValue reads the edit copy and shows how
// it differs from that baseline, so the baseline has to be taken before a try-on is compared.
void QmUIWindowDressRoom::DefaultBuffValue() {
  CDUser* user = ClientData::MyUser();
  DefaultBuffList = QmUtil::GetPlayerBuffValueInfos(user ? user->Char.get() : nullptr);
  SetBuffInfo(DefaultBuffList);
}

void QmUIWindowDressRoom::EditEquipBuffValue() {
  EditItemBuffList = QmUtil::GetPlayerBuffValueInfos(Edit());
  CompareBuffValue();
}

void QmUIWindowDressRoom::CompareBuffValue() {
  CompareBuffList = QmUtil::CompareBuffValueInfos(DefaultBuffList, EditItemBuffList, QmUtil::eBuffCompareMarks::EveryChange);
  SetBuffInfo(CompareBuffList);
}

void QmUIWindowDressRoom::SetBuffInfo(std::vector<BuffValueInfo>& list) {
  // The empty flag describes the list passed in, so after a comparison it speaks of the
  // differences, not of the buffs themselves.
  if (CDEditModeCharacterEquip* edit = Edit()) edit->SetIsBuffEmpty(list.empty());
  QmUIListViewItemBuff::FillRows(m_ItemBuffs, list, BuffRowColors());
}

QmUIBuffRowColors QmUIWindowDressRoom::BuffRowColors() const {
  return {BuffPlusColor, BuffZeroColor, BuffBgPlusColor, BuffBgMinusColor, BuffBgZeroColor};
}
