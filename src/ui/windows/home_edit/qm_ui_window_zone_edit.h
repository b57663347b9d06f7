#pragma once
// The zone edit window (window type ZoneEdit_Bottom_List, UI mode ZoneEdit): inside a home edit
// it lists the furniture of one zone of the working field, marks every open zone with a balloon,
// steps from zone to zone, tints the furniture of the zone shown and puts every collectable
// object of a zone into the working inventory at once. It works on the same working copies as
// the edit bar, which stays made (hidden) while this window shows.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/math/color.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/shared/qm_ui_sub_state_names.h"

namespace rt::ui {
class UIButton;
class UILabel;
class UISprite;
}  // namespace rt::ui
class CDFieldObject;
class QmUILayoutScrollView;
class QmUISubState;
class QmUITweenAnimPlayer;
class QmUIZoneEditFieldBalloon;

class QmUIWindowZoneEdit : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowZoneEdit);
  QmUIWindowZoneEdit();
  ~QmUIWindowZoneEdit() override;

  // The zone that is never listed.
  static constexpr int32_t kUnlistedZone = 11;
  // Message ids: the collect question and its notice (with the zone's name).
  static constexpr int32_t kZoneEdit_GetAll_Ask = 7303;
  static constexpr int32_t kZoneEdit_GetAll_Done = 7304;

  // ---- Template widgets (each may be missing). The normal and the expanded panel have the same
  // parts; isExpandInven picks the one in use.
  rt::Ref<QmUISubState> Substate;
  rt::Ref<rt::GameObject> Panel_Normal, Panel_Expand;
  rt::Ref<QmUILayoutScrollView> ItemScrollView, ItemScrollView_Expand;
  rt::Ref<rt::ui::UIButton> Button_GetAll, Button_GetAll_Expand;
  rt::Ref<rt::ui::UILabel> Label_ZoneName, Label_ZoneName_Expand;
  rt::Ref<rt::ui::UISprite> Sprite_ZoneIcon, Sprite_ZoneIcon_Expand;
  rt::Ref<rt::GameObject> Sprite_Empty, Sprite_Empty_Expand;
  rt::Ref<rt::ui::UILabel> Label_Empty, Label_Empty_Expand;
  // The panels slide out while an object is dragged.
  rt::Ref<QmUITweenAnimPlayer> EditZone_AnimPlayer;
  // The tint of the shown zone's furniture while its balloon is selected.
  rt::Color SelectObjectColor{0.6f, 1.0f, 0.6f, 1.0f};

  // ---- State
  bool isExpandInven = false;
  bool isShowUI = true;
  eQmUISubState currentSubstate = eQmUISubState::None;
  // The listed furniture of each zone, and the open zones in ascending order.
  std::map<int32_t, std::vector<std::shared_ptr<CDFieldObject>>> ZoneItemDic;
  std::vector<int32_t> ZoneIdList;
  int32_t CurrentZoneId = 1;
  std::string CurrentZoneName;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> InventorySlotDatas;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_ItemDatas;
  std::vector<rt::Ref<QmUIZoneEditFieldBalloon>> BallonList;

  // ---- Filling
  // The edit bar switches to the zone edit: everything built again from the working field.
  void InitZoneObjectList();
  // After the bar stored or sold an object: the lists again, the scroll kept.
  void Refresh();
  void InitItemList();
  void InitZoneIdList();
  void ShowZoneIcons();
  void UpdateInventoryOnlyZoneItem(int32_t zoneId, bool saveScrollPos, bool byBallonClick);
  void SetEmpty();
  // Whether get-all takes the object.
  static bool CheckCollectable(const CDFieldObject& object);

  // ---- Balloons and tints
  void ResetBallonMode();
  void SetEditFieldBallonSelect(int32_t zoneId);
  void SetSelectZoneItemsColor(bool isSelect);
  // After an object edit ended (confirm, cancel, keep, sale): balloons back, the list again when
  // asked.
  void ResetBallonOnHideCircleUI(bool needRefresh);

  // ---- Sub-states and the edit controls
  void SetNormalMode();
  void SetFocusEditMode();
  // A placed object released into editing while this window shows (-1: no such zone).
  void OnReleaseObject(int32_t zoneId);
  void SetFocusZone(int32_t zoneId);
  void hideEditUI();
  void showEditUI();

  // ---- Buttons
  void OnClick_ExpandInven();
  void OnClick_ExpandInven_Close();
  void OnClick_Prev();
  void OnClick_Next();
  void OnClick_Exit();
  void OnClick_GetAll();
  // Puts every collectable object of the list into the working inventory; the count collected.
  int32_t OnEdit_EveryFieldObjectToInven(const std::vector<std::shared_ptr<CDFieldObject>>& list);

  // The window of the running client (none while it is not made), and that window only while
  // it shows.
  static QmUIWindowZoneEdit* Current();
  static QmUIWindowZoneEdit* Shown();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void AddZoneItem(const std::shared_ptr<CDFieldObject>& object);
  void AddZoneItemByParent(const std::shared_ptr<CDFieldObject>& object);
  // Files the object under the zone unless the zone or the object is not listed.
  void AddZoneItemList(int32_t zoneId, const std::shared_ptr<CDFieldObject>& object);
  void AddByGroups(const CDFieldObject& decider, const std::shared_ptr<CDFieldObject>& object);
  void StepZone(int step);
  // The panel in use.
  QmUILayoutScrollView* List() const;
  rt::ui::UIButton* GetAll() const;
  rt::ui::UILabel* ZoneNameLabel() const;
  rt::ui::UISprite* ZoneIcon() const;
  rt::GameObject* EmptySprite() const;
  rt::ui::UILabel* EmptyLabel() const;
  void ShowPanels();

  rt::ScopedConnection openAsked_;
};
