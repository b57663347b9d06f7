#pragma once
// One saved avatar of the avatar preset window, drawn as a live model of its look with its name,
// buffs and buttons (rename, take all off, use), or the last row offering the next expansion of
// the preset slots with its price.

#include <memory>
#include <string>
#include <vector>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
class CDAvatar;
class QmUIButton;

class QmUILayoutAvatarPresetSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutAvatarPresetSlot);
  // Copied through its description, so the copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    static std::shared_ptr<SlotData> CreateAvatarSlot(std::shared_ptr<CDAvatar> avatar);
    static std::shared_ptr<SlotData> CreateExpandSlot();
    bool IsLock() const { return Avatar == nullptr; }
    std::shared_ptr<CDAvatar> Avatar;
  };

  // One buff widget, in display order.
  struct AvataBuffInfo {
    rt::GameObject* BuffOn = nullptr;
    rt::GameObject* BuffOff = nullptr;
    rt::ui::UISprite* Icon_Buff = nullptr;
    rt::ui::UILabel* Label_Value = nullptr;
  };

  rt::Ref<rt::GameObject> SlotPreset, SlotLock;
  rt::Ref<rt::Component> CharOjbectHandler;
  rt::Ref<rt::ui::UILabel> Label_Name;
  rt::Ref<QmUIButton> Btn_UnequipAll, Btn_Use, Btn_InUse;
  rt::Ref<rt::GameObject> Icon_Use, TreasureOn, TreasureComplete;
  rt::Ref<rt::ui::UISprite> Icon_Price;
  rt::Ref<rt::ui::UILabel> Label_PriceValue;
  // The buff widgets as parallel lists (lists of references are pointed into a row's copy, the
  // references inside a list of records are not).
  std::vector<rt::Ref<rt::GameObject>> BuffOnList, BuffOffList;
  std::vector<rt::Ref<rt::ui::UISprite>> BuffIconList;
  std::vector<rt::Ref<rt::ui::UILabel>> BuffValueList;
  std::vector<std::string> BuffToolTips;

  QmUILayoutAvatarPresetSlot();

  std::shared_ptr<SlotData> MySlotData() const;
  std::vector<AvataBuffInfo> AvataBuffInfos() const;
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void Clear();
  bool IsEquals(int32_t avatarId) const;
  int32_t GetUnquipCount() const;
  void ShowBuffIconToolTip(int32_t index);
  void OnBtn_BuffIcon_1() { ShowBuffIconToolTip(0); }
  void OnBtn_BuffIcon_2() { ShowBuffIconToolTip(1); }
  void OnBtn_BuffIcon_3() { ShowBuffIconToolTip(2); }
  void OnBtn_BuffIcon_4() { ShowBuffIconToolTip(3); }
  void OnBtn_BuffIcon_5() { ShowBuffIconToolTip(4); }
  void OnBtn_EditName();
  void OnBtn_UnequipAll();
  void OnBtn_Use();
  void OnBtn_Expand();
  // The expand button, told to the preset window that lists the row while it shows, after it
  // showed the preset list and before the dress room's mode begins: the dress room opens on its
  // preset scene.
  static rt::Sink<void()> OnExpand();
  // The name button, told to the preset window that lists the row while it shows: the avatar
  // and its current name, for the name window.
  static rt::Sink<void(int32_t avatarId, const std::string& currentName)> OnEditName();

 private:
  void RegisterMessages();
  void FillAvatar(const CDAvatar& avatar);
};
