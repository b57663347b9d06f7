// The lucky-box opening on real frame time: the start wait, one capsule and one reveal per
// result with their force waits and automatic advance, the remaining count, skip straight to the
// result window, the result layouts and sound by grade, and an exchange shown without opening.

#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "../../../gamedata_support.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "runtime/engine/time.h"
#include "context/shop/cd_lucky_box.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/shared_records.h"
#include "network/qm_net_random.h"
#include "network/qm_time_system.h"
#include "foundation/sound/qm_bgm_play.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/slots/economy/qm_ui_layout_lb_result.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"
#include "ui/windows/luckybox/qm_ui_window_lucky_box_opening.h"

namespace framework_test {
namespace {

using W = eQmWindowType;

// Box 35 is paid in materials: a draw decision stops silently, so only its flags are set.
class LuckyBoxOpeningTest : public FrameworkTest {
 protected:
  // Every table is created, also those the test leaves empty, and each table's info is cleared in
  // the same pass, before the new text image goes in. The rest builds one box on sale, which every
  // test here draws from.
  LuckyBoxOpeningTest() {
    std::string script;
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) {
      script += Quenmar::GameData::DBC_CreateTableSql(*info);
      info->clear();
    }
    // The three goods carry one grade each: 101 is grade 0, 102 grade 2 and 103 grade 1. Goods 102
    // is worth 1500 so that the exchange test can see a thousands separator in the amount. The
    // goods ids (101 to 103) differ from the item ids (21 to 23), so a mix-up of the two shows.
    gamedata_test::UseTextImage({script + R"(
INSERT INTO ItemData (ItemId, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (21, 'Chair', 'Chair', 'Chair'), (22, 'Lamp', 'Lamp', 'Lamp'), (23, 'Rug', 'Rug', 'Rug');
INSERT INTO LuckyBoxInfo (LBId, LBName_Kor, LBName_Eng, LBName_Jpn, LBBuyPriceType, IsShow) VALUES
  (35, 'Craft box', 'Craft box', 'Craft box', 4, 1);
INSERT INTO LBGoods (LBRewardId, LBId, ItemId, ItemValue, LBItemGrade, SortIndex) VALUES
  (101, 35, 21, 1, 0, 3), (102, 35, 22, 1500, 2, 1), (103, 35, 23, 1, 1, 2);
INSERT INTO LBCapsuleType (Value, Name_Kor, Name_Eng, Name_Jpn, SmallIcon) VALUES
  (0, 'n', 'n', 'n', 'capsule_normal'), (1, 'r', 'r', 'r', 'capsule_rare'), (2, 's', 's', 's', 'capsule_super');
)"});
    mgr = QmLuckyBoxMgr::Get();
    auto sale = std::make_shared<LuckyBox>();
    sale->id = 35;
    sale->show = true;
    // A tick is 100 ns, so dividing by ten million gives whole Unix seconds, the unit of the
    // sale's start and end times.
    const int64_t now = (QmTimeSystem::UtcNow() - rt::DateTime::UnixEpoch).Ticks() / 10'000'000;
    // The sale spans an hour on either side of now, so the box is on sale however long the test
    // takes.
    sale->startTime = now - 3600;
    sale->endTime = now + 3600;
    std::vector<std::shared_ptr<LuckyBox>> list = {sale};
    mgr->SetByOrvik(&list, {});
  }
  // Frames of real time (the time scale is 0: nothing here may count game time).
  void Seconds(float s) {
    // The half rounds to the nearest frame: 0.7 s is 42 frames even when the float product falls
    // just below 42, where a plain cast would lose one.
    const int frames = static_cast<int>(s * 60 + 0.5f);
    h.Step(frames, 1.0 / 60);
  }
  // Stands in for a whole purchase: the buy picks the box and the single or multi draw, then the
  // result is handed over as a list of goods ids. The random seed is set between the two, so
  // whatever the result handling takes from QmNetRandom repeats from run to run. The batches run
  // last, so the windows have reacted when this returns.
  void Draw(std::vector<int32_t> ids, bool ten) {
    mgr->BuyLuckyBox(mgr->LuckyBoxList().front(), ten, false);
    Quenmar::Network::QmNetRandom::Seed(3);
    mgr->SetBuyResult(std::move(ids), false);
    RunBatches();
  }
  QmUIWindowLuckyBoxLoading* Loading() { return QmUIMode::WindowLuckyBoxLoading(); }
  // A missing window or label gives "(none)", so a check on it fails with readable text and not
  // with a null access.
  std::string CountText() {
    rt::ui::UILabel* label = Loading() ? Loading()->m_CountLabel.Get() : nullptr;
    return label ? label->text() : std::string("(none)");
  }
  std::string ShownName() {
    QmUIWindowLuckyBoxShow* show = QmUIMode::WindowLuckyBoxShow();
    return show && show->m_ItemNameLabel ? show->m_ItemNameLabel->text() : std::string("(none)");
  }
  // A row counts only when its parents are active too, so the rows of a layout that is switched
  // off are left out even if their own flag is on. The result window has to exist when this is
  // called.
  int ActiveResultRows() {
    int n = 0;
    for (const auto& row : QmUIMode::WindowLuckyBoxResult()->ResultRows())
      if (row && row->GetGameObject()->ActiveInHierarchy()) ++n;
    return n;
  }
  // The taps go to places on the screen, not to handlers, so the buttons' positions and their hit
  // areas are tested as well. If the template moves a button, its point here has to move with it.
  void TapNext() { Tap(0, -250); }
  void TapSkip() { Tap(520, 300); }

  QmLuckyBoxMgr* mgr = nullptr;
};

// The capsule's hint says "Tap to open": a tap on the capsule opens it as the Next button does
// (the capsule took no tap, and a player waited a minute for it to open by itself).
TEST_F(LuckyBoxOpeningTest, ATapOnTheCapsuleOpensIt) {
  rt::Time::SetTimeScale(0);
  Draw({101}, false);
  // The start wait is 4 s, so the capsule has been up for about 0.2 s here, well inside its force
  // wait of 1.4 s. The 1.5 s below bring it to about 1.7 s, where a tap counts.
  Seconds(4.2f);
  ASSERT_EQ(Loading()->CurrentPhase(), QmUIWindowLuckyBoxLoading::Phase::Open);
  ASSERT_TRUE(Shown(W::LuckyBox_Progress_Open));
  Seconds(1.5f);  // past the force wait
  Tap(0, 0);
  Seconds(0.1f);
  EXPECT_EQ(Loading()->CurrentPhase(), QmUIWindowLuckyBoxLoading::Phase::Show);
  EXPECT_EQ(ShownName(), "Chair");
}

// Walks one multi draw through the phases Start, Open, Show and Open again, then skips. Each wait
// is checked from both sides, so a change of a wait time in the window has to be followed by the
// sums here.
TEST_F(LuckyBoxOpeningTest, AMultiDrawPlaysCapsulesAndRevealsOnRealTimeAndSkipShowsEveryResult) {
  rt::Time::SetTimeScale(0);
  // A multi draw with only three results: it shows that the count follows the results while the
  // layout follows the kind of draw.
  Draw({101, 102, 103}, true);
  ASSERT_TRUE(Shown(W::LuckyBox_Progress_Loading));
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::LuckyBox_Result);
  EXPECT_EQ(CountText(), "3");
  std::vector<std::string> names;
  // The names are taken from the manager's result list, because the order of the reveals need not
  // be the order in which the ids were passed in.
  for (const auto* goods : mgr->GetResultList()) names.push_back(goods->ItemId() == 21 ? "Chair" : goods->ItemId() == 22 ? "Lamp" : "Rug");

