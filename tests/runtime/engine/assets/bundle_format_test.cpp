/*
 * Checks the byte format of bundles and the text format of manifests by writing, reading back and
 * spoiling them in memory. The bundle tests start from Sample, whose first entry fixes the offsets
 * at which bytes are spoiled, and expect ReadBundle to refuse a bad file with a reason. The
 * manifest tests parse short texts and expect errors to name the line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/assets/bundle_manifest.h"

namespace {

using rt::AssetKind;
using rt::BundleEntry;

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// The corruption cases count on the first name having 8 letters; another length would shift their
// offsets. The empty entry covers a size of zero.
std::vector<BundleEntry> Sample() {
  return {{"GameData", AssetKind::Text, Bytes("image bytes")},
          {"QmGameDataMgr", AssetKind::Template, Bytes("QmGameDataMgr")},
          {"Empty", AssetKind::Text, {}}};
}

// Entries are read in place: each one's bytes lie inside the file's bytes.
TEST(BundleFormat, RoundTripKeepsNamesKindsBytesAndOrderInPlace) {
  std::vector<uint8_t> file = rt::WriteBundle(Sample());
  std::string error;
  auto read = rt::ReadBundle(file, &error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const rt::BundleEntryView& e = (*read)[i];
    EXPECT_EQ(e.name, Sample()[i].name);
    EXPECT_EQ(e.kind, Sample()[i].kind);
    EXPECT_EQ(std::vector<uint8_t>(e.bytes.begin(), e.bytes.end()), Sample()[i].bytes);
    // An entry without bytes is exempt, since its pointer need not lie in the file. The views do
    // not own their bytes, so file must stay alive and unmoved while they are read.
    EXPECT_TRUE(e.bytes.empty() || (e.bytes.data() >= file.data() && e.bytes.data() + e.bytes.size() <= file.data() + file.size()))
        << e.name << " is not a view of the file";
  }
}

TEST(BundleFormat, EveryTruncationIsRefusedWithAReason) {
  std::vector<uint8_t> file = rt::WriteBundle(Sample());
  // Stops one short of the full size, because the complete file is valid. Length 0 covers an empty
  // file.
  for (size_t length = 0; length < file.size(); ++length) {
    std::string error;
    std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<long>(length));
    EXPECT_FALSE(rt::ReadBundle(cut, &error)) << "length " << length;
    EXPECT_FALSE(error.empty()) << "length " << length;
  }
}

TEST(BundleFormat, CorruptFilesAreRefused) {
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> spoil;
    const char* reason;
  };
  // The first entry starts at 16: kind at 16, a 4-byte name length at 17, the name at 21, an
  // 8-byte size at 29 and data from 37. So f[40] is the fourth data byte and f[36] the last byte
  // of the size. The extra byte goes in before the 4-byte check sum. The sum is not renewed, so
  // the reader has to report these layout faults ahead of a wrong sum.
  const std::vector<Case> cases = {
      {"flipped data byte", [](auto& f) { f[40] ^= 0x40; }, "check sum"},
      {"bad signature", [](auto& f) { f[0] = 'X'; }, "signature"},
      {"trailing byte", [](auto& f) { f.insert(f.end() - 4, uint8_t{0}); }, "trailing"},
      {"huge size", [](auto& f) { f[8 + 8 + 1 + 4 + 8 + 7] = 0x7f; }, "truncated"},
      {"unknown kind", [](auto& f) { f[16] = 9; }, "kind"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file = rt::WriteBundle(Sample());
    c.spoil(file);
    std::string error;
    EXPECT_FALSE(rt::ReadBundle(file, &error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST(BundleFormat, RepeatedNameIgnoringCaseIsRefused) {
  auto entries = Sample();
  entries.push_back({"gamedata", AssetKind::Text, Bytes("x")});
  std::string error;
  // WriteBundle does not reject the clash between GameData and gamedata; the reader does, since
  // lookups by name ignore case.
  EXPECT_FALSE(rt::ReadBundle(rt::WriteBundle(entries), &error));
  EXPECT_NE(error.find("repeated"), std::string::npos) << error;
}

TEST(BundleManifest, ParsesAndWritesItsStatements) {
  std::string error;
  auto m = rt::BundleManifest::Parse(
      "# build\nbundle ui\nvariant raw_objs.high\r\ndepends ui font\ndepends ui shader\n\n",
      &error);
  ASSERT_TRUE(m) << error;
  EXPECT_EQ(m->GetAllAssetBundles(), (std::vector<std::string>{"ui", "raw_objs.high"}));
  EXPECT_EQ(m->GetAllAssetBundlesWithVariant(), std::vector<std::string>{"raw_objs.high"});
  EXPECT_EQ(m->GetAllDependencies("ui"), (std::vector<std::string>{"font", "shader"}));
  EXPECT_TRUE(m->GetAllDependencies("font").empty());
  auto again = rt::BundleManifest::Parse(m->Write());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetAllDependencies("ui"), m->GetAllDependencies("ui"));
  EXPECT_EQ(again->GetAllAssetBundlesWithVariant(), m->GetAllAssetBundlesWithVariant());
}

TEST(BundleManifest, UnknownStatementNamesItsLine) {
  for (const char* text :
       {"bundle ui\nopen ui\n", "bundle ui\ndepends ui\n", "bundle ui\nbundle a b\n"}) {
    std::string error;
    EXPECT_FALSE(rt::BundleManifest::Parse(text, &error)) << text;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
}

}  // namespace
