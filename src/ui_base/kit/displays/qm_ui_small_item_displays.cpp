/*
 * Fills the small displays around an item slot from game rows and bound contexts. Data comes in
 * through the Set methods or SetContext, which look up the item, price or colour row they need and
 * write sprites, labels and visibility. Taps go the other way: they raise a request on a shared
 * ask and leave the window to whoever listens. The bonus slot and the colour swatch keep state
 * between the two, a tooltip text and the current colour row, so their filling call must come
 * before a press or tap can show something.
 */
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "context/itemslot/cd_item_info.h"
#include "context/character/cd_dye.h"
#include "context/crafting/cd_item_material_slot.h"
#include "context/home/cd_food_password.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/util/qm_util_item.h"
#include "context/util/qm_util_look.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "runtime/engine/message_names.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/binding/property.h"
#include "runtime/binding/property_path.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"

using namespace Quenmar::GameData;
using QmUIDisplayUtil::Show;

// ToolTipText and m_ColorListData have no RT_FIELD in these records: the methods below set them at
// run time.
RT_ROOT_RECORD(QmUIBaseItemInfo, RT_FIELD(m_ItemSlot), RT_FIELD(m_ItemNameLabel), RT_FIELD(m_ItemDescLabel),
               RT_FIELD(m_SizeInfoWidget), RT_FIELD(m_SizeLabel))
RT_COMPONENT(QmUIBaseItemInfo)
RT_ROOT_RECORD(QmUIInventoryItemSlot, RT_FIELD(IsEmpty), RT_FIELD(m_ItemSlotInfo))
RT_COMPONENT(QmUIInventoryItemSlot)
RT_ROOT_RECORD(QmUIItemMaterialSlot, RT_FIELD(m_ObjectHandler), RT_FIELD(m_ItemIconSprite), RT_FIELD(m_BaseItemInfo))
RT_COMPONENT(QmUIItemMaterialSlot)
RT_ROOT_RECORD(QmUICommonItemInfo, RT_FIELD(m_ObjectHandler), RT_FIELD(m_ItemIconSprite))
RT_COMPONENT(QmUICommonItemInfo)
RT_ROOT_RECORD(QmUIItemBuffSlot)
RT_COMPONENT(QmUIItemBuffSlot)
RT_ROOT_RECORD(QmUIItemAmount, RT_FIELD(m_PriceRootObj), RT_FIELD(m_PriceIcon), RT_FIELD(m_PriceLabel),
               RT_FIELD(m_AmountRootObj), RT_FIELD(m_AmountLabel))
RT_COMPONENT(QmUIItemAmount)
RT_ROOT_RECORD(QmUIFoodEmptyBonusSlot, RT_FIELD(SlotSubState), RT_FIELD(m_ItemIconSprite),
               RT_FIELD(m_ItemIconSpriteLayerA), RT_FIELD(m_ItemIconSpriteLayerB), RT_FIELD(m_ItemCountText),
               RT_FIELD(m_ObjectHandler), RT_FIELD(m_PriceTypeIconSprite), RT_FIELD(m_PriceValueText))
RT_COMPONENT(QmUIFoodEmptyBonusSlot)
RT_ROOT_RECORD(QmUICustomColorInfo, RT_FIELD(Group2), RT_FIELD(Group3), RT_FIELD(Group4), RT_FIELD(Group5),
               RT_FIELD(ApplyColorAList), RT_FIELD(ApplyColorBList), RT_FIELD(ApplyColorCList),
               RT_FIELD(ApplyColorDList), RT_FIELD(ApplyColorEList))
RT_COMPONENT(QmUICustomColorInfo)

namespace {

// A label that is not wired is skipped, so callers pass their references without a test.
void SetText(rt::ui::UILabel* l, const std::string& s) {
  if (l) l->SetText(s);
}

// Compares with the object's own flag, not with its state in the hierarchy, so an inactive parent
// does not cause repeated SetActive calls.
void ShowObj(rt::GameObject* go, bool show) {
  if (go && go->ActiveSelf() != show) go->SetActive(show);
}

// An int member of a context read through its binding path; 0 when the context has none.
int32_t ReadInt(const std::shared_ptr<rt::binding::Context>& context, std::string_view path) {
  if (!context) return 0;
  const rt::binding::ResolvedPath p = rt::binding::ResolvePath(context, path, rt::binding::PathTarget::Property);
  if (!p.property) return 0;
  // The value goes through text, so properties of different integer types can be read the same
  // way.
  const std::string text = p.property->GetValueToString();
  int64_t v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // Parsing stops at the first character that is not part of the number: "12" and "12a" both give
  // 12, while "" and "abc" give 0. A number too large for int64_t also gives 0. Callers therefore
  // cannot tell a missing value from a real zero.
  return r.ec == std::errc() ? static_cast<int32_t>(v) : 0;
}

}  // namespace

