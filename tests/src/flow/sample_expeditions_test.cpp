// The sample player's expeditions as she opens them: the air balloon and the ship of her home
// open their windows at a tap; the login brings each expedition's season,
// so a window opened before its own season answer already names the season's area and period
// (the voyage opened with a bare "Area" header and no dates). A balloon trip takes the party she
// chose for an hour from now, and she may call it back early; the party comes home (the start
// answered a pet she does not keep and times of years ago: the trip was over as it began).
// The points the party is expected to earn read the same before and during the trip, and its
// end adds them to her season (the start answered 30 against the 1,504 her three pets make).

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "context/client_data.h"
#include "context/home/cd_field_object.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/placement/qm_placement_object_with_balloon.h"
#include "field_overlay/qm_ui_field_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/timer/cd_timer.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_strings.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request.h"
#include "requests/qm_request_expedition.h"
#include "ui/slots/activity/qm_ui_layout_explore_pet_slot.h"
#include "ui/slots/activity/qm_ui_layout_pet_house_slot.h"
#include "ui/slots/activity/qm_ui_layout_voy_explore_pet_slot.h"
#include "runtime/ui/controls/ui_button.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_ranking.h"
#include "ui/slots/activity/qm_ui_layout_explore_ranking_info_slot.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_air_balloon.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "../flow_windows_support.h"

namespace sample_expeditions {
namespace {

using flow_windows::Shown;
using flow_windows::Window;

class SampleExpeditionsTest : public flow_windows::SampleHomeFlowTest {
 protected:
  // The air balloon's window, opened from the home's menu once its answers are in (null when it
  // does not open).
  auto* OpenTheBalloon() {
    const bool shown = Press(eQmWindowType::Room_Hud_Menu, "Buttons/Btn_AirBalloon") &&
                       RunUntil([] { return Shown(eQmWindowType::AirBalloon_main) && RequestsSettled(); });
    auto* balloon = shown ? QmUIMode::WindowAirBalloonMain() : nullptr;
    RunFrames(30);
    return balloon;
  }
  // The window's free start sends the party out from the placed object `item`; once `out` holds,
  // the object's field balloon stands over its body.
  void SendOutAndExpectTheBalloonOverTheBody(int32_t item, eQmWindowType window, const std::function<bool()>& out);
};

std::string Text(const rt::Ref<rt::ui::UILabel>& label) { return label.Get() ? label.Get()->text() : std::string(); }

TEST_F(SampleExpeditionsTest, TheLoginBringsBothSeasonsSoTheVoyageOpensWithItsAreaAndPeriod) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  EXPECT_EQ(CDAirBalloon::Get()->seasonId(), 1) << "the air balloon's season from the login";
  EXPECT_EQ(CDVoyage::Get()->seasonId(), 1) << "the voyage's season from the login";

  // The voyage's header is filled as it shows, before its season request is answered.
  ASSERT_TRUE(QmUIMode::Begin(eQmUIMode::Voyage_Main, QmUIMode::useWindowTask));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Voyage_main); }));
  auto* voyage = dynamic_cast<QmUIWindowVoyageMain*>(Window(eQmWindowType::Voyage_main));
  ASSERT_NE(voyage, nullptr);
  EXPECT_NE(Text(voyage->m_exploreAreaName).find("Coral islands"), std::string::npos) << Text(voyage->m_exploreAreaName);
  EXPECT_FALSE(Text(voyage->m_explorePeriod).empty()) << "the season's period";
  ASSERT_TRUE(RunUntil(RequestsSettled));
  EXPECT_NE(Text(voyage->m_exploreAreaName).find("Coral islands"), std::string::npos) << "after the season's answer";
}

