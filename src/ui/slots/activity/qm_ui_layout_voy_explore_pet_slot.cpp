/*
 * Shows one avatar of a voyage crew, with a model in its worn pieces, its name and icons for the
 * pieces that are special in the current season. Spawning gathers the worn pieces, filters out the
 * special ones and derives the icon kinds from them, then builds the model and passes the kinds to
 * SetPetInfo. The special pieces stay in m_buffItems, so a later tap on the buff button can list
 * their names through the record's callback.
 */
#include "ui/slots/activity/qm_ui_layout_voy_explore_pet_slot.h"

#include <algorithm>
#include <string>

#include "context/character/cd_avatar.h"
#include "context/character/cd_dress_room.h"
#include "context/client_data.h"
#include "context/expedition/cd_voyage.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/activity/qm_farming_row_tips.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutVoyExplorePetSlot, QmUILayoutDrawItem, RT_FIELD(m_petInfoWidget), RT_FIELD(m_petEmptyWidget),
          RT_FIELD(m_starPetIcon), RT_FIELD(m_petName), RT_FIELD(normalSlot), RT_FIELD(captainSlot),
          RT_FIELD(normalIcon), RT_FIELD(captainIcon), RT_FIELD(m_petHandler))
RT_COMPONENT(QmUILayoutVoyExplorePetSlot)

#define QM_VOY_EXPLORE_PET_MESSAGES(X) X(OnButton_Buff)
RT_MESSAGE_NAMES(QmVoyExplorePetMessages, QM_VOY_EXPLORE_PET_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_VOY_EXPLORE_PET_MESSAGES)

namespace {

constexpr int32_t kTooltipOptions =
    QmSlotTooltipOption::TouchHider | QmSlotTooltipOption::Pivot | QmSlotTooltipOption::RestrictInCamera;

void Show(rt::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// The crew and captain icons of a piece's kind; none for kinds that have no icon.
const char* IconOf(Type_ItemCharSkinType type, bool captain) {
  // The last digit of the name tells crew (1) from captain (2): hair gives
  // icon_TreasureShip_buff_1_1 for crew and icon_TreasureShip_buff_1_2 for the captain. SetPetInfo
  // sets no sprite for a null name.
  switch (type) {
    case Type_ItemCharSkinType::EYE: return captain ? "icon_TreasureShip_buff_3_2" : "icon_TreasureShip_buff_3_1";
    case Type_ItemCharSkinType::HAIR: return captain ? "icon_TreasureShip_buff_1_2" : "icon_TreasureShip_buff_1_1";
    case Type_ItemCharSkinType::CLOTHES: return captain ? "icon_TreasureShip_buff_2_2" : "icon_TreasureShip_buff_2_1";
    case Type_ItemCharSkinType::ZACC: return captain ? "icon_TreasureShip_buff_4_2" : "icon_TreasureShip_buff_4_1";
    default: return nullptr;
  }
}

// A missing item or table row sorts as 0, ahead of pieces with a positive index.
int32_t SortIndexOf(const std::shared_ptr<CDInventoryUniqItem>& item) {
  const DBC_ItemData* row = item ? item->ItemData() : nullptr;
  return row ? row->SortIndex() : 0;
}

}  // namespace

// The three lists belong together, since icons and buff names both derive from the worn pieces, so
// they are emptied as one along with the model.
void QmUILayoutVoyExplorePetSlot::Clear() {
  QmSlotItemPicture::Remove(m_petHandler.Get());
  m_iconType.clear();
  m_equipItems.clear();
  m_buffItems.clear();
}

// A pooled row overwrites everything it shows, so nothing of the avatar it showed before stays.
eQmLayoutSpawnResult QmUILayoutVoyExplorePetSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  // Clearing comes before the record check, so a row without an avatar keeps neither a model nor
  // buff names from its last use.
  Clear();
  const auto data = QmSlotRecord::Exact<SlotData>(*this);
  if (!data || !data->m_pet) {
    // A null avatar blanks the name and hides every icon holder.
    SetPetInfo(nullptr, false, {});
    return eQmLayoutSpawnResult::None;
  }
  const CDAvatar& avatar = *data->m_pet;
  const CDUser* user = ClientData::MyUser();
  if (user && user->Inventory) {
    m_equipItems = user->Inventory->GetUniqItemByAvatarID(avatar.AvatarId);
    // The stable sort keeps the inventory's order for pieces with equal indices, so the icons do
    // not change places between spawns for the same input.
    std::stable_sort(m_equipItems.begin(), m_equipItems.end(),
                     [](const auto& a, const auto& b) { return SortIndexOf(a) < SortIndexOf(b); });
    const CDVoyage* voyage = CDVoyage::Get();
    // Filtering keeps the sorted order. If the worn pieces have indices 10, 20 and 30 and only 10
    // and 30 are special, the icons show 10 and then 30.
    for (const auto& item : m_equipItems)
      if (item && voyage->IsSpecialCloth(voyage->seasonId(), item->Item_ID())) m_buffItems.push_back(item);
    // Pieces without a table row are left out, so m_iconType can be shorter than m_buffItems and
    // their positions need not match.
    for (const auto& item : m_buffItems)
      if (const DBC_ItemData* row = item->ItemData()) m_iconType.push_back(row->SkinType);
  }
  auto look = std::make_shared<CDPreviewChar>();
  // The model wears all the equipped pieces, not only the special ones. Without an inventory the
  // list is empty and the look comes from the avatar alone.
  look->SetByDB(&avatar, m_equipItems);
  if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_petHandler.Get())) {
    // Clipping and display type are set before InitCustomObject, so the handler is prepared when
    // the character is built.
    handler->SetClippingRectFirst(QmSlotItemPicture::ListClipRect(*this));
    handler->SetDisplayType(IQmUIObjectHandler::eDisplayType::Character);
    handler->InitCustomObject(look);
  }
  if (m_starPetIcon) Show(m_starPetIcon->GetGameObject(), data->m_isStarPet);
  SetPetInfo(&avatar, data->m_isStarPet, m_iconType);
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutVoyExplorePetSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // Only the model is removed here; the lists stay until Clear runs at the next spawn.
  QmSlotItemPicture::Remove(m_petHandler.Get());
}

