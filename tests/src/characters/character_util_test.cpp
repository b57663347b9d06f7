// The utility class's character helpers reach the character handlers that windows place.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/qm_character_util.h"
#include "characters/qm_characters.h"
#include "characters/control/qm_skel_anim_control.h"
#include "context/character/cd_char.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "offline/qm_db_char.h"
#include "engine_harness.h"
#include "runtime/engine/game_object.h"

namespace {

// Checks what QmUtil's two character helpers send to the installed character handlers.
// RecordingHandlers appends an entry to calls from each of its three entry points, so a test can
// compare both the arguments and their order; a custom look is also kept in shown. The fixture
// installs this recorder in the global seam before a test and resets the seam afterwards. A test
// that resets the seam earlier can still read the recorder, because the fixture holds its own
// reference.
struct RecordingHandlers : IQmCharacterHandlers {
  struct Call {
    std::string what;
    int32_t kind = -1, id = 0;
    std::string anim, skin;
    int32_t playType = -1;
    bool force = true;
  };
  std::vector<Call> calls;
  std::shared_ptr<CDChar> shown;
  void InitCustomObject(rt::GameObject*, const ICharLook& look, const std::string& anim) override {
    calls.push_back({"init", static_cast<int32_t>(look.GetCharKind()), look.GetCharID(), anim, "", -1, false});
  }
  void SettingStartAnimInfo(rt::GameObject*, const std::string& anim, const std::string& skin, int32_t playType,
                            bool force, const std::string& previous) override {
    // Neither helper is given a previous animation in these tests, so a non-empty value fails the
    // running test, though without stopping it.
    EXPECT_TRUE(previous.empty());
    calls.push_back({"anim", -1, 0, anim, skin, playType, force});
  }
  void SetCustomCharWithID(rt::GameObject*, std::shared_ptr<CDChar> look) override {
    calls.push_back({"custom", -1, 0, "", "", -1, false});
    shown = std::move(look);
  }
};

class CharacterUtilTest : public ::testing::Test {
 protected:
  void SetUp() override { CharacterHandlersSeam().Install(std::shared_ptr<IQmCharacterHandlers>(handlers)); }
  void TearDown() override { CharacterHandlersSeam().Reset(); }
  std::shared_ptr<RecordingHandlers> handlers = std::make_shared<RecordingHandlers>();
  testing_support::EngineHarness harness;
  rt::GameObject* object = rt::GameObject::Create("Handler");
};

TEST_F(CharacterUtilTest, ADefaultLookPlaysItsAnimationWithTheSkinSettingItselfUp) {
  QmUtil::SetCharacterAnim(object, eQmCharKind::Npc, 905, "wave01", "hat");
  // One helper call makes two handler calls, and init has to come first so that the look is set up
  // before an animation and skin are put on it.
  ASSERT_EQ(handlers->calls.size(), 2u);
  EXPECT_EQ(handlers->calls[0].what, "init");
  EXPECT_EQ(handlers->calls[0].kind, static_cast<int32_t>(eQmCharKind::Npc));
  EXPECT_EQ(handlers->calls[0].id, 905);
  EXPECT_EQ(handlers->calls[1].what, "anim");
  EXPECT_EQ(handlers->calls[1].anim, "wave01");
  EXPECT_EQ(handlers->calls[1].skin, "hat");
  EXPECT_EQ(handlers->calls[1].playType, static_cast<int32_t>(QmSkelAnimControl::ePlayType::AutoSetting));
  EXPECT_FALSE(handlers->calls[1].force);

  handlers->calls.clear();
  // The log is emptied before the two calls below, so a single stray handler call from either of
  // them would show.
  QmUtil::SetCharacterAnim(nullptr, eQmCharKind::Npc, 905, "wave01", "");
  EXPECT_TRUE(handlers->calls.empty()) << "no handler object";
  CharacterHandlersSeam().Reset();
  QmUtil::SetCharacterAnim(object, eQmCharKind::Npc, 905, "wave01", "");  // no handlers: nothing
  EXPECT_TRUE(handlers->calls.empty());
}

TEST_F(CharacterUtilTest, AFriendsLookComesFromTheProfileOrTheLocalRecord) {
  UserProfile profile;
  profile.characterId = 200;
  profile.hairSkinId = 7;
  QmUtil::SetFriendChar(object, &profile, {});
  ASSERT_EQ(handlers->calls.size(), 1u);
  EXPECT_EQ(handlers->calls[0].what, "custom");
  ASSERT_TRUE(handlers->shown);
  EXPECT_EQ(handlers->shown->Char_ID(), 200);
  EXPECT_EQ(handlers->shown->HairSkinDataID(), 7);

  QmDBChar local;
  local.Char_ID = 100;
  local.FaceSkinDataID = 4;
  QmUtil::SetFriendChar(object, &local);
  // The log is not cleared between the two looks: the second brings the count from 1 to 2, while
  // shown is replaced by the look built from the local record.
  ASSERT_EQ(handlers->calls.size(), 2u);
  EXPECT_EQ(handlers->shown->Char_ID(), 100);
  EXPECT_EQ(handlers->shown->FaceSkinDataID(), 4);

  QmUtil::SetFriendChar(nullptr, &local);
  EXPECT_EQ(handlers->calls.size(), 2u) << "nothing without a handler";
}

}  // namespace
