// Every message box the client's code can open, and every game text it shows, has a row of the
// sample data that says what it means: the code is scanned for the ids it names (enum members,
// casts of numbers, the named constants the requests and windows keep), and each id is looked up
// in the sample images.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "build_paths.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/tables/free_bundle_string.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/ui_string.h"
#include "gamedata/tables/message_box.h"
#include "../../gamedata_support.h"
#include "runtime/base/file_io.h"

namespace gamedata_test {
namespace {

namespace fs = std::filesystem;

// The ids one scan of the sources found, with a file that names each.
struct NamedIds {
  std::map<int32_t, std::string> messageBox;
  std::map<int32_t, std::string> freeBundle;
  std::map<int32_t, std::string> gameString;
  std::map<int32_t, std::string> uiString;
  // The ids the windows' own text helpers read, per table: each must be a key its table names.
  std::map<int32_t, std::string> gameTextHelpers;
  std::map<int32_t, std::string> uiTextHelpers;
  // The message boxes a call gives a player's own text (a name, a searched word) to show.
  std::map<int32_t, std::string> playerInserts;
};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string WordAt(std::string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && IsWordChar(text[end])) ++end;
  return std::string(text.substr(at, end - at));
}

std::optional<int32_t> NumberAt(std::string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  if (end == at) return std::nullopt;
  return std::stoi(std::string(text.substr(at, end - at)));
}

// Calls `found(position after the needle)` for every occurrence of `needle` in `text`.
template <class F>
void EachAfter(std::string_view text, std::string_view needle, F found) {
  for (size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + 1))
    found(at + needle.size());
}

