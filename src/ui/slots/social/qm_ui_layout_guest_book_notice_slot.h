#pragma once
// The owner's pinned notice at the head of a guest book: the writer as a small character with
// name, level, text and age, and its setting menu. Who wrote it is the server's word.

#include <memory>
#include <optional>

#include "context/character/game_feed_avatar.h"
#include "context/social/cd_guest_book.h"
#include "network/messages/social_records.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"
#include "ui/slots/social/qm_timeline_row_owner.h"

class CDChar;
class QmUIChildWidgetAlign;
namespace rt::ui {
class UILabel;
class UIPanel;
}  // namespace rt::ui

class QmUILayoutGuestBookNoticeSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutGuestBookNoticeSlot);

  class GuestBookNoticeData : public QmUILayoutItem::DrawData {
   public:
    GuestBookNoticeData(std::shared_ptr<GuestBook> guestBook, std::optional<GuestBookJson> mainContent,
                        rt::ui::UIPanel* rect, std::shared_ptr<const QmGuestBookRowOwner> owner = nullptr);
    std::shared_ptr<GuestBook> mGuestBook;
    std::optional<GuestBookJson> cdMainContent;
    std::shared_ptr<GameFeed_Avatar> mAvatar;
    bool isNotice = true;
    rt::Ref<rt::ui::UIPanel> UIrect;
    // Given by the guest book that lists the row.
    std::shared_ptr<const QmGuestBookRowOwner> mOwner;
  };

  rt::Ref<rt::GameObject> Widget_Text_Top, Group_Avatar_Top;
  rt::Ref<rt::Component> Handler_Avatar_Top;
  rt::Ref<rt::ui::UILabel> Label_UserName_Top, Label_Level_Top, Label_Contents_Top, Label_Time_Top;
  rt::Ref<rt::GameObject> Btn_Setting_Top;
  rt::Ref<QmUIChildWidgetAlign> align;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnClick() override;
  void OnClick_Setting();
  void ShowProfile();
  static std::shared_ptr<CDChar> GetSavedAvatar(const GameFeed_Avatar& avatar);
  void init();

  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;

 private:
  std::shared_ptr<GuestBookNoticeData> Record() const;
};
