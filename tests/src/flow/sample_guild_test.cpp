// The sample player's guild, played as a player plays it. The guild square's office: its empty
// donation slot opens the picker of what the guild takes (her two cupboards), one cupboard is
// chosen, the count raised to both, the donation sent and answered: the cupboards leave her bag
// and her badge points, contribution and the guild's experience grow. The member list's table
// of attendance rewards counts down to the guild's next day. On the guild board, a post she
// writes comes back as she wrote it, new and of now. The office shows the guild's mark, and the
// search's rows find its thumbnail (the sample guild named no mark: an empty frame).

#include <algorithm>
#include <string>
#include <vector>

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/client_data.h"
#include "context/guild/cd_guild.h"
#include "context/guild/cd_guild_office.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "field_flow_support.h"
#include "foundation/util/qm_util_friends.h"
#include "foundation/util/qm_util_state.h"
#include "../flow_fixture.h"
#include "../flow_windows_support.h"
#include "network/messages/guild_board_messages.h"
#include "network/qm_network.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "ui/slots/economy/qm_ui_layout_exchange_slots.h"
#include "ui/slots/social/qm_ui_layout_guild_timeline_article_slot.h"
#include "ui/windows/guild/qm_ui_window_guild_office.h"
#include "ui/windows/guild/qm_ui_window_guild_timeline_main.h"
#include "ui/windows/guild/qm_ui_window_guild_timeline_write.h"
#include "ui/windows/item/qm_ui_window_exchange_item.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_url_image_load_manager.h"

namespace sample_guild {
namespace {

using flow_windows::Shown;
using flow_windows::Window;
using flow_windows::Child;

constexpr int32_t kCupboard = 26;

CDUser* Me() { return ClientData::MyUser(); }
CDProfile* Profile() { return Me() && Me()->Profile ? Me()->Profile.get() : nullptr; }
int32_t Held(int32_t itemId) { return Me() && Me()->Inventory ? Me()->Inventory->GetItemCount(itemId) : -1; }

class SampleGuildTest : public flow_windows::SampleHomeFlowTest {
 protected:
  // Playing, the guild's office opened from the home menu: the office's avatar view, its body and
  // the body's front skeleton (call in ASSERT_NO_FATAL_FAILURE).
  void OpenTheOfficesAvatar(QmObjectHandler*& preview, QmObjectChar*& body, QmSpine::SkeletonAnimation*& skeleton) {
    ASSERT_NO_FATAL_FAILURE(BeginPlaying());
    ASSERT_TRUE(Press(eQmWindowType::Room_Hud_Menu, "Buttons/Btn_Guild"));
    ASSERT_TRUE(Press(eQmWindowType::Guild_hud_main, "Btn_Office"));
    RunFrames(30);
    QmUIWindowGuildOffice* office = QmUIMode::WindowGuildOffice();
    ASSERT_NE(office, nullptr);
    preview = dynamic_cast<QmObjectHandler*>(office->m_CharacterObjectHandler.Get());
    body = preview ? preview->CharObj() : nullptr;
    ASSERT_NE(body, nullptr);
    rt::GameObject* front = body->GetGameObject()->FindChild("Front");
    skeleton = front ? front->GetComponent<QmSpine::SkeletonAnimation>() : nullptr;
    ASSERT_TRUE(skeleton && skeleton->state());
  }
  // The picker's rows on the screen.
  std::vector<QmUILayoutExchangeItemSlot*> PickerRows() {
    QmUIWindowExchangeItemSelect* picker = QmUIWindowExchangeItemSelect::Existing();
    if (!picker || !picker->IsShowWindow() || !picker->ExchangeItemLayout) return {};
    std::vector<QmUILayoutExchangeItemSlot*> rows;
    for (QmUILayoutExchangeItemSlot* row : picker->ExchangeItemLayout->FindDrawItems<QmUILayoutExchangeItemSlot>(true, false))
      if (row->m_data && row->GetGameObject()->ActiveInHierarchy()) rows.push_back(row);
    return rows;
  }
};

TEST_F(SampleGuildTest, TheOfficeTakesHerCupboardsAndTheDonationIsAnswered) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ASSERT_EQ(Held(kCupboard), 2) << "the sample player keeps two cupboards";
  ASSERT_NE(Profile(), nullptr);
  const int32_t badges = Profile()->BadgePoint();
  const int32_t contribution = Profile()->UserGuildContribution();

