// The dress room's character edit: body type, body colour and face chosen on the edit copy from
// the part lists, priced from the change table, confirmed and sent as one change-part request.

#include <algorithm>

#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/character/cd_avatar.h"
#include "context/character/cd_dress_room.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "field/depth/qm_field_depth_checker.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/avatar_rules.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "network/messages/pet_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "offline/qm_local_requests.h"
#include "requests/qm_request.h"
#include "requests/qm_request_local_commands.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_character_change_slot.h"
#include "ui/windows/dress_room/qm_dress_room_neighbours.h"
#include "ui/windows/dress_room/qm_ui_window_dress_room.h"

using namespace Quenmar::GameData;

namespace {

using PartType = Type_CharPartType;
// Lets the player reshape the edit copy and pay for it. UpdateCharEditItemList sorts the part
// table into three id lists, SelectPartType lays one of them out, and SelectPartItem writes a pick
// to the edit copy and rechecks whether anything differs. Confirming checks the funds, asks, and
// queues a routine that sends only the differing parts; the player's own look changes in the
// response handler. The lists depend on the edit copy's body, so they must be rebuilt after each
// body change. The preset scene shares the lists but starts from a fixed body and takes its price
// from the avatar expansion table.
constexpr const char* kPartStep = "QmUIWindowDressRoom._CharacterEditChangeBuy";
constexpr int32_t kPresetBody = 100;
// CharPartChanges walks this array, so a part type left out of it would never be sent as a change.
constexpr PartType kPartTypes[] = {PartType::EYECOLOR, PartType::HAIRSKIN, PartType::HAIRCOLOR, PartType::CLOTHESSKIN,
                                   PartType::BODYCOLOR, PartType::FACESKIN, PartType::BODYTYPE};

CDUser* User() { return ClientData::MyUser(); }

// An id without a text gives an empty string, so callers need no check of their own.
std::string GameText(int32_t id) {
  return QmString::Get(static_cast<Ref_GameString>(id)).value_or(std::string());
}

}  // namespace

// ---- Part lists

void QmUIWindowDressRoom::UpdateCharEditItemList() {
  CDEditModeCharacterEquip* edit = Edit();
  if (!edit) return;
  CharPartBodyTypeList.clear();
  CharPartBodyColorList.clear();
  CharPartFaceSkinList.clear();
  // The tags are cleared first because the loop below only ever turns them on.
  edit->SetIsTagEditBody(false);
  edit->SetIsTagEditSkin(false);
  edit->SetIsTagEditFace(false);
  std::vector<const DBC_CharPartData*> rows;
  if (DBC_CharPartData::List* all = DBC_CharPartData::GetAll())
    for (const DBC_CharPartData* row : *all)
      if (row) rows.push_back(row);
  // Rows with an equal sort index keep their table order, because the sort is stable.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->SortIndex() < b->SortIndex(); });
  // The body is the edit copy's, not the player's, so the lists follow the body being tried.
  const int32_t body = edit->Char_ID();
  for (const DBC_CharPartData* row : rows) {
    if (!row->IsDressroom()) continue;
    const bool bodyType = row->CharPartType == PartType::BODYTYPE;
    // Colours and faces belong to one body, while body rows are listed whatever the body is. With
    // body 100 on the edit copy, a face row that requires 101 is skipped, but the body row for 101
    // stays.
    if (!bodyType && static_cast<int32_t>(row->ReqBodyType) != body) continue;
    const bool tagged = static_cast<int32_t>(row->IconTagType) != 0;
    switch (row->CharPartType) {
      case PartType::BODYCOLOR:
        CharPartBodyColorList.push_back(row->CharPartId());
        // A tab already opened in this window keeps its tag off, even when the lists are rebuilt
        // and a tagged row is still among them.
        if (tagged && !bTagTouchSkin) edit->SetIsTagEditSkin(true);
        break;
      case PartType::FACESKIN:
        CharPartFaceSkinList.push_back(row->CharPartId());
        if (tagged && !bTagTouchFace) edit->SetIsTagEditFace(true);
        break;
      case PartType::BODYTYPE:
        CharPartBodyTypeList.push_back(row->CharPartId());
        if (tagged && !bTagTouchBody) edit->SetIsTagEditBody(true);
        break;
      default:
        break;
    }
  }
  UpdateCharEditTagState();
}