NamedIds ScanSources() {
  std::map<std::string, int32_t> messageMembers, freeMembers, gameMembers, uiMembers;
#define QM_TEST_MEMBER_(member, value) messageMembers.emplace(#member, value);
  QM_ENUM_Ref_MessageBox(QM_TEST_MEMBER_)
#undef QM_TEST_MEMBER_
#define QM_TEST_MEMBER_(member, value) freeMembers.emplace(#member, value);
  QM_ENUM_Ref_FreeBundleString(QM_TEST_MEMBER_)
#undef QM_TEST_MEMBER_
#define QM_TEST_MEMBER_(member, value) gameMembers.emplace(#member, value);
  QM_ENUM_Ref_GameString(QM_TEST_MEMBER_)
#undef QM_TEST_MEMBER_
#define QM_TEST_MEMBER_(member, value) uiMembers.emplace(#member, value);
  QM_ENUM_Ref_UIString(QM_TEST_MEMBER_)
#undef QM_TEST_MEMBER_
  const int32_t messageMax = static_cast<int32_t>(Ref_MessageBox::Max);

  std::map<std::string, std::string> sources;  // path -> text
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(QM_SOURCE_DIR) / "src")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    if (entry.path().filename().string().rfind("ref_", 0) == 0) continue;  // the enums themselves
    if (auto text = rt::ReadAllText(entry.path().string())) sources.emplace(entry.path().string(), *text);
  }
  // Named constants of box ids: "constexpr int32_t kName = 7123, kOther = 7124;".
  std::map<std::string, int32_t> constants;
  std::map<std::string, std::map<std::string, int32_t>> fileConstants;  // path -> its own
  for (const auto& [path, text] : sources)
    for (std::string_view intro : {"constexpr int32_t ", "constexpr int "})
      EachAfter(text, intro, [&, &text = text](size_t at) {
        for (;;) {
          while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
          const std::string name = WordAt(text, at);
          if (name.size() < 2 || name[0] != 'k' || text.compare(at + name.size(), 3, " = ") != 0) return;
          const std::optional<int32_t> value = NumberAt(text, at + name.size() + 3);
          if (!value) return;
          constants.emplace(name, *value);
          fileConstants[path].emplace(name, *value);
          at = text.find_first_of(",;", at + name.size());
          if (at == std::string::npos || text[at] == ';') return;
          ++at;
        }
      });
  auto valueOf = [&](std::string_view text, size_t at) -> std::optional<int32_t> {
    if (auto number = NumberAt(text, at)) return number;
    auto found = constants.find(WordAt(text, at));
    if (found == constants.end()) return std::nullopt;
    return found->second;
  };

  NamedIds ids;
  for (const auto& [path, text] : sources) {
    const std::string file = fs::path(path).filename().string();
    // The ids of one table's keys: its enum's members and, where the code casts numbers to its
    // enum for texts, those casts (the pre-download texts cast only a "none").
    auto scan = [&, &text = text](std::string_view enumName, const std::map<std::string, int32_t>& members,
                                  std::map<int32_t, std::string>& into, bool casts) {
      EachAfter(text, std::string(enumName) + "::", [&](size_t at) {
        const std::string name = WordAt(text, at);
        auto member = members.find(name);
        if (member != members.end() && name != "Max") into.emplace(member->second, file);
      });
      if (!casts) return;
      EachAfter(text, "static_cast<" + std::string(enumName) + ">(", [&](size_t at) {
        if (auto value = valueOf(text, at)) into.emplace(*value, file);
      });
    };
    scan("Ref_MessageBox", messageMembers, ids.messageBox, true);
    scan("Ref_FreeBundleString", freeMembers, ids.freeBundle, false);
    scan("Ref_GameString", gameMembers, ids.gameString, true);
    // The offers' category names are the offer service's keys, not texts a player reads.
    if (file.rfind("zozaz_play_", 0) != 0) scan("Ref_UIString", uiMembers, ids.uiString, true);
    // The windows' own text helpers: every constant a call names (a choice of two, too).
    auto helper = [&, &path = path, &text = text](std::string_view opener, std::map<int32_t, std::string>& into,
                                                  std::map<int32_t, std::string>& helpers) {
      EachAfter(text, opener, [&](size_t at) {
        if (at > opener.size() && IsWordChar(text[at - opener.size() - 1])) return;  // another name's end
        for (int depth = 0; at < text.size() && (depth > 0 || text[at] != ')'); ++at) {
          if (text[at] == '(') ++depth;
          if (text[at] == ')') --depth;
          if (text[at] != 'k' || (at > 0 && IsWordChar(text[at - 1]))) continue;
          // A file's own constant first: two files may keep one name for different texts.
          const std::string name = WordAt(text, at);
          const std::map<std::string, int32_t>& own = fileConstants[path];
          std::optional<int32_t> value;
          if (auto mine = own.find(name); mine != own.end()) {
            value = mine->second;
          } else if (auto any = constants.find(name); any != constants.end()) {
            value = any->second;
          }
          if (!value) continue;
          into.emplace(*value, file);
          helpers.emplace(*value, file);
        }
      });
    };
    helper("GameText(", ids.gameString, ids.gameTextHelpers);
    helper("GameString(", ids.gameString, ids.gameTextHelpers);
    helper("UiText(", ids.uiString, ids.uiTextHelpers);
    // A player's text goes to the box its statement names first.
    EachAfter(text, "QmPlayerText{", [&, &path = path, &text = text](size_t at) {
      const size_t end = at - std::string_view("QmPlayerText{").size();
      const size_t semicolon = text.rfind(';', end);
      const size_t start = semicolon == std::string::npos ? 0 : semicolon + 1;
      for (size_t i = start; i < end; ++i) {
        if (i > 0 && IsWordChar(text[i - 1])) continue;
        const std::string name = WordAt(text, i);
        if (name.empty()) continue;
        std::optional<int32_t> value;
        if (name == "Ref_MessageBox" && text.compare(i + name.size(), 2, "::") == 0) {
          if (auto member = messageMembers.find(WordAt(text, i + name.size() + 2)); member != messageMembers.end())
            value = member->second;
        } else if (name.size() > 1 && name[0] == 'k') {
          const std::map<std::string, int32_t>& own = fileConstants[path];
          if (auto mine = own.find(name); mine != own.end()) value = mine->second;
          else if (auto any = constants.find(name); any != constants.end()) value = any->second;
          if (value && (*value < 7000 || *value >= messageMax)) value.reset();
        }
        if (value) {
          ids.playerInserts.emplace(*value, file);
          return;
        }
        i += name.size() - 1;
      }
    });
    for (std::string_view opener : {"QmMsgBoxSource::FreeBundleString, ", "ShowFree("})
      EachAfter(text, opener, [&, &text = text](size_t at) {
        if (auto value = valueOf(text, at)) ids.freeBundle.emplace(*value, file);
      });
  }
  // The message-box ids the requests and windows keep as constants of their own.
  for (const auto& [name, value] : constants)
    if (value >= 7000 && value < messageMax) ids.messageBox.emplace(value, name);
  return ids;
}

