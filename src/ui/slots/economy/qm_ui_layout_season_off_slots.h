#pragma once
// The season-off rows: a past season's set as a banner of the shop's season-off tab (a tap opens
// the set's window), and one item of that set in its window, chosen with a toggle and bought with
// the others by the window.

#include <cstdint>
#include <memory>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

class SeasonOffShopInfo;
namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_SeasonShopSetItem;
}  // namespace Quenmar::GameData
namespace rt::ui {
class UILabel;
class UISprite;
class UIToggle;
}  // namespace rt::ui

class QmUILayoutShopSeasonOffMainSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutShopSeasonOffMainSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(std::shared_ptr<SeasonOffShopInfo> set) : m_SeasonShopSetInfo(std::move(set)) {}
    std::shared_ptr<SeasonOffShopInfo> m_SeasonShopSetInfo;
  };

  rt::Ref<rt::ui::UILabel> m_ItemName;
  rt::Ref<rt::GameObject> m_FurnitureWidget, m_AvatarWidget;
  rt::Ref<rt::ui::UISprite> m_FurnitureIconSprite, m_AvatarIconSprite;
  rt::Ref<rt::ui::UISprite> m_SaleIconSprite;
  rt::Ref<rt::ui::UILabel> m_SaleValueLabel;
  rt::Ref<rt::ui::UISprite> m_TagIconSprite;
  rt::Ref<rt::ui::UILabel> m_TagIconNameLabel;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  // A set tapped, told to the shop that lists the row while it shows.
  static rt::Sink<void(const std::shared_ptr<SeasonOffShopInfo>& set)> OnSetTapped();
  void OnDrawItemClick();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

class QmUILayoutShopSeasonOffItemSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutShopSeasonOffItemSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    // The price at the set's sale rate, the discount cut toward zero.
    ItemSlotData(const Quenmar::GameData::DBC_SeasonShopSetItem* setItem, int32_t saleRate);
    const Quenmar::GameData::DBC_SeasonShopSetItem* m_SeasonShopSetItem = nullptr;
    const Quenmar::GameData::DBC_ItemData* m_ItemData = nullptr;
    bool IsToggle = false;
    int32_t CurrentPrice = 0;
  };

  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UISprite> m_ItemIconSprite, m_SkinColorBGLayerA, m_SkinColorBGLayerB;
  rt::Ref<rt::ui::UILabel> m_PriceLabel;
  rt::Ref<rt::ui::UIToggle> m_SelectToggle;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnToggleSeasonOffItem();
  // A set item toggled, told to the season-off window that lists the row while it shows (it
  // keeps the selection, its totals and its select-all toggle).
  static rt::Sink<void(bool selected, int32_t setItemIndex, int32_t fullPrice, int32_t currentPrice)> OnItemToggled();
  // Select-all: the toggle follows; the records are the window's.
  void OnToggleSelectAll(bool value);
  void OnDrawItemClick();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};
