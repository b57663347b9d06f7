#pragma once
// Another player's profile: the avatar in that player's look with pet and star tree, the counts,
// five photos (one opens the preview, whose arrows page through them), the player's recent
// visitors, and the visit, follow, favourite and block buttons. Opened by the profile reply only,
// which its context (CDPopupFriendProfile) stores and tells; the visitor pages come the same way.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui/windows/social/qm_profile_visitor_list.h"

namespace rt::ui {
class UISprite;
}
class OrvikFriendInfo;
class QmObjectHandler;
class QmUILayoutScrollView;
class QmUISubStateHandler;
class QmUIUrlImageLoader;
struct UserVisitHistoryEx;

class QmUIWindowPopupFriendProfile : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupFriendProfile);
  QmUIWindowPopupFriendProfile();

  static constexpr int32_t kSlots = 5;
  // Message rows.
  static constexpr int32_t kFriend_Unfollow_Ask = 7108;
  static constexpr int32_t kFriend_Follow_Blocked_Ask = 7112;
  static constexpr int32_t kFriend_Block_Ask = 7117;

  rt::Ref<QmObjectHandler> m_CharacterObjectHandler, m_TreeObjectHandler, m_PetObjectHandler;
  rt::Ref<rt::ui::UISprite> m_TreeSprite;
  rt::Ref<QmUIUrlImageLoader> m_MainUrlLoader, m_MainUrlLoader2, m_MainUrlLoader3, m_MainUrlLoader4, m_MainUrlLoader5;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader, m_UrlLoader2, m_UrlLoader3, m_UrlLoader4, m_UrlLoader5;
  rt::Ref<QmUISubStateHandler> m_VisitSubStateHandler;
  rt::Ref<QmUILayoutScrollView> VisitFriendLayout;

  std::shared_ptr<OrvikFriendInfo> m_OrvikFriendInfo;
  bool ShowProfileWhenClose = false;  // the own profile popup gave way and comes back on close
  bool IsMyVisitor = false;           // opened from a row of the player's own visitors
  int32_t CurrentShowUrl = 0;         // the slot (1..5) in the photo preview
  QmProfileVisitorList Visitors;

  // The window, made on first use; none without the window manager.
  static QmUIWindowPopupFriendProfile* Get();

  // Fills from the profile reply its context stores: as the popup opens, and again when a reply
  // comes while it shows.
  void ShowOrvikFriendProfileWindow();
  // A successful friend edit of the shown player, while shown: a block saddens the avatar (the
  // context moved the buttons).
  void UpdateByEditFriend(const std::string& friendId, int32_t editState);
  void SetVisitFriendLayoutView(const std::vector<std::shared_ptr<UserVisitHistoryEx>>& page);
  // The photo preview's arrows.
  void MoveProfileFriendButton(bool isRight);

  void OnButton_VisitFriend();
  void OnButton_FavoriteFriend();
  void OnButton_Friend();
  void OnButton_Block();
  void OnButton_ShowVisitorList();
  void OnButton_ShowFriendPicture_First() { ShowFriendPicture(1); }
  void OnButton_ShowFriendPicture_Second() { ShowFriendPicture(2); }
  void OnButton_ShowFriendPicture_Third() { ShowFriendPicture(3); }
  void OnButton_ShowFriendPicture_Fourth() { ShowFriendPicture(4); }
  void OnButton_ShowFriendPicture_Fifth() { ShowFriendPicture(5); }
  void OnButton_CloseWindow();

  // The shown player's photo address of slot 1..5 (empty: none).
  std::string SlotUrl(int32_t slot) const;

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnHideBefore() override;
  void OnHideAfter() override;

 private:
  void ShowFriendPicture(int32_t slot);
  std::array<QmUIUrlImageLoader*, 2> SlotLoaders(int32_t slot) const;
  std::string PlayerId() const;
  std::string Nickname() const;
  void RequestVisitors(int32_t offset);

  rt::ScopedConnection m_FromMyVisitors;
};