  Seconds(3.5f);
  EXPECT_EQ(Loading()->CurrentPhase(), QmUIWindowLuckyBoxLoading::Phase::Start);
  EXPECT_FALSE(Shown(W::LuckyBox_Progress_Open)) << "the start wait is 4 s";
  // 3.5 s and 0.7 s make 4.2 s, so the two checks stand on either side of the 4 s start wait.
  Seconds(0.7f);
  ASSERT_EQ(Loading()->CurrentPhase(), QmUIWindowLuckyBoxLoading::Phase::Open);
  EXPECT_TRUE(Shown(W::LuckyBox_Progress_Open));

  TapNext();
  Seconds(0.2f);
  EXPECT_EQ(Loading()->CurrentPhase(), QmUIWindowLuckyBoxLoading::Phase::Open) << "a tap before 1.4 s is dropped";
  // The capsule has now been up for about 1.8 s, past its force wait of 1.4 s. A tap that had been
  // stored at 0.2 s would have opened it by now.
  Seconds(1.4f);
  EXPECT_EQ(Loading()->CurrentPhase(), QmUIWindowLuckyBoxLoading::Phase::Open) << "the dropped tap is not kept";
  TapNext();
  Seconds(0.1f);
  ASSERT_EQ(Loading()->CurrentPhase(), QmUIWindowLuckyBoxLoading::Phase::Show);
  EXPECT_TRUE(Shown(W::LuckyBox_Show));
  EXPECT_EQ(ShownName(), names[0]);
  EXPECT_EQ(CountText(), "2");

