#pragma once
// The ranking tab rows of the expedition ranking popups (one ranked player: expeditions, points,
// rank, level, name, picture) and the voyage badge rows.

#include <cstdint>
#include <memory>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_VoyGradeDesc;
}
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
struct RankedUserInfo;
class QmUIUrlImageLoader;

class QmUILayoutExploreRankingInfoSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutExploreRankingInfoSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    explicit SlotData(std::shared_ptr<RankedUserInfo> user) : userInfo(std::move(user)) {}
    std::shared_ptr<RankedUserInfo> userInfo;
  };

  rt::Ref<rt::ui::UILabel> m_eCount, m_ePoint, m_userLv, m_UserName, m_rank;
  rt::Ref<QmUIUrlImageLoader> m_imageLoader;
  rt::Ref<rt::GameObject> m_defaultImage;
  std::shared_ptr<RankedUserInfo> m_rankedUserInfo;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnButton_ProfileImage();
  // The player's own picture tapped, told to the ranking popup that lists the row while it shows.
  static rt::Sink<void()> OnOwnProfile();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Fill(const std::shared_ptr<RankedUserInfo>& user);
};

class QmUILayoutVoyExploreRankingInfoSlot : public QmUILayoutExploreRankingInfoSlot {
 public:
  RT_DESCRIBED(QmUILayoutVoyExploreRankingInfoSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    explicit SlotData(std::shared_ptr<RankedUserInfo> user) : userInfo(std::move(user)) {}
    std::shared_ptr<RankedUserInfo> userInfo;
  };

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
};

class QmUILayoutVoyExploreBadgeInfoSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutVoyExploreBadgeInfoSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    explicit SlotData(const Quenmar::GameData::DBC_VoyGradeDesc* grade) : dbGradeDesc(grade) {}
    const Quenmar::GameData::DBC_VoyGradeDesc* dbGradeDesc = nullptr;
  };

  rt::Ref<rt::ui::UILabel> m_labelBadgeName, m_labelRanking;
  rt::Ref<rt::ui::UISprite> m_spriteBadgeIcon;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
};
