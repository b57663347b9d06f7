/*
 * Connects the platform mailbox's state interface to the current user's CDPostBox, looked up
 * afresh on each call so no pointer is kept between calls. Without a box both questions answer
 * false, so a missing box does not count as empty, and both setters do nothing.
 */
#include "flow/managers/qm_player_post_box.h"

#include "context/client_data.h"
#include "context/postbox/cd_post_box.h"
#include "context/user/cd_user.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "network/qm_net_orvik_msg_post.h"

namespace {

// The platform mailbox's flags land on the player's post box (none before the login made it).
class PlayerPostBox final : public IQmPostBoxState {
 public:
  bool IsNewPost() override { return Box() && Box()->IsNewPost(); }
  bool IsEmpty() override { return Box() && Box()->IsEmpyt(); }
  void SetNewPostState(bool isNew) override {
    if (CDPostBox* box = Box()) box->SetNewPostState(isNew);
  }
  void SetPostBoxStateClose(bool isEmpty) override {
    if (CDPostBox* box = Box()) box->SetPostBoxStateClose(isEmpty);
  }

 private:
  static CDPostBox* Box() {
    // IsInstancing comes first, so ClientData is not asked for a user while no manager exists.
    CDUser* user = QmGlobalUserMgr::IsInstancing() ? ClientData::MyUser() : nullptr;
    return user ? user->PostBox.get() : nullptr;
  }
};

}  // namespace

std::shared_ptr<IQmPostBoxState> MakeQmPlayerPostBox() { return std::make_shared<PlayerPostBox>(); }