// The scene button's tag is the OR of the three tab tags, so this has to run after any of them
// changes.
void QmUIWindowDressRoom::UpdateCharEditTagState() {
  if (CDEditModeCharacterEquip* edit = Edit())
    edit->SetIsTagCharEditBt(edit->IsTagEditBody() || edit->IsTagEditSkin() || edit->IsTagEditFace());
}

// Returns a pointer into the window's own fields so that callers can both save and restore through
// it; a type without a tab, such as the initial Max, gives null.
rt::Vector2* QmUIWindowDressRoom::PartScrollPositionOf(PartType type) {
  switch (type) {
    case PartType::BODYCOLOR: return &ScrollPositionBodyColor;
    case PartType::FACESKIN: return &ScrollPositionSkin;
    case PartType::BODYTYPE: return &ScrollPositionBodyType;
    default: return nullptr;
  }
}

const std::vector<int32_t>* QmUIWindowDressRoom::PartListOf(PartType type) const {
  switch (type) {
    case PartType::BODYCOLOR: return &CharPartBodyColorList;
    case PartType::FACESKIN: return &CharPartFaceSkinList;
    case PartType::BODYTYPE: return &CharPartBodyTypeList;
    default: return nullptr;
  }
}

void QmUIWindowDressRoom::SelectPartType(PartType type, bool reset) {
  // Choosing the tab already shown does nothing unless reset is set; callers pass reset when the
  // list contents may have changed under the same tab.
  if (type == CurListCharPartType && !reset) return;
  // The old tab's scroll position is saved before CurListCharPartType moves on, since that field
  // tells which position to write. On a reset of the same tab the value is saved and then put
  // straight back.
  if (CharacterEditSlotLayout)
    if (rt::Vector2* was = PartScrollPositionOf(CurListCharPartType)) *was = CharacterEditSlotLayout->GetShowPosition();
  // Set before the rows are laid out, because PartItemEquipSelect reads it to find the picked id.
  CurListCharPartType = type;
  const std::vector<int32_t>* list = PartListOf(type);
  if (!list) return;
  if (CharacterEditSlotLayout)
    if (rt::Vector2* to = PartScrollPositionOf(type)) CharacterEditSlotLayout->SetShowPosition(*to);
  UpdateLayoutScroll(*list);
  CDEditModeCharacterEquip* edit = Edit();
  switch (type) {
    case PartType::BODYCOLOR:
      // Opening the tab counts as having seen its new entries: the touch flag stops later list
      // rebuilds from raising the tag, and the tag itself goes off now.
      bTagTouchSkin = true;
      if (edit) edit->SetIsTagEditSkin(false);
      break;
    case PartType::FACESKIN:
      bTagTouchFace = true;
      if (edit) edit->SetIsTagEditFace(false);
      break;
    // Only BODYTYPE gets here, as types without a list have already returned above.
    default:
      bTagTouchBody = true;
      if (edit) edit->SetIsTagEditBody(false);
      break;
  }
  UpdateCharEditTagState();
}

void QmUIWindowDressRoom::OnPartTab(PartType type) {
  // A toggle tells its change both ways; the tabs going off (as they start, too) keep the list.
  if (const rt::ui::UIToggle* toggle = rt::ui::UIToggle::current; toggle && !toggle->value()) return;
  SelectPartType(type, false);
}

// Takes the picked id from the edit copy for the tab shown. For bodies, the character id serves as
// the part id, matching SelectPartItem, which stores a body row's part id as the character id.
void QmUIWindowDressRoom::PartItemEquipSelect() {
  CDEditModeCharacterEquip* edit = Edit();
  if (!edit) return;
  switch (CurListCharPartType) {
    case PartType::BODYCOLOR: nSelectCharPartId = edit->BodyColorDataID(); break;
    case PartType::FACESKIN: nSelectCharPartId = edit->FaceSkinDataID(); break;
    case PartType::BODYTYPE: nSelectCharPartId = edit->Char_ID(); break;
    default: nSelectCharPartId = 0; break;
  }
}

