/*
 * Adapts the login's etc-data interface to the contexts that hold the values, passing each call
 * straight on. Keywords and shop tags go through one trade handler made with the object, while the
 * other calls look up their global target at the moment they run. GameOptionJson is the one call
 * that hands something back, the local options as JSON text.
 */
#include "flow/managers/qm_login_etc_data.h"

#include <string>
#include <utility>
#include <vector>

#include "context/menu/cd_main_menu.h"
#include "context/option/cd_game_option.h"
#include "context/social/cd_friend_add.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "foundation/task/qm_task_group.h"
#include "network/qm_request_etc_data.h"
#include "requests/qm_request.h"

namespace {

// The login's etc-data: today's invitations to the friend invitation, the keywords and shop tags
// to the trade contexts, the guide book's badge cleared, the local options saved.
class LoginEtcData final : public IQmEtcDataLogin {
 public:
  // Replaces the earlier count, it does not add to it.
  void SetTodayInviteCount(int count) override { CDFriendAdd::Get()->TodayInviteCount = count; }
  void SetMarketKeywordList(std::vector<std::string> keywords) override { trade_->SetMarketKeywordList(std::move(keywords)); }
  void SetRequestKeywordList(std::vector<std::string> keywords) override {
    trade_->SetRequestKeywordList(std::move(keywords));
  }
  void ShopNewTag(const Map* newTag, const Map* normalItems, const Map* cashItems, const Map* setItems) override {
    trade_->ShopNewTag(newTag, normalItems, cashItems, setItems);
  }
  void ShopNpcNewTag(const Map* npcItems) override { trade_->ShopNpcNewTag(npcItems); }
  void ClearGuideBookNewBadge() override { CDMainMenu::Get()->SetGuideBook_ShowNewBadge(false); }
  std::string GameOptionJson() override { return QmGlobalLocalDBMgr::Get().Option().ToJson(); }

 private:
  // The four trade calls dereference it directly, so MakeTradeEtcData has to give a real object.
  std::shared_ptr<IQmEtcDataLogin> trade_ = QmRequest::MakeTradeEtcData();
};

}  // namespace

std::shared_ptr<IQmEtcDataLogin> MakeQmLoginEtcData() { return std::make_shared<LoginEtcData>(); }
