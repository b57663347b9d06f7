/*
 * Adapts a QmUICommonItemInfo slot to the widget interface that item headers draw through. Calls
 * that touch the slot look it up afresh and do nothing when it is gone, so callers need no null
 * checks.
 */
#pragma once
// One item display of the crafting screens as an item header's widget: its icon sprite and its
// visibility (these screens show icons, no field figures).

#include <memory>
#include <string>

#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/itemslot/cd_common_item_info.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"

class QmCraftingItemSlotWidget : public IQmCommonItemInfoWidget {
 public:
  explicit QmCraftingItemSlotWidget(QmUICommonItemInfo* slot) : slot_(slot) {}
  // Matches the three empty figure calls below: they can be made, but nothing is shown or kept.
  bool HasFigureHolder() const override { return false; }
  void ShowFigure(const Quenmar::GameData::DBC_ItemData&) override {}
  void RemoveFigure() override {}
  void ClearFigureIds() override {}
  bool HasIconSprite() const override { return Sprite() != nullptr; }
  // Switches the sprite's own object only, while SetVisible switches the whole slot.
  void SetIconVisible(bool visible) override {
    if (rt::ui::UISprite* sprite = Sprite()) sprite->GetGameObject()->SetActive(visible);
  }
  // The atlas type is ignored; the name alone picks the sprite.
  void SetIcon(Quenmar::GameData::Type_AtlasType, const std::string& spriteName) override {
    if (rt::ui::UISprite* sprite = Sprite()) sprite->SetSpriteName(spriteName);
  }
  void SetVisible(bool visible) override {
    if (QmUICommonItemInfo* slot = slot_.Get()) slot->GetGameObject()->SetActive(visible);
  }
  void Bind(const std::shared_ptr<CDCommonItemInfo>& info) override {
    if (QmUICommonItemInfo* slot = slot_.Get()) slot->SetContext(info);
  }

 private:
  // Null when either the slot or its icon is missing, which HasIconSprite reports as no icon.
  rt::ui::UISprite* Sprite() const {
    QmUICommonItemInfo* slot = slot_.Get();
    return slot ? slot->m_ItemIconSprite.Get() : nullptr;
  }
  rt::Ref<QmUICommonItemInfo> slot_;
};