void QmUIWindowDressRoom::UpdateLayoutScroll(const std::vector<int32_t>& partIds) {
  if (partIds.empty() || !CharacterEditSlotLayout) return;
  // The pick is refreshed before the records are laid out, so rows being drawn can mark the right
  // one.
  PartItemEquipSelect();
  QmUILayoutScrollView::Records records;
  records.reserve(partIds.size());
  for (int32_t id : partIds) records.push_back(std::make_shared<QmUILayoutCharacterChangeSlot::ItemSlotData>(id));
  std::optional<QmUILayoutScrollView::Items> laid =
      CharacterEditSlotLayout->AutoSettingLayout(true, static_cast<int>(records.size()), &records);
  // The laid items are kept so that SelectPartItem can reach the rows on screen; a layout that
  // returns nothing leaves an empty list instead of stale items.
  m_DressItemDatas = laid ? *laid : QmUILayoutScrollView::Items{};
}

// ---- Choosing a part

void QmUIWindowDressRoom::SelectPartItem(const DBC_CharPartData* row) {
  CDEditModeCharacterEquip* edit = Edit();
  CDEditMode* mode = CDEditMode::Get();
  CDUser* user = User();
  if (!row || !edit || !mode || !user || !user->Char) return;
  nSelectCharPartId = row->CharPartId();
  // Rebuilds the preview from the edit copy, so the new part id must be stored before this is
  // called.
  auto reinit = [&] {
    if (ObjectHandler) ObjectHandler->InitCustomObject(std::make_shared<QmCharLookOfChar>(mode->EditCharactrEquip));
  };
  switch (row->CharPartType) {
    case PartType::BODYCOLOR:
      edit->SetBodyColorDataID(row->CharPartId());
      reinit();
      break;
    case PartType::FACESKIN:
      edit->SetFaceSkinDataID(row->CharPartId());
      reinit();
      break;
    case PartType::BODYTYPE:
      edit->SetChar_ID(row->CharPartId());
      // In the character edit, going back to the player's own body restores the player's look.
      // Another body there, or any body in the preset scene, gets that body's default parts and no
      // equipment.
      if (CurSceneType == DressRoomSceneType::CHARACTER_EDIT && user->Char->Char_ID() == row->DefaultCharId()) {
        RollBackCharacter();
      } else if (CurSceneType != DressRoomSceneType::DRESS_ROOM) {
        SetDefaultChar(row->CharPartId());
      }
      // Colours and faces are filtered by body, so their lists are refilled for the new one. The
      // body list on screen is not filtered that way, so its rows need no new layout.
      UpdateCharEditItemList();
      break;
    default:
      break;
  }
  // The rows shown now move their mark to the pick; rows scrolled in later ask when drawn.
  for (const auto& item : m_DressItemDatas)
    if (auto* shown = item ? item->GetDrawItem<QmUILayoutCharacterChangeSlot>() : nullptr) shown->ShowPicked();
  // Runs last, so that the guide text and the change state are judged on the finished edit copy.
  CharacterEditChangeInfoCheck();
}

void QmUIWindowDressRoom::SetDefaultChar(int32_t bodyId) {
  CDEditModeCharacterEquip* edit = Edit();
  if (!edit) return;
  // The body is set even when the table has no row for it; in that case the other parts stay as
  // they were.
  edit->SetChar_ID(bodyId);
  if (const DBC_CharData* row = DBC_CharData::GetData(bodyId, false)) {
    edit->SetEyeColorDataID(row->DefaultEyeColorPartId());
    edit->SetHairSkinDataID(row->DefaultHairSkinPartId());
    edit->SetHairColorDataID(row->DefaultHairColorPartId());
    edit->SetClothSkinDataID(row->DefaultClothSkinPartId());
    edit->SetBodyColorDataID(row->DefaultBodyColorPartId());
    edit->SetFaceSkinDataID(row->DefaultFaceSkinPartId());
  }
  // The equipment is emptied before UpdateCharacterEquip, so the refresh works from the bare
  // default look.
  edit->ClearEquip();
  UpdateCharacterEquip();
}