// Each expedition's object stands in her home with its ready balloon, is the object its
// expedition's context animates, and a tap on it opens its window (no object opened the voyage).
TEST_F(SampleExpeditionsTest, TheBalloonAndTheShipInHerHomeOpenTheirExpeditions) {
  using Kind = QmPlacementObjectWithBalloon::Type_ObjectWithBalloon;
  struct Case {
    const char* name;
    int32_t item;
    Kind kind;
    QmBalloonKind ready;
    eQmWindowType window;
    eQmUIMode mode;
    rt::Object* (*held)();
  };
  const Case cases[] = {
      {"air balloon", 66, Kind::HotAirBalloon, QmBalloonKind::AIRBALLOONREADY, eQmWindowType::AirBalloon_main,
       eQmUIMode::HotAirBalloon_Main, [] { return CDAirBalloon::Get()->GetAirBalloonPlacement(); }},
      {"ship", 74, Kind::Voyage, QmBalloonKind::VOYAGEREADY, eQmWindowType::Voyage_main, eQmUIMode::Voyage_Main,
       [] { return CDVoyage::Get()->GetVoyagePlacement(); }},
  };
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ASSERT_TRUE(RunUntil([] { return LoadingDone() && RequestsSettled(); }, 100000));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<QmPlacementObject*> placed = ObjectManager::instance()->GetFurnituresByItemId(c.item);
    ASSERT_EQ(placed.size(), 1u) << "her home holds one";
    auto* object = dynamic_cast<QmPlacementObjectWithBalloon*>(placed.front());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->m_balloonType, c.kind);
    EXPECT_EQ(c.held(), object->GetGameObject()) << "its expedition's object";
    ASSERT_TRUE(QmUIPanelFieldBalloon::Get() && object->contextData());
    const QmUIFieldBalloon* ready = QmUIPanelFieldBalloon::Get()->GetBallon(c.ready, object->contextData()->FieldObject_ClientKey);
    EXPECT_TRUE(ready && ready->GetGameObject()->ActiveInHierarchy()) << "the ready balloon over it";

    ASSERT_TRUE(object->OnReleaseObject(false)) << "it takes the tap";
    ASSERT_TRUE(RunUntil([&] { return Shown(c.window); }, 3000)) << "its window opens";
    EXPECT_EQ(QmUIMode::Current(), c.mode);
    ASSERT_TRUE(RunUntil(RequestsSettled));
    QmUIMode::End(c.mode, QmUIMode::useWindowTask);
    ASSERT_TRUE(RunUntil([&] { return !Shown(c.window) && RequestsSettled(); }, 3000));
    RunFrames(30);
  }
}

// Her home's one placed object of the catalogue item `item` (null when there is not exactly one).
QmPlacementObject* PlacedOne(int32_t item) {
  const std::vector<QmPlacementObject*> placed = ObjectManager::instance()->GetFurnituresByItemId(item);
  return placed.size() == 1 ? placed.front() : nullptr;
}

// While its expedition is out, the object's field balloon stands over the top of its body (it
// dropped to the object's foot, among the objects in front).
void ExpectTheBalloonOverTheBody(QmPlacementObject* object) {
  rt::GameObject* draw = object->GetGameObject()->FindChild("Draw");
  const QmPlacedBlockBody* body = draw ? draw->GetComponent<QmPlacedBlockBody>() : nullptr;
  ASSERT_NE(body, nullptr);
  EXPECT_GE(object->BalloonPosition().y, object->GetPosition().y + body->Height) << "the balloon under the body's top";
}

void SampleExpeditionsTest::SendOutAndExpectTheBalloonOverTheBody(int32_t item, eQmWindowType window,
                                                                 const std::function<bool()>& out) {
  QmPlacementObject* object = PlacedOne(item);
  ASSERT_NE(object, nullptr);
  ASSERT_TRUE(Press(window, "Buttons/Btn_Free"));
  ASSERT_TRUE(RunUntil([&] { return out() && RequestsSettled(); }));
  RunFrames(5);
  ExpectTheBalloonOverTheBody(object);
}

// The voyage's buttons say what they open: no button is labelled with a bare letter (its bonus
// tip's was "B"); the close mark X and the help mark ? are the marks they are.
TEST_F(SampleExpeditionsTest, TheVoyagesButtonsAreNoBareLetters) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ASSERT_TRUE(QmUIMode::Begin(eQmUIMode::Voyage_Main, QmUIMode::useWindowTask));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Voyage_main) && RequestsSettled(); }));
  RunFrames(30);
  QmUIWindow* voyage = Window(eQmWindowType::Voyage_main);
  ASSERT_NE(voyage, nullptr);
  int labelled = 0;
  for (rt::ui::UIButton* button : voyage->GetGameObject()->GetComponentsInChildren<rt::ui::UIButton>(false))
    for (rt::ui::UILabel* label : button->GetGameObject()->GetComponentsInChildren<rt::ui::UILabel>(false)) {
      const std::string& text = label->text();
      ++labelled;
      if (text == "X" || text == "x" || text == "?") continue;
      EXPECT_FALSE(text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0])))
          << button->GetGameObject()->Name() << " says only \"" << text << "\"";
    }
  EXPECT_GT(labelled, 3) << "the window's labelled buttons";
}

