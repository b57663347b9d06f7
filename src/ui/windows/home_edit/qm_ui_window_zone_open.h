#pragma once
// The zone-opening windows: ZoneOpen_ready (UI mode ZoneOpen) shows a locked zone's conditions,
// materials and prices and opens it for gold, cash, hearts or action points; ZoneOpen_result
// (UI mode ZoneOpen_Result) shows the opening's result, and the room upgrade's too. Both are
// bound to CDUIZoneOpen.

#include <cstdint>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"

class QmUIChildWidgetAlign;
class QmUILayoutScrollView;
class QmUIOpenConditionItem;

class QmUIWindowZoneOpenReady : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowZoneOpenReady);
  static constexpr int32_t kZone_Open_Failed = 7059;
  static constexpr int32_t kZone_Open_Failed_No_Item = 7178;
  static constexpr int32_t kComing_Soon = 7443;

  QmUIWindowZoneOpenReady();

  // Template.
  rt::Ref<QmUILayoutScrollView> LayoutScroll;
  rt::Ref<QmUIChildWidgetAlign> TopAlign;
  // The action-point button: shown only while action points can pay.
  rt::Ref<rt::GameObject> Btn_ActionPoint;
  // Zones this window does not open.
  std::vector<int32_t> m_UnopenedZoneList;

  std::vector<rt::Ref<QmUIOpenConditionItem>> OpenConditionItems;
  int32_t mCurrentZoneID = 0;

  // The entry point of every caller.
  void ShowZoneOpenReady(int32_t zoneID);
  // How many of an item the zone shown asks for (0 when none).
  int32_t CurrentZoneOpenRequireCount(int32_t CurrentTargetItemId) const;

  void OnButton_OpenWithGold();
  void OnButton_OpenWithCash();
  void OnButton_OpenWithHeart();
  void OnButton_OpenWithActionPoint();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;

 private:
  // The open conditions, then (unless the price pays for them) the materials; false with the
  // message shown.
  bool CheckOpen(bool needsMaterials) const;
};

class QmUIWindowZoneOpenResult : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowZoneOpenResult);
  QmUIWindowZoneOpenResult();

  // Showing the result moves the camera to the opened zone (set by callers that want it).
  bool bCameraMove = false;

  void ShowZoneOpenResult();
  void OnButton_Confirm();
  void OnButton_Share();

 protected:
  void OnShowAfter() override;
};

// The field camera turns to the zone when the tile map has it.
void FocusCameraOnZone(int32_t zoneId);
