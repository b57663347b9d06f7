// Components, records and enums that templates and stored data name: each is registered under
// its name, a template sets its fields, and each enum's names and values lead to each other.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/guild/cd_guild_popups.h"
#include "characters/qm_camera.h"
#include "engine_harness.h"
#include "field/placement/qm_field_touch_trigger.h"
#include "field/placement/qm_placement_object_with_balloon.h"
#include "field_ai/qm_npc_manager.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/qm_status_notices.h"
#include "gamedata/pets_shops/pet_enums.h"
#include "gamedata/world/npc_ai_data.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_login_result.h"
#include "runtime/base/enum_names.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/sprites/sprite.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "skeletal/sprites/qm_tk2d_collection_links.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_reward_list.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"

namespace {

using Member = std::pair<const char*, int64_t>;

// The enum's members, in value order, are exactly these.
template <class E>
void ExpectMembers(const std::vector<Member>& expected) {
  // The registered information is checked in both directions: Parse leads from name to value, and
  // EnumName leads from value back to name.
  const rt::EnumInfo& info = rt::EnumInfoOf<E>();
  // Adds the enum's name to each failure, since one test runs this helper for several enums.
  SCOPED_TRACE(info.Name());
  // The loop below looks only at expected members, so the equal count is what catches an extra
  // one. A failed ASSERT leaves just this call, and the test goes on to the next enum.
  ASSERT_EQ(info.DeclaredMembers().size(), expected.size());
  for (const auto& [name, value] : expected) {
    // The expected value is wrapped in an optional, so a name that does not parse is reported as a
    // mismatch and not read as a number.
    EXPECT_EQ(info.Parse(name, false), std::optional<int64_t>(value)) << name;
    const char* back = rt::EnumName(static_cast<E>(value));
    ASSERT_NE(back, nullptr) << value;
    EXPECT_STREQ(back, name);
  }
  // An unknown name must give no value at all. Falling back to 0 would pass for a real member,
  // such as None or Default.
  EXPECT_EQ(info.Parse("NoSuchMember", false), std::nullopt);
}

// Each list must be changed together with its enum: adding, renaming or renumbering a member fails
// here.
TEST(NamedEnums, EachMembersNameAndValueLeadToEachOther) {
  ExpectMembers<Quenmar::GameData::Type_NPCAIType>(
      {{"None", 0}, {"MoveToPoints", 1}, {"MoveToTarget", 2}, {"Talking", 3}, {"Max", 4}});
  ExpectMembers<Quenmar::GameData::ePetFoodUseType>({{"Default", 0}, {"OnlyCatch", 1}, {"OnlyFood", 2}});
  ExpectMembers<eMarketItemState>({{"None", 0}, {"Normal", 1}, {"IsAlreadySell", 2}});
  ExpectMembers<eSimpleNoticeType>({{"Immediate", 0}, {"Schedule", 1}, {"Max", 2}});
  ExpectMembers<eQmMaterialLinkType>({{"Normal", 0}, {"PathName_EachFile", 1}, {"PathName_Group", 2}, {"NGUIAtlas", 3}});
  // Values need not be contiguous: after COMPLETE at 2 the numbering jumps to 100, so 103 has to
  // lead to FAIL and not to a position in the list.
  ExpectMembers<eQmNetLoginResult>({{"OK", 0}, {"SUCCESS", 1}, {"COMPLETE", 2}, {"ERROR", 100}, {"TIMEOUT", 101},
                                    {"EXPIRED", 102}, {"FAIL", 103}});
}

class NamedComponentsTest : public ::testing::Test {
 protected:
  // Compiles the template text and instantiates it. Bad text is recorded as a failure with the
  // compiler's message and gives null, so the caller must check the result before using it.
  rt::GameObject* Make(const std::string& text) {
    std::string error;
    auto data = rt::TemplateData::Compile("Named.template", text, nullptr, &error);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return void and cannot be used in a
    // function that returns a pointer.
    EXPECT_NE(data, nullptr) << error;
    return data ? data->Instantiate() : nullptr;
  }
  // A member, so the engine is set up before each test body and outlives the objects made in it.
  testing_support::EngineHarness h_;
};

TEST_F(NamedComponentsTest, TemplatesCarryThemByTheirNamesWithTheirFields) {
  // A ref is the object's path below Root, the same path FindChild takes later, and the field's
  // type decides which component on that object it means: "Balloon/Up" gives the AudioSource
  // there. Objects renamed here must be renamed in the lookups below too.
  rt::GameObject* root = Make(R"({"name": "Root", "children": [
    {"name": "Loader", "components": [{"type": "QmUIUrlImageLoaderField", "fields": {"m_Widget": {"ref": "Loader/Frame"},
                                        "m_IsProfileImage": false}}],
     "children": [{"name": "Frame", "components": [{"type": "UIWidget"}]}]},
    {"name": "Balloon", "components": [{"type": "QmPlacementObject_AirBalloon", "fields": {
         "m_touch": {"ref": "Balloon/Touch"}, "m_up": {"ref": "Balloon/Up"}, "m_down": {"ref": "Balloon/Down"}}}],
     "children": [{"name": "Touch", "components": [{"type": "AudioSource"}]},
                  {"name": "Up", "components": [{"type": "AudioSource"}]},
                  {"name": "Down", "components": [{"type": "AudioSource"}]}]},
    {"name": "PetView", "components": [{"type": "QmPetViewEdit", "fields": {"skelAnim": [
         {"ref": "PetView/Body"}, {"ref": "PetView/Tail"}, {"ref": "PetView/Body"}, {"ref": "PetView/Tail"},
         {"ref": "PetView/Body"}]}}],
     "children": [{"name": "Body", "components": [{"type": "SkeletonAnimation"}]},
                  {"name": "Tail", "components": [{"type": "SkeletonAnimation"}]}]},
    {"name": "Marker", "components": [{"type": "QmFarmingResultObject", "fields": {"IconSprite": {"ref": "Marker/Icon"}}}],
     "children": [{"name": "Icon", "components": [{"type": "Sprite"}]}]},
    {"name": "Touch", "components": [{"type": "QmFieldTouchTrigger"}, {"type": "QmFieldTouchHandler"}]},
    {"name": "Rewards", "components": [{"type": "QmUIWindowVoyExploreRewardPopup"}]},
    {"name": "CheckIn", "components": [{"type": "CDPopupGuildCheckInReward"}]},
    {"name": "Eye", "components": [{"type": "Camera"}, {"type": "QmShaderCameraSetting"}]}
  ]})");
  // Everything below goes through root, so the test stops here if the template did not compile.
  ASSERT_NE(root, nullptr);

  auto* loader = root->FindChild("Loader")->GetComponent<QmUIUrlImageLoaderField>();
  ASSERT_NE(loader, nullptr);
  // Comparing with the component found in the tree shows that the reference leads to this very
  // instance, not merely to something of the right type.
  EXPECT_EQ(loader->m_Widget.Get(), root->FindChild("Loader/Frame")->GetComponent<rt::ui::UIWidget>());
  EXPECT_FALSE(loader->m_IsProfileImage) << "the loader's own fields as well";

  auto* balloon = root->FindChild("Balloon")->GetComponent<QmPlacementObject_AirBalloon>();
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->m_up.Get(), root->FindChild("Balloon/Up")->GetComponent<rt::AudioSource>());
  // Two unset references would both be null and so equal; being different shows that the fields
  // did not end up on one object.
  EXPECT_NE(balloon->m_touch.Get(), balloon->m_down.Get());

  auto* view = root->FindChild("PetView")->GetComponent<QmPetViewEdit>();
  ASSERT_NE(view, nullptr);
  // Has to stop the test on a wrong size, as slots 0, 1 and 4 are indexed next.
  ASSERT_EQ(view->skelAnim.size(), QmPetViewEdit::kSlotCount);
  // Checked first, so that the comparison of slots 4 and 0 below cannot pass on two nulls.
  EXPECT_NE(view->skelAnim[0].Get(), nullptr);
  EXPECT_EQ(view->skelAnim[1].Get(), root->FindChild("PetView/Tail")->GetComponent<QmSpine::SkeletonAnimation>());
  // Slots 0, 2 and 4 all name PetView/Body, so they must share one component.
  EXPECT_EQ(view->skelAnim[4].Get(), view->skelAnim[0].Get());
  // Made directly and not from a template, so the slot count here comes from the component itself
  // and not from the five refs above.
  EXPECT_EQ(QmPetViewEdit().skelAnim.size(), QmPetViewEdit::kSlotCount) << "five empty slots when made";

  auto* marker = root->FindChild("Marker")->GetComponent<QmFarmingResultObject>();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->IconSprite.Get(), root->FindChild("Marker/Icon")->GetComponent<rt::sprites::Sprite>());

  EXPECT_NE(root->FindChild("Touch")->GetComponent<QmFieldTouchHandler>(), nullptr);
  auto* trigger = root->FindChild("Touch")->GetComponent<QmFieldTouchTrigger>();
  ASSERT_NE(trigger, nullptr);
  // The template gives the trigger no fields, so this layer kind is the component's own.
  EXPECT_EQ(trigger->GetRoomLayerKind(), QmFieldDepthChecker::eLayerKind::TouchTrigger);

  // The template says QmUIWindowVoyExploreRewardPopup while this lookup asks for
  // QmUIWindowExploreRewardPopup, so the registered name has to produce a component that also
  // counts as the latter.
  auto* rewards = root->FindChild("Rewards")->GetComponent<QmUIWindowExploreRewardPopup>();
  ASSERT_NE(rewards, nullptr) << "the voyage list is the air balloon's twin";
  // Checked before sending, because a message that nobody handles would leave the object active as
  // well, and the check after it could not tell the two cases apart.
  EXPECT_TRUE(rewards->HandlesMessage("OnButton_Confirm")) << "its OK button is heard";
  root->FindChild("Rewards")->SendMessage("OnButton_Confirm");
  EXPECT_TRUE(root->FindChild("Rewards")->ActiveSelf()) << "and does nothing";

  EXPECT_NE(root->FindChild("CheckIn")->GetComponent<CDPopupGuildCheckInReward>(), nullptr);
  auto* setting = root->FindChild("Eye")->GetComponent<QmShaderCameraSetting>();
  ASSERT_NE(setting, nullptr);
  // The template sets no field on this component, so it has to find the Camera on its own object
  // by itself.
  EXPECT_EQ(setting->myCamera.Get(), root->FindChild("Eye")->GetComponent<rt::Camera>()) << "its own camera";
}

}  // namespace