std::shared_ptr<CDPet> SamplePet(int64_t uid) {
  CDUser* me = ClientData::MyUser();
  return me && me->PetHouse ? me->PetHouse->GetPet(uid) : nullptr;
}

TEST_F(SampleExpeditionsTest, ABalloonTripTakesHerPartyForAnHourAndCanBeCalledBackEarly) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  auto* balloon = OpenTheBalloon();
  ASSERT_NE(balloon, nullptr);
  const std::vector<int64_t> party = {9003, 9004, 9005};
  for (int64_t uid : party) {
    QmUILayoutExplorePetSlot* row = nullptr;
    for (QmUILayoutExplorePetSlot* r : balloon->m_exploreScrollView->FindDrawItems<QmUILayoutExplorePetSlot>(true, false))
      if (auto d = r->GetDrawData<QmUILayoutExplorePetSlot::SlotData>(); d && d->m_pet && d->m_pet->PetUid == uid) row = r;
    ASSERT_NE(row, nullptr) << "the list offers pet " << uid;
    balloon->OnLayoutEvent(eQmLayoutEvent::ClickDrawItem, row->OwnerItem(), row);
  }
  ASSERT_EQ(balloon->selectPetList().size(), party.size());
  CDAirBalloon* trip = CDAirBalloon::Get();
  ASSERT_NO_FATAL_FAILURE(SendOutAndExpectTheBalloonOverTheBody(66, eQmWindowType::AirBalloon_main,
                                                                [&] { return trip->isHaveHabExpedtion(); }));

  ASSERT_TRUE(trip->m_habExpedition->memberList);
  EXPECT_EQ(*trip->m_habExpedition->memberList, party) << "the start answers the party sent";
  for (int64_t uid : party) {
    ASSERT_NE(SamplePet(uid), nullptr);
    EXPECT_TRUE(SamplePet(uid)->IsTakePareHE) << "pet " << uid << " is away";
  }
  EXPECT_FALSE(SamplePet(9001)->IsTakePareHE) << "the pet she walks with stays";
  EXPECT_TRUE(trip->isExploring()) << "the trip is under way";
  EXPECT_NEAR(trip->expeditionTimer()->RealRemainSeconds(), 3600.0, 120.0);
  RunFrames(120);
  EXPECT_TRUE(trip->isExploring()) << "and still is two seconds on";

  // The early call-back is offered and, its cash box answered OK, brings the party home.
  ASSERT_TRUE(Press(eQmWindowType::AirBalloon_main, "Buttons/Btn_Exploring"));
  ASSERT_TRUE(RunUntil([&] { return !trip->isHaveHabExpedtion() && RequestsSettled(); }));
  EXPECT_EQ(FramesFor("dovrel_game://v1/hab/expedition/complete"), 1);
  EXPECT_FALSE(trip->isExploring());
  for (int64_t uid : party) EXPECT_FALSE(SamplePet(uid)->IsTakePareHE) << "pet " << uid << " is home again";
}

// Whether two widgets' rectangles on the screen share any area.
bool Overlap(rt::Transform* a, rt::Transform* b) {
  const rt::ui::UIBounds p = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(a);
  const rt::ui::UIBounds q = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(b);
  return p.valid && q.valid && p.min.x < q.max.x && q.min.x < p.max.x && p.min.y < q.max.y && q.min.y < p.max.y;
}

// The word a trip's tint carries reads clear of the window's shown buttons and of every card of
// its list (the list under the tint is the party; the word stood across the foot of its cards).
void ExpectTheWordClear(rt::GameObject* window, const rt::Ref<rt::ui::UISprite>& tint, const std::vector<rt::Transform*>& cards) {
  ASSERT_TRUE(tint && tint->GetGameObject()->ActiveInHierarchy()) << "the away tint";
  rt::GameObject* word = tint->GetGameObject()->FindChild("Label");
  ASSERT_NE(word, nullptr);
  for (rt::Transform* card : cards) EXPECT_FALSE(Overlap(word->GetTransform(), card)) << "the state's word over a card";
  for (rt::ui::UIButton* button : window->GetComponentsInChildren<rt::ui::UIButton>(false))
    EXPECT_FALSE(Overlap(word->GetTransform(), button->GetTransform()))
        << "the state's word over " << button->GetGameObject()->Name();
}