  ASSERT_TRUE(Press(eQmWindowType::Room_Hud_Menu, "Buttons/Btn_Guild"));
  ASSERT_TRUE(Press(eQmWindowType::Guild_hud_main, "Btn_Office")) << "the guild square's menu";
  ASSERT_TRUE(Press(eQmWindowType::Guild_Office_Main, "Bg/Donation/Btn_Slot_Empty")) << "the office's empty slot";
  ASSERT_TRUE(RunUntil([&] { return Shown(eQmWindowType::ExchangeMachine_Select) && LoadingDone(); }, 100000));
  RunFrames(45);
  std::vector<QmUILayoutExchangeItemSlot*> rows = PickerRows();
  ASSERT_EQ(rows.size(), 1u) << "the picker offers what the guild takes of her bag";
  EXPECT_EQ(rows.front()->m_data->m_itemId, kCupboard);

  TouchUIObject(rows.front()->GetGameObject());
  ASSERT_TRUE(RunUntil([] { return !Shown(eQmWindowType::ExchangeMachine_Select) && LoadingDone(); }, 100000))
      << "a choice closes the picker";
  ASSERT_TRUE(Press(eQmWindowType::Guild_Office_Main, "Bg/Donation/Btn_Plus")) << "both cupboards";
  ASSERT_TRUE(Press(eQmWindowType::Guild_Office_Main, "Bg/Donation/Btn_Donate"));
  // The boxes (the confirmation, then the badges taken) are answered OK by the screen.
  ASSERT_TRUE(RunUntil([] { return Held(kCupboard) == 0 && LoadingDone(); }, 100000))
      << "the server took both; the bag still holds " << Held(kCupboard);
  RunFrames(10);
  EXPECT_EQ(Profile()->BadgePoint(), badges + 26) << "13 badge points a cupboard";
  EXPECT_EQ(Profile()->UserGuildContribution(), contribution + 26);
  EXPECT_EQ(CDGuildOffince::Get()->GuildExp(), 1476) << "the guild's experience from the reply";
}

TEST_F(SampleGuildTest, TheAttendanceRewardTableCountsDownToTheGuildsNextDay) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ASSERT_TRUE(Press(eQmWindowType::Room_Hud_Menu, "Buttons/Btn_Guild"));
  ASSERT_TRUE(Press(eQmWindowType::Guild_hud_main, "Btn_Members"));
  ASSERT_TRUE(Press(eQmWindowType::Guild_Member_Main, "Bg/Btn_Reward"));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Guild_Popup_Reward) && LoadingDone(); }, 100000));
  RunFrames(30);
  const double hoursLeft = (CDGuild::Get()->expireTime - QmNetwork::CalculateServerUtcNow()).TotalHours();
  EXPECT_GT(hoursLeft, 22.0) << "the lounge names the next day a day ahead";
  EXPECT_LE(hoursLeft, 23.0);
  const std::optional<std::string> shown = CDGuild::Get()->MissionRemainTime();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->find("22"), 0u) << *shown << ": hours left, not a spent day";
}

