#pragma once
// What the guild rows ask of the guild windows (the board main and article windows and their
// setting menu). The fallback is a client without them: nothing is shown or refreshed.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ui_services/qm_ui_enums.h"
#include "network/messages/social_records.h"
#include "runtime/base/seam.h"

struct GuildBoard;

class IQmGuildRowWindows {
 public:
  virtual ~IQmGuildRowWindows() = default;
  virtual bool IsBoardMainShown() const = 0;
  // The board main window drops that author's posts.
  virtual void RefreshBlockUser(const std::string& authorId) = 0;
  // The board main window's row of that post takes the count and toggle at once.
  virtual void UpdateMainLoveCount(const std::string& guildBoardId, int32_t loveCount,
                                   ReadingHistory::PreferenceType preferenceType) = 0;
  virtual void OpenPost(const std::shared_ptr<GuildBoard>& board) = 0;
  virtual void ClosePost() = 0;
  virtual void OpenSetting(const std::shared_ptr<GuildBoard>& board, eQmWindowType windowType) = 0;
  virtual void OpenCommentSetting(const std::shared_ptr<Comment>& comment) = 0;
  // The guild search window: shown, a join request, a cancellation (which asks first).
  virtual bool IsJoinWindowShown() const = 0;
  virtual void RequestJoinGuild(const std::string& guildId) = 0;
  virtual void CancelJoinGuild(const std::string& guildId) = 0;
};

class QmNoGuildRowWindows : public IQmGuildRowWindows {
 public:
  bool IsBoardMainShown() const override { return false; }
  void RefreshBlockUser(const std::string&) override {}
  void UpdateMainLoveCount(const std::string&, int32_t, ReadingHistory::PreferenceType) override {}
  void OpenPost(const std::shared_ptr<GuildBoard>&) override {}
  void ClosePost() override {}
  void OpenSetting(const std::shared_ptr<GuildBoard>&, eQmWindowType) override {}
  void OpenCommentSetting(const std::shared_ptr<Comment>&) override {}
  bool IsJoinWindowShown() const override { return false; }
  void RequestJoinGuild(const std::string&) override {}
  void CancelJoinGuild(const std::string&) override {}
};

rt::Seam<IQmGuildRowWindows>& GuildRowWindowsSeam();
