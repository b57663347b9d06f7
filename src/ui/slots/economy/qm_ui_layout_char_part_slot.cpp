/*
 * Draws one character part as an icon with up to two tinted layers and marks it when selected.
 * SlotData looks the part up by id and asks its owner which part is selected and which hair is
 * worn. UpdateSlotInfo does all the drawing: it binds the child widgets, picks the part whose
 * icons are used, tints them and sets the selection marks. The row stores no selection itself, so
 * it has to be updated again after the owner's choice changes.
 */
#include "ui/slots/economy/qm_ui_layout_char_part_slot.h"

#include <string>

#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/util/qm_util_look.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/items/char_tables.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

using Quenmar::GameData::DBC_CharPartData;
using Quenmar::GameData::Type_AtlasType;

RT_RECORD(QmUILayoutCharPartSlot, QmUILayoutDrawItem, RT_FIELD(ItemIconSprite), RT_FIELD(ItemIconSpriteA),
          RT_FIELD(ItemIconSpriteB), RT_FIELD(SelectedObject), RT_FIELD(SelectedBG), RT_FIELD(Toggle))
RT_COMPONENT(QmUILayoutCharPartSlot)

namespace {
// Compared with CharPartType after a cast, so they must keep the numbers of that enum. kHairSkin
// is used only to ask the owner for the worn hair.
constexpr int32_t kHairSkin = 1, kHairColor = 2, kClothesSkin = 3;
}  // namespace

QmUILayoutCharPartSlot::SlotData::SlotData(int32_t partId, const ICharPartSlotOwner* owner)
    : m_CharPartData(DBC_CharPartData::GetData(partId, false)), m_Owner(owner) {}

bool QmUILayoutCharPartSlot::SlotData::IsSelected() const {
  // A missing owner or part counts as not selected.
  return m_Owner && m_CharPartData && m_Owner->IsSelectedSlot(m_CharPartData->CharPartId());
}

eQmLayoutSpawnResult QmUILayoutCharPartSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  UpdateSlotInfo(true);
  return result;
}

void QmUILayoutCharPartSlot::BindChildren() {
  // A row template that leaves the fields unset names its parts instead.
  rt::GameObject* root = GetGameObject();
  const auto sprite = [root](const char* name) {
    rt::GameObject* o = root->FindChild(name);
    return rt::Ref<rt::ui::UISprite>(o ? o->GetComponent<rt::ui::UISprite>() : nullptr);
  };
  // Only unset references are looked up, so fields set in the template win and repeated updates do
  // not search again for what was found. A child that does not exist leaves its reference null,
  // which the drawing code checks.
  if (!ItemIconSprite) ItemIconSprite = sprite("Icon");
  if (!ItemIconSpriteA) ItemIconSpriteA = sprite("IconA");
  if (!ItemIconSpriteB) ItemIconSpriteB = sprite("IconB");
  if (!SelectedObject) SelectedObject = rt::Ref<rt::GameObject>(root->FindChild("Selected"));
  if (!SelectedBG) SelectedBG = rt::Ref<rt::GameObject>(root->FindChild("SelectedBG"));
  if (!Toggle) Toggle = rt::Ref<rt::ui::UIToggle>(root->GetComponentInChildren<rt::ui::UIToggle>(true));
}

void QmUILayoutCharPartSlot::UpdateSlotInfo(bool isSpawn) {
  BindChildren();
  auto data = GetDrawData<SlotData>();
  if (!OwnerItem() || !data || !data->CharPartData()) return;
  const DBC_CharPartData* part = data->CharPartData();
  const int32_t type = static_cast<int32_t>(part->CharPartType);
  // A hair colour is drawn on the hair style being worn.
  const DBC_CharPartData* drawn = part;
  // The icons come from the worn hair and the tint from this part: colour part P on hair H draws
  // H's icons in P's colour. If the owner reports no hair, the part's own icons are used.
  if (type == kHairColor && data->IOwner()) drawn = data->IOwner()->GetCurrentPartData(kHairSkin);
  if (!drawn) drawn = part;

  if (type == kHairColor) {
    // Hair has one colour for both layers, while clothes below take a separate colour for each.
    const rt::Color c = QmUtil::GetColorById(part->DefaultHairColorId(), 0);
    if (ItemIconSpriteA) ItemIconSpriteA->SetColor(c);
    if (ItemIconSpriteB) ItemIconSpriteB->SetColor(c);
  } else if (type == kClothesSkin) {
    if (ItemIconSpriteA) ItemIconSpriteA->SetColor(QmUtil::GetColorById(part->DefaultClothSkinColorAId(), 0));
    if (ItemIconSpriteB) ItemIconSpriteB->SetColor(QmUtil::GetColorById(part->DefaultClothSkinColorBId(), 0));
  }
  const std::string icon(drawn->IconId()), iconA(drawn->IconId_ColorA()), iconB(drawn->IconId_ColorB());
  if (ItemIconSprite) QmUtil::SetSpriteInfo(ItemIconSprite.Get(), Type_AtlasType::ICONATLAS, icon);
  // A layer without an icon name is hidden, so a part with only a first colour icon shows one
  // layer and nothing left over in the second.
  const auto layer = [](rt::ui::UISprite* sprite, const std::string& name) {
    if (!sprite) return;
    sprite->GetGameObject()->SetActive(!name.empty());
    if (!name.empty()) QmUtil::SetSpriteInfo(sprite, Type_AtlasType::ICONATLAS, name);
  };
  layer(ItemIconSpriteA.Get(), iconA);
  layer(ItemIconSpriteB.Get(), iconB);

  const bool selected = data->IsSelected();
  if (SelectedObject) {
    // With a tween player the mark changes through its animation, which is told whether the row is
    // just spawning; without one it switches at once.
    if (auto* tween = SelectedObject->GetComponent<QmUITweenAnimPlayer>())
      tween->SetActiveWithTween(selected, isSpawn, false);
    else
      SelectedObject->SetActive(selected);
  }
  if (SelectedBG) SelectedBG->SetActive(selected);
  // The toggle follows the owner's answer, so its own state never decides what is selected.
  if (Toggle) Toggle->Set(selected, true);
}
