/*
 * Runs the static PlayerPrefs store against a real folder: values are set, saved, forgotten and
 * read back. The fixture points the application root at its own temporary directory, and the store
 * finds its file below that root. PlayerPrefs and Application hold process-wide state, so the
 * fixture resets both before and after a test, and Restart() drops the store again in the middle
 * of one. The corrupt-file test builds on the same fixture and runs once per entry of a table of
 * file contents. Log listeners catch the warnings and errors that loading or saving raises.
 */
#include "runtime/engine/preferences.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "runtime/engine/log.h"
#include "temp_dir.h"

namespace {

using rt::PlayerPrefs;

class PreferencesTest : public testing::Test {
 protected:
  // The root is set after Application::Reset(), so the reset cannot undo it. Echo is off during a
  // test because several tests provoke warnings and errors on purpose; TearDown() turns it on
  // again.
  void SetUp() override {
    rt::Debug::SetEcho(false);
    rt::Application::Reset();
    rt::Application::SetRoot(dir_.Path().string());
    PlayerPrefs::Reset();
  }
  // gtest calls this before it destroys the fixture object, so the temporary folder member still
  // exists while the store is reset.
  void TearDown() override {
    PlayerPrefs::Reset();
    rt::Application::Reset();
    rt::Debug::SetEcho(true);
  }
  // What a restart does: the store is forgotten and read again from the same folder.
  void Restart() {
    // Reset() discards unsaved values instead of writing them, so a test that expects a value
    // after Restart() must have it saved first.
    PlayerPrefs::Reset();
    rt::Application::SetRoot(dir_.Path().string());
  }
  // Spelled out by hand rather than asked of PlayerPrefs, so that the first test compares two
  // independent answers.
  std::string PrefsFile() const {
    return (dir_.Path() / "PersistentData" / "preferences.json").string();
  }

  // gtest builds a new fixture object for each test, so no test finds a file left by another.
  testing_support::TempDir dir_;
};

TEST_F(PreferencesTest, LivesInThePersistentDataFolder) {
  EXPECT_EQ(PlayerPrefs::FilePath(), PrefsFile());
  EXPECT_FALSE(rt::FileExists(PrefsFile()));  // nothing written before a change is saved
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(rt::FileExists(PrefsFile()));
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(rt::FileExists(PrefsFile()));
}

TEST_F(PreferencesTest, ValuesSurviveARestart) {
  PlayerPrefs::SetInt("count", 42);
  PlayerPrefs::SetInt("min", INT_MIN);
  PlayerPrefs::SetInt("max", INT_MAX);
  PlayerPrefs::SetFloat("ratio", 0.1f);
  // The smallest positive denormal float: it is lost if the stored text has too few digits or if
  // reading flushes tiny values to zero.
  PlayerPrefs::SetFloat("tiny", FLT_TRUE_MIN);
  PlayerPrefs::SetFloat("huge", -FLT_MAX);
  // JSON has no number literal for infinity or NaN, so these two cannot go through the file as
  // ordinary numbers.
  PlayerPrefs::SetFloat("inf", INFINITY);
  PlayerPrefs::SetFloat("nan", NAN);
  PlayerPrefs::SetString("name", "player one");
  PlayerPrefs::SetString("empty", "");
  ASSERT_TRUE(PlayerPrefs::Save());

  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("count"), 42);
  EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
  EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
  EXPECT_EQ(PlayerPrefs::GetFloat("ratio"), 0.1f);  // exactly the same float
  EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), FLT_TRUE_MIN);
  EXPECT_EQ(PlayerPrefs::GetFloat("huge"), -FLT_MAX);
  EXPECT_EQ(PlayerPrefs::GetFloat("inf"), INFINITY);
  // NaN is unequal even to itself, hence isnan. The default of 1.0f makes a lost key fail here
  // instead of passing.
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
  EXPECT_EQ(PlayerPrefs::GetString("name"), "player one");
  // HasKey() and a non-empty default tell a stored empty string from a missing key.
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
}

TEST_F(PreferencesTest, UnsavedChangesAreGoneAfterARestartButQuitAndPauseSave) {
  PlayerPrefs::SetInt("unsaved", 1);
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

  // Save() is not called for these two keys: they can reach the file only through the pause and
  // the quit.
  PlayerPrefs::SetInt("at-pause", 2);
  rt::Application::SetPaused(true);
  PlayerPrefs::SetInt("at-quit", 3);
  rt::Application::Quit();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("at-pause"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("at-quit"), 3);
}

