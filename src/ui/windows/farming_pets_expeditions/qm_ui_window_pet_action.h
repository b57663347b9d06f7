#pragma once
// The catch game of the taming scene (Pet_Action). The put-food answer names the pet that came,
// its buff and the server's verdict; the pet eats for a random time, then a short hit window
// opens, and a hit inside it sends the catch for the pet and buff of that answer (the server
// decides the outcome; the client only says when the player hit). Missing the window, pressing
// too early or a verdict of no fails at once. The plaza (or guild lounge) chat runs beside it.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui_base/shared/qm_ui_sub_state_names.h"
#include "runtime/engine/object.h"
#include "social/qm_channel_space_mgr.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/social/qm_chat_info.h"

class QmMsgBox;
class QmUILayoutGroup;
class QmUILayoutScrollView;
class QmUISubState;
class QmUITweenAnimPlayer;
struct Emotion2Csm;
struct Message2Csm;
namespace rt::ui {
class UISprite;
}
namespace Quenmar::GameData {
class DBC_UserEmotion;
}

class QmUIWindowPetAction : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPetAction);
  static constexpr float kMissingCatchTime = 1.0f;
  // The local mode's timing (the live network's comes from the server constants).
  static constexpr int32_t kLocalStart = 5, kLocalEnd = 15, kLocalCountdown = 60;
  static constexpr size_t kMaxKeptChatInfos = 200;

  QmUIWindowPetAction();
  ~QmUIWindowPetAction() override;

  rt::Ref<QmUISubState> m_subState;
  rt::Ref<QmUITweenAnimPlayer> m_remainCircle;
  rt::Ref<rt::ui::UISprite> m_remainCircleSprite;  // found on the circle's object when the window wakes
  rt::Ref<QmUILayoutScrollView> m_SlotLayout;
  std::shared_ptr<QmUILayoutGroup> VerticalGroup;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_ItemDatas;
  std::shared_ptr<QmMsgBox> m_captureFailMsgBox;
  int32_t nChatMaxCount = 10;

  int32_t m_tempPetId = 0;
  int32_t m_tempPetBuffId = 0;
  int32_t m_foodItemId = 0;
  float m_randomTime = 0;
  float m_petCatchTime = kMissingCatchTime;
  bool m_isSuccess = false;
  bool m_isHitMode = false;
  bool m_isOnceTryCatch = false;
  // Kept across showings (the newest kMaxKeptChatInfos).
  std::vector<std::shared_ptr<ChatInfo>> ChatInfolist;
  std::shared_ptr<ChatInfo> mLastMessageChatInfo;

  int32_t PET_START_RANDOM_EAT_FOOD_ANI_TIME() const;
  int32_t PET_END_RANDOM_EAT_FOOD_ANI_TIME() const;
  int32_t PET_HIT_COUNTDOWN() const;

  // The put-food answer: its food, the server's verdict, the pet that came and its buff.
  void ShowPetAction(int32_t foodItemId, bool isSuccess, int32_t petId, int32_t petBuffId);
  void TryCatch(bool isSuccess);
  void HitAbleState();
  void UpdateRemainCount();
  void SetSubState(eQmUISubState state);
  void WindowShowState();

  void OnButton_Normal();
  void OnButton_Hit();
  void OnButton_Close();

  // Chat lines of the plaza and of the guild lounge; the missing ids before a live line are asked
  // of the space the line came from.
  void AddChatMessage_New(const Message2Csm& res, const ChannelPlayerInfo& player, bool bMissMessage);
  void AddChatMessage_New(const Message2Csm& res, const AssociationPlayerInfo& player, bool bMissMessage);
  void AddChatMessage_New(const Emotion2Csm& res, const Quenmar::GameData::DBC_UserEmotion* emotion,
                          const std::string& nickName);
  void AddChatMessage(const std::string& msg);
  // A plaza or guild lounge line as CDSpaceChat tells it while the game shows: a message of a
  // sender neither space knows is dropped.
  void HearChatLine(const QmSpaceChatLine& line);

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowActionFinish() override;
  void OnUpdateUI() override;
  void OnHideBefore() override;
  void OnHideAfter() override;

 private:
  template <class TData>
  void AddMessage(const Message2Csm& res, const QmChannelMember<TData>& player, bool bMissMessage,
                  QmChannelSpaceMgr<TData>* space);
  void AddRow(std::shared_ptr<ChatInfo> info, int insertPosition, bool isOwn);
  void Keep(std::shared_ptr<ChatInfo> info);
  void EnsureGroup(QmUILayoutScrollView& list);
  int InsertPositionBefore(int64_t messageId) const;
  bool HoldsMessage(int64_t messageId) const;

  rt::ScopedConnection m_showAsked;
};
