/*
 * Sends the avatar requests and applies their replies to the preset list, the player's avatar in
 * use and the character built from it. Each routine fills a request and hands it to the social
 * sender together with a static handler, which answers NextExecute for any code but SUCCESS before
 * touching state. The handlers that change what is worn write the data first, then rebuild the
 * character, and only then tell the presets and the plaza. Stripping an avatar also passes the
 * static IsCurAvatarChanged from its routine to its handler, so it has to be set before the send.
 */
#include "requests/qm_request_avatar.h"

#include <optional>
#include <utility>
#include <vector>

#include "context/character/cd_avatar.h"
#include "context/character/cd_char.h"
#include "context/context_neighbours.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/client_data.h"
#include "context/extend/cd_popup_extend.h"
#include "context/edit/cd_edit_mode.h"
#include "context/expedition/cd_voyage.h"
#include "context/field/qm_field_world.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/tables/ref_message_box.h"
#include "integration/analytics/qm_home_life_reports.h"
#include "network/messages/home_records.h"
#include "network/messages/pet_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request_social_frame.h"

namespace {

constexpr int32_t kUseWindowTask = 2;

// Can be null, so callers test it. It is asked for again after each wait instead of being kept
// across one.
CDUser* User() { return ClientData::MyUser(); }

// The unique items the avatar wears, in list order.
std::vector<CDInventoryUniqItemPtr> WornBy(const CDUser& user, int32_t avatarId) {
  // Stays empty when the player has no inventory. With items whose AvatarId is 5, 0 and 5, asking
  // for 5 gives the first and the third.
  std::vector<CDInventoryUniqItemPtr> worn;
  if (user.Inventory)
    for (const auto& item : user.Inventory->UniqueItemList)
      if (item && item->AvatarId == avatarId) worn.push_back(item);
  return worn;
}

// The character rebuilt from the avatar in use and what it wears.
void RebuildChar(CDUser& user) {
  // The avatar id is read from user.Avatar at the time of the call, so both that avatar and the
  // items' AvatarId must be up to date first. Without a character or an avatar nothing happens.
  if (user.Char && user.Avatar) user.Char->SetByDB(user.Avatar.get(), WornBy(user, user.Avatar->AvatarId));
}

// In any other field the plaza function is not even fetched.
void TellPlazaInSquare() {
  if (FieldWorldSeam().Get().CurFieldType() == FieldType::Square) PlazaDressChangeSeam().Get()();
}

}  // namespace

rt::Seam<QmPlazaDressChange>& PlazaDressChangeSeam() {
  // The default is a function that does nothing, so the plaza can be told before anything else is
  // put in the seam; calling an empty std::function would throw instead.
  static rt::Seam<QmPlazaDressChange> seam("QmPlazaDressChange", "",
                                           [] { return std::make_shared<QmPlazaDressChange>([] {}); });
  return seam;
}
RT_SEAM_AT_START(PlazaDressChangeSeam);

// Not a coroutine itself: the request is built at once, and the returned routine does the delay
// and the send.
rt::Routine QmRequestAvatar::_CharChange(int32_t avatarId) {
  auto req = std::make_shared<CharChangeReq>();
  req->avatarId = avatarId;
  return SendSocialAfter<CharChangeRes>(kSendDelaySeconds, req, &OnResCharChange_Orvik);
}

rt::Routine QmRequestAvatar::_UnequipAllAvatarEquipedItem(int32_t avatarId) {
  // A local of the coroutine, so it covers both the delay and the exchange and goes when the
  // routine ends.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::WaitForSeconds delay{kSendDelaySeconds};
  co_await delay;
  CDUser* user = User();
  // Decided after the delay, so an avatar switch during that half second counts. With avatar 3 in
  // use, stripping 3 gives true and stripping 4 gives false; no user or no avatar also gives
  // false.
  IsCurAvatarChanged = user && user->Avatar && user->Avatar->AvatarId == avatarId;
  auto req = std::make_shared<UnequipAllAvatarEquipedItemReq>();
  req->avatarId = avatarId;
  rt::RoutineHandle sent = SendSocial<UnequipAllAvatarEquipedItemRes>(req, &OnResUnequipAllAvatarEquipedItem_Orvik);
  co_await sent;
}