// ---- QmUIBaseItemInfo

void QmUIBaseItemInfo::SetBaseItemInfo(const DBC_ItemData* dbcItemData, int32_t Item_Count) {
  // Without a row nothing is touched, so the widgets keep what they showed before.
  if (!dbcItemData) return;
  if (m_ItemSlot) m_ItemSlot->SetItemSlot(dbcItemData, Item_Count, 0, 0, false, nullptr, false, false, nullptr, 0);
  SetText(m_ItemNameLabel.Get(), dbcItemData->Name());
  SetText(m_ItemDescLabel.Get(), QmString::GetWithFormat(dbcItemData->Desc()));
  // Both sides must be at least 1: a 2 by 3 item shows "2X3", while 0 by 3 hides the size widget
  // and leaves its label text alone.
  const bool sized = dbcItemData->PlaceWidth() >= 1 && dbcItemData->PlaceHeight() >= 1;
  Show(m_SizeInfoWidget.Get(), sized);
  if (sized) SetText(m_SizeLabel.Get(), rt::Format("{0}X{1}", {dbcItemData->PlaceWidth(), dbcItemData->PlaceHeight()}));
}

// ---- QmUIInventoryItemSlot

void QmUIInventoryItemSlot::SetItemSlot(const CDInventoryStackItem* item) {
  if (item) SetInventoryItem(item, item->Item_Count());
}

// A dress-room piece is always one.
void QmUIInventoryItemSlot::SetItemSlot(const CDInventoryUniqItem* item) { SetInventoryItem(item, 1); }

// The inventory overloads meet here. A null item changes nothing, an empty one clears the slot,
// and a filled one is drawn from its row with the count its overload chose.
void QmUIInventoryItemSlot::SetInventoryItem(const CDInventoryItem* item, int32_t count) {
  if (!item) return;
  IsEmpty = item->IsEmpty;
  if (IsEmpty) {
    EmptySlot();
    return;
  }
  const DBC_ItemData* row = item->ItemData();
  // The item's own row is preferred; the lookup by id is the fallback. If neither gives a row, the
  // slot is not redrawn.
  if (!row) row = DBC_ItemData::GetData(item->Item_ID(), false);
  if (row) SetItemSlot(row, count);
}

// This overload and EmptySlot leave the IsEmpty flag as it was; SetInventoryItem is where it
// follows the item.
void QmUIInventoryItemSlot::SetItemSlot(const DBC_ItemData* dbcItemData, int32_t Item_Count) {
  if (m_ItemSlotInfo) m_ItemSlotInfo->SetItemSlot(dbcItemData, Item_Count, 0, 0, false, nullptr, false, false, nullptr, 0);
}

void QmUIInventoryItemSlot::EmptySlot() {
  if (m_ItemSlotInfo) m_ItemSlotInfo->EmptySlot();
}

// ---- QmUIItemMaterialSlot, QmUICommonItemInfo

// A tap on a material slot asks where the material is got (its template's button).
#define QM_UI_ITEM_MATERIAL_SLOT_METHODS(X) X(OnClick_ItemMaterialSlot) X(OnClick_ShowItemInfo)
// The method list is used three times: for the names, for their registration and in the
// constructor. A new tap handler added to the list reaches all three.
RT_MESSAGE_NAMES(QmUIItemMaterialSlotMessages, QM_UI_ITEM_MATERIAL_SLOT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_ITEM_MATERIAL_SLOT_METHODS)

QmUIItemMaterialSlot::QmUIItemMaterialSlot() {
  RT_MESSAGE_METHODS(QmUIItemMaterialSlotMessages, QM_UI_ITEM_MATERIAL_SLOT_METHODS);
}

// Both taps share this path and differ only in the state they send. A context of another type, or
// an empty material slot, raises no request.
void QmUIItemMaterialSlot::Open(int32_t itemState) {
  const auto slot = GetContextAs<CDItemMaterialSlot>();
  if (!slot || slot->IsEmptyMaterialSlot()) return;
  QmUIItemInfoRequest r;
  r.Item_ID = slot->ItemID();
  r.Item_State = itemState;
  CDItemInfo::ShowAsk().Raise(r);
}