// A text that only names its box ("Message 7123 (...)", in any language) says nothing to the player.
bool OnlyNamesTheBox(const std::string& text, int32_t id) {
  if (text.empty()) return true;
  for (const char* word : {"Message ", "메시지 ", "メッセージ "})
    if (text.rfind(word + std::to_string(id), 0) == 0) return true;
  return false;
}

class MessageBoxTexts : public ::testing::TestWithParam<QmLanguage::eDefine> {
 protected:
  void SetUp() override {
    ResetFramework();
    DBC_MessageBox::Clear();
    DBC_FreeBundleString::Clear();
    DBC_GameString::Clear();
    DBC_UIString::Clear();
    DBC_BuffDesc::Clear();
    QmLanguage::CurrentLanguage = GetParam();
  }
  void TearDown() override {
    DBC_MessageBox::Clear();
    DBC_FreeBundleString::Clear();
    DBC_GameString::Clear();
    DBC_UIString::Clear();
    DBC_BuffDesc::Clear();
    ResetFramework();
  }
};

TEST_P(MessageBoxTexts, EveryBoxTheCodeOpensSaysWhatItMeans) {
  const NamedIds ids = ScanSources();
  // The scan sees the boxes of the home walk: the purchase, the guild square's leave question.
  ASSERT_EQ(ids.messageBox.count(static_cast<int32_t>(Ref_MessageBox::Select_Move_Space2)), 1u);
  ASSERT_EQ(ids.messageBox.count(7035), 1u) << "the shop's constant of its purchase box";
  ASSERT_EQ(ids.freeBundle.count(static_cast<int32_t>(Ref_FreeBundleString::Game_Quit_Ask)), 1u);
  ASSERT_GT(ids.messageBox.size(), 300u);

  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  for (const auto& [id, where] : ids.messageBox) {
    const DBC_MessageBox* row = DBC_MessageBox::GetData(static_cast<Ref_MessageBox>(id), false);
    ASSERT_NE(row, nullptr) << "message box " << id << " (named in " << where << ") has no row";
    EXPECT_FALSE(OnlyNamesTheBox(row->Name(), id))
        << "message box " << id << " (named in " << where << ") reads \"" << row->Name() << "\"";
  }
}

// A box that asks must let the player say no: a question with only an OK button leaves no way
// to stay (the guild square's and the plaza's leave questions once read "Leave ...?" with one
// button, and OK took the player to a place they had not chosen).
TEST_P(MessageBoxTexts, EveryQuestionTheCodeAsksCanBeDeclined) {
  const NamedIds ids = ScanSources();
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  size_t questions = 0;
  for (const auto& [id, where] : ids.messageBox) {
    const DBC_MessageBox* row = DBC_MessageBox::GetData(static_cast<Ref_MessageBox>(id), false);
    if (!row) continue;  // the test above reports it
    const std::string text = row->Name();
    const bool asks = (!text.empty() && text.back() == '?') ||
                      (text.size() >= 3 && text.compare(text.size() - 3, 3, "\xEF\xBC\x9F") == 0);  // "？"
    if (!asks) continue;
    ++questions;
    const Type_MessageBoxKind kind = row->MessageBoxKind();
    EXPECT_TRUE(kind == Type_MessageBoxKind::OkCancel || kind == Type_MessageBoxKind::YesNoCancel)
        << "message box " << id << " (named in " << where << ") asks \"" << text << "\" with kind "
        << static_cast<int>(kind);
  }
  EXPECT_GT(questions, 20u);
}