// While the party is away the list lies under the trip's tint, and the word that says so reads
// clear of the cards.
TEST_F(SampleExpeditionsTest, WhileThePartyIsAwayTheTripAndThePetHouseSaySoInWords) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  auto* balloon = OpenTheBalloon();
  ASSERT_NE(balloon, nullptr);
  for (QmUILayoutExplorePetSlot* r : balloon->m_exploreScrollView->FindDrawItems<QmUILayoutExplorePetSlot>(true, false))
    balloon->OnLayoutEvent(eQmLayoutEvent::ClickDrawItem, r->OwnerItem(), r);
  ASSERT_TRUE(Press(eQmWindowType::AirBalloon_main, "Buttons/Btn_Free"));
  CDAirBalloon* trip = CDAirBalloon::Get();
  ASSERT_TRUE(RunUntil([&] { return trip->isExploring() && RequestsSettled(); }));
  RunFrames(5);

  std::vector<rt::Transform*> cards;
  for (QmUILayoutExplorePetSlot* card : balloon->m_exploreScrollView->FindDrawItems<QmUILayoutExplorePetSlot>(true, false))
    cards.push_back(card->GetTransform());
  ASSERT_EQ(cards.size(), 3u) << "her three pets' cards stay listed";
  ExpectTheWordClear(balloon->GetGameObject(), balloon->m_exploring, cards);

  // In the pet house each pet on the trip carries a mark that names where it is (a bare bar
  // told nothing, and the row takes no tap that could tell).
  ASSERT_TRUE(QmUIMode::Begin(eQmUIMode::Pet, QmUIMode::useWindowTask));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Pet_House); }));
  RunFrames(5);
  auto* house = dynamic_cast<QmUIWindowPetHouse*>(Window(eQmWindowType::Pet_House));
  ASSERT_NE(house, nullptr);
  size_t away = 0;
  for (QmUILayoutItem* item : house->LayoutScroll->GetLayoutItems()) {
    auto* row = item ? item->GetDrawItem<QmUILayoutPetHouseSlot>() : nullptr;
    const auto data = row ? row->GetDrawData<QmUILayoutPetHouseSlot::SlotData>() : nullptr;
    if (!data || !data->m_pet || !data->m_pet->IsTakePareHE) continue;
    ++away;
    ASSERT_TRUE(row->m_exploring && row->m_exploring->ActiveInHierarchy()) << data->m_pet->PetUid;
    std::string words;
    for (rt::ui::UILabel* label : row->m_exploring->GetComponentsInChildren<rt::ui::UILabel>(false)) words += label->text();
    EXPECT_FALSE(words.empty()) << "pet " << data->m_pet->PetUid << "'s away mark says nothing";
  }
  EXPECT_EQ(away, 3u) << "her party's rows";
}

TEST_F(SampleExpeditionsTest, TheTripsExpectedPointsHoldFromThePartyToHerSeasonAndRank) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  auto* balloon = OpenTheBalloon();
  ASSERT_NE(balloon, nullptr);
  for (QmUILayoutExplorePetSlot* r : balloon->m_exploreScrollView->FindDrawItems<QmUILayoutExplorePetSlot>(true, false))
    balloon->OnLayoutEvent(eQmLayoutEvent::ClickDrawItem, r->OwnerItem(), r);
  ASSERT_EQ(balloon->selectPetList().size(), 3u) << "her three pets at home make the party";
  const std::string chosen = Text(balloon->m_acquirePoint);
  ASSERT_FALSE(chosen.empty());
  ASSERT_NE(chosen, "0") << "the party's expected points";

  CDAirBalloon* trip = CDAirBalloon::Get();
  ASSERT_TRUE(trip->m_habSeasonRecord);
  const int64_t before = trip->m_habSeasonRecord->epoint;
  ASSERT_TRUE(Press(eQmWindowType::AirBalloon_main, "Buttons/Btn_Free"));
  ASSERT_TRUE(RunUntil([&] { return trip->isHaveHabExpedtion() && RequestsSettled(); }));
  EXPECT_EQ(Text(balloon->m_acquirePoint), chosen) << "the running trip's expected points";
  const int32_t expected = trip->expectPoint();

  ASSERT_TRUE(Press(eQmWindowType::AirBalloon_main, "Buttons/Btn_Exploring"));
  ASSERT_TRUE(RunUntil([&] { return !trip->isHaveHabExpedtion() && RequestsSettled(); }));
  ASSERT_TRUE(trip->m_habSeasonRecord);
  EXPECT_EQ(trip->m_habSeasonRecord->epoint, before + expected) << "the trip's points join her season";
  EXPECT_EQ(Text(balloon->m_explorePoint), QmUtil::GetComma(before + expected)) << "her season's points shown";

  // The ranking places her season points under those ranked above her.
  const int64_t rank = trip->m_habSeasonRecord->epRanking;
  QmRequest::Request("QmRequest._GetHabEPointRank", QmRequestExpedition::_GetHabEPointRank());
  ASSERT_TRUE(RunUntil(RequestsSettled));
  const auto& ranked = trip->Ranking().rankers;
  ASSERT_FALSE(ranked.empty());
  EXPECT_EQ(trip->Ranking().myRank, rank);
  for (const auto& r : ranked) {
    if (!r || r->rank == rank) continue;
    if (r->rank < rank) {
      EXPECT_GT(r->epoint, before + expected) << "rank " << r->rank << " is above her";
    } else {
      EXPECT_LT(r->epoint, before + expected) << "rank " << r->rank << " is under her";
    }
  }
}

