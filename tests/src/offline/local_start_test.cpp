// The development start of the local mode: no sign-in, the local kind, the local user read from
// "LocalUserData.json" or made, the player filled from it, Playing reached, the store written.

#include <gtest/gtest.h>

#if QM_DEVELOPMENT_BUILD

#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_requests.h"
#include "offline/qm_local_user_store.h"
#include "offline/qm_net_function_local.h"
#include "src/flow_fixture.h"

namespace {

using S = eQmGameStatus;

// Drives a whole local-mode start through the global status manager and checks both the order of
// statuses and the user data behind it. Start configures the flow, subscribes to status changes
// and only then begins local play, so the recorded list opens with the first change. The tests run
// until Playing and then compare the player's client data with the local database manager's user
// store, and the first also compares that store with the file.
class LocalStartTest : public FlowTest {
 protected:
  void Start(const std::string& userId) {
    std::string error;
    ASSERT_TRUE(QmFlowStart::Configure(options_, &error)) << error;
    changes_connection_ = QmGlobalGameStatusMgr::Get()->StatusChanged().Connect(
        [this](S, S status) { changes_.push_back({status, frames_}); });
    QmGlobalGameStatusMgr::Get()->BeginLocalPlay(userId);
  }
  // The users the file holds now.
  static QmLocalUserStore FileUsers() {
    QmLocalUserStore users;
    auto text = QmGlobalLocalDBMgr::Get().LoadWrapped(QmGlobalLocalDBMgr::FILE_USERDATA);
    // The left side of the && keeps an empty result from being dereferenced. EXPECT is used
    // because an ASSERT needs a function that returns void, so on failure the caller still gets
    // the users, and its own lookup fails.
    EXPECT_TRUE(text && users.FromJson(*text));
    return users;
  }
};

TEST_F(LocalStartTest, ANewLocalUserIsMadePlayedToPlayingAndWrittenAtTheQuit) {
  Start("dev1");
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  EXPECT_EQ(Statuses(), (std::vector<S>{S::InitGame, S::PlayingStart, S::PlayingTutorial, S::Playing}));
  EXPECT_EQ(QmNetwork::Kind, eQmNetworkKind::Client);
  EXPECT_TRUE(QmGlobalGameStatusMgr::Get()->StoppedAt().empty());
  // The older commands' handlers are registered behind the dispatcher.
  const QmCmdResult saved = QmNetwork::Get()->Dispatch(QmNetwork::LocalTypeName<REQ_ROOM_DATASAVE>(), "{}");
  // The empty object is enough as a body: any result but UNDEFINED_REQUEST shows that the command
  // name found a handler.
  EXPECT_NE(saved.m_cmdResult, Ref_CmdResult::UNDEFINED_REQUEST) << saved.m_datajsonString;

  const QmDBUser* stored = QmGlobalLocalDBMgr::Get().LocalUsers().Find("dev1");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->Profile->NickName, "dev1");
  EXPECT_EQ(QmNetFunction::LocalUserStore(), &QmGlobalLocalDBMgr::Get().LocalUsers());
  CDUser* me = ClientData::MyUser();
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(me->Profile->UserID(), std::optional<std::string>("dev1"));
  EXPECT_EQ(me->Profile->NickName(), std::optional<std::string>("dev1"));

  QmGlobalLocalDBMgr::Get().SaveAtQuit();
  QmLocalUserStore written = FileUsers();
  ASSERT_NE(written.Find("dev1"), nullptr);
  // Comparing the JSON text covers the serialised fields at once, so no list of fields has to be
  // kept here.
  EXPECT_EQ(QmNetFunction::ToJson(*written.Find("dev1")), QmNetFunction::ToJson(*stored));
}

TEST_F(LocalStartTest, AStoredLocalUserIsReadRatherThanMadeAgain) {
  {
    QmLocalUserStore users;
    QmDBUser user(true, "dev2", 3000);
    user.Profile->NickName = "Keeper";
    user.Profile->Gold = 4321;
    ASSERT_TRUE(users.Register("dev2", user));
    // The file must be written before Start. A user made anew would be named after its id, as dev1
    // is above, so Keeper and 4321 can only come from this file.
    QmGlobalLocalDBMgr::Get().SaveWrapped(QmGlobalLocalDBMgr::FILE_USERDATA, *users.ToJson());
  }
  Start("dev2");
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  CDUser* me = ClientData::MyUser();
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(me->Profile->NickName(), std::optional<std::string>("Keeper"));
  EXPECT_EQ(QmGlobalLocalDBMgr::Get().LocalUsers().Find("dev2")->Profile->Gold, 4321);
  // A single user shows that the start registered no second one beside the one it read.
  EXPECT_EQ(QmGlobalLocalDBMgr::Get().LocalUsers().All().size(), 1u);
}

}  // namespace

#endif  // QM_DEVELOPMENT_BUILD