void QmUILayoutVoyExplorePetSlot::SetPetInfo(const CDAvatar* avatar, bool isCaptain,
                                             const std::vector<Type_ItemCharSkinType>& types) {
  // The name the player gave the avatar prints as typed.
  if (m_petName) m_petName->SetText(rt::ui::UIText::EscapeSymbols(avatar ? avatar->AvatarName().value_or("") : std::string()));
  // The number of normal holders limits how many icons are drawn, for captains too. With four
  // holders and two kinds, a captain shows the first two captain holders, and all the others are
  // hidden.
  const size_t holders = normalSlot.size();
  for (size_t i = 0; i < holders; ++i) {
    const bool used = avatar && i < types.size();
    rt::GameObject* captainHolder = i < captainSlot.size() ? captainSlot[i].Get() : nullptr;
    Show(normalSlot[i].Get(), used && !isCaptain);
    Show(captainHolder, used && isCaptain);
    // Unused holders are already hidden above, and types[i] may lie past the end of the list for
    // them.
    if (!used) continue;
    // Both sprites are set whichever holder is visible, each with its own bounds check because the
    // four lists may differ in length.
    if (const char* normal = IconOf(types[i], false); normal && i < normalIcon.size() && normalIcon[i])
      normalIcon[i]->SetSpriteName(normal);
    if (const char* captain = IconOf(types[i], true); captain && i < captainIcon.size() && captainIcon[i])
      captainIcon[i]->SetSpriteName(captain);
  }
}

void QmUILayoutVoyExplorePetSlot::OnButton_Buff() {
  // Names come from all the special pieces, so the tip can list more than there are icon holders.
  std::vector<std::string> names;
  for (const auto& item : m_buffItems)
    if (const DBC_ItemData* row = item ? item->ItemData() : nullptr) names.emplace_back(row->Name());
  // The callback lives in the record, so a row without a record or callback ignores the tap.
  if (const auto data = QmSlotRecord::Exact<SlotData>(*this); data && data->showBuffs)
    data->showBuffs(GetTransform(), kTooltipOptions, names);
}

bool QmUILayoutVoyExplorePetSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmVoyExplorePetMessages::OnButton_Buff) {
    OnButton_Buff();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Must name the same messages that OnMessage handles itself, and leaves the rest to the base
// class.
bool QmUILayoutVoyExplorePetSlot::HandlesMessage(std::string_view name) const {
  return name == QmVoyExplorePetMessages::OnButton_Buff || QmUILayoutDrawItem::HandlesMessage(name);
}
