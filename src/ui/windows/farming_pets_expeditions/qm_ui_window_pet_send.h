#pragma once
// Sending a pet away to the star pet center (window type Pet_Send, UI mode Pet_Send): the pet on
// a stage, sad, with the rewards its table row promises (normal ones with their counts, rare ones
// in a bonus group), an item tooltip per reward icon, and the send button. Sending the pet just
// caught leaves the taming scene as well.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"

class CDPet;
class QmObjectHandler;
class QmUIItemIcon;
namespace Quenmar::GameData {
class DBC_PetData;
}
namespace rt {
class GameObject;
class Transform;
}  // namespace rt
namespace rt::ui {
class UILabel;
}

class QmUIWindowPetSend : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPetSend);
  QmUIWindowPetSend();
  ~QmUIWindowPetSend() override;

  rt::Ref<QmObjectHandler> m_petObjHandler;
  std::vector<rt::Ref<rt::GameObject>> m_rewardItemsWidget;
  std::vector<rt::Ref<QmUIItemIcon>> m_rewardItems;
  std::vector<rt::Ref<rt::ui::UILabel>> m_rewardCountLabel;
  rt::Ref<rt::GameObject> m_bonusWidget;
  std::vector<rt::Ref<QmUIItemIcon>> m_bonusRewardItems;
  rt::Ref<rt::ui::UILabel> m_petNameLabel;

  const std::shared_ptr<CDPet>& pet() const { return m_pet; }
  const Quenmar::GameData::DBC_PetData* dbcPetData() const { return m_dbcPetData; }

  void ShowWindowPetSend(std::shared_ptr<CDPet> pet);
  // The reward item id at index, or -1.
  int32_t GetNormalItemId(int32_t index) const;
  int32_t GetRareItemId(int32_t index) const;
  void ShowItemInfo(int32_t itemId, rt::Transform* iconPosition);

  void OnButton_Send();
  void OnButton_PetInfo();
  void OnButton_ItemInfo_01() { ShowNormalInfo(0); }
  void OnButton_ItemInfo_02() { ShowNormalInfo(1); }
  void OnButton_ItemInfo_03() { ShowNormalInfo(2); }
  void OnButton_ItemInfo_04() { ShowNormalInfo(3); }
  void OnButton_ItemInfo_05() { ShowNormalInfo(4); }
  void OnButton_BonusItemInfo_01() { ShowRareInfo(0); }
  void OnButton_BonusItemInfo_02() { ShowRareInfo(1); }
  // Leaves the send mode without sending.
  void OnButton_Close();

 protected:
  void OnShowBefore() override;
  void OnHideAfter() override;

 private:
  void ShowNormalInfo(int32_t index);
  void ShowRareInfo(int32_t index);

  std::shared_ptr<CDPet> m_pet;
  const Quenmar::GameData::DBC_PetData* m_dbcPetData = nullptr;
};