void QmUIWindowDressRoom::CharacterEditChangeInfoCheck() {
  RefreshGuideText();
  CDEditModeCharacterEquip* edit = Edit();
  CDUser* user = User();
  if (!edit || !user || !user->Char) return;
  // The comparison starts from the player's current parts. The preset scene replaces them with the
  // defaults of the preset body, because a new avatar is measured against its starting shape and
  // not against the player.
  int32_t body = user->Char->Char_ID(), colour = user->Char->BodyColorDataID(), face = user->Char->FaceSkinDataID();
  if (CurSceneType == DressRoomSceneType::AVATAR_PRESET) {
    body = kPresetBody;
    if (const DBC_CharData* row = DBC_CharData::GetData(kPresetBody, false)) {
      colour = row->DefaultBodyColorPartId();
      face = row->DefaultFaceSkinPartId();
    }
  }
  // One differing part of the three is enough. Hair, eyes and clothes are not compared here,
  // though CharPartChanges does include them in the request.
  UpdateButtonState(edit->Char_ID() != body || edit->BodyColorDataID() != colour || edit->FaceSkinDataID() != face);
}

void QmUIWindowDressRoom::RefreshGuideText() {
  CDEditModeCharacterEquip* edit = Edit();
  CDUser* user = User();
  if (!edit || !user || !user->Char) return;
  // The character edit's text depends on whether the body is still the player's own; the preset
  // scene has one fixed text, and the dress scene leaves the guide untouched.
  if (CurSceneType == DressRoomSceneType::CHARACTER_EDIT)
    edit->SetChangeGuide(GameText(edit->Char_ID() == user->Char->Char_ID() ? kGuideSameBody : kGuideOtherBody));
  else if (CurSceneType == DressRoomSceneType::AVATAR_PRESET)
    edit->SetChangeGuide(GameText(kGuidePreset));
}

// ---- Price

void QmUIWindowDressRoom::UpdatePrice() {
  // The dress scene has no price of this kind, so nothing happens there.
  if (CurSceneType == DressRoomSceneType::CHARACTER_EDIT) CharacterEditSetPrice();
  else if (CurSceneType == DressRoomSceneType::AVATAR_PRESET) AvatarPresetSetPrice();
}

// ---- The preset scene: a new avatar shaped from body 100

void QmUIWindowDressRoom::DefaultAvatarPreset(PartType type) {
  CDEditModeCharacterEquip* edit = Edit();
  if (!edit) return;
  if (edit->Char_ID() != kPresetBody) {
    UpdateCharEditItemList();
    edit->SetChar_ID(kPresetBody);
  }
  // Run even if the body already was the preset one, so earlier picks and equipment are dropped
  // each time.
  SetDefaultChar(edit->Char_ID());
  RefreshGuideText();
  UpdateCharEditItemList();
  // The reset is needed because the requested tab may be the one already shown, and its rows would
  // otherwise not be laid out again.
  SelectPartType(type, true);
}

void QmUIWindowDressRoom::AvatarPresetSetPrice() {
  CDEditModeCharacterEquip* edit = Edit();
  CDAvatarPreset* presets = CDAvatarPreset::Get();
  QmNetGameData* data = QmNetGameData::Get();
  if (!edit || !presets || !data || !data->IsNextAvatarExpandData(presets->AvatarExpandId())) return;
  // The price is that of the next expansion step: with expansion id 3, row 4 is read.
  if (const DBC_AvatarInventoryExpandData* row = DBC_AvatarInventoryExpandData::GetData(presets->AvatarExpandId() + 1, false)) {
    edit->SetChangeBuyPriceType(static_cast<int32_t>(row->BuyPriceType));
    edit->SetChangeBuyPriceValue(row->BuyPriceValue());
    if (const DBC_PriceType* price = DBC_PriceType::GetData(row->BuyPriceType, false)) edit->SetChangePriceIcon(price->SmallIcon());
  }
  // The sale fields are shared with the character edit, so they are cleared here to keep its
  // discount out of this price.
  edit->SetIsSale(false);
  edit->SetChangeSalePriceValue(0);
  edit->SetChangeSaleValue(0);
}