// Her crew is her saved look that wears something (the one she wears stays home): the start
// sails that crew under its captain for an hour from now, the word of the sailing reads clear of
// the crew and the window's buttons, and the voyage called back early adds its points to her
// season (the start answered her worn look and times of years ago: the ship was back as it left).
TEST_F(SampleExpeditionsTest, HerCrewSailsForAnHourAndItsPointsJoinHerSeason) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ASSERT_TRUE(QmUIMode::Begin(eQmUIMode::Voyage_Main, QmUIMode::useWindowTask));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Voyage_main) && RequestsSettled(); }));
  RunFrames(30);
  auto* voyage = dynamic_cast<QmUIWindowVoyageMain*>(Window(eQmWindowType::Voyage_main));
  ASSERT_NE(voyage, nullptr);
  const std::vector<int32_t> crew = voyage->selectAvatarList();
  ASSERT_EQ(crew, std::vector<int32_t>{2}) << "the look she does not wear, dressed, makes the crew";
  const std::string expected = Text(voyage->m_acquirePoint);
  ASSERT_NE(expected, "0") << "the crew's expected points";

  CDVoyage* ship = CDVoyage::Get();
  ASSERT_NO_FATAL_FAILURE(SendOutAndExpectTheBalloonOverTheBody(74, eQmWindowType::Voyage_main,
                                                                [&] { return ship->isHaveVoyExpedtion(); }));
  ASSERT_TRUE(ship->m_voyExpedition->memberList);
  EXPECT_EQ(*ship->m_voyExpedition->memberList, crew) << "the start answers the crew sent";
  EXPECT_EQ(ship->expectLeader(), voyage->captainAvatarId()) << "under the captain sent";
  RunFrames(120);
  EXPECT_TRUE(ship->isExploring()) << "the ship is still out two seconds on";
  EXPECT_EQ(Text(voyage->m_acquirePoint), expected) << "the sailing crew's expected points";
  std::vector<rt::Transform*> cards;
  for (QmUILayoutVoyExplorePetSlot* card : voyage->m_exploreScrollView->FindDrawItems<QmUILayoutVoyExplorePetSlot>(true, false))
    cards.push_back(card->GetTransform());
  ASSERT_FALSE(cards.empty());
  ExpectTheWordClear(voyage->GetGameObject(), voyage->m_exploring, cards);

  ASSERT_TRUE(Press(eQmWindowType::Voyage_main, "Buttons/Btn_Exploring"));
  ASSERT_TRUE(RunUntil([&] { return !ship->isHaveVoyExpedtion() && RequestsSettled(); }));
  ASSERT_TRUE(ship->m_voySeasonRecord);
  EXPECT_EQ(QmUtil::GetComma(ship->m_voySeasonRecord->epoint), expected) << "the voyage's points make her season";
}