// The boxes whose answer the code weighs before it acts: each offers a way to say no, whatever
// its text (the edit's undo, and the dress room's undo of an outfit or of a new preset's look,
// once read as done and offered only OK, so a stray tap dropped every change).
TEST_P(MessageBoxTexts, TheBoxesWhoseAnswerTheCodeWeighsCanBeDeclined) {
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  for (Ref_MessageBox id : {Ref_MessageBox::Room_EditMode_Revert, Ref_MessageBox::Item_Change_Failed_Inventory_IsFull,
                            Ref_MessageBox::Dressroom_Revert, Ref_MessageBox::AvatarInventory_Expand_Revert}) {
    const DBC_MessageBox* row = DBC_MessageBox::GetData(id, false);
    ASSERT_NE(row, nullptr) << static_cast<int>(id);
    const Type_MessageBoxKind kind = row->MessageBoxKind();
    EXPECT_TRUE(kind == Type_MessageBoxKind::OkCancel || kind == Type_MessageBoxKind::YesNoCancel)
        << "message box " << static_cast<int>(id) << " \"" << row->Name() << "\" with kind " << static_cast<int>(kind);
  }
}

// The boxes that only tell what was done offer one button: a Cancel beside the OK of "The post
// is deleted." answers no question (the timeline's delete and hide results and the guest book's
// delete result once offered both).
TEST_P(MessageBoxTexts, TheTimelineAndGuestBookResultsOfferOnlyOk) {
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  for (Ref_MessageBox id : {Ref_MessageBox::Timeline_Delete_Confirm, Ref_MessageBox::Timeline_Hide_Confirm,
                            Ref_MessageBox::Timeline_Hide_After_Report, Ref_MessageBox::Guestbook_Delete_Confirm,
                            Ref_MessageBox::Guestbook_DeleteAllFinish}) {
    const DBC_MessageBox* row = DBC_MessageBox::GetData(id, false);
    ASSERT_NE(row, nullptr) << static_cast<int>(id);
    EXPECT_EQ(row->MessageBoxKind(), Type_MessageBoxKind::Ok)
        << "message box " << static_cast<int>(id) << " \"" << row->Name() << "\"";
  }
}

// The choice among a group's quests names the quests the choice gives up.
TEST_P(MessageBoxTexts, TheQuestChoiceNamesTheQuestsItGivesUp) {
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  const DBC_MessageBox* row = DBC_MessageBox::GetData(Ref_MessageBox::QuestSelect_Confirm, false);
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->Name().find("{0}"), std::string::npos) << row->Name();
}

// The feeding questions name what the code gives them: the pet and the food for one pet, the food
// and the count for a group ("Feed all the chosen pets?" never said which food).
TEST_P(MessageBoxTexts, TheFeedingQuestionsNameTheirPetsAndTheFood) {
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  for (Ref_MessageBox id : {Ref_MessageBox::Eat_Petfood_Confirm, Ref_MessageBox::Pet_Multi_Feeding_Ask}) {
    const DBC_MessageBox* row = DBC_MessageBox::GetData(id, false);
    ASSERT_NE(row, nullptr);
    for (const char* place : {"{0}", "{1}"})
      EXPECT_NE(row->Name().find(place), std::string::npos) << static_cast<int>(id) << ": " << row->Name();
  }
}

// The questions whose code weighs three answers offer all three, each with its caption: the two
// leave questions (one place, the other, stay) and the unblock (unblock, unblock and follow,
// cancel).
TEST_P(MessageBoxTexts, TheThreeWayQuestionsOfferEachAnswerWithItsCaption) {
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  for (Ref_MessageBox id :
       {Ref_MessageBox::Select_Move_Space2, Ref_MessageBox::Select_Move_Space3, Ref_MessageBox::Block_User_Unblock_Ask}) {
    const DBC_MessageBox* row = DBC_MessageBox::GetData(id, false);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->MessageBoxKind(), Type_MessageBoxKind::YesNoCancel) << static_cast<int>(id);
    EXPECT_FALSE(row->TextOkYes().empty() || row->TextNo().empty() || row->TextCancel().empty())
        << static_cast<int>(id);
  }
}

TEST_P(MessageBoxTexts, EveryPreDownloadBoxTheCodeOpensHasItsText) {
  const NamedIds ids = ScanSources();
  ASSERT_EQ(ids.freeBundle.count(7000), 1u) << "the sign-out box, a constant of the platform's";
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->ResisterDBFile("FreeBundleString", ReadSampleImage("FreeBundleString.bytes")));
  for (const auto& [id, where] : ids.freeBundle) {
    const DBC_FreeBundleString* row = DBC_FreeBundleString::GetData(static_cast<Ref_FreeBundleString>(id), false);
    ASSERT_NE(row, nullptr) << "pre-download text " << id << " (named in " << where << ") has no row";
    EXPECT_FALSE(OnlyNamesTheBox(row->Name(), id)) << id;
  }
}

