#pragma once
// One buff item of a pet (the evolution-ready window and the pet info popup): the item with its
// count, coloured when the evolution adds to it, a new mark, and the item's name on a tap.

#include <cstdint>
#include <memory>

#include "runtime/engine/math/color.h"
#include "ui_base/kit/qm_ui_layout.h"

class QmUIBaseItemSlotInfo;

class QmUILayoutPetBuffSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutPetBuffSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    SlotData(int32_t itemId, int32_t itemCnt, int32_t itemAddCnt, bool isNewBadge)
        : ItemId(itemId), ItemCnt(itemCnt), ItemAddCnt(itemAddCnt), IsNewBadge(isNewBadge) {}
    int32_t ItemId = 0;
    int32_t ItemCnt = 0;
    int32_t ItemAddCnt = 0;
    bool IsNewBadge = false;
  };

  rt::Ref<QmUIBaseItemSlotInfo> m_ItemSlotInfo;
  rt::Ref<rt::GameObject> NewBadge;
  rt::Color AddCountColor = rt::Color::White();

  // The bound record, or none.
  std::shared_ptr<SlotData> MySlotData() const;
  int32_t ItemId() const { return m_itemId; }

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnButton_Info();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 private:
  int32_t m_itemId = -1;  // -1 while unbound
};
