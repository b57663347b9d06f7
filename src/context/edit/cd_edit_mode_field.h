#pragma once
// The working copy of the field being edited. Placing, storing, moving and selling act on the
// copy only; the live field keeps the saved state and changes only through the server's answer
// to the field-edit request built from the difference below.

#include <cstdint>
#include <memory>

#include "context/home/cd_field.h"
#include "runtime/base/ordered_map.h"

class CDProfile;

using FieldObjectDicT = rt::OrderedMap<int64_t, std::shared_ptr<CDFieldObject>>;

class CDEditModeField : public CDField {
 public:
  RT_DESCRIBED_VIRTUAL(CDEditModeField);
  CDEditModeField() = default;

  // The live field the copy was taken from; none once the home dropped it.
  std::weak_ptr<CDField> originalField;
  FieldObjectDicT SellDic;

  void Init(const std::shared_ptr<CDField>& field, bool isRollback);
  void Clear() override;  // forgets the sold objects only
  void ClearAll();
  bool EditMode_SellFieldObject(const std::shared_ptr<CDFieldObject>& fieldObject, CDProfile& profile);
  bool EditMode_SellSkinItem(const std::shared_ptr<CDSkinItem>& skinItem, CDProfile& profile);
  // New, removed (stored), sold and modified objects by client key; true when there is
  // something to send. The live field is not changed: a stored object matched with a new one
  // of the same item is reported as a move of the stored object, made on the working copy.
  bool GetEditMode_ModifiedInfo(FieldObjectDicT& newFieldObjectDic, FieldObjectDicT& removeFieldObjectDic,
                                FieldObjectDicT& sellFieldObjectDic, FieldObjectDicT& modifiedFieldObjectDic);
  bool GetEditMode_SkinItem_ModifiedInfo() const;
  bool RollBackToOriginZoneDic();

 private:
  bool ModifiedInfoSteps(FieldObjectDicT& added, FieldObjectDicT& removed, FieldObjectDicT& sold,
                         FieldObjectDicT& modified, const char*& step);
};