TEST_F(SampleGuildTest, TheOfficeShowsTheGuildsMarkAndTheSearchFindsItsThumbnail) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ASSERT_TRUE(Press(eQmWindowType::Room_Hud_Menu, "Buttons/Btn_Guild"));
  ASSERT_TRUE(Press(eQmWindowType::Guild_hud_main, "Btn_Office"));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Guild_Office_Main) && RequestsSettled(); }, 100000));
  auto* office = dynamic_cast<QmUIWindowGuildOffice*>(Window(eQmWindowType::Guild_Office_Main));
  ASSERT_TRUE(office && office->m_GuildMainUrlLoader);
  const std::string markUrl = CDGuildOffince::Get()->GuildMarkURL().value_or("");
  EXPECT_FALSE(markUrl.empty()) << "the guild's reply names its mark";
  rt::ui::UITexture* shown = office->m_GuildMainUrlLoader->m_UITexture.Get();
  ASSERT_NE(shown, nullptr);
  RunUntil([&] { return shown->mainTexture() && shown->IsActiveAndEnabled(); }, 100000);
  ASSERT_TRUE(shown->mainTexture()) << "the mark was never drawn into its frame";
  EXPECT_TRUE(shown->IsActiveAndEnabled());
  const rt::Texture2D& mark = *shown->mainTexture();
  const rt::Color32 middle = mark.GetPixel32(mark.Width() / 2, mark.Height() / 2);
  EXPECT_EQ(middle.a, 255) << "the mark covers its middle";
  EXPECT_GT(middle.g, middle.b) << "a green mark";
  // On the screen in its own colours, for a member too, whose mark is not a button (it was drawn
  // at half its brightness, in the disabled button's grey).
  RunFrames(2);
  rt::Camera* camera = QmUIGlobalWindowMgr::Get()->HudCamera.Get();
  ASSERT_NE(camera, nullptr);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const rt::Vector3& corner : shown->worldCorners()) {
    const rt::Vector3 at = camera->WorldToScreenPoint(corner);
    x0 = std::min(x0, at.x), y0 = std::min(y0, at.y), x1 = std::max(x1, at.x), y1 = std::max(y1, at.y);
  }
  std::shared_ptr<rt::Texture2D> screen = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(screen);
  // The shield's green, above the leaf (the picture is drawn the same way up as the screen).
  const rt::Color32 onScreen = screen->GetPixel32(static_cast<int>((x0 + x1) / 2), static_cast<int>(y0 + (y1 - y0) * 0.8f));
  const rt::Color32 drawn = mark.GetPixel32(mark.Width() / 2, static_cast<int>(mark.Height() * 0.8f));
  EXPECT_NEAR(onScreen.r, drawn.r, 12) << "red on the screen and in the picture";
  EXPECT_NEAR(onScreen.g, drawn.g, 12) << "green";
  EXPECT_NEAR(onScreen.b, drawn.b, 12) << "blue";

  // A search row shows the mark's thumbnail from the image server.
  const std::string thumb = QmUtil::GateImageUrl(QmUtil::GetProfileImageUrl(QmUtil::GetThumbnailUrl(markUrl), true));
  ASSERT_FALSE(thumb.empty()) << markUrl;
  int calls = 0;
  bool loaded = false;
  QmUrlImageLoadManager::Get()->LoadImage(thumb, [&](QmImageUrlLoadInfo* info) {
    ++calls;
    loaded = info != nullptr;
  });
  ASSERT_TRUE(RunUntil([&] { return calls > 0; }, 100000));
  EXPECT_TRUE(loaded) << thumb;
  std::shared_ptr<rt::Texture2D> small = QmUrlImageLoadManager::Get()->GetLoadedImage(thumb);
  ASSERT_TRUE(small);
  EXPECT_LT(small->Width(), mark.Width()) << "the thumbnail is the small one";
  QmUrlImageLoadManager::ResetForTests();
}

// The board's post of that id, as its shown tab holds it.
std::shared_ptr<GuildBoard> BoardPost(const std::string& id) {
  QmUIWindowGuildTimeLineMain* board = QmUIMode::WindowGuildTimeLineMain();
  if (!board || !board->IsShowWindow()) return nullptr;
  for (const auto& item : board->LayoutItemDatas()) {
    auto data = item ? item->GetDrawData<QmUILayoutGuildTimeLineArticleSlot::ArticleSlotData>() : nullptr;
    if (data && data->mArticle && data->mArticle->guildBoardId.value_or("") == id) return data->mArticle;
  }
  return nullptr;
}

