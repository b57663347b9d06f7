// The player's avatars over the wire: a rename reaches the player's own avatar only for the one
// in use, the list replaces the presets, and an added avatar pays from both wallets and ends
// the dress-room mode only away from the own home.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/character/cd_avatar.h"
#include "context/edit/cd_edit_mode.h"
#include "context/field/qm_field_world.h"
#include "requests/qm_request_avatar.h"
#include "scripted_uris.h"
#include "social_requests_fixture.h"

namespace {

struct AvatarWindows : IQmAvatarWindows {
  std::vector<std::string> calls;
  void ReflashPresetWindow() override { calls.push_back("Reflash"); }
  void UpdateShownAvatarLists() override { calls.push_back("Lists"); }
  void AvatarAdded(bool atOwnHome) override { calls.push_back(atOwnHome ? "Added at home" : "Added away"); }
};

struct FieldOfKind : QmNoFieldWorld {
  FieldType kind = FieldType::Dovrel;
  FieldType CurFieldType() const override { return kind; }
};

}  // namespace

class AvatarRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    AvatarWindowsSeam().Install(windows_);
    FieldWorldSeam().Install(world_);
    ClientData::MyUser()->Avatar->AvatarId = 1;
    ClientData::MyUser()->Avatar->SetAvatarName(std::string("Mira"));
  }
  void Run(const char* name, rt::Routine routine) {
    ASSERT_TRUE(QmRequest::Request(name, std::move(routine)));
    ASSERT_TRUE(QueueIdle());
  }
  static std::optional<std::string> PresetName(int32_t id) {
    std::shared_ptr<CDAvatar> preset = CDAvatarPreset::Get()->GetAvatar(id);
    return preset ? preset->AvatarName() : std::nullopt;
  }
  std::shared_ptr<AvatarWindows> windows_ = std::make_shared<AvatarWindows>();
  std::shared_ptr<FieldOfKind> world_ = std::make_shared<FieldOfKind>();
};

TEST_F(AvatarRequestsTest, AListReplacesThePresetsAndARenameReachesThePlayerOnlyForTheAvatarInUse) {
  const std::set<std::string> scripted = ScriptedUris({"homelife_replies.json"});
  for (const char* uri : {"dovrel_game://v1/character/avatar/change/name", "dovrel_game://v1/character/avatar/get/list",
                          "dovrel_game://v1/character/avatar/expand/slot"})
    EXPECT_TRUE(scripted.count(uri)) << uri;
  Run("QmRequest._GetAvatarList", QmRequestAvatar::_GetAvatarList());
  EXPECT_EQ(PresetName(2), std::optional<std::string>("Mira on holiday"));
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"Lists"});

  Replies(R"({"replies": {"dovrel_game://v1/character/avatar/change/name": {"data": {"userAvatar":
      {"avatarId": 2, "avatarName": "Beach day", "characterId": 1, "isUse": false}}}}})");
  Run("QmRequest._AvatarNameChange", QmRequestAvatar::_AvatarNameChange(2, "Beach day"));
  EXPECT_EQ(PresetName(2), std::optional<std::string>("Beach day"));
  EXPECT_EQ(ClientData::MyUser()->Avatar->AvatarName(), std::optional<std::string>("Mira")) << "not the avatar in use";

  ReplyFile("homelife_replies.json");
  Run("QmRequest._AvatarNameChange", QmRequestAvatar::_AvatarNameChange(1, "Mira at work"));
  EXPECT_EQ(PresetName(1), std::optional<std::string>("Mira at work"));
  EXPECT_EQ(ClientData::MyUser()->Avatar->AvatarName(), std::optional<std::string>("Mira at work"));
  EXPECT_EQ(Int64(Bodies("dovrel_game://v1/character/avatar/change/name").back(), "avatarId"), 1);
  EXPECT_EQ(QmUiServices::HoldCount(), 0);
}

TEST_F(AvatarRequestsTest, AnAddedAvatarPaysFromBothWalletsAndEndsTheDressRoomOnlyAwayFromHome) {
  Replies(R"({"replies": {"dovrel_game://v1/character/avatar/expand/slot": {"result": 600003}}})");
  ClientData::MyUser()->Profile->SetGold(5000);
  auto look = std::make_shared<CDAvatar>();
  look->SetAvatarName(std::string("Mira in the garden"));
  Run("QmRequest._AvatarSlotExpand", QmRequestAvatar::_AvatarSlotExpand(look));
  EXPECT_EQ(PresetName(3), std::nullopt);
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 5000);
  EXPECT_TRUE(windows_->calls.empty());

  ReplyFile("homelife_replies.json");
  for (FieldType kind : {FieldType::Dovrel, FieldType::Square}) {
    world_->kind = kind;
    Run("QmRequest._AvatarSlotExpand", QmRequestAvatar::_AvatarSlotExpand(look));
  }
  EXPECT_EQ(PresetName(3), std::optional<std::string>("Mira in the garden"));
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 3900);
  EXPECT_EQ(CDEditMode::Get()->EditProfile->Gold(), 3900);
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"Added at home", "Added away"}));
  EXPECT_EQ(MessageIds().back(), 7321);
  const auto sent = Bodies("dovrel_game://v1/character/avatar/expand/slot");
  ASSERT_FALSE(sent.empty());
  const OVValue* avatar = sent.back()->Find("userAvatar");
  ASSERT_TRUE(avatar && avatar->AsDictionary());
  const OVValue* name = avatar->AsDictionary()->Find("avatarName");
  ASSERT_TRUE(name && name->AsString());
  EXPECT_EQ(*name->AsString(), "Mira in the garden");
}