// Every id of `ids` has a row of table `Row` (keyed by `Key`) with a text, in the sample image.
template <class Row, class Key>
void ExpectEachHasText(const std::map<int32_t, std::string>& ids, const char* what) {
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  for (const auto& [id, where] : ids) {
    const Row* row = Row::GetData(static_cast<Key>(id), false);
    EXPECT_TRUE(row && !row->Name().empty()) << what << " " << id << " (named in " << where << ") has no text";
  }
}

TEST_P(MessageBoxTexts, EveryGameTextTheCodeShowsHasItsText) {
  const NamedIds ids = ScanSources();
  // The scan sees the texts of the plaza chat and of the home edit's empty list.
  ASSERT_EQ(ids.gameString.count(static_cast<int32_t>(Ref_GameString::Chat_Server_Error)), 1u);
  ASSERT_EQ(ids.gameString.count(static_cast<int32_t>(Ref_GameString::EditMode_Empty)), 1u);
  ASSERT_EQ(ids.gameString.count(1021), 1u) << "the dress room's guide for another body, a constant of its own";
  ASSERT_GT(ids.gameString.size(), 80u);
  ExpectEachHasText<DBC_GameString, Ref_GameString>(ids.gameString, "game text");
}

// A helper that reads a number as a key of one table reads a key that table names: the
// expedition rows once read their interface captions as game texts, and their receive button
// showed the game text of the same id, "Someone".
TEST_P(MessageBoxTexts, EveryTextAHelperReadsIsAKeyOfTheTableItReads) {
  const NamedIds ids = ScanSources();
  ASSERT_EQ(ids.gameTextHelpers.count(1021), 1u) << "the dress room's guide for another body";
  ASSERT_EQ(ids.gameTextHelpers.count(1038), 1u) << "the post row's time left, read through the game-text service";
  ASSERT_EQ(ids.uiTextHelpers.count(1116), 1u) << "the expedition count reward's receive button";
  std::set<int32_t> gameKeys, uiKeys;
#define QM_TEST_KEY_(member, value) gameKeys.insert(value);
  QM_ENUM_Ref_GameString(QM_TEST_KEY_)
#undef QM_TEST_KEY_
#define QM_TEST_KEY_(member, value) uiKeys.insert(value);
  QM_ENUM_Ref_UIString(QM_TEST_KEY_)
#undef QM_TEST_KEY_
  for (const auto& [id, where] : ids.gameTextHelpers)
    EXPECT_EQ(gameKeys.count(id), 1u) << "game text " << id << " (read in " << where << ") is no key of the game texts";
  for (const auto& [id, where] : ids.uiTextHelpers)
    EXPECT_EQ(uiKeys.count(id), 1u) << "caption " << id << " (read in " << where << ") is no key of the captions";
}

TEST_P(MessageBoxTexts, EveryCaptionTheCodeShowsHasItsText) {
  const NamedIds ids = ScanSources();
  ASSERT_EQ(ids.uiString.count(static_cast<int32_t>(Ref_UIString::Title_Inventory_Expand)), 1u);
  ASSERT_GT(ids.uiString.size(), 30u);
  ExpectEachHasText<DBC_UIString, Ref_UIString>(ids.uiString, "caption");
}

// A box given a player's own text shows it: the name check's question once read "Use this
// name?" without the name, and its refusals left out the word the server found.
TEST_P(MessageBoxTexts, EveryBoxGivenAPlayersTextHoldsItsPlace) {
  const NamedIds ids = ScanSources();
  ASSERT_EQ(ids.playerInserts.count(static_cast<int32_t>(Ref_MessageBox::Make_Account_Confirm_Nick)), 1u);
  ASSERT_EQ(ids.playerInserts.count(static_cast<int32_t>(Ref_MessageBox::Pet_House_Select_Fail)), 1u);
  ASSERT_GT(ids.playerInserts.size(), 10u);
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  for (const auto& [id, where] : ids.playerInserts) {
    const DBC_MessageBox* row = DBC_MessageBox::GetData(static_cast<Ref_MessageBox>(id), false);
    if (!row) continue;  // the first test reports it
    EXPECT_NE(row->Name().find("{0}"), std::string::npos)
        << "message box " << id << " (given a player's text in " << where << ") reads \"" << row->Name() << "\"";
  }
}