void QmUIWindowDressRoom::CharacterEditSetPrice() {
  CDEditModeCharacterEquip* edit = Edit();
  const DBC_CharChangeData* row = DBC_CharChangeData::GetData(static_cast<Ref_CharChangeData>(1), false);
  if (!edit || !row) return;
  edit->SetIsSale(row->IsSale());
  edit->SetChangeBuyPriceType(static_cast<int32_t>(row->BuyPriceType));
  // This field holds the full price even during a sale; CharacterEditPrice takes the discount off
  // later.
  edit->SetChangeBuyPriceValue(row->BuyPriceValue());
  // The discount shown: the rate kept inside 0..100 so it never exceeds the price.
  edit->SetChangeSalePriceValue(row->BuyPriceValue() - QmCharChangeRules::DressroomPrice(*row));
  edit->SetChangeSaleValue(row->SaleValue());
  if (const DBC_PriceType* price = DBC_PriceType::GetData(row->BuyPriceType, false))
    edit->SetChangePriceIcon(price->SmallIcon());
}

int32_t QmUIWindowDressRoom::CharacterEditPrice(const CDEditModeCharacterEquip& edit) {
  const int32_t full = edit.ChangeBuyPriceValue();
  if (!edit.IsSale()) return std::max(full, 0);
  // For a full price of 1000 and a discount of 200 the result is 800; with the sale off it is
  // 1000, whatever discount is stored.
  return std::max(full - edit.ChangeSalePriceValue(), 0);
}

// ---- Confirm and the request

void QmUIWindowDressRoom::OnCharacterEditConfirm() {
  CDEditModeCharacterEquip* edit = Edit();
  CDUser* user = User();
  if (!edit || !user || !user->Profile) return;
  const auto priceType = static_cast<Ref_PriceType>(edit->ChangeBuyPriceType());
  const int32_t price = CharacterEditPrice(*edit);
  // The funds are checked before asking, so a player who cannot pay gets the shortage message and
  // no confirmation box.
  if (!user->Profile->PaymentPrice(priceType, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(priceType);
    return;
  }
  const DBC_PriceType* kind = DBC_PriceType::GetData(priceType, false);
  // The step carries the price the player saw and accepted, not one worked out again later.
  QmUiServices::MsgBox(
      QmMsgBoxSource::MessageBox, kMsgConfirmPrice,
      [priceType, price](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer != QmMsgBoxAnswer::OkYes) return;
        // The routine is queued under a fixed step name, which is how the queue recognises a
        // second one.
        QmRequest::Request(kPartStep, _CharacterEditChangeBuy(priceType, price));
      },
      {std::to_string(price), kind ? kind->Name() : std::string()});
}

// Maps each differing part to the edit copy's id: with face 5 worn and face 7 on the edit copy the
// result holds FACESKIN with 7. Equal looks give an empty map.
std::map<Type_CharPartType, int32_t> QmUIWindowDressRoom::CharPartChanges(const CDChar& worn, const CDChar& edit) {
  std::map<PartType, int32_t> changes;
  for (PartType type : kPartTypes)
    if (edit.GetCharPartID(type) != worn.GetCharPartID(type)) changes[type] = edit.GetCharPartID(type);
  return changes;
}

rt::Routine QmUIWindowDressRoom::_CharacterEditChangeBuy(Ref_PriceType priceType, int32_t priceValue) {
  // The hold is a local of the routine, so it lasts across the co_await until the answer is
  // handled or the routine returns early.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  CDUser* user = User();
  CDEditMode* mode = CDEditMode::Get();
  if (!user || !user->Char || !mode || !mode->EditCharactrEquip) co_return;
  // Worked out when the routine runs, not when the player confirmed, so it reflects the edit copy
  // at that moment.
  const std::map<PartType, int32_t> changes = CharPartChanges(*user->Char, *mode->EditCharactrEquip);
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    auto req = std::make_shared<CharChangePartReq>();
    // The map is created before it is filled, as it has to exist before the loop can dereference
    // it.
    req->charPartChangeInfos.emplace();
    for (const auto& [type, id] : changes) (*req->charPartChangeInfos)[static_cast<int32_t>(type)] = id;
    rt::RoutineHandle sent;
    if (QmNetwork* network = QmNetwork::Get()) {
      QmOrvikEvent<CharChangePartRes, EventArgs> event = [](Ref_CmdResult code, CharChangePartRes& res,
                                                            const EventArgs&, const Res_OrvikSubInfo*) {
        return Res_CharacterEditChangeBuy_Orvik(code, res);
      };
      sent = network->RequestOrvik<CharChangePartRes, EventArgs>(req, std::move(event), EventArgs{},
                                                                QmRequest::StandardOptions());
    }
    co_await sent;
  } else {
    auto local = std::make_shared<Req_CharPartChange>();
    // Only the local command carries the accepted price; the network request above holds nothing
    // but the part changes.
    local->priceType = priceType;
    local->priceValue = priceValue;
    local->charPartChangeInfos = changes;
    rt::RoutineHandle sent = QmSendLocalCommand(local);
    co_await sent;
  }
}

