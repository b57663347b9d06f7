/*
 * Gives tests of the social windows a common setup and the player records they feed in. The
 * fixture selects the Orvik kind, installs its presenter and wires the replies before a test body
 * runs. Message boxes raised through that presenter pile up in it, and a test reads back their
 * text ids. The network kind is global, so the destructor puts it back to None.
 */
#pragma once
// The friend windows from their templates over the packed UI bundle, in the platform network
// kind, with the social replies wired to them and a presenter that keeps its message boxes.

#include <memory>
#include <string>
#include <vector>

#include "../../framework_fixture.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/user/cd_user.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "ui_base/framework/common/qm_ui_framework_presenter.h"

namespace social_windows_test {

// Boxes are held in the order they were raised, repeats included: two boxes with text 7 give Ids()
// of {7, 7}.
struct BoxKeepingPresenter : QmUIFrameworkPresenter {
  std::vector<std::shared_ptr<QmMsgBox>> boxes;
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { boxes.push_back(box); }
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (const auto& b : boxes) ids.push_back(b->Spec().textId);
    return ids;
  }
};

inline std::shared_ptr<UserBriefProfile> Brief(const std::string& id, int32_t level) {
  auto p = std::make_shared<UserBriefProfile>();
  p->playerId = id;
  p->nickname = "nick-" + id;
  p->level = level;
  return p;
}

inline std::shared_ptr<UserProfile> Profile(const std::string& id, int32_t level) {
  auto p = std::make_shared<UserProfile>();
  p->playerId = id;
  p->nickname = "nick-" + id;
  p->level = level;
  return p;
}

// A followed player: hearts taken in that home today, favourite, relation.
inline std::shared_ptr<FriendInfo> Followed(const std::string& id, int32_t level, int32_t heartsTaken = 0,
                                            bool favourite = false,
                                            OrvikSocialEntity::RelationType relation = OrvikSocialEntity::RelationType::FOLLOW) {
  auto f = std::make_shared<FriendInfo>();
  f->briefProfile = Brief(id, level);
  f->socialInfo = std::make_shared<OrvikSocialEntity>();
  f->socialInfo->playerId = id;
  f->socialInfo->relationType = relation;
  // The contents object must exist before the heart count and favourite flag are written through
  // it.
  f->socialInfo->contents = std::make_shared<OrvikSocialContents>();
  f->socialInfo->contents->todayHeartCount = heartsTaken;
  f->socialInfo->contents->favorite = favourite;
  return f;
}

// Also false when there is no task object or group, so false alone does not prove the queue was
// searched.
inline bool Queued(const char* name) {
  QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
  return group && group->IsHaveSameRequestName(name);
}

class SocialWindowsTest : public framework_test::FrameworkTest {
 protected:
  SocialWindowsTest() {
    // A constructor cannot use ASSERT_, so a failure here marks the test failed and the setup
    // still goes on.
    EXPECT_TRUE(framework_test::UseSampleBundleFiles());
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    // Member initialisers run before this body, so the presenter already exists.
    UiPresenterSeam().Install(presenter);
    QmWireWindowsSocial();
    QmWireSharedAnswers();  // the answers several families share
  }
  // This body runs before the presenter member and the base fixture are destroyed.
  ~SocialWindowsTest() override {
    QmUIGlobalWindowMgr::Reset();
    framework_test::ForgetBuildInfo();
    QmNetwork::Kind = eQmNetworkKind::None;
  }
  std::shared_ptr<BoxKeepingPresenter> presenter = std::make_shared<BoxKeepingPresenter>();
};

}  // namespace social_windows_test
