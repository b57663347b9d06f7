#pragma once
// The dye preview: a potion's colours listed and painted onto the parts of the worn hair and
// clothes that it can dye, on the try-on copy only.

#include <cstdint>
#include <memory>

#include "ui_base/framework/qm_ui_window.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
class CDEquipItem;
class QmObjectChar;
class QmObjectHandler;
class QmUIChildWidgetAlign;
class QmUILayoutScrollView;

class QmUIWindowDyePreview : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowDyePreview);
  static constexpr int32_t kNoticeNothingToDye = 7351;
  static constexpr int32_t kNoticePartRefused = 7353;
  QmUIWindowDyePreview();

  rt::Ref<QmUILayoutScrollView> m_scrollView;
  rt::Ref<QmObjectHandler> m_objMyCharHandler;
  rt::Ref<QmUIChildWidgetAlign> m_alignSlot;
  const Quenmar::GameData::DBC_ItemData* m_dyeItemData = nullptr;
  std::shared_ptr<CDEquipItem> m_hairEquipItem, m_clothEquipItem, m_dyeHairItem, m_dyeClothItem;
  int32_t m_dyeSkinColorId = 0;

  void ShowDyePreview(const Quenmar::GameData::DBC_ItemData* dbcDyeItem);
  int32_t dyeSkinColorId() const { return m_dyeSkinColorId; }
  void SetdyeSkinColorId(int32_t value);
  void OnButton_selectHair();
  void OnButton_selectHiarAcc();
  void OnButton_selectCloth01();
  void OnButton_selectCloth02();
  void OnButton_turnLeftButton() { Rotate(false); }
  void OnButton_turnRightButton() { Rotate(true); }
  void OnClickClose() { CloseWindow(); }
  void UpdateHairSlot();
  void UpdateHairAccSlot();
  void UpdateCloth01Slot();
  void UpdateCloth02Slot();
  void UpdateCharEquipItem();
  QmObjectChar* Character();
  static QmUIWindowDyePreview* Current();

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void UpdateScrollView(const Quenmar::GameData::DBC_ItemData* row);
  // The colour a part takes: the chosen one when the part is selected and dyeable, else its own.
  int32_t PartColorId(const std::shared_ptr<CDEquipItem>& worn, bool partA, bool chosen) const;
  void Rotate(bool clockwise);
  void Notice(int32_t messageId);
};