  // The reveal leaves by itself after 2.5 s, and with two results left the next capsule follows,
  // not the result window.
  Seconds(2.7f);
  EXPECT_EQ(Loading()->CurrentPhase(), QmUIWindowLuckyBoxLoading::Phase::Open) << "a reveal leaves after 2.5 s";
  TapSkip();
  RunBatches();
  ASSERT_TRUE(Shown(W::LuckyBox_Result));
  EXPECT_FALSE(Shown(W::LuckyBox_Progress_Loading));
  EXPECT_FALSE(Shown(W::LuckyBox_Progress_Open));
  EXPECT_FALSE(Shown(W::LuckyBox_Show));
  EXPECT_EQ(ActiveResultRows(), 3) << "three of the ten slots filled, the rest hidden";
  EXPECT_EQ(CDLuckyBoxResult::Get()->TitleName(), std::optional<std::string>("Craft box"));
  // The count is ten although only three goods came, since it tells the kind of draw and not the
  // number of results.
  EXPECT_EQ(CDLuckyBoxResult::Get()->OpenItemCount(), 10);

  // The best grade's sound (super rare, after its delay of game time).
  rt::Time::SetTimeScale(1);
  // The sound's delay counts game time, which has stood still so far, so no sound could have
  // played before the time scale went back to 1.
  Seconds(0.5f);
  const auto& sounds = QmUIMode::WindowLuckyBoxResult()->m_LuckyBoxSounds;
  // The sounds are indexed by grade. The draw holds grades 0, 2 and 1, so only the entry of grade
  // 2 plays and the lower two stay silent.
  ASSERT_EQ(sounds.size(), 3u);
  EXPECT_FALSE(sounds[0].m_play);
  EXPECT_FALSE(sounds[1].m_play);
  EXPECT_TRUE(sounds[2].m_play);

