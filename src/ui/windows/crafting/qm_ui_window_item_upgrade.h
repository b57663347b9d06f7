#pragma once
// The upgrade of a placed crafting object to the next grade of its group: the upgrade window
// (UI mode Upgrade_Ready) shows the next grade, its price, growth time and materials and starts
// the timed upgrade; the result window (UI mode Upgrade_Result) completes it and lists the
// recipes the new grade opens. The server decides everything that lasts.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/qm_ui_window.h"

namespace Quenmar::GameData {
enum class Ref_CraftType : int32_t;
enum class Ref_CmdResult : int32_t;
}  // namespace Quenmar::GameData
class CDFieldObject;
class CDCommonItemInfo;
class QmCraftingItemSlotWidget;
class QmUICommonItemInfo;
class QmUIChildWidgetAlign;
class QmUIItemMaterialSlot;
class QmUILayoutScrollView;
struct BeginUpgradeFieldObjectRes;
struct CompleteUpgradeFieldObjectRes;
enum class eCommonResponse : int32_t;

class QmUIWindowItemUpgrade : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowItemUpgrade);
  using Ref_CmdResult = Quenmar::GameData::Ref_CmdResult;

  QmUIWindowItemUpgrade();
  ~QmUIWindowItemUpgrade() override;

  // Template.
  rt::Ref<QmUICommonItemInfo> m_TopDataInfo;
  // Where material slot i stands for an odd or an even count of materials.
  std::vector<rt::Ref<rt::Transform>> OddPosition;
  std::vector<rt::Ref<rt::Transform>> EvenPosition;

  // State.
  std::vector<rt::Ref<QmUIItemMaterialSlot>> m_ItemMaterialSlots;
  std::shared_ptr<CDFieldObject> currentObject;
  std::shared_ptr<CDCommonItemInfo> TopInfo;
  bool IsHideWindow = false;

  void OpenItemUpgradeUI(std::shared_ptr<CDFieldObject> CraftingObject, bool IsOnlyUpdate);
  void UpdateUIByItemChange();
  // How many of an item the next grade asks for (its first listing); 0 when it is not asked.
  int32_t CurrentUpgradeOpenRequireCount(int32_t CurrentTargetItemId) const;
  void OnButton_Start_Upgrade();
  void OnButton_Impossible_Upgrade();

  static eCommonResponse Res_BeginUpgrade(Ref_CmdResult code, BeginUpgradeFieldObjectRes& res);

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  rt::ScopedConnection itemsChanged_;  // the player's items changed (connected when made)
  void PlaceMaterialSlots();
  void QueueStart();
  static rt::Routine _Request_ItemUpgrade(std::shared_ptr<CDFieldObject> object);
  std::unique_ptr<QmCraftingItemSlotWidget> m_topWidget;
};

class QmUIWindowItemUpgradeResult : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowItemUpgradeResult);
  using Ref_CmdResult = Quenmar::GameData::Ref_CmdResult;
  using Ref_CraftType = Quenmar::GameData::Ref_CraftType;

  QmUIWindowItemUpgradeResult();
  ~QmUIWindowItemUpgradeResult() override;

  // Template.
  rt::Ref<QmUILayoutScrollView> ItemUpgradeResultLayout;
  rt::Ref<QmUICommonItemInfo> m_MainUpgradeItemSlot;
  rt::Ref<QmUIChildWidgetAlign> m_MainAlign;
  std::vector<rt::Ref<rt::ui::UIWidget>> m_UpdateAnchorList;
  std::vector<rt::Ref<rt::GameObject>> m_UpdateActiveList;

  // State.
  std::shared_ptr<CDFieldObject> currentObject;
  Ref_CraftType currentCraftingType;
  std::shared_ptr<CDCommonItemInfo> MainInfo;

  void Request_ItemUpgradeResult(std::shared_ptr<CDFieldObject> CurrentObject, Ref_CraftType CraftingType, bool IsPass);
  void OnButton_Close();
  void OnButton_Share();

  static eCommonResponse Res_CompleteUpgrade(Ref_CmdResult code, CompleteUpgradeFieldObjectRes& res);
  // The answer applied and shown (the handler's success path).
  void ShowResult(const CompleteUpgradeFieldObjectRes& res);

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  static rt::Routine _Request_ItemUpgradeResult(std::shared_ptr<CDFieldObject> object, int32_t targetItemId,
                                                bool isPass);
  std::unique_ptr<QmCraftingItemSlotWidget> m_mainWidget;
  rt::ScopedConnection resultAsked_;  // a crafting spot at a finished upgrade
};