void QmUIItemMaterialSlot::SetContext(std::shared_ptr<rt::binding::Context> context) {
  const auto material = std::dynamic_pointer_cast<CDItemMaterialSlot>(context);
  if (material) {
    // An empty slot passes a null item on to the drawing call, and its icon flag then ends as
    // false whatever that call returns.
    const DBC_ItemData* item = material->IsEmptyMaterialSlot() ? nullptr : material->ItemData();
    const bool iconShown =
        QmUIDisplayUtil::SetTk2dSprite(IQmUIObjectHandler::Of(m_ObjectHandler.Get()), item, m_ItemIconSprite.Get());
    material->SetIsShowItemIcon(item && iconShown);
  }
  // The base class takes the context last, after the picture is drawn and the flag is decided. The
  // pointer is moved away here, so nothing below may use the parameter.
  QmUIListViewItem::SetContext(std::move(context));
}

void QmUIItemMaterialSlot::OnClick_ItemMaterialSlot() { Open(32); }
void QmUIItemMaterialSlot::OnClick_ShowItemInfo() { Open(0); }

void QmUICommonItemInfo::OnClick_ShowItemInfo() {
  const auto& context = GetContext();
  // Reading before the null test is fine because ReadInt returns 0 for a null context. An id of 0
  // raises no request, while a missing "NewItemID" is simply sent as 0.
  const int32_t itemId = ReadInt(context, "ItemId");
  if (!context || itemId == 0) return;
  CDItemInfo::ShowCommonAsk().Raise({itemId, 0, ReadInt(context, "NewItemID")});
}

// ---- QmUIItemAmount

void QmUIItemAmount::SetAmount(int32_t itemId, int32_t nCount) {
  // Both roots are hidden first, so a row used again for another kind of item does not keep the
  // earlier root visible.
  ShowObj(m_PriceRootObj.Get(), false);
  ShowObj(m_AmountRootObj.Get(), false);
  const Ref_RewardType kind = QmUtil::GetRewardTypeByItemID(itemId);
  const bool price = kind == Ref_RewardType::GOLD || kind == Ref_RewardType::HEART || kind == Ref_RewardType::CASH;
  if (price && m_PriceIcon)
    if (const DBC_RewardType* row = DBC_RewardType::GetData(kind, false))
      QmUtil::SetSpriteInfo(m_PriceIcon.Get(), Type_AtlasType::UIATLAS, row->SmallIcon());
  // A count below 2 leaves both roots hidden, though a currency icon has been set by then. For
  // example, 1 gold shows no number, 50 gold shows the price root and 50 of an ordinary item the
  // amount root.
  if (nCount < 2) return;
  rt::GameObject* root = price ? m_PriceRootObj.Get() : m_AmountRootObj.Get();
  ShowObj(root, true);
  SetText(price ? m_PriceLabel.Get() : m_AmountLabel.Get(), rt::Format("{0:N0}", {nCount}));
  // Aligning comes after the text is set, because the label's width depends on it.
  if (root)
    if (auto* align = root->GetComponent<QmUIChildWidgetAlign>()) align->ReAlign();
}

// ---- QmUIFoodEmptyBonusSlot

void QmUIFoodEmptyBonusSlot::ClearSlot() {
  // Clearing the tooltip text along with the picture is what makes a press on an empty slot do
  // nothing.
  if (SlotSubState) SlotSubState->SetState(eQmUISubState::Slot_Empty, false);
  if (IQmUIObjectHandler* h = IQmUIObjectHandler::Of(m_ObjectHandler.Get())) h->DespawnObject();
  ToolTipText.clear();
}

