#pragma once
// The dress room's working copy of the player's look, and the try-on look of the item previews.
// The copy never shares an item with the worn look: the worn look changes only when the
// differences are sent and answered.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "context/character/cd_char.h"

class CDEditModeCharacterEquip : public CDChar {
 public:
  RT_DESCRIBED_VIRTUAL(CDEditModeCharacterEquip);
  QM_BINDABLE(PropertyBool, bool, IsEnabledRollback)
  QM_BINDABLE(PropertyBool, bool, IsEnabledConfirm)
  QM_BINDABLE(PropertyBool, bool, IsEquipDress)
  QM_BINDABLE(PropertyBool, bool, IsEquipHair)
  QM_BINDABLE(PropertyBool, bool, IsEquipEye)
  QM_BINDABLE(PropertyBool, bool, IsEquipAcc1)
  QM_BINDABLE(PropertyBool, bool, IsEquipAcc2)
  QM_BINDABLE(PropertyBool, bool, IsEquipAcc3)
  QM_BINDABLE(PropertyBool, bool, IsEquipAcc4)
  QM_BINDABLE(PropertyBool, bool, IsIndicatorDress)
  QM_BINDABLE(PropertyBool, bool, IsIndicatorHair)
  QM_BINDABLE(PropertyBool, bool, IsIndicatorEye)
  QM_BINDABLE(PropertyBool, bool, IsIndicatorAcc1)
  QM_BINDABLE(PropertyBool, bool, IsIndicatorAcc2)
  QM_BINDABLE(PropertyBool, bool, IsIndicatorAcc3)
  QM_BINDABLE(PropertyBool, bool, IsIndicatorAcc4)
  // The buff panel has no buff to show.
  QM_BINDABLE(PropertyBool, bool, IsBuffEmpty)
  // The character edit's price (a Ref_PriceType kind and amounts), guide text and tab tags.
  QM_BINDABLE(PropertyBool, bool, IsSale)
  QM_BINDABLE(PropertyInt, int32_t, ChangeBuyPriceType)
  QM_BINDABLE(PropertyInt, int32_t, ChangeBuyPriceValue)
  QM_BINDABLE(PropertyInt, int32_t, ChangeSalePriceValue)
  QM_BINDABLE(PropertyInt, int32_t, ChangeSaleValue)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ChangeGuide)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ChangePriceIcon)
  QM_BINDABLE(PropertyBool, bool, IsTagCharEditBt)
  QM_BINDABLE(PropertyBool, bool, IsTagEditBody)
  QM_BINDABLE(PropertyBool, bool, IsTagEditSkin)
  QM_BINDABLE(PropertyBool, bool, IsTagEditFace)

  // A working copy of the given look: its ids, and clones of its worn items.
  void Init(const CDChar& worn);
  // Another body with its default parts and nothing worn; the current body changes nothing.
  void SetBodyType(int32_t charId);
  void IndicatorClose();
  // The slot flags and the two buttons after a change of the copy.
  void UpdateEquipState(const CDChar& worn);

  // One slot whose piece differs from the worn look (by the pieces' server keys).
  struct SlotChange {
    eEquip slot = eEquip::Max;
    int64_t wornKey = 0;  // 0: nothing worn there
    int64_t copyKey = 0;  // 0: taken off in the copy
  };
  std::vector<SlotChange> DiffWith(const CDChar& worn) const;
  bool DiffersFrom(const CDChar& worn) const;
};

class CDPreviewChar : public CDChar {
 public:
  RT_DESCRIBED_VIRTUAL(CDPreviewChar);
  static CDPreviewChar* Get();
  // The item on the given look when its body may wear it, else on the item's first body.
  bool SetPreveiwItem(const CDChar& look, int32_t itemId, int32_t colorA, int32_t colorB);
  std::shared_ptr<CDEquipItem> PreivewItemEquip(int32_t itemId, int32_t colorA, int32_t colorB);
};
