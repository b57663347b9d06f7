#include "ui/slots/activity/qm_ui_layout_food_eat_friend_slot.h"

#include <charconv>

#include "foundation/util/qm_util_friends.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/world/npc_data.h"
#include "requests/qm_request_profile.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"

RT_RECORD(QmUILayoutFoodEatFriendSlot, QmUILayoutDrawItem, RT_FIELD(NpcImageSprite), RT_FIELD(m_ToLloFriendWidget),
          RT_FIELD(m_friendNameLabel))
RT_COMPONENT(QmUILayoutFoodEatFriendSlot)

#define QM_FOOD_EAT_FRIEND_SLOT_METHODS(X) X(OnClick_ShowProfile)
RT_MESSAGE_NAMES(QmFoodEatFriendSlotMessages, QM_FOOD_EAT_FRIEND_SLOT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_FOOD_EAT_FRIEND_SLOT_METHODS)

using namespace Quenmar::GameData;

namespace {

constexpr auto kIconAtlas = static_cast<Type_AtlasType>(1);

// The NPC's face on the sprite; false without its row.
const DBC_NpcData* ShowNpcFace(rt::ui::UISprite* sprite, int32_t npcId) {
  // NpcIdOf answers -1 for an id it cannot read, so negative numbers never reach the table and
  // come back as null.
  const DBC_NpcData* npc = npcId >= 0 ? DBC_NpcData::GetData(npcId, false) : nullptr;
  if (npc && sprite) QmUtil::SetSpriteInfo(sprite, kIconAtlas, std::string(npc->NpcIcon()));
  return npc;
}

// The invalid flag is a copy from when the list was built, but the block state is asked anew each
// time, so a redraw after blocking is enough to hide the player.
bool IsHidden(const QmUILayoutFoodEatFriendSlot::SlotData& rec) {
  return rec.IsInvalidUser || QmUtil::IsBlockOrBlocker(rec.PlayerID);
}

}  // namespace

// Parses what follows the four-character prefix and accepts it only if the whole rest is a number.
// A rest of 0012 gives 12; 12a stops before the end and gives -1, as do an empty rest, -5 and a
// number too large for 32 bits.
int32_t QmUILayoutFoodEatFriendSlot::NpcIdOf(const std::string& playerId) {
  if (!IsNpcPlayerId(playerId)) return -1;
  const char* first = playerId.data() + 4;
  const char* last = playerId.data() + playerId.size();
  int32_t id = -1;
  auto [end, ec] = std::from_chars(first, last, id);
  return first != last && ec == std::errc() && end == last && id >= 0 ? id : -1;
}

QmUIUrlImageLoader* QmUILayoutFoodEatFriendSlot::ImageLoader() {
  if (!m_ImageLoader)
    if (rt::GameObject* o = GetGameObject()->FindChild("ImageLoader")) m_ImageLoader = QmSlotPhoto::EnsureLoader(o);
  return m_ImageLoader.Get();
}

eQmLayoutSpawnResult QmUILayoutFoodEatFriendSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  auto data = OwnerDrawData();
  // The exact type is compared, so a record of a derived class is refused as well; that check is
  // what makes the static cast valid.
  m_slotData = data && typeid(*data) == typeid(SlotData) ? std::static_pointer_cast<SlotData>(data) : nullptr;
  if (!m_slotData) {
    // A pooled row given a foreign record keeps nothing of its last eater.
    QmUtil::SetActive(NpcImageSprite.Get(), false);
    QmUtil::SetActive(m_ToLloFriendWidget.Get(), false);
    QmUtil::SetLabelText(m_friendNameLabel.Get(), "");
    QmSlotPhoto::Release(ImageLoader());
  }
  UpdateSlotState();
  return result;
}

// Each branch sets the face, the photo and the messenger mark, because a pooled or redrawn row may
// come from any of the other looks.
void QmUILayoutFoodEatFriendSlot::UpdateSlotState() {
  if (!m_slotData) return;
  const SlotData& rec = *m_slotData;
  QmUIUrlImageLoader* loader = ImageLoader();
  std::string name;
  if (rec.IsNpc) {
    QmUtil::SetActive(NpcImageSprite.Get(), true);
    if (const DBC_NpcData* npc = ShowNpcFace(NpcImageSprite.Get(), NpcIdOf(rec.PlayerID))) name = npc->NpcName();
    QmSlotPhoto::Release(loader);
    QmUtil::SetActive(m_ToLloFriendWidget.Get(), false);
  } else if (IsHidden(rec)) {
    ShowNpcFace(NpcImageSprite.Get(), kStandInNpcId);
    QmUtil::SetActive(NpcImageSprite.Get(), true);
    QmSlotPhoto::Release(loader);
    QmUtil::SetActive(m_ToLloFriendWidget.Get(), false);
    name = rec.PlayerNickName;
  } else {
    QmUtil::SetActive(NpcImageSprite.Get(), false);
    QmSlotPhoto::ShowThumb(loader, rec.ProfileUrl);
    QmUtil::SetActive(m_ToLloFriendWidget.Get(), rec.isMessengerFriend && rec.isMessengerFriend(rec.PlayerID));
    name = rec.PlayerNickName;
  }
  // Nicknames are free text, so symbols that the label would read as markup are escaped.
  QmUtil::SetLabelText(m_friendNameLabel.Get(), rt::ui::UIText::EscapeSymbols(name));
}

void QmUILayoutFoodEatFriendSlot::OnClick_ShowProfile() {
  if (!m_slotData || m_slotData->IsNpc || IsHidden(*m_slotData)) return;
  QmRequestProfile::Queue("_GetUserProfile", QmRequestProfile::_GetUserProfile(m_slotData->PlayerID, ""));
}

void QmUILayoutFoodEatFriendSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotPhoto::Release(ImageLoader());
}

void QmUILayoutFoodEatFriendSlot::ReleaseLoadedTexture() {
  // Uses the stored loader and not ImageLoader(), so that nothing is looked up or created just to
  // be released.
  if (m_ImageLoader) QmSlotPhoto::Release(m_ImageLoader.Get());
}

// Has to accept the same names that OnMessage acts on, so a new button method goes into both and
// into the name list above.
bool QmUILayoutFoodEatFriendSlot::HandlesMessage(std::string_view name) const {
  return name == QmFoodEatFriendSlotMessages::OnClick_ShowProfile || QmUILayoutDrawItem::HandlesMessage(name);
}

bool QmUILayoutFoodEatFriendSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmFoodEatFriendSlotMessages::OnClick_ShowProfile) {
    OnClick_ShowProfile();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}
