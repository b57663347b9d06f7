#pragma once
// The menu of a tapped character in the plaza, the guild square or a visited home:
// its profile, an emotion towards it, a walk to it, and (the object variant, window type
// Square_Menu_Focus_Char_4B) the use of the plaza object selected under it. The menu opens over
// the character's balloon point and holds still there, so its buttons stay where they were seen;
// when the character walks away the object variant turns into the character menu. A ground touch,
// a zoom, a view drag or a pause closes it.

#include <cstdint>
#include <string>

#include "runtime/base/signal.h"
#include "runtime/engine/math/vector3.h"
#include "ui_base/framework/qm_ui_window.h"

class QmObjectHandler;
class QmUITweenAnimPlayer;

#define QM_SQUARE_MENU_TYPE_MEMBERS(X) X(Menu_Focus_Char, 0) X(Menu_Focus_Char_4B, 1)

class QmUIWindowSquareMenuFocusChar : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowSquareMenuFocusChar);
  RT_NESTED_ENUM(eSquareMenuType, int32_t, QM_SQUARE_MENU_TYPE_MEMBERS);

  QmUIWindowSquareMenuFocusChar();

  rt::Ref<QmObjectHandler> PlayerHandler;
  std::string playerID;
  rt::Ref<QmUITweenAnimPlayer> Widget_Emoji;
  eSquareMenuType SquareMenuType = eSquareMenuType::Menu_Focus_Char;
  rt::Vector3 FirstBalloonPosition{};
  rt::Vector3 lastBalloonPosition{};
  bool bMoveTargetChar = false;
  bool _isUniqueFriendChar = false;

  void Open(QmObjectHandler* obj, bool MoveTargetChar, bool isUniqueFriendChar);

  void OnClickProfile();
  void OnClickEmotion();
  void OnClickMove();
  void OnClickObject();

  // A tapped character's menu: the object variant while a plaza object is selected, else the
  // character menu; the other one closes first. Friends, plaza and guild-square players only.
  static void OpenFor(QmObjectHandler& character);

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnUpdateUI() override;
  void OnHideAfter() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlaceAt(rt::Vector3 fieldPos);
  void ShowEmojiPart();
  void Close();

  rt::Connection input_, zoom_;
};
