#pragma once
// A chat line of the chat lists. A tap on another player's line opens that player's profile.

#include <cstdint>
#include <memory>

#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"
#include "ui/slots/social/qm_chat_info.h"

namespace rt::ui {
class UILabel;
}

class QmUILayoutChatSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutChatSlot);

  class ChatSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ChatSlotData(std::shared_ptr<ChatInfo> info) : mChatinfo(std::move(info)) {}
    const std::shared_ptr<ChatInfo>& chat() const { return mChatinfo; }
    std::shared_ptr<ChatInfo> mChatinfo;
  };

  rt::Ref<rt::ui::UILabel> labelChat;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnClick() override;
  void SetSlotInfo(const ChatInfo& info);

 private:
  std::shared_ptr<ChatInfo> Info() const;
};

// The chat line a list item shows, or null for an item of another kind.
std::shared_ptr<ChatInfo> QmChatInfoOf(const QmUILayoutItem& item);
// A chat line's message id as a number (0 when it is none): the server numbers its lines in order.
int64_t QmChatMessageNumber(const ChatInfo& info);
