#include "context/inventory/cd_perfume.h"
#include "engine_harness.h"
#include "foundation/util/qm_util_time.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "../../player_fixture.h"
#include "runtime/base/clock.h"
#include "../timer_fixture.h"

namespace player_test {
namespace {

// Perfumes 1 to 4 in buff groups 11 to 14, each giving 5 (kind 9) for an hour; 5 unlimited.
constexpr const char* kRows =
    "INSERT INTO ItemData (ItemId, ItemType, BuffItemGroupId, BuffTime, BuffID, BuffValue, Name_Jpn) VALUES"
    " (1, 1, 11, 3600, '9', '5', 'rose'), (2, 1, 12, 3600, '9', '5', 'lily'), (3, 1, 13, 3600, '9', '5', 'iris'),"
    " (4, 1, 14, 3600, '9', '5', 'mint'), (5, 1, 15, -1, '9', '7', 'musk');";

class PerfumeTest : public TimerPlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    OpenTables(kRows);
    GameStringSeam().Install<QmGameStringSource>([](int row) { return "text " + std::to_string(row); });
    QmUtil::ResetTimeState();
    QmNetwork::PacketRecvServerTime = Now();
    ExpiredPerfumeRequestSeam().Install(QmRequestExpiredPerfume([this] { ++requests_; }));
    perfume_ = std::make_unique<CDPerfume>();
    records_.emplace();
  }
  void TearDown() override {
    perfume_.reset();
    QmNetwork::PacketRecvServerTime = {};
    QmUtil::ResetTimeState();
    PlayerTest::TearDown();
  }
  int64_t Ms(rt::DateTime t) const {
    return (t - rt::DateTime(1970, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc)).Ticks() / 10'000;
  }
  // A worn perfume ending `seconds` from now (an expired record when `expired`).
  void Wear(int32_t key, int32_t itemId, double seconds = 3600, bool expired = false) {
    auto r = std::make_shared<UserItemConsumingBuff>();
    r->itemId = itemId;
    r->startTime = Ms(Now());
    r->endTime = Ms(Now().AddSeconds(seconds));
    r->isDisplayExpired = expired;
    (*records_)[key] = r;
  }
  void Fill() { perfume_->SetByDB(records_); }
  std::vector<int32_t> SlotItems() const {
    std::vector<int32_t> ids;
    for (const auto& slot : perfume_->PerfumeSlots) ids.push_back(slot->ItemId);
    return ids;
  }

  std::unique_ptr<CDPerfume> perfume_;
  proto::Map<int32_t, proto::Obj<UserItemConsumingBuff>> records_;
  int requests_ = 0;
};