// Shows one of three states: empty, currency or item. An id below 1 means currency; a missing
// price or item row falls back to the empty state, so a picture never stays beside a text from
// another entry.
void QmUIFoodEmptyBonusSlot::SettingSlot(const CDFoodEmptyBonusSlot* slotInfo) {
  if (!slotInfo) {
    ClearSlot();
    return;
  }
  IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_ObjectHandler.Get());
  if (slotInfo->ItemID() < 1) {
    // A currency bonus.
    if (handler) handler->DespawnObject();
    const auto type = static_cast<Ref_PriceType>(slotInfo->PriceType());
    const DBC_PriceType* row = DBC_PriceType::GetData(type, false);
    if (!row) {
      ClearSlot();
      return;
    }
    if (m_ItemIconSprite) QmUtil::SetSpriteInfo(m_ItemIconSprite.Get(), row->AtlasType(), row->LargeIcon());
    // The two layers belong to the skin colours of an item, so the ones left by an earlier item
    // must go before a currency icon is shown.
    Show(m_ItemIconSpriteLayerA.Get(), false);
    Show(m_ItemIconSpriteLayerB.Get(), false);
    if (m_PriceTypeIconSprite) QmUtil::SetSpriteInfo(m_PriceTypeIconSprite.Get(), row->AtlasType(), row->SmallIcon());
    SetText(m_PriceValueText.Get(), std::to_string(slotInfo->PriceValue()));
    if (SlotSubState) SlotSubState->SetState(eQmUISubState::Slot_Price, false);
    ToolTipText = row->Name();
    return;
  }
  const DBC_ItemData* item = DBC_ItemData::GetData(slotInfo->ItemID(), false);
  if (!item) {
    ClearSlot();
    return;
  }
  QmUIDisplayUtil::SetTk2dSprite(handler, item, m_ItemIconSprite.Get());
  QmUtil::SetIconSkinColorBGLayer(item, m_ItemIconSpriteLayerA.Get(), m_ItemIconSpriteLayerB.Get(), item->SkinColorAId(),
                                  item->SkinColorBId());
  SetText(m_ItemCountText.Get(), std::to_string(slotInfo->ItemCount()));
  if (SlotSubState) SlotSubState->SetState(eQmUISubState::Slot_Item, false);
  ToolTipText = item->Name();
}

// A press shows the name and the release closes it. The release does not look at ToolTipText, so a
// tooltip still closes if the slot was cleared while held.
void QmUIFoodEmptyBonusSlot::OnPress(bool isPressed) {
  if (isPressed) {
    if (ToolTipText.empty()) return;
    UIDisplayFrameworkSeam()->ShowStringTooltip(ToolTipText, GetTransform());
    return;
  }
  // Any shown string tooltip closes, whoever opened it.
  IQmUIDisplayFramework& framework = UIDisplayFrameworkSeam().Get();
  if (framework.IsShowWindow(eQmWindowType::ToolTip_String)) framework.CloseStringTooltip();
}

bool QmUIFoodEmptyBonusSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::ui::UIEvent::OnPress) {
    // The payload must hold exactly a bool; for another type the pointer form of any_cast gives
    // null and the message goes on to the base class.
    if (const bool* b = std::any_cast<bool>(&arg)) {
      OnPress(*b);
      return true;
    }
  }
  return rt::Component::OnMessage(name, arg);
}

// Must name the same messages as OnMessage. It sees only the name, so it answers true before the
// payload type is known.
bool QmUIFoodEmptyBonusSlot::HandlesMessage(std::string_view name) const {
  return name == rt::ui::UIEvent::OnPress || rt::Component::HandlesMessage(name);
}

// ---- QmUICustomColorInfo

