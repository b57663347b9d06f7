#pragma once
// The part rows of account creation: one row per creatable part of the listed type, drawn from
// the part table, with the window answering which part is picked and which hair style is worn.

#include <cstdint>
#include <memory>

#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

namespace Quenmar::GameData {
class DBC_CharPartData;
}
namespace rt::ui {
class UISprite;
class UIToggle;
}

class ICharPartSlotOwner {
 public:
  virtual ~ICharPartSlotOwner() = default;
  virtual bool IsSelectedSlot(int32_t charPartId) const = 0;
  // The part of that type the avatar being built has now (null when none).
  virtual const Quenmar::GameData::DBC_CharPartData* GetCurrentPartData(int32_t partType) const = 0;
};

class QmUILayoutCharPartSlot : public rt::Cloneable<QmUILayoutCharPartSlot, QmUILayoutDrawItem> {
 public:
  RT_DESCRIBED(QmUILayoutCharPartSlot);

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    SlotData(int32_t partId, const ICharPartSlotOwner* owner);
    const Quenmar::GameData::DBC_CharPartData* CharPartData() const { return m_CharPartData; }
    const ICharPartSlotOwner* IOwner() const { return m_Owner; }
    bool IsSelected() const;

   private:
    const Quenmar::GameData::DBC_CharPartData* m_CharPartData = nullptr;
    const ICharPartSlotOwner* m_Owner = nullptr;
  };

  rt::Ref<rt::ui::UISprite> ItemIconSprite;
  rt::Ref<rt::ui::UISprite> ItemIconSpriteA;
  rt::Ref<rt::ui::UISprite> ItemIconSpriteB;
  // The selection frame (shown and hidden through its tween player when it has one).
  rt::Ref<rt::GameObject> SelectedObject;
  rt::Ref<rt::GameObject> SelectedBG;
  rt::Ref<rt::ui::UIToggle> Toggle;

  // Draws the row from its record; a row coming into view (isSpawn) shows its final state at once.
  void UpdateSlotInfo(bool isSpawn);

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnUpdateDrawItem(QmUILayoutItem*) override {}

 private:
  void BindChildren();
};
