#pragma once
// The plaza (field type Square): a persistent manager on the object "QmSquareMgr". Entered
// from the main menu and deep links (channel 0, with the entry check), from the channel windows
// and the timeline's join shortcut; left home, to a visit or to the guild square.

#include <cstdint>
#include <string>

#include "foundation/util/qm_singleton_instance.h"
#include "social/qm_channel_space_mgr.h"

class QmSquareMgr final : public QmChannelSpaceMgr<Square_PlayerData>,
                         public QmSingletonInstance<QmSquareMgr> {
 public:
  static constexpr rt::Color SquareFriendNameColor{1.0f, 0.93333334f, 0.30588236f, 1.0f};
  static constexpr int32_t kUIModeSquare = 48;
  static constexpr int32_t kFieldOptionsSquare = 3715;
  static constexpr int32_t kDisplaySquareChar = 9;

  static inline int32_t Square_ID = -1;

  // Made on first use on the persistent object "QmSquareMgr".
  static QmSquareMgr* Get();
  // The plaza's field id: the first field-list row of kind Square marked first square.
  static int32_t mSquare_ID();

  // Refuses (message 7256) while the player's level is not above the row's ReqUserLv, and
  // (7257) when the shown home field lacks a required object.
  bool IsSquareEnterCheck(int32_t fieldId);
  void Square_Change_New(const ChannelJoin2Res* reply) { Change_New(reply); }
  void _ChannelLeave(int64_t channel, const std::string& visitUserId, eQmSpaceLeaveAction action);
  void SquareLeave() { SpaceLeave(); }
  // A join asked from outside the plaza (another player's article): only a plaza channel
  // number, never ownGuildChannel (the player's guild lounge's, which the caller reads from the
  // guild manager; 0: none); false when refused.
  bool JoinFromOutside(const std::string& channelText, int64_t ownGuildChannel);

  static void ResetForTests();

 protected:
  FieldType Space() const override { return FieldType::Square; }
  const char* ManagerName() const override { return "QmSquareMgr"; }
  const char* SpaceLoadingFlagName() const override { return "bSquareFieldLoading"; }
  int32_t SpaceFieldId() override { return mSquare_ID(); }
  bool IsEnterCheck(int32_t fieldId) override { return IsSquareEnterCheck(fieldId); }
  int32_t EnterSummaryKind() const override { return kSummary_square_enter; }
  int32_t ChatSummaryKind() const override { return kSummary_square_chat; }
  int32_t SpaceUIMode() const override { return kUIModeSquare; }
  int32_t SpaceFieldOptions() const override { return kFieldOptionsSquare; }
  int32_t AvatarDisplayType() const override { return kDisplaySquareChar; }
  rt::Color NameColor(bool isFriend) const override { return isFriend ? SquareFriendNameColor : rt::Color::White(); }
  bool CountsAsGuild(const Member& member) const override { return member.bGuild; }
  bool ReportsBrokenWalk() const override { return true; }
  bool DropsBlockedSenders() const override { return false; }
  void SetChatCounts(int32_t userCount) override;
  void SetChatChannel(const std::string& channelText, int32_t maxCount) override;
  void SetHudFlag(bool inSpace) override;
  bool ClearsChatListOnEnter() const override { return true; }

 private:
  rt::Routine LeaveToVisit(std::string visitUserId);
  rt::Routine LeaveToGuild();
};
