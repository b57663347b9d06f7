#pragma once
// The prize rows of the lucky-box windows: a prize in the box's contents (with its sold-out
// mark), in the rate list (with its share of the box's total rate) and in the point list (with
// the points a prize of its grade is worth). Each draws its prize through the prize widget.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui_base/kit/qm_ui_layout.h"

class QmLuckyBoxData;
class QmUIChildWidgetAlign;
class QmUILayoutLBResult;
namespace Quenmar::GameData {
class DBC_LBGoods;
}
namespace rt::ui {
class UILabel;
}

// Given by the window that lists a prize row: whether the prize has a daily limit that today's
// count reached (the row shows its sold-out mark). None: never sold out.
using QmLuckyBoxSoldOut = std::function<bool(int32_t lbRewardId)>;

class QmUILayoutLuckyBoxItemSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutLuckyBoxItemSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(const Quenmar::GameData::DBC_LBGoods* prize, QmLuckyBoxSoldOut soldOut = nullptr)
        : m_dbcLBGoods(prize), isSoldOut(std::move(soldOut)) {}
    const Quenmar::GameData::DBC_LBGoods* m_dbcLBGoods = nullptr;
    QmLuckyBoxSoldOut isSoldOut;
  };

  std::vector<rt::Ref<QmUIChildWidgetAlign>> m_ReAlignList;
  rt::Ref<rt::GameObject> m_LimitRootObj;
  rt::Ref<QmUILayoutLBResult> m_LBResult;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void ReAlignAll();
};

class QmUILayoutLuckyBoxRateSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutLuckyBoxRateSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    ItemSlotData(const Quenmar::GameData::DBC_LBGoods* prize, int32_t totalRate, QmLuckyBoxSoldOut soldOut = nullptr)
        : m_dbcLBGoods(prize), m_nTotalRate(totalRate), isSoldOut(std::move(soldOut)) {}
    const Quenmar::GameData::DBC_LBGoods* m_dbcLBGoods = nullptr;
    int32_t m_nTotalRate = 0;  // the sum of the weights of the box's prizes
    QmLuckyBoxSoldOut isSoldOut;
  };

  std::vector<rt::Ref<QmUIChildWidgetAlign>> m_ReAlignList;
  rt::Ref<rt::GameObject> m_LimitRootObj;
  rt::Ref<QmUILayoutLBResult> m_LBResult;
  rt::Ref<rt::ui::UILabel> m_labelRate;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void ReAlignAll();
  // The prize's share in percent, in single precision ("0" when the total is below 1).
  static std::string RateText(int32_t rate, int32_t totalRate);
};

class QmUILayoutLuckyBoxMPointItemSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutLuckyBoxMPointItemSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    ItemSlotData(const Quenmar::GameData::DBC_LBGoods* prize, std::shared_ptr<QmLuckyBoxData> box)
        : m_dbcLBGoods(prize), m_luckyBoxData(std::move(box)) {}
    const Quenmar::GameData::DBC_LBGoods* m_dbcLBGoods = nullptr;
    std::shared_ptr<QmLuckyBoxData> m_luckyBoxData;
  };

  std::vector<rt::Ref<QmUIChildWidgetAlign>> m_reAlignArray;
  rt::Ref<QmUILayoutLBResult> m_lbResult;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void ReAlignAll();
};