eCommonResponse QmUIWindowDressRoom::Res_CharacterEditChangeBuy_Orvik(Ref_CmdResult code, CharChangePartRes& res) {
  // On a failure nothing has been changed yet, so the player's look and money stay as they are.
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = User();
  CDEditMode* mode = CDEditMode::Get();
  if (!user || !user->Char || !user->Profile) return eCommonResponse::PassThrough;
  bool bodyChanged = false;
  if (res.charPartChangeInfos)
    for (const auto& [type, id] : *res.charPartChangeInfos) {
      const auto part = static_cast<PartType>(type);
      // The ids come from the response, not from the edit copy, so the player gets what was
      // granted. The avatar record receives the same ids to stay in step with the character.
      user->Char->SetCharPartID(part, id);
      if (user->Avatar) user->Avatar->SetPartId(part, id);
      if (part == PartType::BODYTYPE) bodyChanged = true;
    }
  if (bodyChanged) {
    // Another body wears none of the old clothes: they go back to storage.
    if (user->Inventory)
      for (const auto& [slot, worn] : user->Char->EquipItems)
        if (worn) user->Inventory->SetUniqItemAvatarId(worn->Item_UniqueKey, 0);
    // Cleared only after the loop above, which needs the worn items to find their unique keys. The
    // edit copy is emptied too, so it does not go on wearing clothes the player has lost.
    user->Char->ClearEquip();
    if (mode && mode->EditCharactrEquip) mode->EditCharactrEquip->ClearEquip();
  }
  if (user->Avatar)
    if (CDAvatarPreset* presets = CDAvatarPreset::Get())
      if (std::shared_ptr<CDAvatar> entry = presets->GetAvatar(user->Avatar->AvatarId)) entry->CopyTo(*user->Avatar);
  // The new balance goes to the edit profile as well, so both profiles show the same money.
  user->Profile->SetByDB(res.money.get());
  if (mode && mode->EditProfile) mode->EditProfile->SetByDB(res.money.get());
  user->LateUpdateInfo();
  // The player's objects are rebuilt only now, once parts, equipment and money are all in place.
  QmObjectHandler::InitObjectAll(QmObjectHandler::eDisplay::MyChar);
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::Field);
  // The window may have closed while the request was under way, so it is looked up again and may
  // be null.
  if (QmUIWindowDressRoom* w = Current()) w->UpdateButtonState(false);
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMsgCharEditDone);
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMsgOfferNickname, [](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer == QmMsgBoxAnswer::OkYes) DressRoomNeighboursSeam()->OpenNickNameChange();
  });
  return eCommonResponse::PassThrough;
}

// ---- Rolling back and opening the scene

void QmUIWindowDressRoom::CharacterEditRollBack() {
  CDEditModeCharacterEquip* edit = Edit();
  CDUser* user = User();
  if (!edit || !user || !user->Char) return;
  // The body goes back before the lists are rebuilt, since they are filtered by it. The reset in
  // the last call then lays out the current tab again although its type has not changed.
  if (edit->Char_ID() != user->Char->Char_ID()) edit->SetChar_ID(user->Char->Char_ID());
  RefreshGuideText();
  UpdateCharEditItemList();
  SelectPartType(CurListCharPartType, true);
}

void QmUIWindowDressRoom::ShowCharEditUI() {
  // The edit copy is rolled back first, so the body list is laid out with the restored body as its
  // pick. The list is chosen directly and the toggle is then set to match.
  RollBack();
  SelectPartType(PartType::BODYTYPE, true);
  if (ToggleEditBodyType) ToggleEditBodyType->Set(true, false);
}