// Where a label's printed text stands: its rectangle holds the text at its pivot.
rt::ui::UIBounds PrintedBox(rt::ui::UILabel* label) {
  rt::ui::UIBounds b = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(label->GetTransform());
  if (!b.valid || label->width() <= 0 || label->height() <= 0) return b;
  const float perX = (b.max.x - b.min.x) / static_cast<float>(label->width());
  const float perY = (b.max.y - b.min.y) / static_cast<float>(label->height());
  const rt::Vector2 printed = label->printedSize(), at = label->pivotOffset();
  const float w = printed.x * perX, h = printed.y * perY;
  b.min.x += (b.max.x - b.min.x - w) * at.x;
  b.min.y += (b.max.y - b.min.y - h) * at.y;
  b.max.x = b.min.x + w;
  b.max.y = b.min.y + h;
  return b;
}

// Whether a shown label with words stands as the caption of `number`: above its column or just
// left of it on its line (distances in the number's own line heights, the UI root being scaled).
// The labels that show values of their own (a name, a rank) are no captions.
bool Captioned(rt::GameObject* within, const rt::Ref<rt::ui::UILabel>& number,
               const std::vector<const rt::ui::UILabel*>& values) {
  if (!number) return false;
  const rt::ui::UIBounds n = PrintedBox(number.Get());
  const float line = n.max.y - n.min.y;
  if (!n.valid || line <= 0) return false;
  for (rt::ui::UILabel* label : within->GetComponentsInChildren<rt::ui::UILabel>(false)) {
    const std::string& text = label->text();
    if (label == number.Get() || std::find(values.begin(), values.end(), label) != values.end() ||
        std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); }))
      continue;
    const rt::ui::UIBounds c = PrintedBox(label);
    if (!c.valid) continue;
    const bool sameColumn = c.min.x < n.max.x && n.min.x < c.max.x;
    const bool above = sameColumn && c.min.y >= n.max.y - 0.1f * line && c.min.y - n.max.y < line;
    const bool sameLine = c.min.y < n.max.y && n.min.y < c.max.y;
    const bool left = sameLine && c.max.x <= n.min.x + 0.1f * line && n.min.x - c.max.x < 1.5f * line;
    if (above || left) return true;
  }
  return false;
}

// The season rankings say what their numbers are: each ranked row's expedition count and points,
// and the player's own points and the season's time left (they stood bare).
TEST_F(SampleExpeditionsTest, TheSeasonRankingsCaptionTheirNumbers) {
  struct Case {
    const char* name;
    eQmWindowType window;
    rt::Routine (*ask)();
  };
  const Case cases[] = {
      {"air balloon", eQmWindowType::AirBalloon_Ranking, [] { return QmRequestExpedition::_GetHabEPointRank(); }},
      {"voyage", eQmWindowType::Voyage_Ranking, [] { return QmRequestExpedition::_GetVoyEPointRank(true); }},
  };
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmRequest::Request(c.name, c.ask());
    ASSERT_TRUE(RunUntil([&] { return Shown(c.window) && RequestsSettled(); }, 3000));
    RunFrames(30);
    auto* popup = dynamic_cast<QmUIWindowExploreRankingPopup*>(Window(c.window));
    ASSERT_NE(popup, nullptr);
    const std::vector<const rt::ui::UILabel*> hers = {popup->m_myRanking.Get(), popup->m_charName.Get(), popup->m_charLevel.Get()};
    EXPECT_TRUE(Captioned(popup->GetGameObject(), popup->m_explorePoint, hers)) << "her points, " << Text(popup->m_explorePoint);
    EXPECT_TRUE(Captioned(popup->GetGameObject(), popup->m_seasonRemainTime, hers)) << "the time left, " << Text(popup->m_seasonRemainTime);
    const auto rows = popup->m_rankingScrollView->FindDrawItems<QmUILayoutExploreRankingInfoSlot>(true, true);
    ASSERT_FALSE(rows.empty());
    for (QmUILayoutExploreRankingInfoSlot* row : rows) {
      const std::vector<const rt::ui::UILabel*> theirs = {row->m_rank.Get(), row->m_UserName.Get(), row->m_userLv.Get()};
      EXPECT_TRUE(Captioned(row->GetGameObject(), row->m_eCount, theirs)) << "a row's count, " << Text(row->m_eCount);
      EXPECT_TRUE(Captioned(row->GetGameObject(), row->m_ePoint, theirs)) << "a row's points, " << Text(row->m_ePoint);
    }
    QmUIWindow::CloseWindow(popup);
    ASSERT_TRUE(RunUntil([&] { return !Shown(c.window); }, 600));
  }
}

}  // namespace
}  // namespace sample_expeditions
