// Patch downloads against the embedded loopback default: bundles larger than the default body
// cap, a folder of their own that the client's own files are never in, decompression bombs
// refused with the retry box, a quit during a stalled transfer, and a bundle damaged on disk
// found at the next check and fetched again.

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "engine_log_capture.h"
#include "../flow_fixture.h"
#include "gamedata/tables/ref_free_bundle_string.h"
#include "platform/ov_www.h"
#include "runtime/base/hash.h"
#include "runtime/base/lzma.h"

namespace {

using S = eQmGameStatus;
using Quenmar::GameData::Ref_FreeBundleString;

constexpr int32_t kPatchFailed = static_cast<int32_t>(Ref_FreeBundleString::Patch_Failed);
constexpr int32_t kPatchFailedNetwork =
    static_cast<int32_t>(Ref_FreeBundleString::Patch_Failed_Network);
constexpr const char* kLogin = "dovrel_game://v1/session/login2";
constexpr const char* kBundle = "sp_home_texts";

class PatchDownloadTest : public FlowTest {
 protected:
  // The welcome notice and the download size are answered OK; any other box stays open.
  void BeginAnsweringTheFirstTwoBoxes() {
    QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);
    QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);
    Begin();
  }
  bool RunUntilPlayingOrABox() {
    return RunUntil([] {
      return Status() == S::Playing || OpenBox(kPatchFailedNetwork) || OpenBox(kPatchFailed);
    });
  }
  std::string Route(const std::string& file) const {
    return "GET " + embedded_->content.BasePath() + embedded_->content.patchFolder + "/" + file;
  }
  void ServeList(const nlohmann::json& entries) {
    loopback::HttpAnswer list;
    list.body = nlohmann::json{{"userInfoDB_json", entries.dump()}}.dump();
    embedded_->server->SetHttpAnswer(Route("Patch.json"), list);
  }
  nlohmann::json EntryOf(const loopback::CdnFile& file) const {
    return {{"Version", file.version},
            {"FileName", file.name + ".lzma"},
            {"SHA256", file.sha256},
            {"lzmaFileSize", static_cast<int64_t>(file.bundle.size())},
            {"FileSize", static_cast<double>(file.compressed.size()) / 1048576.0}};
  }
  std::string Patched(const std::string& name) const { return QmPatcher::PatchFolder() + "/" + name; }
};

TEST_F(PatchDownloadTest, ABundleLargerThanTheDefaultBodyCapIsPatchedIntoTheBundleFolder) {
  std::vector<uint8_t> bytes(size_t{6} << 20);
  std::mt19937 random(3);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
  embedded_->content.files.clear();
  ASSERT_TRUE(embedded_->content.AddRawFile(kBundle, "60", bytes, 0));
  const loopback::CdnFile& big = embedded_->content.files.at(0);
  ASSERT_GT(big.compressed.size(), OVWWW::kDefaultMaxBodyBytes);
  loopback::ServeCdnContent(*embedded_->server, embedded_->content);
  BeginAnsweringTheFirstTwoBoxes();
  ASSERT_TRUE(RunUntilPlayingOrABox());
  ASSERT_EQ(Status(), S::Playing) << testing::PrintToString(Statuses());
  QmPatcher* patcher = QmPatcher::Instance();
  EXPECT_EQ(patcher->RefusedFiles(), 0);
  EXPECT_TRUE(patcher->IsExistBundle(kBundle));
  auto written = rt::ReadAllBytes(Patched(kBundle));
  ASSERT_TRUE(written);
  EXPECT_EQ(rt::Sha256Hex(*written), big.sha256);
  // Downloads live in their own folder, not beside the client's files.
  EXPECT_EQ(QmPatcher::PatchFolder(), QmUtil::pathForDocuments() + "/PatchBundles");
  EXPECT_FALSE(rt::FileExists(QmUtil::pathForDocuments() + "/" + kBundle));
  EXPECT_EQ(QmAssetBundlesMgr::FilePathOf(kBundle), Patched(kBundle));
  // The default cap of every other exchange is unchanged.
  EXPECT_EQ(OVWWW::MaxBodyBytes(), OVWWW::kDefaultMaxBodyBytes);
}

