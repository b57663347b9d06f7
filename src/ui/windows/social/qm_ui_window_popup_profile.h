#pragma once
// The player's own profile: the avatar with pet and star tree, nickname and title, the counts,
// five photo slots (main one marked), the today message and the recent visitors. Every showing
// fetches the profile anew; the reply fills the player's profile and the popup's context, which
// this popup hears while it shows (as it hears the visitor pages).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"
#include "ui/windows/social/qm_profile_visitor_list.h"

namespace rt {
class GameObject;
}
namespace rt::ui {
class UISprite;
}
class QmObjectHandler;
class QmUIChildWidgetAlign;
class QmUILayoutScrollView;
class QmUIUrlImageLoader;
struct UserVisitHistoryEx;

class QmUIWindowPopupProfile : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupProfile);
  QmUIWindowPopupProfile();

  static constexpr int32_t kSlots = 5;

  rt::Ref<QmObjectHandler> m_CharacterObjectHandler, m_TreeObjectHandler, m_PetObjectHandler;
  rt::Ref<rt::ui::UISprite> m_TreeSprite;
  rt::Ref<QmUILayoutScrollView> VisitFriendLayout;
  rt::Ref<QmUIUrlImageLoader> m_MainUrlLoader, m_MainUrlLoader2, m_MainUrlLoader3, m_MainUrlLoader4, m_MainUrlLoader5;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader, m_UrlLoader2, m_UrlLoader3, m_UrlLoader4, m_UrlLoader5;
  rt::Ref<QmUIChildWidgetAlign> m_NameWidget;
  // The part whose labels show the player's own record (the rest shows the popup's context).
  rt::Ref<rt::GameObject> m_MyDataGroup;

  QmProfileVisitorList Visitors;

  // The window, made on first use; none without the window manager.
  static QmUIWindowPopupProfile* Get();

  // Shows the window first when asked, then asks the server for the own profile.
  void _Get_MyProfile(bool IsShowWindow);
  // The own-profile reply stored in the popup's context; a null record changes nothing.
  void ShowProfileWindow();
  // The slot pictures from the player's profile (the photo preview calls it after a change).
  void SetProfileUrl();
  void SetVisitFriendLayoutView(const std::vector<std::shared_ptr<UserVisitHistoryEx>>& page);
  // After a nickname change.
  void ReAlignName();

  void OnButton_ShowEditWindow();
  void OnButton_ShowEditAchievementWindow();
  void OnButton_SelectFirstSlot() { SelectSlot(1); }
  void OnButton_SelectSecondSlot() { SelectSlot(2); }
  void OnButton_SelectThirdSlot() { SelectSlot(3); }
  void OnButton_SelectFourthSlot() { SelectSlot(4); }
  void OnButton_SelectFifthSlot() { SelectSlot(5); }
  void OnButton_ShowVisitorList();
  void OnButton_EditMessage();
  void OnButton_GreetingMessage();
  void OnButton_ShareTolloBadge();
  void OnButton_CloseWindow() { CloseWindow(); }

  std::array<QmUIUrlImageLoader*, 2> SlotLoaders(int32_t slot) const;

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnHideBefore() override;
  void OnHideAfter() override;

 private:
  void SelectSlot(int32_t slot);
  void BindMyData();
  void RequestVisitors(int32_t offset);
};