eCommonResponse QmRequestAvatar::OnResCharChange_Orvik(Ref_CmdResult code, CharChangeRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = User();
  if (!res.modifiedUserAvatarInfo || !user || !user->Avatar) return eCommonResponse::PassThrough;
  // Read before the loop, which may overwrite the avatar in use; WornLookChanged below needs the
  // old id for its comparison.
  const int32_t characterBefore = user->Avatar->CharacterId();
  // A switch can bring several records, for example the avatar put away with isUse false and the
  // one taken up with isUse true. Both go into the presets, but only the second is copied onto the
  // player.
  if (res.modifiedUserAvatarInfo->updated)
    for (const auto& [id, record] : *res.modifiedUserAvatarInfo->updated) {
      if (!record) continue;
      if (CDAvatarPreset* presets = CDAvatarPreset::Get()) presets->SetAvatar(record.get());
      if (record->isUse) user->Avatar->SetByDB(record.get());
    }
  // Must follow the loop: the items are picked by the id of the avatar in use, so an earlier call
  // would dress the character in the old avatar's clothes.
  RebuildChar(*user);
  ContextCharactersSeam().Get().RebuildOwnCharacters();
  CDAvatarPreset* presets = CDAvatarPreset::Get();
  presets->PresetsChanged();
  // Going from character 2 to character 5 passes true; going between two avatars of character 2
  // passes false.
  presets->WornLookChanged(characterBefore != user->Avatar->CharacterId());
  TellPlazaInSquare();
  SocialBox(static_cast<int32_t>(Quenmar::GameData::Ref_MessageBox::AvatarInventory_Preset_Change));
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestAvatar::OnResUnequipAllAvatarEquipedItem_Orvik(Ref_CmdResult code,
                                                                      UnequipAllAvatarEquipedItemRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDUser* user = User()) {
    QmHomeLifeReports::EquipChanges equipChanges;
    equipChanges.SetByDB(res);
    std::optional<std::vector<BuffValueInfo>> buffsBefore;
    // Has to be read before the items and the character change, or the before and after values
    // would be the same. It stays empty when the stripped avatar is not the one in use.
    if (IsCurAvatarChanged) buffsBefore = QmHomeLifeReports::CurrentBuffs();
    // Only items already in the inventory are updated; a record whose id is not found there is
    // passed over, not added.
    if (user->Inventory && res.modifiedUserDressroomItemInfo && res.modifiedUserDressroomItemInfo->updated)
      for (const auto& [key, record] : *res.modifiedUserDressroomItemInfo->updated)
        if (record) {
          // The record's avatar id: a piece taken off no longer counts as worn.
          if (CDInventoryUniqItemPtr item = user->Inventory->GetUniqItemByUniqueKey(record->id)) item->SetByDB(*record);
        }
    // Rebuilds from the avatar in use, which need not be the one that was stripped.
    RebuildChar(*user);
    if (IsCurAvatarChanged) {
      // Cleared here, while buffsBefore goes on holding the answer; that is why the code below
      // tests buffsBefore and not the flag.
      IsCurAvatarChanged = false;
      ContextCharactersSeam().Get().RebuildOwnCharacters();
      TellPlazaInSquare();
    }
    std::optional<QmHomeLifeReports::BuffChanges> buffChanges;
    if (buffsBefore) {
      buffChanges.emplace();
      buffChanges->SetModifiedInfo(*buffsBefore, QmHomeLifeReports::CurrentBuffs());
    }
    // The item changes are reported for any stripped avatar, but the buff pointer is null unless
    // it was the one in use.
    if (ZozazPlayManager* analytics = ZozazPlayManager::Find())
      QmHomeLifeReports::TPStashZone_EquipItemChanged(*analytics, &equipChanges, buffChanges ? &*buffChanges : nullptr);
  }
  CDAvatarPreset* presets = CDAvatarPreset::Get();
  presets->PresetsChanged();
  // False because taking items off leaves the character id as it was.
  presets->WornLookChanged(false);
  SocialBox(static_cast<int32_t>(Quenmar::GameData::Ref_MessageBox::AvatarInventory_Undress_Success));
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestAvatar::_AvatarNameChange(int32_t avatarId, std::string avatarName) {
  auto req = std::make_shared<AvatarNameChangeReq>();
  req->avatarId = avatarId;
  req->avatarName = std::move(avatarName);
  return SendSocialAfter<AvatarNameChangeRes>(kSendDelaySeconds, req, &OnResAvatarNameChange_Orvik);
}

rt::Routine QmRequestAvatar::_GetAvatarList() {
  return SendSocialAfter<GetAvatarListRes>(kListDelaySeconds, std::make_shared<GetAvatarListReq>(), &OnResGetAvatarList_Orvik);
}

rt::Routine QmRequestAvatar::_AvatarSlotExpand(std::shared_ptr<CDAvatar> cdAvatar) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::WaitForSeconds delay{kSendDelaySeconds};
  co_await delay;
  // The new look as the dress room left it when the wait ended.
  auto req = std::make_shared<AvatarSlotExpandReq>();
  // Without an avatar the request still goes out, with userAvatar left unset.
  if (cdAvatar) req->userAvatar = cdAvatar->Clone_Orvik();
  rt::RoutineHandle sent = SendSocial<AvatarSlotExpandRes>(req, &OnResAvatarSlotExpand_Orvik);
  co_await sent;
}