namespace {

// The item rows' templates carry the bare swatch: it makes its own groups of bands then, one band
// per colour across the swatch.
void MakeGroups(QmUICustomColorInfo& info) {
  // One wired group is enough to keep the template's own layout. The same test stops a second run
  // from adding the bands again, since the first run fills all four references.
  if (info.Group2 || info.Group3 || info.Group4 || info.Group5) return;
  rt::GameObject* self = info.GetGameObject();
  // A widget on the swatch gives the size and the depth; else a strip above the widgets beside it.
  int width = 48, height = 10, depth = 1;
  if (const auto* own = self->GetComponent<rt::ui::UIWidget>()) {
    width = own->width();
    height = own->height();
    depth = own->depth() + 1;
  } else if (const rt::GameObject* parent = self->Parent()) {
    // Inactive widgets count too, so the strip still lies above them once they are switched on.
    for (const rt::ui::UIWidget* w : parent->GetComponentsInChildren<rt::ui::UIWidget>(true))
      depth = std::max(depth, w->depth() + 1);
  }
  // The UI atlas's white, as the templates' swatch parts name it, when the atlas kinds give none.
  std::shared_ptr<rt::ui::UIAtlas> templatesAtlas;
  if (!UtilWidgetKitSeam()->FindAtlas(Type_AtlasType::UIATLAS))
    templatesAtlas = std::dynamic_pointer_cast<rt::ui::UIAtlas>(
        rt::ResolveTemplateAsset({"UIAtlas", "UIAtlas", "sp_ui", "QmUICustomColorInfo"}));
  // The index is the colour count less 2: groups[0] is Group2 and groups[3] is Group5. The lists
  // go by band instead, with lists[0] for the first band of each group.
  rt::Ref<rt::ui::UIWidget>* groups[] = {&info.Group2, &info.Group3, &info.Group4, &info.Group5};
  std::vector<rt::Ref<rt::ui::UISprite>>* lists[] = {&info.ApplyColorAList, &info.ApplyColorBList,
                                                     &info.ApplyColorCList, &info.ApplyColorDList,
                                                     &info.ApplyColorEList};
  for (int count = 2; count <= 5; ++count) {
    rt::GameObject* group = rt::GameObject::Create("Group" + std::to_string(count));
    group->SetParent(self, false);
    group->SetLayer(self->Layer());
    // Each group starts hidden; SetCustomColor shows the one that matches the row.
    group->SetActive(false);
    auto* box = group->AddComponent<rt::ui::UIWidget>();
    box->SetDimensions(width, height);
    box->SetDepth(depth);
    *groups[count - 2] = box;
    // Integer division can leave a rest: a width of 48 gives 16 for three bands but 9 for five,
    // which covers 45. The lower bound of 1 keeps bands from vanishing when the swatch is narrower
    // than the count.
    const int band = std::max(1, width / count);
    for (int i = 0; i < count; ++i) {
      rt::GameObject* part = rt::GameObject::Create(std::string(1, static_cast<char>('A' + i)));
      part->SetParent(group, false);
      part->SetLayer(self->Layer());
      // Places the band's centre relative to the middle of the strip. With three bands of 16 the
      // centres are -16, 0 and 16. Using band * count rather than the full width keeps the strip
      // centred when the division leaves a rest: five bands of 9 run from -18 to 18.
      part->GetTransform()->SetLocalPosition({static_cast<float>(band) * (static_cast<float>(i) + 0.5f) -
                                                  static_cast<float>(band * count) / 2.0f,
                                              0, 0});
      auto* sprite = part->AddComponent<rt::ui::UISprite>();
      if (templatesAtlas) {
        sprite->SetSpriteName("white");
        sprite->SetAtlas(templatesAtlas.get());
      } else {
        QmUtil::SetSpriteInfo(sprite, Type_AtlasType::UIATLAS, "white");
      }
      sprite->SetDimensions(band, height);
      sprite->SetDepth(depth);
      // A list collects its band from every group that has one: the A list gets four sprites, the
      // C list three and the E list only the one in Group5.
      lists[i]->push_back(sprite);
    }
  }
}

}  // namespace

// Shows the group whose band count equals the row's colour count and colours its bands. A null row
// or one without custom colours hides the whole swatch and forgets the row, which also disables
// the tooltip.
void QmUICustomColorInfo::SetCustomColor(const DBC_ColorListData* row, bool isUseLensColor) {
  if (!row || row->CustomColorsCnt() <= 0) {
    m_ColorListData = nullptr;
    GetGameObject()->SetActive(false);
    return;
  }
  GetGameObject()->SetActive(true);
  m_ColorListData = row;
  MakeGroups(*this);
  // The lens count replaces the ordinary one here, but the test above uses the ordinary count in
  // both cases.
  const int32_t count = isUseLensColor ? row->LensCustomColorsCnt() : row->CustomColorsCnt();
  Show(Group2.Get(), count == 2);
  Show(Group3.Get(), count == 3);
  Show(Group4.Get(), count == 4);
  Show(Group5.Get(), count == 5);
  const std::vector<rt::Ref<rt::ui::UISprite>>* lists[] = {&ApplyColorAList, &ApplyColorBList, &ApplyColorCList,
                                                           &ApplyColorDList, &ApplyColorEList};
  // The limit of 5 guards the lists array, which has five entries, against a row with more
  // colours.
  for (int32_t i = 0; i < count && i < 5; ++i) {
    rt::Color c = rt::Color::White();
    const bool read = isUseLensColor ? QmUtil::SetLensCustomColorByIdx(row, i, c) : QmUtil::SetCustomColorByIdx(row, i, c);
    // A colour that cannot be read leaves its bands as they were, not white.
    if (!read) continue;
    // This colours the band in the hidden groups too; only the visible group matters, so no choice
    // of sprite is needed.
    for (const auto& s : *lists[i]) QmUtil::SetWidgetColor(s.Get(), c);
  }
}

void QmUICustomColorInfo::SetActive(bool IsActive) { GetGameObject()->SetActive(IsActive); }

void QmUICustomColorInfo::OnButton_ColorTooltip() {
  // Works from the row kept by SetCustomColor, so a tap raises nothing until a colour row has been
  // set.
  if (m_ColorListData) QmColorInfoAsks().Raise({GetTransform()->Position(), m_ColorListData->ColorId(), 0});
}