TEST_F(PatchDownloadTest, AListedNameThatIsNoBundleOfTheManifestIsNotDownloaded) {
  loopback::CdnContent& content = embedded_->content;
  ASSERT_TRUE(content.AddFile("sp_not_in_manifest", "60", {{"Text", "stray"}}));
  loopback::ServeCdnContent(*embedded_->server, content);
  testing_support::EngineLogCapture log;
  BeginAnsweringTheFirstTwoBoxes();
  ASSERT_TRUE(RunUntilPlayingOrABox());
  ASSERT_EQ(Status(), S::Playing) << testing::PrintToString(Statuses());
  EXPECT_EQ(HttpRequestsFor("sp_not_in_manifest"), 0);
  EXPECT_EQ(HttpRequestsFor(std::string(kBundle) + ".lzma"), 1);
  EXPECT_FALSE(rt::FileExists(Patched("sp_not_in_manifest")));
  EXPECT_FALSE(QmPatcher::Instance()->IsExistBundle("sp_not_in_manifest"));
  EXPECT_EQ(log.CountContaining("QmPatcher: the list names sp_not_in_manifest, which is not a bundle "
                                "of the manifest"),
            1);
}

TEST_F(PatchDownloadTest, AListNamingOneOfTheClientsOwnFilesOrTooLongABundleIsRefused) {
  const std::string digest(64, 'a');
  struct Case {
    std::string name;
    int64_t size;
    bool accepted;
  };
  const Case cases[] = {
      {"android_id", 10, false},
      {"orvik_identity.json", 10, false},
      {"preferences.json", 10, false},
      {"localpatch.json", 10, false},
      {"localpatchversion.json", 10, false},
      {"patchbundles", 10, false},
      {"sp_ok", QmPatcher::MaxBundleBytes, true},
      {"sp_ok", QmPatcher::MaxBundleBytes + 1, false},
      {"sp_ok", int64_t{8} << 30, false},
  };
  for (const Case& c : cases) {
    nlohmann::json entry = {{"Version", "60"}, {"FileName", c.name}, {"SHA256", digest},
                            {"lzmaFileSize", c.size}, {"FileSize", 0.5}};
    const std::string text =
        nlohmann::json{{"userInfoDB_json", nlohmann::json::array({entry}).dump()}}.dump();
    std::string why;
    EXPECT_EQ(QmPatcher::ParseList(text, &why).has_value(), c.accepted) << c.name << " " << why;
  }

  // In the running client: a list naming the device-id file stops at the list's failure box,
  // fetches nothing and leaves the file as it was.
  const std::string deviceId = QmUtil::pathForDocuments() + "/android_id";
  ASSERT_FALSE(rt::WriteAllText(deviceId, "0123456789abcdef"));
  nlohmann::json entry = EntryOf(embedded_->content.files.at(0));
  entry["FileName"] = "android_id";
  ServeList(nlohmann::json::array({entry}));
  testing_support::EngineLogCapture log;
  Begin();
  ASSERT_TRUE(RunUntil([] { return OpenBox(kPatchFailed) != nullptr; }));
  EXPECT_EQ(OpenBox(kPatchFailed)->Spec().addString, "Type=21");
  EXPECT_EQ(Status(), S::VersionCheck);
  EXPECT_EQ(HttpRequestsFor(".lzma"), 0);
  EXPECT_EQ(log.CountContaining("the kept id is not valid"), 0);
  EXPECT_EQ(rt::ReadAllText(deviceId), std::optional<std::string>("0123456789abcdef"));
  EXPECT_FALSE(rt::FileExists(Patched("android_id")));
}

// An earlier client kept its downloads in the documents folder itself: the record still names
// them, the new folder lacks them, so they are fetched again into it; the old copy is left alone
// (its name came from a list, and the documents folder holds the client's own files).
TEST_F(PatchDownloadTest, ADownloadOfAnEarlierClientInTheDocumentsFolderIsFetchedAgainIntoTheBundleFolder) {
  const loopback::CdnFile& file = embedded_->content.files.at(0);
  PatchInfo recorded{file.version, file.name, "", "", file.sha256,
                     static_cast<int64_t>(file.bundle.size()), 0.1f};
  const std::string documents = QmUtil::pathForDocuments();
  ASSERT_FALSE(rt::WriteAllText(QmGlobalLocalDBMgr::Get().PathOf("LocalPatch.json"),
                                QmPatcher::WriteList({recorded})));
  ASSERT_TRUE(QmGlobalLocalDBMgr::Get().SaveWrapped("LocalPatchVersion.json", "Patch_1/"));
  ASSERT_FALSE(rt::WriteAllBytes(documents + "/" + kBundle, file.bundle.data(), file.bundle.size()));
  BeginAnsweringTheFirstTwoBoxes();
  ASSERT_TRUE(RunUntilPlayingOrABox());
  ASSERT_EQ(Status(), S::Playing) << testing::PrintToString(Statuses());
  EXPECT_EQ(HttpRequestsFor("/Patch.json"), 1);
  EXPECT_EQ(HttpRequestsFor(std::string(kBundle) + ".lzma"), 1);
  EXPECT_TRUE(QmPatcher::Instance()->IsExistBundle(kBundle));
  auto written = rt::ReadAllBytes(Patched(kBundle));
  ASSERT_TRUE(written);
  EXPECT_EQ(rt::Sha256Hex(*written), file.sha256);
  EXPECT_TRUE(rt::FileExists(documents + "/" + kBundle));
}

