/*
 * Declares two list rows, each filled from a record class of its own that the layout hands over
 * when the row spawns. A record carries what to show together with a UI panel, and
 * OnSpawnedDrawItem is the row's entry point for it. Both rows also answer messages by name. The
 * shop row reports a picked product through a static sink, so a listener needs no particular row
 * at hand.
 */
#pragma once
// The gift rows: a gift product of the gift shop (its gift button opens the gift message popup)
// and a sent gift of the gift history (the gift, its receiver and when it was sent).

#include <memory>

#include "runtime/base/signal.h"
#include "runtime/engine/math/color.h"
#include "ui_base/kit/qm_ui_layout.h"

// Forward declarations are enough because this header holds these types only by pointer, shared
// pointer or Ref. Code that reads their members has to include their own headers.
struct UserPresentHistory;
struct UserBriefProfile;
class QmUIItemIcon;
class QmUIUrlImageLoader;
namespace Quenmar::GameData {
class DBC_PresentShopInfo;
}
namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
}  // namespace rt::ui

class QmUILayoutGiftShopSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutGiftShopSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class GiftShopSlotData : public QmUILayoutItem::DrawData {
   public:
    // Keeps the product as a plain pointer and does not own it, so the product row must outlive
    // this record.
    GiftShopSlotData(const Quenmar::GameData::DBC_PresentShopInfo* product, rt::ui::UIPanel* rect)
        : m_PresentData(product), mRect(rect) {}
    const Quenmar::GameData::DBC_PresentShopInfo* m_PresentData = nullptr;
    rt::Ref<rt::ui::UIPanel> mRect;
  };

  rt::Ref<QmUIItemIcon> m_ItemIcon;
  rt::Ref<rt::ui::UILabel> m_PresentItemName, m_PresentItemValue, m_PresentDesc;
  rt::Ref<rt::GameObject> m_Deco;
  rt::Ref<rt::ui::UILabel> m_DecoPoint;
  rt::Ref<rt::GameObject> m_EndData;
  rt::Ref<rt::ui::UILabel> m_EnddataLabel, m_TagLabel;
  rt::Ref<rt::ui::UISprite> m_TagBg;
  rt::Color m_TagColorNew = rt::Color::White(), m_TagColorHot = rt::Color::White(), m_TagColorEvent = rt::Color::White(),
            m_TagColorPremium = rt::Color::White();
  rt::Ref<rt::GameObject> m_Sale;
  rt::Ref<rt::ui::UILabel> m_SaleLabel, m_PriceLabel;
  rt::Ref<rt::GameObject> m_PriceSale;
  rt::Ref<rt::ui::UILabel> m_PriceSaleLabel;
  rt::Ref<rt::ui::UISprite> m_PriceIcon;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDrawItemClick();
  void OnDrawGiftClick();
  // A gift product picked for sending, told to the gift shop that lists the row while it shows.
  static rt::Sink<void(const Quenmar::GameData::DBC_PresentShopInfo* product)> OnGiftPicked();

  // The name arrives as text and the argument untyped. HandlesMessage only answers whether a name
  // is known, so both methods have to agree on the same names.
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 private:
  void ShowTag(int32_t iconTag, int32_t saleRate);
  void ShowPrice(const Quenmar::GameData::DBC_PresentShopInfo& product);
};

class QmUILayoutGiftHistorySlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutGiftHistorySlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class GiftHistorySlotData : public QmUILayoutItem::DrawData {
   public:
    // Takes a share in the history and the receiver, so both live at least as long as the record,
    // unlike the shop record's product.
    GiftHistorySlotData(std::shared_ptr<UserPresentHistory> history, std::shared_ptr<UserBriefProfile> receiver,
                        rt::ui::UIPanel* rect)
        : m_history(std::move(history)), m_receiverProfileInfo(std::move(receiver)), mRect(rect) {}
    std::shared_ptr<UserPresentHistory> m_history;
    std::shared_ptr<UserBriefProfile> m_receiverProfileInfo;  // none: the receiver is not known
    rt::Ref<rt::ui::UIPanel> mRect;
  };

  rt::Ref<QmUIItemIcon> ItemIcon;
  rt::Ref<rt::ui::UILabel> m_NameLabel, m_DescLabel, m_TimeLabel;
  rt::Ref<rt::GameObject> m_NpcIcon, m_Profiledummy;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDrawItemClick();
  void OnDrawProfile();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};
