/*
 * Exercises asset bundles, the store that counts their holders and the resource folder, using
 * bundles built in memory or files in a temporary folder. BundleOf turns name and text pairs into
 * a bundle's bytes, which a test opens directly through Open or writes out and opens by path, then
 * reads back through TextOf. The Store and Resources fixtures place a temporary folder behind the
 * code under test. Tests that need frames or game objects create an EngineHarness first, and
 * pending loads finish when it steps. g_trace and rt::Resources are shared by the whole process,
 * so the tests using them clear them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine_harness.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/assets/bundle_store.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"
#include "temp_dir.h"

namespace {

using rt::AssetKind;

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Makes Text entries only, in the order given, so a test can rely on where one text lies relative
// to the next; templates need WriteBundle directly.
std::vector<uint8_t> BundleOf(std::vector<std::pair<std::string, std::string>> texts) {
  std::vector<rt::BundleEntry> entries;
  for (auto& [name, text] : texts) entries.push_back({name, AssetKind::Text, Bytes(text)});
  return rt::WriteBundle(entries);
}

std::shared_ptr<rt::AssetBundle> Open(const std::vector<uint8_t>& file) {
  std::string error;
  auto b = rt::AssetBundle::LoadFromMemory("b", file, &error);
  // EXPECT is used because gtest's ASSERT macros return without a value and so do not compile in a
  // function that returns one.
  EXPECT_TRUE(b) << error;
  return b;
}

std::string TextOf(const std::shared_ptr<rt::Asset>& a) {
  auto t = std::dynamic_pointer_cast<rt::TextAsset>(a);
  return t ? t->Text() : "<none>";
}

TEST(AssetBundle, LoadsByNameIgnoringCaseAndGivesTheSameAssetAgain) {
  auto bundle = Open(BundleOf({{"Alpha", "a"}, {"Beta", "b"}}));
  auto a = bundle->LoadAsset("alpha");
  EXPECT_EQ(TextOf(a), "a");
  EXPECT_EQ(a->Name(), "Alpha");
  // This compares pointers, not texts: a second load under another spelling must give back the
  // object already made.
  EXPECT_EQ(bundle->LoadAsset("ALPHA"), a);
  EXPECT_EQ(bundle->LoadAsset("gamma"), nullptr);
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Alpha", "Beta"}));
  EXPECT_EQ(bundle->LoadAllAssets().size(), 2u);
  // Alpha was asked for by name twice and again through LoadAllAssets, yet counts once; with Beta
  // that makes 2.
  EXPECT_EQ(bundle->LoadedObjectCount(), 2);
}

// Runs the same steps with both values of the flag. The shared pointer a keeps the C++ object in
// memory either way, so what differs is the engine's idea of being alive: after Unload(false) the
// ref still converts to true, after Unload(true) it converts to false.
TEST(AssetBundle, UnloadKeepsOrDestroysTheLoadedObjects) {
  for (bool withObjects : {false, true}) {
    auto bundle = Open(BundleOf({{"Alpha", "a"}}));
    auto a = bundle->LoadAsset("Alpha");
    rt::Ref<rt::Asset> ref(a.get());
    bundle->Unload(withObjects);
    EXPECT_FALSE(bundle->IsAlive());
    // An unloaded bundle hands out nothing, even for an asset that it loaded before and that is
    // still alive.
    EXPECT_EQ(bundle->LoadAsset("Alpha"), nullptr);
    EXPECT_EQ(static_cast<bool>(ref), !withObjects) << withObjects;
    EXPECT_EQ(a->IsAlive(), !withObjects);
  }
}

// The bundle holds its file's bytes once: its assets view them in place, and an asset kept
// after the bundle is gone still reads them.
TEST(AssetBundle, AssetsViewTheFilesOneCopyAndOutliveTheBundle) {
  testing_support::TempDir dir;
  const std::vector<uint8_t> file = BundleOf({{"Alpha", "first text"}, {"Beta", "second text"}});
  ASSERT_FALSE(rt::WriteAllBytes(dir.File("b"), file.data(), file.size()));
  std::string error;
  auto bundle = rt::AssetBundle::LoadFromFile(dir.File("b"), &error);
  ASSERT_TRUE(bundle) << error;
  auto alpha = std::dynamic_pointer_cast<rt::TextAsset>(bundle->LoadAsset("Alpha"));
  auto beta = std::dynamic_pointer_cast<rt::TextAsset>(bundle->LoadAsset("Beta"));
  ASSERT_TRUE(alpha && beta);
  // Gives the offset of a text within the file's bytes. The texts must not occur earlier in the
  // file, for instance in a name, as the first match is taken.
  const auto at = [&](const char* text) {
    return std::search(file.begin(), file.end(), text, text + std::strlen(text)) - file.begin();
  };
  // The address at which the file's bytes sit is unknown, so the distance between the two assets
  // is compared with the distance in the file. Separate copies of the two texts would in practice
  // not lie that far apart.
  EXPECT_EQ(beta->Bytes().data() - alpha->Bytes().data(), at("second text") - at("first text"))
      << "the two assets lie where the file put them, in one block";
  // Both steps are needed: Unload(false) closes the bundle but leaves its assets alive, and reset
  // drops this test's hold on the bundle object. From here the assets alone must keep the bytes.
  bundle->Unload(false);
  bundle.reset();
  EXPECT_EQ(alpha->Text(), "first text");
  EXPECT_EQ(beta->Text(), "second text");
}

// How many of the pages under `bytes` are in this process's memory (none known: -1).
int PresentPages(rt::ByteSpan bytes) {
  // On Linux this file holds one 64-bit record for each virtual page of the process, indexed by
  // page number. Reading it does not touch the pages asked about, whereas reading the bytes
  // themselves would bring them into memory.
  std::FILE* map = std::fopen("/proc/self/pagemap", "rb");
  if (!map) return -1;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // The first page is rounded down and the end rounded up, so pages covered in part are counted.
  // With 4096-byte pages, 4 bytes at address 8190 give from = 1 and to = (8190 + 4 + 4095) / 4096
  // = 3, which is pages 1 and 2.
  const auto from = reinterpret_cast<std::uintptr_t>(bytes.data()) / page;
  const auto to = (reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.size() + page - 1) / page;
  int present = 0;
  for (std::uintptr_t p = from; p < to; ++p) {
    std::uint64_t entry = 0;
    // A record is 8 bytes long, so page p has its record at p * 8; page 3 is read from offset 24.
    // A failed seek or read gives -1 for the whole span rather than a count that is too low.
    if (std::fseek(map, static_cast<long>(p * 8), SEEK_SET) != 0 ||
        std::fread(&entry, sizeof entry, 1, map) != 1) {
      std::fclose(map);
      return -1;
    }
    // Bit 63 of a record is set when the page is present in RAM, so the shift leaves 1 or 0.
    present += static_cast<int>(entry >> 63);
  }
  std::fclose(map);
  return present;
}

// A large bundle opened for a few of its assets holds in memory only what was read of it: the
// whole file is checked, then its pages go, and an asset made later has its bytes back.
TEST(AssetBundle, AnOpenedFileKeepsInMemoryOnlyTheAssetsMade) {
  testing_support::TempDir dir;
  std::string big(1 << 20, '\0');
  // The product is taken modulo 26 before 'a' is added, so the letters run a, h, o, v, c and so
  // on, repeating after 26. The contents are not zero, and a wrong offset that is no multiple of
  // 26 shows up as different text.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i * 7 % 26);
  const std::vector<uint8_t> file = BundleOf({{"Small", "small text"}, {"Big", big}});
  ASSERT_FALSE(rt::WriteAllBytes(dir.File("b"), file.data(), file.size()));
  std::string error;
  auto bundle = rt::AssetBundle::LoadFromFile(dir.File("b"), &error);
  ASSERT_TRUE(bundle) << error;
  auto small = std::dynamic_pointer_cast<rt::TextAsset>(bundle->LoadAsset("Small"));
  ASSERT_TRUE(small);
  EXPECT_EQ(small->Text(), "small text");
  // The big entry's place, from the small one's, as the file lays them out.
  const auto at = [&](std::string_view text) {
    return std::search(file.begin(), file.end(), text.begin(), text.end()) - file.begin();
  };
  // The span is worked out from the small asset's address because loading Big to learn its address
  // would bring in the very pages about to be counted. It relies on both entries lying in one
  // block, as the file has them.
  const rt::ByteSpan bigPlace(small->Bytes().data() + (at(big) - at("small text")), big.size());
  const int pages = static_cast<int>(big.size() / sysconf(_SC_PAGESIZE));
  const int before = PresentPages(bigPlace);
  // The skip leaves the test at once, so the checks below it do not run on such a system either.
  if (before < 0) GTEST_SKIP() << "this system does not tell which pages are present";
  // With 4096-byte pages the big text covers 256 pages, and fewer than 64 may be present. The
  // margin leaves room for pages that are in memory for other reasons, such as those shared with
  // neighbouring data.
  EXPECT_LT(before, pages / 4) << "of " << pages << " pages, before its asset was made";
  auto bigAsset = std::dynamic_pointer_cast<rt::TextAsset>(bundle->LoadAsset("Big"));
  ASSERT_TRUE(bigAsset);
  // The asset must use the place computed earlier, not a fresh copy; otherwise the page count
  // above would have measured memory that has nothing to do with it.
  EXPECT_EQ(bigAsset->Bytes().data(), bigPlace.data());
  EXPECT_EQ(bigAsset->Text(), big);
  bundle.reset();
  EXPECT_EQ(bigAsset->Text(), big) << "the bytes outlive the bundle";
  EXPECT_EQ(small->Text(), "small text");
}

// An entry whose bytes in the file changed after the file was checked (written over in place)
// is not made from them.
TEST(AssetBundle, AnEntryChangedInTheFileSinceTheCheckIsRefused) {
  testing_support::TempDir dir;
  const std::vector<uint8_t> file = BundleOf({{"Alpha", "first text"}, {"Beta", "second text"}});
  ASSERT_FALSE(rt::WriteAllBytes(dir.File("b"), file.data(), file.size()));
  auto bundle = rt::AssetBundle::LoadFromFile(dir.File("b"));
  ASSERT_TRUE(bundle);
  // Only one letter differs and the length stays the same, so names, sizes and offsets remain
  // valid and the entry's contents alone give the change away.
  std::vector<uint8_t> changed = file;
  const std::string_view second = "second text";
  auto where = std::search(changed.begin(), changed.end(), second.begin(), second.end());
  ASSERT_NE(where, changed.end());
  *where = 'S';
  {
    // Mode "r+b" neither truncates nor replaces the file, so the opened bundle still refers to the
    // one being written. The block closes it, which flushes the new bytes before any asset is
    // loaded.
    std::FILE* out = std::fopen(dir.File("b").c_str(), "r+b");  // in place, the same file
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(std::fwrite(changed.data(), 1, changed.size(), out), changed.size());
    std::fclose(out);
  }
  // Alpha is also loaded after the overwrite, but its bytes were written back unchanged. The
  // refusal therefore applies to the changed entry and not to the whole bundle.
  EXPECT_EQ(TextOf(bundle->LoadAsset("Alpha")), "first text");
  EXPECT_EQ(bundle->LoadAsset("Beta"), nullptr);
}

// A file opened again while an asset of its earlier opening lives shares that opening's bytes
// (no second copy in memory); a file replaced since (size or change time) is read again.
TEST(AssetBundle, AReopenedFileSharesTheBytesItsLiveAssetsHoldUnlessTheFileChanged) {
  enum class Change { None, OtherSize, SameSizeLater };
  for (Change change : {Change::None, Change::OtherSize, Change::SameSizeLater}) {
    SCOPED_TRACE(static_cast<int>(change));
    testing_support::TempDir dir;
    const std::string path = dir.File("b");
    const std::vector<uint8_t> first = BundleOf({{"Alpha", "old text"}});
    ASSERT_FALSE(rt::WriteAllBytes(path, first.data(), first.size()));
    auto bundle = rt::AssetBundle::LoadFromFile(path);
    ASSERT_TRUE(bundle);
    auto kept = std::dynamic_pointer_cast<rt::TextAsset>(bundle->LoadAsset("Alpha"));
    ASSERT_TRUE(kept);
    // Closing the bundle without its objects and dropping it leaves kept as this test's one hold
    // on the first opening's bytes.
    bundle->Unload(false);
    bundle.reset();

    std::string expected = "old text";
    if (change != Change::None) {
      // "new text" has 8 letters like "old text", and the entry name is the same, so the file size
      // does not change and the change time is what tells the two apart. "a longer new text" has
      // 17 letters and changes the size.
      expected = change == Change::OtherSize ? "a longer new text" : "new text";
      const std::vector<uint8_t> next = BundleOf({{"Alpha", expected}});
      const auto before = std::filesystem::last_write_time(path);
      ASSERT_FALSE(rt::WriteAllBytes(path, next.data(), next.size()));
      // The time is set forward by a whole second because both writes can fall within one tick of
      // the file system's clock, which would make the files look alike in the SameSizeLater round.
      std::filesystem::last_write_time(path, before + std::chrono::seconds(1));
    }
    std::string error;
    auto again = rt::AssetBundle::LoadFromFile(path, &error);
    ASSERT_TRUE(again) << error;
    auto alpha = std::dynamic_pointer_cast<rt::TextAsset>(again->LoadAsset("Alpha"));
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->Text(), expected);
    // Since kept is still alive, its memory cannot have been given to someone else; equal
    // addresses mean shared bytes and different ones mean a separate reading.
    EXPECT_EQ(alpha->Bytes().data() == kept->Bytes().data(), change == Change::None)
        << "one copy of an unchanged file; a changed file's own bytes";
    EXPECT_EQ(kept->Text(), "old text");
  }
}

// A file whose earlier opening left nothing alive is read again, and a file that has turned
// corrupt since opens nothing even while an asset of the good opening lives.
TEST(AssetBundle, ACorruptFileIsNotOpenedFromAnEarlierOpeningsBytes) {
  testing_support::TempDir dir;
  const std::string path = dir.File("b");
  const std::vector<uint8_t> good = BundleOf({{"Alpha", "good"}});
  ASSERT_FALSE(rt::WriteAllBytes(path, good.data(), good.size()));
  auto bundle = rt::AssetBundle::LoadFromFile(path);
  ASSERT_TRUE(bundle);
  auto kept = bundle->LoadAsset("Alpha");
  bundle->Unload(false);
  // Dropping 3 bytes changes the size, so the new file cannot pass for the one opened before,
  // although kept still holds that opening's good bytes.
  std::vector<uint8_t> cut(good.begin(), good.end() - 3);
  ASSERT_FALSE(rt::WriteAllBytes(path, cut.data(), cut.size()));
  std::string error;
  EXPECT_EQ(rt::AssetBundle::LoadFromFile(path, &error), nullptr);
  EXPECT_NE(error.find("truncated"), std::string::npos) << error;
  EXPECT_EQ(TextOf(kept), "good");
}

// The message has to name the file as well as the reason, and a file that is absent must be told
// apart from one that is cut short.
TEST(AssetBundle, CorruptOrMissingFileOpensNothingWithAClearError) {
  testing_support::TempDir dir;
  std::vector<uint8_t> file = BundleOf({{"Alpha", "a"}});
  std::vector<uint8_t> cut(file.begin(), file.end() - 3);
  ASSERT_FALSE(rt::WriteAllBytes(dir.File("cut"), cut.data(), cut.size()));
  std::string error;
  EXPECT_EQ(rt::AssetBundle::LoadFromFile(dir.File("cut"), &error), nullptr);
  EXPECT_NE(error.find(dir.File("cut")), std::string::npos) << error;
  EXPECT_NE(error.find("truncated"), std::string::npos) << error;
  EXPECT_EQ(rt::AssetBundle::LoadFromFile(dir.File("absent"), &error), nullptr);
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

// Adds nothing to the base; it exists because a routine is started on a component.
class Host : public rt::Component {};

// Filled by WaitForLoad and read by the test, so the order of events can be compared as a list. It
// outlives a single test, which is why the test clears it before starting.
std::vector<std::string> g_trace;

// The request is taken by value so that the coroutine's frame holds its own pointer across the
// suspension; a reference could be left dangling once the caller's variable is gone.
rt::Routine WaitForLoad(rt::AssetBundleRequestPtr request) {
  g_trace.push_back("waiting");
  co_await request;
  g_trace.push_back("got " + TextOf(request->Asset()));
}

TEST(AssetBundle, AsyncLoadCompletesOnTheNextFrameAndWakesItsRoutine) {
  testing_support::EngineHarness harness;
  auto bundle = Open(BundleOf({{"Alpha", "a"}, {"Beta", "b"}}));
  g_trace.clear();
  auto request = bundle->LoadAssetAsync("Beta");
  auto all = bundle->LoadAllAssetsAsync();
  auto* host = rt::GameObject::Create("host")->AddComponent<Host>();
  // The routine runs up to its first wait inside this call, so "waiting" is in the trace before
  // any frame has passed, while the request is still not done.
  host->StartRoutine(WaitForLoad(request));
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(g_trace, std::vector<std::string>{"waiting"});
  // One step both finishes the requests and resumes the routine waiting on one of them, as "got b"
  // is already in the trace when the step returns.
  harness.Step();
  EXPECT_TRUE(request->IsDone());
  EXPECT_FLOAT_EQ(request->Progress(), 1);
  EXPECT_EQ(TextOf(request->Asset()), "b");
  EXPECT_EQ(all->AllAssets().size(), 2u);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"waiting", "got b"}));
}

TEST(AssetBundle, AsyncLoadOfAnUnloadedBundleCompletesEmpty) {
  testing_support::EngineHarness harness;
  auto bundle = Open(BundleOf({{"Alpha", "a"}}));
  auto request = bundle->LoadAssetAsync("Alpha");
  // The unload comes between the request and the frame that finishes it. The request must still
  // become done, with no asset, or a routine waiting on it would not wake.
  bundle->Unload(true);
  harness.Step();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Asset(), nullptr);
}

// A folder of bundle files and a store over it.
class Store : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda captures this, which is valid for as long as the store is used because the store
    // is a member of the same fixture.
    store.SetPathResolver([this](const std::string& n) { return dir.File(n); });
  }
  // A failed ASSERT here returns from this helper only; the test records the failure and goes on.
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    ASSERT_FALSE(rt::WriteAllBytes(dir.File(name), bytes.data(), bytes.size()));
  }
  void WriteBundles(std::initializer_list<const char*> names) {
    // For "ui" this writes a file ui holding one text asset named in_ui whose text is ui.
    for (const char* n : names) Write(n, BundleOf({{std::string("in_") + n, n}}));
  }
  void Manifest(const std::string& text) {
    auto m = rt::BundleManifest::Parse(text);
    ASSERT_TRUE(m);
    store.SetManifest(std::move(m));
  }
  // Declared before the store so that it is destroyed after it; the folder is still there while
  // the store closes its bundles.
  testing_support::TempDir dir;
  rt::AssetBundleStore store;
};

TEST_F(Store, HoldersAreCountedAndTheLastReleaseCloses) {
  WriteBundles({"ui"});
  // The file was written as "ui", so on a case-sensitive file system this open succeeds only if
  // the name is lowered before its path is resolved.
  auto first = store.Open("UI");
  ASSERT_TRUE(first);
  EXPECT_EQ(store.Open("ui"), first);
  EXPECT_EQ(store.ReferencedCount("ui"), 2);
  auto asset = first->LoadAsset("in_ui");
  // The count goes from 2 to 1, and the request to destroy objects has no effect while a holder
  // remains. The next release brings it to 0 and destroys the asset with the bundle.
  store.Release("ui", true);
  EXPECT_TRUE(first->IsAlive());
  EXPECT_TRUE(asset->IsAlive());
  store.Release("ui", true);
  EXPECT_FALSE(first->IsAlive());
  EXPECT_FALSE(asset->IsAlive());
  EXPECT_EQ(store.Find("ui"), nullptr);
  store.Release("ui", true);  // unknown now: nothing happens
  store.Release("never", false);
  EXPECT_TRUE(store.OpenBundleNames().empty());
}

// The holds on font follow the open bundles that depend on it, not the calls to Open: ui gives 1,
// the second ui adds none, and field makes 2. Closing ui takes it back to 1, and closing field to
// 0.
TEST_F(Store, DependenciesStayOpenWhileAnyOpenBundleNeedsThem) {
  WriteBundles({"ui", "field", "font", "shader"});
  Manifest("depends ui font\ndepends ui shader\ndepends field font\n");
  store.Open("ui");
  store.Open("ui");  // a second holder takes no second hold on the dependencies
  store.Open("field");
  EXPECT_EQ(store.ReferencedCount("font"), 2);
  EXPECT_EQ(store.ReferencedCount("shader"), 1);
  store.Release("ui", false);  // one holder of ui left: its dependencies must stay
  EXPECT_EQ(store.ReferencedCount("font"), 2);
  EXPECT_NE(store.GetLoaded("ui"), nullptr);
  store.Release("ui", false);
  EXPECT_EQ(store.ReferencedCount("ui"), 0);
  EXPECT_EQ(store.ReferencedCount("shader"), 0);
  EXPECT_EQ(store.ReferencedCount("font"), 1);  // field still needs it
  EXPECT_NE(store.GetLoaded("field"), nullptr);
  store.Release("field", false);
  EXPECT_TRUE(store.OpenBundleNames().empty());
}

TEST_F(Store, ADependencyOpenedByItselfOutlivesItsDependent) {
  WriteBundles({"ui", "font"});
  Manifest("depends ui font\n");
  store.Open("font");
  store.Open("ui");
  store.Release("ui", false);
  // The test's own open gave font a count of 1 and ui raised it to 2, so closing ui gives back
  // just the hold that ui took.
  EXPECT_EQ(store.ReferencedCount("font"), 1);
}

TEST_F(Store, ACorruptBundleOpensNothingAndHoldsNoDependencies) {
  WriteBundles({"font"});
  std::vector<uint8_t> ui = BundleOf({{"in_ui", "ui"}});
  // The file ends in a 4-byte check sum, so size - 5 is the 'i' of "ui", which becomes 'h'. The
  // layout stays well formed and the sum is what catches the change.
  ui[ui.size() - 5] ^= 1;  // the last data byte
  Write("ui", ui);
  Manifest("depends ui font\n");
  EXPECT_EQ(store.Open("ui"), nullptr);
  EXPECT_NE(store.LastError().find("check sum"), std::string::npos) << store.LastError();
  EXPECT_EQ(store.Find("ui"), nullptr);
  // Whatever order the store opens things in, a failed open must leave no hold on font, since no
  // later Release of ui would give it back.
  EXPECT_EQ(store.ReferencedCount("font"), 0);
}

TEST_F(Store, AMissingDependencyMakesTheBundleUnavailable) {
  WriteBundles({"ui", "font"});
  Manifest("depends ui font\ndepends ui shader\n");  // no shader file
  // Open still returns the bundle here, while GetLoaded below refuses it until its dependencies
  // are in place.
  ASSERT_NE(store.Open("ui"), nullptr);
  // The dependencies that opened are held; the missing one is not counted, and while it is
  // missing the bundle is not handed out.
  EXPECT_EQ(store.Find("ui")->dependencies, std::vector<std::string>{"font"});
  EXPECT_EQ(store.GetLoaded("ui"), nullptr);
  EXPECT_NE(store.GetLoaded("font"), nullptr);
  // Once the missing one opens, the bundle is whole.
  WriteBundles({"shader"});
  // This open is a hold of its own; the ready check then finds both font and shader open, although
  // the entry for ui recorded font alone.
  ASSERT_NE(store.Open("shader"), nullptr);
  EXPECT_NE(store.GetLoaded("ui"), nullptr);
  // Font had the single hold taken by ui, so this release closes it, and ui becomes unavailable
  // again although nobody released ui.
  store.Release("font", false);  // someone releases a hold that was not theirs
  EXPECT_EQ(store.GetLoaded("ui"), nullptr);
}

TEST_F(Store, WithoutDestroyAClosedEntryStaysUntilReopened) {
  WriteBundles({"ui"});
  store.SetUnloadWithDestroy(false);
  auto first = store.Open("ui");
  store.Release("ui", false);
  // With destroying switched off, the entry remains known at a count of 0, but it no longer gives
  // out its bundle.
  ASSERT_NE(store.Find("ui"), nullptr);
  EXPECT_EQ(store.Find("ui")->referencedCount, 0);
  EXPECT_EQ(store.GetLoaded("ui"), nullptr);
  auto second = store.Open("ui");
  // The first pointer still keeps the old bundle object in memory, so a new object cannot have the
  // same address and the comparison is reliable.
  EXPECT_NE(second, first);
  EXPECT_EQ(store.ReferencedCount("ui"), 1);
}

// Opening a takes a hold on b, and b's dependency back on a must take none. If it did, a would
// stand at 2, and the single release would leave both bundles open.
TEST_F(Store, DependencyCyclesEndAndBalance) {
  WriteBundles({"a", "b"});
  Manifest("depends a b\ndepends b a\n");
  store.Open("a");
  EXPECT_EQ(store.ReferencedCount("a"), 1);
  EXPECT_EQ(store.ReferencedCount("b"), 1);
  store.Release("a", false);
  EXPECT_TRUE(store.OpenBundleNames().empty());
}

TEST_F(Store, VariantMapperChoosesTheFile) {
  WriteBundles({"raw_objs.low"});
  // Names other than raw_objs.high pass through unchanged, so applying the mapper to an already
  // mapped name gives the same name again.
  store.SetVariantMapper([](const std::string& n) {
    return n == "raw_objs.high" ? std::string("raw_objs.low") : n;
  });
  EXPECT_NE(store.Open("raw_objs.high"), nullptr);
  // The count is kept under the mapped name, and Release below accepts the asked-for name, so
  // opening and releasing must map alike to meet at one entry.
  EXPECT_EQ(store.ReferencedCount("raw_objs.low"), 1);
  store.Release("raw_objs.high", false);
  EXPECT_TRUE(store.OpenBundleNames().empty());
}

TEST_F(Store, DestroyAllClosesEverythingWithItsObjects) {
  WriteBundles({"ui", "font"});
  Manifest("depends ui font\n");
  auto ui = store.Open("ui");
  auto asset = ui->LoadAsset("in_ui");
  // No holder has released anything at this point: DestroyAll ignores the counts, closes the
  // dependency too, and destroys the asset this test still points to.
  store.DestroyAll();
  EXPECT_FALSE(asset->IsAlive());
  EXPECT_TRUE(store.OpenBundleNames().empty());
}

class Resources : public ::testing::Test {
 protected:
  // rt::Resources keeps its state in static members, so it is reset before the root is set, and
  // reset again in TearDown while the folder still exists. The rt:: prefix is required, as the
  // plain name means this fixture here.
  void SetUp() override { rt::Resources::Reset(); rt::Resources::SetRoot(dir.Path().string()); }
  void TearDown() override { rt::Resources::Reset(); }
  testing_support::TempDir dir;
};

// Carries what a template's builder read out to the test through the object it built.
class Marker : public rt::Component {
 public:
  std::string text;
};

TEST_F(Resources, FilesByPathWithOrWithoutExtension) {
  ASSERT_FALSE(rt::WriteAllText(dir.File("UI/Tips.txt"), "tips"));
  ASSERT_FALSE(rt::WriteAllText(dir.File("raw.dat"), "raw"));
  EXPECT_EQ(TextOf(rt::Resources::Load("UI/Tips")), "tips");
  // Compares pointers: loading the same path twice must give one shared asset, not two with equal
  // text.
  EXPECT_EQ(rt::Resources::Load("UI/Tips"), rt::Resources::Load("UI/Tips"));
  EXPECT_EQ(TextOf(rt::Resources::Load("raw.dat")), "raw");
  EXPECT_EQ(rt::Resources::Load("UI/Absent"), nullptr);
  EXPECT_EQ(rt::Resources::Load("../outside"), nullptr);
}

TEST_F(Resources, TemplatesAreBuiltByTheirRegisteredBuilderAndReadTheirSiblings) {
  testing_support::EngineHarness harness;
  // The file's text names the builder; its closing line break must not become part of the key, as
  // BuilderKey is compared with the bare name below.
  ASSERT_FALSE(rt::WriteAllText(dir.File("Mgr/Thing.template"), "ThingBuilder\n"));
  ASSERT_FALSE(rt::WriteAllText(dir.File("Mgr/Data.bytes"), "payload"));
  // The builder runs when the template is instantiated. It asks for "Data" with neither folder nor
  // extension, which must lead to Mgr/Data.bytes, next to the template's own file.
  rt::Resources::RegisterTemplate("ThingBuilder", [](const rt::TemplateAsset& t) {
    rt::GameObject* go = rt::GameObject::Create(t.Name());
    go->AddComponent<Marker>()->text = TextOf(t.Sibling("Data"));
    return go;
  });
  auto t = std::dynamic_pointer_cast<rt::TemplateAsset>(rt::Resources::Load("Mgr/Thing"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->BuilderKey(), "ThingBuilder");
  rt::GameObject* go = t->Instantiate();
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetComponent<Marker>()->text, "payload");
  // A template registered directly by path needs no file.
  auto direct = std::dynamic_pointer_cast<rt::TemplateAsset>(rt::Resources::Load("ThingBuilder"));
  ASSERT_TRUE(direct);
  EXPECT_NE(direct->Instantiate(), nullptr);
}

// Uses no fixture, so the shared rt::Resources state is reset by hand at both ends; otherwise this
// registration would carry over into other tests.
TEST(BundleTemplate, ReadsItsSiblingsAfterTheBundleClosedWithoutObjects) {
  testing_support::EngineHarness harness;
  rt::Resources::Reset();
  rt::Resources::RegisterTemplate("ThingBuilder", [](const rt::TemplateAsset& t) {
    rt::GameObject* go = rt::GameObject::Create(t.Name());
    go->AddComponent<Marker>()->text = TextOf(t.Sibling("Data"));
    return go;
  });
  auto file = rt::WriteBundle({{"Thing", AssetKind::Template, Bytes("ThingBuilder")},
                               {"Data", AssetKind::Text, Bytes("payload")}});
  auto bundle = Open(file);
  auto t = std::dynamic_pointer_cast<rt::TemplateAsset>(bundle->LoadAsset("Thing"));
  ASSERT_TRUE(t);
  // The sibling Data has not been loaded yet at this point, so the template itself must be able to
  // reach the bundle's bytes after the close.
  bundle->Unload(false);
  rt::GameObject* go = t->Instantiate();
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetComponent<Marker>()->text, "payload");
  auto again = Open(file);
  // t2 keeps the C++ object in memory after the unload, so Instantiate can still be called and
  // must answer null for a destroyed template.
  auto t2 = std::dynamic_pointer_cast<rt::TemplateAsset>(again->LoadAsset("Thing"));
  again->Unload(true);
  EXPECT_EQ(t2->Instantiate(), nullptr);  // destroyed with its bundle
  rt::Resources::Reset();
}

}  // namespace