// A download that decodes to far more than its entry says: the decoder stops at the entry's
// length on a worker, the file is neither written nor recorded, and the player gets the file's
// retry box with the reason logged; an entry declaring more than the ceiling is refused with the
// list, before anything is fetched.
enum class Bomb { DeclaresEightGiB, DeclaresNoLength, DeclaresItsTrueLength, ListedAsEightGiB };

class PatchBombTest : public PatchDownloadTest, public testing::WithParamInterface<Bomb> {};

TEST_P(PatchBombTest, ABombBundleIsRefusedWithItsFailureBoxAndNothingIsWritten) {
  const loopback::CdnFile& good = embedded_->content.files.at(0);
  std::vector<uint8_t> zeros(size_t{16} << 20, 0);
  auto body = rt::LzmaAloneEncode(rt::ByteSpan(zeros.data(), zeros.size()), 0);
  ASSERT_TRUE(body);
  auto declare = [&](uint64_t declared) {
    for (int i = 0; i < 8; ++i) (*body)[5 + i] = static_cast<uint8_t>(declared >> (8 * i));
  };
  int64_t listedLength = static_cast<int64_t>(good.bundle.size());
  if (GetParam() == Bomb::DeclaresEightGiB) declare(uint64_t{8} << 30);
  if (GetParam() == Bomb::DeclaresNoLength) declare(UINT64_MAX);
  if (GetParam() == Bomb::ListedAsEightGiB) listedLength = int64_t{8} << 30;
  loopback::HttpAnswer bomb;
  bomb.body.assign(body->begin(), body->end());
  bomb.contentType = "application/octet-stream";
  embedded_->server->SetHttpAnswer(Route(std::string(kBundle) + ".lzma"), bomb);
  nlohmann::json entry = EntryOf(good);
  entry["lzmaFileSize"] = listedLength;
  ServeList(nlohmann::json::array({entry}));
  testing_support::EngineLogCapture log;
  BeginAnsweringTheFirstTwoBoxes();
  ASSERT_TRUE(RunUntilPlayingOrABox());
  EXPECT_EQ(Status(), S::VersionCheck);
  EXPECT_FALSE(rt::FileExists(Patched(kBundle)));
  EXPECT_FALSE(QmPatcher::Instance()->IsExistBundle(kBundle));
  if (GetParam() == Bomb::ListedAsEightGiB) {
    ASSERT_NE(OpenBox(kPatchFailed), nullptr);
    EXPECT_EQ(OpenBox(kPatchFailed)->Spec().addString, "Type=21");
    EXPECT_EQ(HttpRequestsFor(".lzma"), 0);
  } else {
    ASSERT_NE(OpenBox(kPatchFailedNetwork), nullptr);
    EXPECT_EQ(QmPatcher::Instance()->RefusedFiles(), 1);
    EXPECT_EQ(log.CountContaining("QmPatcher: sp_home_texts does not decompress"), 1);
    // OK retries the same file, which is refused again: no loop without the player.
    OpenBox(kPatchFailedNetwork)->Close(QmMsgBoxAnswer::OkYes);
    ASSERT_TRUE(RunUntil([] { return OpenBox(kPatchFailedNetwork) != nullptr; }));
    EXPECT_EQ(QmPatcher::Instance()->RefusedFiles(), 2);
    EXPECT_EQ(HttpRequestsFor(".lzma"), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Bombs, PatchBombTest,
                         testing::Values(Bomb::DeclaresEightGiB, Bomb::DeclaresNoLength,
                                         Bomb::DeclaresItsTrueLength, Bomb::ListedAsEightGiB));

// A quit while the server holds a bundle's transfer: the engine's shutdown (what qmclient does
// after a stop signal or its last frame) ends the transfer at once instead of after its 60 s
// time-out.
TEST_F(PatchDownloadTest, AQuitDuringAStalledBundleDownloadEndsTheTransferAtOnce) {
  const loopback::CdnFile& good = embedded_->content.files.at(0);
  loopback::HttpAnswer stalled;
  stalled.body.assign(good.compressed.begin(), good.compressed.end());
  stalled.contentType = "application/octet-stream";
  stalled.delayMs = 60000;
  embedded_->server->SetHttpAnswer(Route(std::string(kBundle) + ".lzma"), stalled);
  BeginAnsweringTheFirstTwoBoxes();
  ASSERT_TRUE(RunUntil([&] { return HttpRequestsFor(".lzma") == 1; }));
  ASSERT_GT(OVWWW::ExchangesInFlight(), 0);
  harness_.Engine().Shutdown();
  EXPECT_TRUE(OVWWW::WaitUntilIdle(std::chrono::seconds(1)));
  EXPECT_FALSE(rt::FileExists(Patched(kBundle)));
}

// A folder where a bundle is to be written would refuse every write of its download: it is
// named and moved aside before the download, which then lands.
TEST_F(PatchDownloadTest, AFolderWhereABundleBelongsIsMovedAsideAndTheDownloadLands) {
  std::filesystem::create_directories(Patched(kBundle) + "/inside");
  testing_support::EngineLogCapture log;
  BeginAnsweringTheFirstTwoBoxes();
  ASSERT_TRUE(RunUntilPlayingOrABox());
  ASSERT_EQ(Status(), S::Playing) << testing::PrintToString(Statuses());
  EXPECT_EQ(HttpRequestsFor(std::string(kBundle) + ".lzma"), 1);
  EXPECT_EQ(log.CountContaining(Patched(kBundle) + " does not read (not a regular file), kept as " +
                                Patched(kBundle) + ".corrupt-1"),
            1);
  EXPECT_TRUE(rt::FileExists(Patched(kBundle)));
  EXPECT_TRUE(QmPatcher::Instance()->IsExistBundle(kBundle));
}

// A refused list is asked for again only after the player's OK and a wait that grows (1 s, then
// 2 s of game time); after the third refusal any answer ends the version check with its failure.
TEST_F(PatchDownloadTest, ARefusedListIsTriedThreeTimesSpacedAndThenTheCheckEnds) {
  nlohmann::json entry = EntryOf(embedded_->content.files.at(0));
  entry["FileName"] = "android_id";
  ServeList(nlohmann::json::array({entry}));
  Begin();
  for (int tries = 1; tries <= QmPatcher::kTries; ++tries) {
    SCOPED_TRACE(tries);
    ASSERT_TRUE(RunUntil([] { return OpenBox(kPatchFailed) != nullptr; }));
    EXPECT_EQ(HttpRequestsFor("/Patch.json"), tries);
    OpenBox(kPatchFailed)->Close(QmMsgBoxAnswer::OkYes);
    if (tries == QmPatcher::kTries) break;
    // The wait: nothing is asked for while it runs.
    const int waitFrames = static_cast<int>(QmPatcher::RetryDelaySeconds(tries) * 60);
    EXPECT_EQ(waitFrames, tries * 60);
    RunFrames(waitFrames - 6);
    EXPECT_EQ(HttpRequestsFor("/Patch.json"), tries) << "asked again before the wait ended";
    EXPECT_EQ(OpenBox(kPatchFailed), nullptr);
  }
  ASSERT_TRUE(RunUntil([] { return rt::Application::IsQuitRequested(); }));
  EXPECT_EQ(QmGlobalGameStatusMgr::Get()->StoppedAt(), "Patch_Failed");
  EXPECT_EQ(HttpRequestsFor("/Patch.json"), QmPatcher::kTries);
  EXPECT_EQ(BoxCount(kPatchFailed), QmPatcher::kTries);
  EXPECT_EQ(Status(), S::VersionCheck);
}

// A run that answers every box (headless) ends the same way instead of fetching for ever; so
// does a bundle that keeps failing its checks.
TEST_F(PatchDownloadTest, AnsweringEveryBoxEndsARefusedListOrBundleAfterThreeTries) {
  loopback::HttpAnswer broken;
  broken.body = "not an lzma file";
  embedded_->server->SetHttpAnswer(Route(std::string(kBundle) + ".lzma"), broken);
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  testing_support::EngineLogCapture log;
  Begin();
  ASSERT_TRUE(RunUntil([] { return rt::Application::IsQuitRequested(); }));
  EXPECT_EQ(HttpRequestsFor(std::string(kBundle) + ".lzma"), QmPatcher::kTries);
  EXPECT_EQ(BoxCount(kPatchFailedNetwork), QmPatcher::kTries);
  EXPECT_EQ(log.CountContaining("QmPatcher: sp_home_texts failed 3 times; the patch stops"), 1);
  EXPECT_FALSE(rt::FileExists(Patched(kBundle)));
  EXPECT_EQ(FramesFor(kLogin), 0);
}

// A recorded bundle damaged or lost on disk after its download is found at the next version
// check (even with the same patch folder, when no list would be read), logged and fetched again.
enum class Damage { FlipAByte, Truncate, Delete, AFolderInItsPlace, AFolderInPlaceOfTheRecord };

class PatchDamageTest : public PatchDownloadTest, public testing::WithParamInterface<Damage> {};

TEST_P(PatchDamageTest, ADamagedPatchedBundleIsFoundAtTheNextCheckAndFetchedAgain) {
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Playing));
  ASSERT_EQ(HttpRequestsFor(".lzma"), 1);
  const std::string path = Patched(kBundle);
  auto bytes = rt::ReadAllBytes(path);
  ASSERT_TRUE(bytes);
  if (GetParam() == Damage::FlipAByte) (*bytes)[bytes->size() / 2] ^= 0x20;
  if (GetParam() == Damage::Truncate) bytes->pop_back();
  const std::string record = QmGlobalLocalDBMgr::Get().PathOf("LocalPatch.json");
  if (GetParam() == Damage::Delete) {
    ASSERT_TRUE(rt::DeleteFile(path));
  } else if (GetParam() == Damage::AFolderInItsPlace) {
    ASSERT_TRUE(rt::DeleteFile(path));
    std::filesystem::create_directories(path + "/inside");
  } else if (GetParam() == Damage::AFolderInPlaceOfTheRecord) {
    ASSERT_TRUE(rt::DeleteFile(record));
    std::filesystem::create_directories(record);
  } else {
    ASSERT_FALSE(rt::WriteAllBytes(path, bytes->data(), bytes->size()));
  }
  testing_support::EngineLogCapture log;
  QmGlobalGameStatusMgr::Get()->SetCurrentStatus(S::ReLogin);
  ASSERT_TRUE(RunUntil([&] { return Status() == S::Playing && FramesFor(kLogin) == 2; }));
  EXPECT_EQ(HttpRequestsFor(".lzma"), 2);
  EXPECT_EQ(HttpRequestsFor("/Patch.json"), 2);
  if (GetParam() == Damage::Delete) {
    EXPECT_EQ(log.CountContaining("QmPatcher: the recorded bundle sp_home_texts is not in the patch folder"), 1);
  } else if (GetParam() == Damage::AFolderInItsPlace || GetParam() == Damage::AFolderInPlaceOfTheRecord) {
    // Named and moved aside as a damaged file is, then written again.
    const std::string folder = GetParam() == Damage::AFolderInItsPlace ? path : record;
    EXPECT_EQ(log.CountContaining(folder + " does not read (not a regular file), kept as " + folder + ".corrupt-1"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder + ".corrupt-1"));
    EXPECT_TRUE(rt::FileExists(record));
  } else {
    EXPECT_EQ(QmPatcher::Instance()->DamagedFiles(), 1);
    EXPECT_EQ(log.CountContaining("QmPatcher: the downloaded bundle sp_home_texts "), 1);
    EXPECT_EQ(log.CountContaining("; it is removed and fetched again"), 1);
  }
  auto again = rt::ReadAllBytes(path);
  ASSERT_TRUE(again);
  EXPECT_EQ(rt::Sha256Hex(*again), embedded_->content.files.at(0).sha256);
  EXPECT_TRUE(QmPatcher::Instance()->IsExistBundle(kBundle));
  // A sound file is not fetched again.
  QmGlobalGameStatusMgr::Get()->SetCurrentStatus(S::ReLogin);
  ASSERT_TRUE(RunUntil([&] { return Status() == S::Playing && FramesFor(kLogin) == 3; }));
  EXPECT_EQ(HttpRequestsFor(".lzma"), 2);
  const bool hashed = GetParam() == Damage::FlipAByte || GetParam() == Damage::Truncate;
  EXPECT_EQ(QmPatcher::Instance()->DamagedFiles(), hashed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Damages, PatchDamageTest,
                         testing::Values(Damage::FlipAByte, Damage::Truncate, Damage::Delete, Damage::AFolderInItsPlace,
                                         Damage::AFolderInPlaceOfTheRecord));

}  // namespace
