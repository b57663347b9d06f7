/*
 * Looks up three pre-download texts with only the template and the shipped bytes file in a
 * temporary resource folder, with and without a format argument.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine_harness.h"
#include "gamedata/framework/qm_free_bundle_data_manager.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/framework/qm_string.h"
#include "gamedata/tables/free_bundle_string.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/resources.h"
#include "startup_support.h"
#include "temp_dir.h"

namespace startup_test {
namespace {

// The pre-download texts through the text lookup, as start-up reads them before any download.
TEST(FreeBundleText, LookupReadsTheShippedStoreAndFormats) {
  ResetAll();
  QmFreeBundleDataManager::ResetStatics();
  DBC_FreeBundleString::Clear();
  testing_support::TempDir dir;
  // The write hands back an error, so a false result means the file is there.
  ASSERT_FALSE(rt::WriteAllText(dir.File("Singleton/QmFreeBundleDataManager.template"),
                                "QmFreeBundleDataManager"));
  std::filesystem::copy_file(std::string(QM_GAMEDATA_DIR) + "/FreeBundleString.bytes",
                             dir.File("Singleton/FreeBundleString.bytes"),
                             std::filesystem::copy_options::overwrite_existing);
  rt::Resources::SetRoot(dir.Path().string());
  QmFreeBundleDataManager::RegisterTemplate();
  // Must follow ResetAll, which sets the language to Japanese.
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Eng;
  {
    testing_support::EngineHarness harness;
    EXPECT_EQ(QmString::Get(Ref_FreeBundleString::Loading_Download, {42}), "Downloading... 42%");
    // Without arguments the placeholder stays in the text as it is.
    EXPECT_EQ(QmString::Get(Ref_FreeBundleString::Loading_Download), "Downloading... {0}%");
    EXPECT_EQ(QmString::Get(Ref_FreeBundleString::Button_Cancel), "Cancel");
  }
  // The harness has ended with its block, so the statics it used can be cleared; they outlive the
  // test and would otherwise reach the next one.
  QmFreeBundleDataManager::ResetStatics();
  DBC_FreeBundleString::Clear();
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Jpn;
  ResetAll();
}

}  // namespace
}  // namespace startup_test