TEST_F(SampleGuildTest, APostOnTheGuildBoardComesBackAsSheWroteIt) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ASSERT_TRUE(Press(eQmWindowType::Room_Hud_Menu, "Buttons/Btn_Guild"));
  ASSERT_TRUE(Press(eQmWindowType::Guild_hud_main, "Btn_Board"));
  ASSERT_TRUE(RunUntil([] { return BoardPost("gb-board-1") != nullptr && LoadingDone(); }, 100000)) << "the board's posts";
  ASSERT_TRUE(Press(eQmWindowType::Guild_Timeline_Main, "Bg/Btn_Write"));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Guild_Timeline_Write); }, 100000));
  QmUIWindowGuildTimeLineWrite* write = QmUIMode::WindowGuildTimeLineWrite();
  ASSERT_TRUE(write && write->InputContent);
  write->InputContent->SetValue("Seeds for everyone");
  RunFrames(2);
  ASSERT_TRUE(Press(eQmWindowType::Guild_Timeline_Write, "Btn_Write"));
  ASSERT_TRUE(RunUntil([] { return BoardPost("gb-board-3") != nullptr && LoadingDone(); }, 100000)) << "her new post";
  const int64_t nowMs = QmNetwork::CalculateServerUtcNow().ToUnixTimeMilliseconds();
  const std::shared_ptr<GuildBoard> post = BoardPost("gb-board-3");
  EXPECT_EQ(post->content.value_or(""), "Seeds for everyone");
  EXPECT_EQ(post->loveCount, 0) << "nobody has liked it yet";
  EXPECT_EQ(post->commentCount, 0) << "nor replied";
  EXPECT_NEAR(static_cast<double>(post->regTime), static_cast<double>(nowMs), 60000.0) << "written now";
}

// A full-screen window that stops the field's skeletons leaves the bodies drawn among its own
// widgets playing: the office's own avatar plays on while the field stands still.
TEST_F(SampleGuildTest, TheOfficesOwnAvatarPlaysOnWhileTheFieldsSkeletonsStop) {
  QmObjectHandler* preview = nullptr;
  QmObjectChar* body = nullptr;
  QmSpine::SkeletonAnimation* skeleton = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenTheOfficesAvatar(preview, body, skeleton));
  preview->SettingStartAnimInfo("walk01");  // a state that moves
  const eQmPerformanceOption was = QmUtil::PerformanceOption;
  QmUtil::PerformanceOption = eQmPerformanceOption::SkeletonUpdateStop;
  RunFrames(2);
  const std::shared_ptr<QmSpine::TrackEntry> track = skeleton->state()->GetCurrent(0);
  ASSERT_NE(track, nullptr);
  const float before = track->time;
  RunFrames(30);
  const float after = track->time;
  QmUtil::PerformanceOption = was;
  EXPECT_GT(after - before, 0.3f) << "half a second of walk in 30 frames";
}


// Her avatar in the office comes out of the pool from the loading screen, where it walked. It
// stands there: stand01 turns no bone, so every bone keeps its setup angle, with no crossfade
// from the walk it no longer plays (the legs would stay in a stride).
TEST_F(SampleGuildTest, TheOfficesOwnAvatarStandsAfterTheLoadingScreensWalk) {
  QmObjectHandler* preview = nullptr;
  QmObjectChar* body = nullptr;
  QmSpine::SkeletonAnimation* skeleton = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenTheOfficesAvatar(preview, body, skeleton));
  EXPECT_EQ(body->CreateType, QmObjectChar::eCreateType::UsePool);
  ASSERT_NE(skeleton->skeleton(), nullptr);
  const std::shared_ptr<QmSpine::TrackEntry> track = skeleton->state()->GetCurrent(0);
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->ToString(), "stand01");
  ASSERT_NE(skeleton->skeleton()->FindBone("leg_l"), nullptr);
  EXPECT_EQ(track->previous, nullptr);
  for (const std::unique_ptr<QmSpine::Bone>& bone : skeleton->skeleton()->Bones()) {
    SCOPED_TRACE(bone->ToString());
    EXPECT_FLOAT_EQ(bone->rotation, bone->data->rotation);
  }
}

}  // namespace
}  // namespace sample_guild