TEST_F(PreferencesTest, DefaultsAndTypes) {
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("missing", -5), -5);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
  EXPECT_EQ(PlayerPrefs::GetString("missing", "dflt"), "dflt");
  EXPECT_FALSE(PlayerPrefs::HasKey("missing"));

  // A key has one type: reading it as another gives the default.
  PlayerPrefs::SetString("k", "5");
  // The text "5" is not parsed into the number 5; the caller gets its default, 7.
  EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("k", 7.5f), 7.5f);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "5");
  PlayerPrefs::SetInt("k", 3);  // setting as another type replaces it
  EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetFloat("k", 1.0f), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
  PlayerPrefs::SetFloat("k", 3.0f);
  // No conversion between number types either: 3.0f does not come back as the int 3.
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("k"), 3.0f);

  // Types are kept through the file too.
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  // 3.0 and 3 can look the same as JSON numbers, so this holds only if the type is stored beside
  // the value.
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("k"), 3.0f);
}

TEST_F(PreferencesTest, DeletionsArePersisted) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::SetString("c", "3");
  // Saving first puts the keys into the file, so the second save has to remove one that was really
  // there.
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::DeleteKey("a");
  // Deleting an unknown key does nothing, and the save after it must still succeed.
  PlayerPrefs::DeleteKey("not there");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PreferencesTest, KeysAndValuesMayHoldAnyText) {
  // The string with a zero byte needs its explicit length: 3 + 1 + 6 = 10 bytes. Without it the
  // constructor would stop at the zero and give just "nul", the key that is checked to be absent
  // at the end. The entries with bytes that are not valid UTF-8 matter because JSON text must be
  // valid Unicode, so they cannot be written as they are.
  const std::vector<std::string> texts = {
      "",
      "plain",
      "with \"double\" and 'single' quotes",
      "back\\slash and /slash",
      "line one\nline two\r\nthree",
      "tab\there",
      std::string("nul\0inside", 10),
      "AUTHDATA_{\"zone\":1}",
      "한글 키",
      "emoji \xF0\x9F\x98\x80",
      "\xFF\xFE not UTF-8 \xC0\xAF",
      "\xED\xA0\x80 lone surrogate",
      "key=value;other=1",
  };
  // Each text serves as a key, as part of a string value and as part of a second key; for the
  // empty text the two keys are "" and "int:".
  for (size_t i = 0; i < texts.size(); ++i) {
    PlayerPrefs::SetString(texts[i], "value of " + texts[i]);
    PlayerPrefs::SetInt("int:" + texts[i], static_cast<int>(i));
  }
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "text #" << i);
    EXPECT_EQ(PlayerPrefs::GetString(texts[i], "missing"), "value of " + texts[i]);
    EXPECT_EQ(PlayerPrefs::GetInt("int:" + texts[i], -1), static_cast<int>(i));
  }
  // Keys that differ only in a byte stay apart.
  EXPECT_FALSE(PlayerPrefs::HasKey("nul"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Plain"));
}

// Adds a string parameter, the content of the broken file, to the fixture; SetUp(), TearDown() and
// the helpers are inherited.
class CorruptPreferencesTest : public PreferencesTest,
                               public testing::WithParamInterface<std::string> {};

TEST_P(CorruptPreferencesTest, FileIsKeptAsideAndTheStoreStartsEmpty) {
  const std::string original = GetParam();
  // The write reports failure as a true value, hence ASSERT_FALSE. The file must be in place
  // before the first use of PlayerPrefs, because that use is what loads it.
  ASSERT_FALSE(rt::WriteAllText(PrefsFile(), original));
  // An earlier corrupt file must not be overwritten either.
  ASSERT_FALSE(rt::WriteAllText(PrefsFile() + ".corrupt-1", "older"));

  std::vector<std::string> warnings;
  // Registered before the first read below, since loading raises the warning.
  rt::Debug::LogListener listener([&](const std::string& text, const std::string&, rt::LogType t) {
    if (t == rt::LogType::Warning) warnings.push_back(text);
  });
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);

  // Two reads, one warning: the file is loaded and set aside once, not on every access.
  ASSERT_EQ(warnings.size(), 1u);
  // Number 1 is taken by the older file, so the next free number, 2, is used.
  EXPECT_NE(warnings[0].find(PrefsFile() + ".corrupt-2"), std::string::npos) << warnings[0];
  EXPECT_FALSE(rt::FileExists(PrefsFile()));
  EXPECT_EQ(rt::ReadAllText(PrefsFile() + ".corrupt-1"), "older");
  EXPECT_EQ(rt::ReadAllText(PrefsFile() + ".corrupt-2"), original);

  // The store works on: a new file is written and read back.
  PlayerPrefs::SetInt("a", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  EXPECT_EQ(rt::ReadAllText(PrefsFile() + ".corrupt-2"), original);
  // The listener is still connected, so this also shows that loading the new file raised no
  // warning.
  EXPECT_EQ(warnings.size(), 1u);
}

// The name becomes the suffix of the gtest case, so it must be unique and hold only letters,
// digits or underscores. Several contents are well-formed JSON with a single bad entry, such as an
// int of 5000000000, above the 32-bit limit of 2147483647; one such entry makes the whole file
// count as corrupt.
struct CorruptCase {
  const char* name;
  std::string content;
};

// The file's content by case name.
const CorruptCase kCorruptCases[] = {
    {"NotJson", "not json at all"},
    {"Empty", ""},
    {"CutShort", "{\"format\":1,\"entr"},
    {"ListAtTheTop", "[1,2,3]"},
    {"UnknownFormat", "{\"format\":2,\"entries\":[]}"},  // a format this build cannot read
    {"IntAsText", "{\"format\":1,\"entries\":[{\"key\":\"a\",\"type\":\"int\",\"value\":\"x\"}]}"},
    {"IntBeyondDouble", "{\"format\":1,\"entries\":[{\"key\":\"a\",\"type\":\"int\",\"value\":1e40}]}"},
    {"UnknownType", "{\"format\":1,\"entries\":[{\"key\":\"a\",\"type\":\"bool\",\"value\":true}]}"},
    {"BadKeyHex", "{\"format\":1,\"entries\":[{\"keyHex\":\"abc\",\"type\":\"int\",\"value\":1}]}"},
    {"IntBeyond32Bits", "{\"format\":1,\"entries\":[{\"key\":\"a\",\"type\":\"int\",\"value\":5000000000}]}"},
};

// Keeps the order of the table, because the name generator below uses the parameter's index to
// look up the case.
std::vector<std::string> CorruptContents() {
  std::vector<std::string> out;
  for (const CorruptCase& c : kCorruptCases) out.push_back(c.content);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Contents, CorruptPreferencesTest, testing::ValuesIn(CorruptContents()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // The parameter is only the content, which may be empty or full of
                           // punctuation, so the name comes from the table: index 1 gives "Empty".
                           return std::string(kCorruptCases[info.index].name);
                         });

TEST_F(PreferencesTest, ALogListenerMayUseThePreferencesWhileTheyWarn) {
  ASSERT_FALSE(rt::WriteAllText(PrefsFile(), "{broken"));
  int seen = -1;
  rt::Debug::LogListener listener([&](const std::string&, const std::string&, rt::LogType t) {
    if (t == rt::LogType::Warning) seen = PlayerPrefs::GetInt("x", 5);
  });
  // This first use loads the broken file, and the listener calls GetInt() from inside it. The
  // result tells the cases apart: -1 means no warning came, 5 that it came before the value was
  // stored, 6 that it came after. A plain lock still held at that point would hang the test.
  PlayerPrefs::SetInt("x", 6);
  EXPECT_EQ(seen, 6);  // the warning went out after the store was ready and unlocked
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsNeverOverwritten) {
  // A folder where the file should be: it cannot be read, nor may it be replaced.
  std::filesystem::create_directories(PrefsFile());
  // The file inside makes the folder non-empty, so a plain remove or rename over it fails as well.
  ASSERT_FALSE(rt::WriteAllText(PrefsFile() + "/inside", "keep me"));
  std::vector<std::string> errors;
  rt::Debug::LogListener listener([&](const std::string& text, const std::string&, rt::LogType t) {
    if (t == rt::LogType::Error) errors.push_back(text);
  });
  PlayerPrefs::SetInt("a", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);  // the run goes on in memory
  // Save() has to report the failure although the value is still readable in memory.
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_FALSE(errors.empty());
  EXPECT_EQ(rt::ReadAllText(PrefsFile() + "/inside"), "keep me");
}

TEST_F(PreferencesTest, AnotherFileCanBeNamed) {
  // The test never creates the "elsewhere" folder, so Save() has to make it.
  const std::string path = (dir_.Path() / "elsewhere" / "prefs.json").string();
  PlayerPrefs::Reset();
  PlayerPrefs::SetFilePath(path);
  PlayerPrefs::SetString("s", "x");
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(rt::FileExists(path));
  EXPECT_FALSE(rt::FileExists(PrefsFile()));
  PlayerPrefs::Reset();
  // The path is named again after the reset and before the first read, so that loading looks there
  // and not in the default place.
  PlayerPrefs::SetFilePath(path);
  EXPECT_EQ(PlayerPrefs::GetString("s"), "x");
}

}  // namespace