// A buff's line holds the place of its value ("{0}") exactly when the value is written into it
// (ValueInDesc); otherwise the value has a label of its own and a "{0}" is read as it stands
// ("Effect {0} 32"). A custom icon tooltip is shown as it is.
TEST_P(MessageBoxTexts, EveryBuffTextHoldsThePlaceOfItsValueExactlyWhenItIsWrittenIn) {
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  const DBC_BuffDesc::List* rows = DBC_BuffDesc::GetAll();
  ASSERT_TRUE(rows && !rows->empty());
  for (const DBC_BuffDesc* row : *rows) {
    struct Text {
      const char* column;
      std::string text;
      bool applies, valueWrittenIn;
    };
    const Text texts[] = {{"Desc", row->Desc(), true, row->ValueInDesc()},
                          {"ToolTipDesc", row->ToolTipDesc(), true, row->ValueInDesc()},
                          {"IconToolTipDesc", row->IconToolTipDesc(), row->UseCustomIconTooltip(), false}};
    for (const Text& t : texts) {
      if (!t.applies) continue;
      EXPECT_EQ(t.text.find("{0}") != std::string::npos, t.valueWrittenIn)
          << "buff " << static_cast<int32_t>(DBC_BuffDesc::KeyOf(*row)) << " " << t.column << " reads \"" << t.text
          << "\" with ValueInDesc " << row->ValueInDesc();
    }
  }
}

// The sample's boxes are written in English in the Japanese columns as well: a box, its default
// captions (the pre-download texts) and the result boxes read in one language, never a Japanese
// "Cancel" under an English question.
class MessageBoxLanguage : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    DBC_MessageBox::Clear();
    DBC_FreeBundleString::Clear();
    ResetFramework();
  }
  // Every text of both tables' sample rows (name and the three captions), read under `language`
  // (a table reads only the columns of the language it is loaded under), by table and id.
  using Texts = std::map<std::pair<std::string, int32_t>, std::vector<std::string>>;
  static Texts ReadUnder(QmLanguage::eDefine language) {
    Reset();
    QmLanguage::CurrentLanguage = language;
    Texts texts;
    auto add = [&texts](const char* table, int32_t id, const auto& row) {
      texts[{table, id}] = {row.Name(), row.TextOkYes(), row.TextNo(), row.TextCancel()};
    };
    // The pre-download texts are read before the main image opens, as the game reads them.
    EXPECT_TRUE(QmSqliteDBMgr::Instance()->ResisterDBFile("FreeBundleString", ReadSampleImage("FreeBundleString.bytes")));
    if (const DBC_FreeBundleString::List* rows = DBC_FreeBundleString::GetAll())
      for (const DBC_FreeBundleString* row : *rows)
        add("pre-download text", static_cast<int32_t>(DBC_FreeBundleString::KeyOf(*row)), *row);
    EXPECT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
    if (const DBC_MessageBox::List* rows = DBC_MessageBox::GetAll())
      for (const DBC_MessageBox* row : *rows) add("message box", static_cast<int32_t>(DBC_MessageBox::KeyOf(*row)), *row);
    return texts;
  }
};

TEST_F(MessageBoxLanguage, TheJapaneseColumnsReadAsTheEnglishOnes) {
  const Texts english = ReadUnder(QmLanguage::eDefine::_Eng);
  const Texts japanese = ReadUnder(QmLanguage::eDefine::_Jpn);
  ASSERT_GT(english.size(), 320u);
  ASSERT_EQ(japanese.size(), english.size());
  const char* columns[] = {"Name", "TextOkYes", "TextNo", "TextCancel"};
  for (const auto& [id, texts] : english) {
    auto it = japanese.find(id);
    ASSERT_NE(it, japanese.end()) << id.first << " " << id.second;
    for (size_t i = 0; i < texts.size(); ++i)
      EXPECT_EQ(it->second[i], texts[i]) << id.first << " " << id.second << " " << columns[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MessageBoxTexts,
                         ::testing::Values(QmLanguage::eDefine::_Kor, QmLanguage::eDefine::_Eng,
                                           QmLanguage::eDefine::_Jpn));

}  // namespace
}  // namespace gamedata_test
