/*
 * Checks that a signed-in user survives a restart through a file, and what happens when no file is
 * named. Restart wipes the backend's static state and names the same file again, so a user found
 * afterwards was read from disk. The tests change the user by signing in, unlinking or signing
 * out, restart, and compare what comes back.
 */
#include "runtime/sdk/mobile_backend.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "runtime/base/clock.h"
#include "runtime/base/file_io.h"
#include "temp_dir.h"

namespace {

using rt::sdk::BackendCredential;
using rt::sdk::MobileBackend;

// The phone's SDK keeps its signed-in user on the device: a new process (everything in memory
// gone, the same file named again) finds it there.
class MobileBackendDeviceFileTest : public ::testing::Test {
 protected:
  MobileBackendDeviceFileTest() { Restart(); }
  ~MobileBackendDeviceFileTest() override { MobileBackend::Reset(); }
  void Restart() {
    MobileBackend::Reset();
    MobileBackend::KeepSignedInUserIn(file_);
  }
  testing_support::TempDir dir_;
  // Must stay below dir_, because members are initialised in declaration order and this one uses
  // the folder.
  std::string file_ = dir_.File("backend/user");
};

TEST_F(MobileBackendDeviceFileTest, AGuestIsTheSameUserInTheNextProcessAndCanAskForItsToken) {
  auto signIn = MobileBackend::SignInAnonymously();
  ASSERT_TRUE(signIn->IsCompletedSuccessfully());
  const std::string id = signIn->User()->UserId;
  struct stat info {};
  ASSERT_EQ(::stat(file_.c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type; 0600 is read and write for the
  // owner and nothing for group or others.
  EXPECT_EQ(info.st_mode & 0777, 0600u) << "only the player's account may read it";

  Restart();
  auto user = MobileBackend::CurrentUser();
  ASSERT_NE(user, nullptr) << "the guest is still signed in";
  EXPECT_EQ(user->UserId, id);
  // Asking for a token shows that the restored user is one the backend can still vouch for, not
  // merely an id read from the file. The token is then verified against the key, that id and the
  // present time.
  auto token = MobileBackend::GetIdToken(id, false);
  ASSERT_TRUE(token->IsCompletedSuccessfully()) << token->Error();
  EXPECT_TRUE(rt::sdk::VerifyBackendIdToken(MobileBackend::TokenKey(), token->Text(), id,
                                            rt::Clock::Current()->UtcNow().ToUnixTimeMilliseconds()));
  EXPECT_EQ(MobileBackend::SignInAnonymously()->User()->UserId == id, false)
      << "a new anonymous sign-in is another account, as before";
}

TEST_F(MobileBackendDeviceFileTest, TheLinkedProvidersComeBackAndAnUnlinkOrASignOutIsKept) {
  auto signIn = MobileBackend::SignInWithCredential(BackendCredential{"google.com", "token-1", ""});
  ASSERT_TRUE(signIn->IsCompletedSuccessfully());
  const std::string id = signIn->User()->UserId;
  Restart();
  ASSERT_NE(MobileBackend::CurrentUser(), nullptr);
  EXPECT_EQ(MobileBackend::CurrentUser()->ProviderIds, std::vector<std::string>{"google.com"});

  ASSERT_TRUE(MobileBackend::Unlink(id, "google.com")->IsCompletedSuccessfully());
  Restart();
  ASSERT_NE(MobileBackend::CurrentUser(), nullptr);
  // Removing the last provider leaves the account signed in, with an empty list.
  EXPECT_TRUE(MobileBackend::CurrentUser()->ProviderIds.empty());

  MobileBackend::SignOut();
  // Signing out deletes the file at once, so the restart below has nothing to load.
  EXPECT_FALSE(rt::FileExists(file_));
  Restart();
  EXPECT_EQ(MobileBackend::CurrentUser(), nullptr) << "signed out stays signed out";
}

TEST_F(MobileBackendDeviceFileTest, AFileThatHoldsNoUserIdSignsNobodyIn) {
  // Covers an empty file, a bare newline, a missing bk- prefix, and a right prefix followed by
  // nothing, by unaccepted letters or by a path.
  for (const char* text : {"", "\n", "someone-else\n", "bk-\n", "bk-12ZZ\n", "bk-../../x\n"}) {
    SCOPED_TRACE(text);
    // The write returns an error that tests as false on success, so this asserts that the file was
    // written.
    ASSERT_FALSE(rt::WriteAllText(file_, text));
    Restart();
    EXPECT_EQ(MobileBackend::CurrentUser(), nullptr);
  }
}

TEST(MobileBackendTest, WithoutADeviceFileTheUserLivesAsLongAsTheProcess) {
  MobileBackend::Reset();
  ASSERT_TRUE(MobileBackend::SignInAnonymously()->IsCompletedSuccessfully());
  // Unlike Reset, this keeps the user in memory, and no file has been named that could bring one
  // back.
  MobileBackend::SimulateRestart();
  EXPECT_NE(MobileBackend::CurrentUser(), nullptr) << "the in-process stand-in keeps it";
  MobileBackend::Reset();
  EXPECT_EQ(MobileBackend::CurrentUser(), nullptr);
}

}  // namespace