eCommonResponse QmRequestAvatar::OnResAvatarNameChange_Orvik(Ref_CmdResult code, AvatarNameChangeRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (!res.userAvatar) return eCommonResponse::PassThrough;
  CDAvatarPreset* presets = CDAvatarPreset::Get();
  presets->SetAvatar(res.userAvatar.get());
  presets->PresetsChanged();
  CDUser* user = User();
  // The player's avatar is written separately from its preset, so a rename of the one in use has
  // to reach both. The character is not rebuilt, since the worn items stay the same.
  if (res.userAvatar->isUse && user && user->Avatar) user->Avatar->SetByDB(res.userAvatar.get());
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestAvatar::OnResGetAvatarList_Orvik(Ref_CmdResult code, GetAvatarListRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDAvatarPreset* presets = CDAvatarPreset::Get();
  presets->SetList(res.userAvatarList);
  // Done between SetList and ListReplied, so the voyage has been updated from the new list before
  // the reply is announced.
  if (CDVoyage::IsCDVoyageExist()) CDVoyage::Get()->UpdateVoyageAvatar();
  presets->ListReplied();
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestAvatar::OnResAvatarSlotExpand_Orvik(Ref_CmdResult code, AvatarSlotExpandRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = User();
  // Taken while the profile still holds the money from before the purchase; the SetByDB calls
  // below replace it.
  const std::shared_ptr<UserMoney> delta = QmHomeLifeReports::AdjustOf(res.userMoney.get());
  if (res.userMoney) {
    if (user && user->Profile) user->Profile->SetByDB(res.userMoney.get());
    // Edit mode has a profile of its own, which would keep showing the old money if only the
    // player's were written.
    if (CDEditMode* edit = CDEditMode::Get(); edit && edit->EditProfile) edit->EditProfile->SetByDB(res.userMoney.get());
  }
  if (user) user->LateUpdateInfo();
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find(); analytics && res.userAvatar)
    QmHomeLifeReports::TPStashZone_ExpandAvatarSlot(*analytics, *res.userAvatar, delta.get());
  if (CDAvatarPreset* presets = CDAvatarPreset::Get(); presets && res.userAvatar) presets->AddAvatar(res.userAvatar.get());
  // Used twice: away from this field the dress room mode is ended here, and AvatarAdded is told
  // which case it was.
  const bool atOwnHome = FieldWorldSeam().Get().CurFieldType() == FieldType::Dovrel;
  if (!atOwnHome) {
    IQmUiPresenter& ui = QmUiServices::Presenter();
    // Ends the mode only while it is still the current one, so another mode opened in the meantime
    // is left alone.
    if (ui.UIModeCurrent() == eQmUIMode::Room_Dress) ui.UIModeEnd(eQmUIMode::Room_Dress, kUseWindowTask);
  }
  if (CDAvatarPreset* presets = CDAvatarPreset::Get()) presets->AvatarAdded(atOwnHome);
  QmUiServices::ShowWindow(eQmWindowType::Avatar_Preset);
  CDInvenExpandResult::Get()->ShowAvatarStorageExpansion();
  SocialBox(static_cast<int32_t>(Quenmar::GameData::Ref_MessageBox::AvatarInventory_Expand_Success));
  return eCommonResponse::PassThrough;
}
