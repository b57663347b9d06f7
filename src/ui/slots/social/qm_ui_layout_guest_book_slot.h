#pragma once
// The guest-book rows: an entry (the visitor's message on top, the owner's reply below), and the
// owner's pinned notice. Each part shows its writer as a small character with name, level, text
// and age. Who wrote a part is the server's word (the entry's guest and host ids, its nickname
// and level); the entry's body gives only the text and the look.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "context/character/game_feed_avatar.h"
#include "context/social/cd_guest_book.h"
#include "network/messages/social_records.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"
#include "ui/slots/social/qm_timeline_row_owner.h"

class QmUIChildWidgetAlign;
namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
}  // namespace rt::ui

// Shows a guest-book writer standing in a row's character view, clipped by `clip`: for an NPC
// writer the NPC of the server's id (none for an id that names none), else the saved look (none
// without one). Whatever the view showed before goes back first.
void QmShowGuestBookWriter(rt::Component* view, bool npc, int32_t npcId, const GameFeed_Avatar* look,
                           rt::ui::UIPanel* clip);

class QmUILayoutGuestBookSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutGuestBookSlot);

  class GuestBookSlotData : public QmUILayoutItem::DrawData {
   public:
    GuestBookSlotData(std::shared_ptr<GuestBook> guestBook, bool notice, bool alarm,
                      std::optional<GuestBookJson> mainContent, std::optional<GuestBookJson> comment,
                      rt::ui::UIPanel* rect, std::shared_ptr<const QmGuestBookRowOwner> owner = nullptr);
    std::shared_ptr<GuestBook> mGuestBook;
    bool isNotice = false;
    bool isAlarm = false;
    std::optional<GuestBookJson> cdMainContent;
    std::optional<GuestBookJson> cdComment;
    std::shared_ptr<GameFeed_Avatar> mAvatar, commentAvatar;
    rt::Ref<rt::ui::UIPanel> UIrect;
    std::string newContent;
    // Given by the window that lists the row.
    std::shared_ptr<const QmGuestBookRowOwner> mOwner;
    const QmGuestBookRowOwner& ListOwner() const;
  };

  // The entry's part (Top) and the reply's part (Bottom, without a reply button).
  rt::Ref<rt::GameObject> Widget_Text_Top, Group_Avatar_Top;
  rt::Ref<rt::Component> Handler_Avatar_Top;
  rt::Ref<rt::ui::UILabel> Label_UserName_Top, Label_Level_Top, Label_Contents_Top, Label_Time_Top;
  rt::Ref<rt::GameObject> Btn_Reply_Top, Icon_Secret_Top;
  rt::Ref<rt::ui::UISprite> BG_Top, BG_Tail_Top;
  rt::Ref<rt::GameObject> Btn_Setting_Top;
  rt::Ref<rt::GameObject> Widget_Text_Bottom, Group_Avatar_Bottom;
  rt::Ref<rt::Component> Handler_Avatar_Bottom;
  rt::Ref<rt::ui::UILabel> Label_UserName_Bottom, Label_Level_Bottom, Label_Contents_Bottom, Label_Time_Bottom;
  rt::Ref<rt::GameObject> Icon_Secret_Bottom;
  rt::Ref<rt::ui::UISprite> BG_Bottom, BG_Tail_Bottom;
  rt::Ref<rt::GameObject> Btn_Setting_Bottom;
  rt::Ref<QmUIChildWidgetAlign> align;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnClick() override;
  void OnClick_Reply();
  void OnClick_Setting();
  void OnClick_Setting_Comment();
  void ShowProfile();
  void ShowCommentProfile();
  void HideComment();

  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;

  // The writer shown for a part: id, name and level.
  struct Writer {
    std::string id;
    std::string name;
    int32_t level = 0;
    bool npc = false;
    int32_t npcId = 0;
  };
  // Of the entry: the server's guest id, nickname and level (a body's own claims are not shown).
  static Writer EntryWriter(const GuestBook& entry, const std::optional<GuestBookJson>& body);
  // Of the reply: the host, who alone replies in the own book (own or visited friend's name).
  static Writer ReplyWriter(const GuestBook& entry, const std::optional<GuestBookJson>& reply);

 private:
  std::shared_ptr<GuestBookSlotData> Record() const;
  void UpdataSlotInfo_Orvik(const GuestBookSlotData& data);
  struct Part {
    rt::GameObject *text, *avatar, *secret, *setting;
    rt::Component* handler;
    rt::ui::UILabel *name, *level, *contents, *time;
    rt::ui::UISprite *bg, *tail;
  };
  Part TopPart() const;
  Part BottomPart() const;
  void ShowWriter(const Part& part, const Writer& writer, const std::shared_ptr<GameFeed_Avatar>& look,
                  rt::ui::UIPanel* rect);
  void SetColour(const Part& part, bool secret, const QmGuestBookRowOwner& owner);
  static void ShowPart(const Part& part, bool on);
  void DespawnCharacters();
  void OpenProfileOf(const std::string& playerId) const;
};
