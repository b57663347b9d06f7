#pragma once
// An activity notice of the timeline and guest-book activity windows (a comment, a love, a reply,
// a follower, a guild event): who did what and when, unread ones marked; a tap marks it read and
// jumps to what it is about.

#include <functional>
#include <memory>
#include <string>

#include "network/messages/social_records.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "runtime/engine/math/color.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUIUrlImageLoader;
namespace rt::ui {
class UIButton;
class UILabel;
class UISprite;
}  // namespace rt::ui

class QmUILayoutTimelinePlayerNoticeSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutTimelinePlayerNoticeSlot);

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    using OpenFollower = std::function<void(const std::string& followerId)>;
    explicit SlotData(std::shared_ptr<PlayerNotice> notice, OpenFollower openFollower = nullptr)
        : mNotice(std::move(notice)), openFollower(std::move(openFollower)) {}
    const std::shared_ptr<PlayerNotice>& Notice() const { return mNotice; }
    std::shared_ptr<PlayerNotice> mNotice;
    // Given by the guest book's activity window: where a new follower's notice takes the
    // player (the follower's book, or a visit to the follower). None: the tap only reads it.
    OpenFollower openFollower;
  };

  rt::Ref<rt::ui::UILabel> laTime, laLevel, laMessage;
  rt::Ref<rt::ui::UISprite> Bg;
  rt::Ref<rt::ui::UIButton> m_thumnailButton;
  rt::Color NewBgColor = rt::Color::White();
  rt::Color DefaultBgColor = rt::Color::White();
  rt::Ref<QmUIUrlImageLoader> photo;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnClick() override;
  void OnClickProfile();
  void NoticeUpdate(const PlayerNotice& notice);
  static std::string GetNoticeMessage(const PlayerNotice& notice);

  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;

 private:
  std::shared_ptr<PlayerNotice> Notice() const;
};
