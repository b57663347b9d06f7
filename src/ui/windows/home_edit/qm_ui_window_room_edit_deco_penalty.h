#pragma once
// The small character window that comments on the deco penalty while the player edits the own
// home (window type Room_Edit_Deco_Penalty). Its line follows the edit profile's penalty; its
// balloon closes by itself after AutoHideSeconds while the window stays open.

#include <cstdint>
#include <string>

#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UILabel;
}
class QmUITweenAnimPlayer;
class QmObjectHandler;

class QmUIWindowRoomEditDecoPenalty : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRoomEditDecoPenalty);
  QmUIWindowRoomEditDecoPenalty();
  ~QmUIWindowRoomEditDecoPenalty() override;

  // Animation ids of the character (Ref_AnimationLists) and its lines (Ref_GameString).
  static constexpr int32_t kAnimTalk = 21, kAnimSad = 15, kAnimAngry = 35;
  static constexpr int32_t kLineChat = 1128, kLineSad = 1129, kLineAngry = 1130;

  // The character who talks (set up by the template); none leaves the line without a face.
  rt::Ref<QmObjectHandler> ObjectHandler;
  rt::Ref<QmUITweenAnimPlayer> TalkTweenGroup;
  rt::Ref<rt::ui::UILabel> TalkText;
  float DecoPenaltyRate_WarningValue = 90.0f;
  float AutoHideSeconds = 4.5f;
  float mElapedSeconds = 0;

  // The line of the current penalty (isLimit: a placement was just refused at the limit).
  void ShowTalk(bool isLimit);
  // The animation and line ShowTalk chose last (0 before the first).
  int32_t LastAnimation() const { return lastAnimation_; }
  int32_t LastLine() const { return lastLine_; }
  bool BalloonOpen() const { return balloonOpen_; }

  // The window of the running client (none while it is not made).
  static QmUIWindowRoomEditDecoPenalty* Current();

 protected:
  void OnUpdateUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;

 private:
  void SetBalloon(bool open, bool instant);

  int32_t lastAnimation_ = 0;
  int32_t lastLine_ = 0;
  bool balloonOpen_ = false;
};
