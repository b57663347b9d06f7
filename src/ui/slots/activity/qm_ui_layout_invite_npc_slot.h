#pragma once
// One NPC that can be invited to eat the food the item information window shows: its face and
// friendship level; a tap tells the shown window to invite it.

#include <cstdint>
#include <memory>
#include <string_view>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class CDInviteNPCSlot;
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui

class QmUILayoutInviteNpcSlot : public QmUILayoutDrawItem {
 public:
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutInviteNpcSlot);

  class NpcSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit NpcSlotData(std::shared_ptr<CDInviteNPCSlot> slot) : m_inviteNPCSlot(std::move(slot)) {}
    const std::shared_ptr<CDInviteNPCSlot>& inviteNPCSlot() const { return m_inviteNPCSlot; }
    std::shared_ptr<CDInviteNPCSlot> m_inviteNPCSlot;
  };

  rt::Ref<rt::ui::UISprite> m_NpcIconSprite;
  rt::Ref<rt::ui::UILabel> m_NpcGFLevel;
  std::shared_ptr<CDInviteNPCSlot> m_NpcSlot;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnClickInviteNPC();
  // Told to the item information window that lists the NPC while it shows: the NPC tapped.
  static rt::Sink<void(int32_t npcId)> OnInvite();

  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;
};