  Tap(150, -230);  // confirm
  RunBatches();
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::LuckyBox_Result);
  EXPECT_FALSE(Shown(W::LuckyBox_Result));
  EXPECT_FALSE(QmLuckyBoxMgr::IsShowLBResult);
}

TEST_F(LuckyBoxOpeningTest, WithoutTapsEveryResultOpensByItselfAndTheResultFollows) {
  rt::Time::SetTimeScale(0);
  // Goods 999 has no row in LBGoods. The waits below are long enough for a capsule and a reveal
  // for each of the two ids, and the single layout still ends with one row.
  Draw({101, 999}, false);
  EXPECT_FALSE(Loading()->m_CountRootObj->ActiveSelf()) << "a single draw hides the count";
  Seconds(4.1f);
  ASSERT_EQ(Loading()->CurrentPhase(), QmUIWindowLuckyBoxLoading::Phase::Open);
  // With the 0.1 s already spent this is 59.1 s of the capsule's 60, and the next 1.2 s carry it
  // over the limit.
  Seconds(59.0f);
  EXPECT_EQ(Loading()->CurrentPhase(), QmUIWindowLuckyBoxLoading::Phase::Open);
  Seconds(1.2f);
  ASSERT_EQ(Loading()->CurrentPhase(), QmUIWindowLuckyBoxLoading::Phase::Show) << "a capsule opens itself after 60 s";
  Seconds(2.6f);
  // Time for a second round: up to 60 s for a capsule and then 2.5 s for its reveal, each with a
  // small margin.
  Seconds(60.2f);
  Seconds(2.6f);
  RunBatches();
  EXPECT_TRUE(Shown(W::LuckyBox_Result));
  EXPECT_EQ(ActiveResultRows(), 1) << "the single layout, first result";
}

TEST_F(LuckyBoxOpeningTest, AnExchangeShowsTheResultAtOnceTitledWithTheItem) {
  mgr->ChangeMPointToItem(mgr->LuckyBoxList().front(), nullptr);
  // 102 is a goods id, so the title has to be looked up through the goods' item, 22, which is the
  // lamp. A draw's result is titled with the box's name instead.
  CDLuckyBoxResult::MPointExchanged(102);  // as the exchange's reply tells it
  RunBatches();
  EXPECT_FALSE(Shown(W::LuckyBox_Progress_Loading));
  ASSERT_TRUE(Shown(W::LuckyBox_Result));
  EXPECT_EQ(CDLuckyBoxResult::Get()->TitleName(), std::optional<std::string>("Lamp"));
  EXPECT_TRUE(CDLuckyBoxResult::Get()->IsChangeMPoint());
  EXPECT_EQ(ActiveResultRows(), 1);
  const auto& one = QmUIMode::WindowLuckyBoxResult()->m_LBResultOne;
  ASSERT_TRUE(one && one->m_AmountLabel);
  EXPECT_EQ(one->m_AmountLabel->text(), "1,500");
}

TEST_F(LuckyBoxOpeningTest, TheMusicPausesForTheResultModeAndComesBackAfterIt) {
  rt::GameObject* track = rt::GameObject::Create("Track");
  auto* tune = track->AddComponent<rt::AudioSource>();
  rt::GameObject* music = rt::GameObject::Create("BGM");
  // The object stays inactive while the component is added, so the play-on-awake flag and the
  // source list are set before the component wakes.
  music->SetActive(false);
  auto* bgm = music->AddComponent<QmBGMPlay>();
  bgm->IsPlayOnAwake = false;
  bgm->AudioSourceList = {rt::Ref<rt::AudioSource>(tune)};
  music->SetActive(true);
  h.Step();
  bgm->Play();
  ASSERT_EQ(bgm->CurrentStatus(), QmBGMPlay::eStatus::Playing);
  Draw({101}, false);
  EXPECT_EQ(bgm->CurrentStatus(), QmBGMPlay::eStatus::Stopping) << "the draw's own music plays instead";
  // Skip is tapped while the start wait still runs: it leads to the result window without a single
  // capsule opened.
  TapSkip();
  RunBatches();
  ASSERT_TRUE(Shown(W::LuckyBox_Result));
  Tap(150, -230);  // confirm
  RunBatches();
  EXPECT_EQ(bgm->CurrentStatus(), QmBGMPlay::eStatus::Playing);
}

// The M-points a draw earned are named as such under the results, not left a bare number.
TEST_F(LuckyBoxOpeningTest, TheResultNamesTheMPointsTheDrawEarned) {
  Draw({101, 102, 103}, true);
  TapSkip();
  RunBatches();
  QmUIWindowLuckyBoxResult* result = QmUIMode::WindowLuckyBoxResult();
  ASSERT_TRUE(result && Shown(W::LuckyBox_Result));
  // The context holds only the formatted number. The plus sign and the unit are added on the way
  // to the label.
  CDLuckyBoxResult::Get()->SetMPointValue(std::string("1,200"));
  CDLuckyBoxResult::Get()->SetIsGetMPoint(true);
  h.Step(2);
  rt::GameObject* line = result->GetGameObject()->FindChild("MPoint");
  ASSERT_NE(line, nullptr);
  ASSERT_TRUE(line->ActiveInHierarchy());
  auto* label = line->GetComponent<rt::ui::UILabel>();
  ASSERT_TRUE(label && label->Enabled());
  EXPECT_EQ(label->text(), "+1,200 M-points");
}

TEST_F(LuckyBoxOpeningTest, APictureOfATenDrawResultMarksEachSlotByItsGrade) {
  // Goods that repeat keep a slot each, so ten ids fill ten rows. All three grades occur, which
  // lets the loop below reach each branch of its switch.
  Draw({101, 102, 103, 101, 101, 103, 101, 102, 101, 101}, true);
  TapSkip();
  RunBatches();
  QmUIWindowLuckyBoxResult* result = QmUIMode::WindowLuckyBoxResult();
  ASSERT_TRUE(result && Shown(W::LuckyBox_Result));
  EXPECT_EQ(ActiveResultRows(), 10);
  windows_test::Paint(result->GetGameObject());
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.3f, 0.5f, 0.45f, 1});
  h.Step(40);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  const auto& results = mgr->GetResultList();
  ASSERT_EQ(results.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    // Slot i sits at (-320 + 160 * (i % 5), 90 or -80); a corner of its effect square shows the grade.
    const rt::Color32 c = windows_test::At(*pic, -320 + 160 * (i % 5) + 40, (i < 5 ? 90 : -80) + 40);
    // The grade comes from the result list at the same index as the slot, so the check holds in
    // whatever order the results are shown. Gold is low in blue, the rare glow is low in red and
    // the plain slot is bright in blue.
    switch (results[static_cast<size_t>(i)]->LBItemGrade) {
      case Quenmar::GameData::Ref_LBCapsuleType::SuperRareCapsule: EXPECT_LT(c.b, 150) << "gold glow"; break;
      case Quenmar::GameData::Ref_LBCapsuleType::RareCapsule: EXPECT_LT(c.r, 200) << "blue glow"; break;
      default: EXPECT_GT(c.b, 220) << "plain slot"; break;
    }
  }
  windows_test::KeepPicture("QM_LUCKYBOX_RESULT_PNG");
}

}  // namespace
}  // namespace framework_test