TEST_F(PerfumeTest, ThreeWornFillTheSlotsUntilOneIsMarkedForReplacement) {
  Wear(1, 1);
  Wear(2, 2);
  Wear(3, 3);
  Fill();
  EXPECT_EQ(SlotItems(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(perfume_->IsFullSlot());
  EXPECT_EQ(perfume_->GetEmptySlot(), -1);
  EXPECT_FALSE(perfume_->IsEmptyPerfume());
  EXPECT_TRUE(perfume_->IsShowPerfume());
  CDPerfumeSlot* same = nullptr;
  EXPECT_TRUE(perfume_->IsSameGroup(12, &same));
  EXPECT_EQ(same, perfume_->Slot2().get());
  EXPECT_FALSE(perfume_->IsSameGroup(14, &same));
  perfume_->Slot2()->CurrentStatus = CDPerfumeSlot::eStatus::RemoveByClient;
  EXPECT_EQ(perfume_->GetEmptySlot(), 1);
  // The response lists the new perfume instead of the replaced one: it takes the freed slot.
  records_->erase(2);
  Wear(4, 4);
  Fill();
  EXPECT_EQ(SlotItems(), (std::vector<int32_t>{1, 4, 3}));
  EXPECT_EQ(perfume_->GetItemIDList(), (std::vector<int32_t>{1, 4, 3}));
  EXPECT_EQ(perfume_->GetBuffValue(static_cast<Quenmar::GameData::Ref_BuffDesc>(9)), 15);
}

TEST_F(PerfumeTest, AWornPerfumeKeepsItsSlotWhenALowerOneIsFree) {
  Wear(1, 1);
  Wear(2, 2);
  Fill();
  records_->erase(1);
  Fill();
  EXPECT_EQ(SlotItems(), (std::vector<int32_t>{0, 2, 0}));
  EXPECT_EQ(perfume_->Slot1()->CurrentStatus, CDPerfumeSlot::eStatus::Empty);
  EXPECT_FALSE(perfume_->Slot1()->IsEnable());
}

TEST_F(PerfumeTest, EndedPerfumesAreReportedOnceAfterInitAndNeverCount) {
  Wear(1, 1, -10);                 // ended before the fill
  Wear(2, 2, 3600, true);          // the server marks it expired
  Wear(3, 2, 3600, true);          // the same item again
  Wear(4, 5);                      // unlimited
  Fill();
  EXPECT_EQ(requests_, 0);  // not enabled before the home is set up
  ASSERT_EQ(perfume_->ExpiredPerfumeItems.size(), 2u);
  EXPECT_EQ(perfume_->ExpiredPerfumeItems[0].ItemId, 1);
  EXPECT_EQ(perfume_->ExpiredPerfumeItems[1].ItemId, 2);
  // The ended perfume holds its slot until the next fill, but gives nothing.
  EXPECT_EQ(perfume_->Slot1()->CurrentStatus, CDPerfumeSlot::eStatus::End);
  EXPECT_EQ(perfume_->GetItemIDList(), (std::vector<int32_t>{5}));
  EXPECT_EQ(perfume_->GetBuffValue(static_cast<Quenmar::GameData::Ref_BuffDesc>(9)), 7);
  // Only a free slot is named for an expired record: the one free slot is 2.
  EXPECT_EQ(perfume_->ExpiredPerfumeItems[1].SlotIndex, 2);
  perfume_->Init();
  EXPECT_EQ(requests_, 1);
  std::vector<int32_t> notices;
  rt::ScopedConnection home = PerfumeNoticeAsk().OnAsked().Connect([&](int32_t id, int32_t) { notices.push_back(id); });
  perfume_->NoticeExpired();
  EXPECT_EQ(notices, (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(perfume_->ExpiredPerfumeItems.empty());
}

// With nothing worn the perfume button stays up only while the home's notices still run.
TEST_F(PerfumeTest, ARunningNoticeKeepsThePerfumeButtonWithNothingWorn) {
  Fill();
  ASSERT_TRUE(perfume_->IsEmptyPerfume());
  for (bool running : {true, false}) {
    perfume_->NoticeRunning = running;
    perfume_->CheckExpired();
    EXPECT_EQ(perfume_->IsShowPerfume(), running);
  }
}

TEST_F(PerfumeTest, AnExpiredRecordBeyondTheFreeSlotsNamesNoSlot) {
  Wear(1, 1);
  Wear(2, 2);
  Wear(3, 3);
  Wear(4, 4, 3600, true);
  Fill();
  ASSERT_EQ(perfume_->ExpiredPerfumeItems.size(), 1u);
  EXPECT_EQ(perfume_->ExpiredPerfumeItems[0].SlotIndex, -1);
}

TEST_F(PerfumeTest, APerfumeEndingDuringPlayStopsCountingAtOnce) {
  perfume_->Init();
  Wear(1, 1, 2);
  Wear(2, 5);
  Fill();
  const auto kind = static_cast<Quenmar::GameData::Ref_BuffDesc>(9);
  EXPECT_EQ(perfume_->GetBuffValue(kind), 12);
  Frames(30, 0.1);
  EXPECT_EQ(perfume_->Slot1()->CurrentStatus, CDPerfumeSlot::eStatus::End);
  EXPECT_EQ(perfume_->GetBuffValue(kind), 7);
  EXPECT_EQ(perfume_->GetItemIDList(), (std::vector<int32_t>{5}));
  EXPECT_EQ(requests_, 1);
  ASSERT_EQ(perfume_->ExpiredPerfumeItems.size(), 1u);
  EXPECT_EQ(perfume_->ExpiredPerfumeItems[0], (CDPerfume::ExpiredItem{1, 0}));
  // The unlimited one never ends and shows the unlimited text.
  Frames(5, 1000);
  EXPECT_EQ(perfume_->Slot2()->CurrentStatus, CDPerfumeSlot::eStatus::Used);
  perfume_->SelectSlot(1);
  EXPECT_EQ(perfume_->SelectedPerfumeName(), std::optional<std::string>("musk"));
  EXPECT_EQ(perfume_->SelectedPerfumeTimeText(), std::optional<std::string>("text 1170"));
  EXPECT_EQ(perfume_->GetPerfumeSlot(3), nullptr);
}

}  // namespace
}  // namespace player_test
