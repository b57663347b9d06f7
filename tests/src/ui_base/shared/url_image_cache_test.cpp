/*
 * Drives the picture loader and its disk cache end to end: a loopback HTTP server answers with
 * generated images, and engine frames are stepped until a load settles. A typical test registers
 * an answer with Serve, asks for the address through a widget or the manager itself, waits in
 * PumpUntil, then checks textures, the cache index and how often the server was asked. The manager
 * and its settings outlive a single test, so the fixture resets them on both sides. Resetting the
 * manager within a test stands for a restart, as the files under the temporary root stay.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>

#include "../../../../tools/loopback_platform_server/loopback_server.h"
#include "../../foundation_fixture.h"
#include "engine_harness.h"
#include "image_decoys.h"
#include "foundation/util/qm_util_friends.h"
#include "foundation/util/qm_util_resources.h"
#include "platform/ov_www.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/texture.h"
#include "temp_dir.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_url_image_load_manager.h"
#include "ui_base/shared/qm_util_profile_image.h"

namespace {

// Returns the encoded bytes of a one-colour picture as a string, the form Serve takes for a body.
// Building it from iterators keeps zero bytes, where a C-string copy would stop at the first. The
// cast makes the pixel count a size_t product.
std::string Png(int w, int h) {
  rt::PixelImage image;
  image.width = w;
  image.height = h;
  image.pixels.assign(static_cast<std::size_t>(w) * h, rt::Color32{10, 20, 30, 255});
  std::vector<uint8_t> bytes = rt::EncodePng(image);
  return std::string(bytes.begin(), bytes.end());
}

class UrlImageCacheTest : public FoundationTest {
 protected:
  // The initialiser reads dir_, so dir_ has to be declared before server_. The reverse order of
  // destruction then keeps the folder until the server is gone.
  UrlImageCacheTest() : server_(loopback::ServerOptions{dir_.File("loopback.pem")}) {
    EXPECT_TRUE(server_.Start());
    OVWWW::SetCaFile(dir_.File("loopback.pem"));
    rt::Application::SetRoot(dir_.File("app"));
    QmUtil::ResetDocumentsPath();
    QmImageUrlSettings::SetAllowedHosts({"127.0.0.1"});
    QmUrlImageSettings::Reset();
    QmUrlImageLoadManager::ResetForTests();
  }
  // The manager goes first, while the server still runs and the engine harness still exists:
  // members are destroyed after this body.
  ~UrlImageCacheTest() override {
    QmUrlImageLoadManager::ResetForTests();
    QmUrlImageSettings::Reset();
    QmImageUrlSettings::Reset();
    server_.Stop();
    OVWWW::SetCaFile("");
    rt::Application::Reset();
    QmUtil::ResetDocumentsPath();
  }
  // Registers the answer for a GET of `path` and returns the full address to request. The content
  // type is image/png whatever the body, so the JPEG decoy and the 404 carry it too.
  std::string Serve(const std::string& path, std::string body, int status = 200) {
    loopback::HttpAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.contentType = "image/png";
    server_.SetHttpAnswer("GET " + path, answer);
    return server_.HttpUrl() + path;
  }
  // Counts exact matches of the request target, each comparison adding 0 or 1. Retries count
  // separately, which the retry checks rely on.
  int Requests(const std::string& path) const {
    int n = 0;
    for (const auto& r : server_.HttpRequests()) n += r.target == path;
    return n;
  }
  // Tests `done` before the first step, so a condition already true costs no frame. The limit is
  // 20 seconds of real time, looked at between frames; false lets the caller's ASSERT end the test
  // instead of looping forever.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      harness_.Step();
    }
    return true;
  }
  // Wires by hand the two fields the loader works on: the texture widget that takes the picture
  // and the child object shown while there is none.
  QmUIUrlImageLoader* Widget(const std::string& name) {
    rt::GameObject* go = rt::GameObject::Create(name);
    auto* texture = go->AddComponent<rt::ui::UITexture>();
    auto* loader = go->AddComponent<QmUIUrlImageLoader>();
    loader->m_UITexture = texture;
    rt::GameObject* placeholder = rt::GameObject::Create(name + ".default");
    placeholder->SetParent(go);
    loader->m_DefaultDrawGroup = placeholder;
    return loader;
  }
  static QmUrlImageLoadManager& Mgr() { return *QmUrlImageLoadManager::Get(); }
  std::string CacheFolder() const { return QmUtil::pathForDocumentsFile("CashingImages"); }

  testing_support::TempDir dir_;
  testing_support::EngineHarness harness_;
  loopback::Server server_;
};

// Follows one address through its life: one request for two widgets, one shared texture, its end
// with the last user, then a reload from disk by a new manager.
TEST_F(UrlImageCacheTest, TwoWidgetsShareOneDownloadAndTheFileServesTheNextRun) {
  const std::string url = Serve("/p/1.png", Png(8, 4));
  QmUIUrlImageLoader* a = Widget("a");
  QmUIUrlImageLoader* b = Widget("b");
  a->SetProfileImage(url, true, nullptr);
  b->SetProfileImage(url, true, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return Mgr().IsLoadingFinished(url); }));
  EXPECT_EQ(Requests("/p/1.png"), 1);
  std::shared_ptr<rt::Texture2D> tex = a->m_UITexture->mainTexture();
  ASSERT_TRUE(tex);
  EXPECT_EQ(b->m_UITexture->mainTexture(), tex);
  EXPECT_EQ(tex->Width(), 8);
  EXPECT_FALSE(a->m_DefaultDrawGroup->ActiveSelf());

  // A second release of one widget leaves the picture to the other.
  Mgr().UnRegisterUILoader(url, a, false);
  // With a bare count, two widgets minus two releases would give 0 and destroy the texture under
  // b. The repeated release of a must therefore change nothing.
  Mgr().UnRegisterUILoader(url, a, false);
  EXPECT_TRUE(tex->IsAlive());
  b->ReleaseLoadedTexture();
  harness_.Step();  // destroyed at the end of the frame
  EXPECT_FALSE(tex->IsAlive());
  EXPECT_FALSE(Mgr().LoadInfoDic.ContainsKey(url));

  harness_.Step();  // the index is written once a frame
  QmUrlImageLoadManager::ResetForTests();  // a later run
  // This manager has downloaded nothing, so its one entry can only come from the index on disk.
  ASSERT_EQ(Mgr().CashingFileDic.Count(), 1);
  const std::string file = Mgr().CashingFileDic.Find(url)->FilePath;
  EXPECT_TRUE(QmUrlImageLoadManager::IsGeneratedFileName(file)) << file;
  EXPECT_EQ(file.substr(file.size() - 4), ".png");
  QmUIUrlImageLoader* c = Widget("c");
  c->SetProfileImage(url, true, nullptr);
  ASSERT_TRUE(c->m_UITexture->mainTexture());  // from the file, within the call
  EXPECT_EQ(c->m_UITexture->mainTexture()->Height(), 4);
  // Still the single request from the start of the test: c caused no download.
  EXPECT_EQ(Requests("/p/1.png"), 1);
}

// Each refusal must reach the callback as a null info, whether it comes before a download or after
// one, and must leave the cache index empty.
TEST_F(UrlImageCacheTest, RefusedAddressesAndOversizeImagesGiveThePlaceholder) {
  QmUrlImageSettings::Get().MaxImageBytes = 2000;
  // The cap is 4096 pixels. 65x64 is 4160 and goes over it, while 64x64 is exactly 4096, so
  // /heavy.png fails on its 3000 extra bytes against the 2000 byte cap.
  QmUrlImageSettings::Get().MaxImagePixels = 64 * 64;
  struct Case {
    std::string url;
    // Marks the cases whose path is also looked up in the server's record of requests.
    bool fetched;
  };
  // Its host is on the allowed list, so the host is not the reason for this refusal.
  const std::string plain = "http://127.0.0.1:1/p.png";
  const Case cases[] = {
      {Serve("/big.png", Png(65, 64)), true},                   // too many pixels
      {Serve("/heavy.png", Png(64, 64) + std::string(3000, '\0')), true},  // too many bytes
      {Serve("/broken.png", "not a picture"), true},
      {Serve("/missing.png", "", 404), true},
      {"https://evil.test/p.png", false},
      {plain, false},
  };
  for (const Case& c : cases) {
    int calls = 0;
    bool gotNone = false;
    Mgr().LoadImage(c.url, [&](QmImageUrlLoadInfo* info) {
      ++calls;
      gotNone = info == nullptr;
    });
    ASSERT_TRUE(PumpUntil([&] { return calls > 0; })) << c.url;
    EXPECT_TRUE(gotNone) << c.url;
    if (c.fetched) {
      const std::string path = c.url.substr(c.url.find('/', 8));
      // A bad status and a body that fails the checks are both retried up to the same limit.
      EXPECT_EQ(Requests(path), QmUrlImageLoadManager::MAX_TRY_COUNT) << c.url;
    }
  }
  EXPECT_TRUE(Mgr().CashingFileDic.Empty());
  // A widget shown a refused address keeps its placeholder.
  QmUIUrlImageLoader* w = Widget("w");
  QmImageUrlSettings::SetImageDomain("https://img.test/");
  QmUtil::SetProfileImage("../../etc/passwd", w, nullptr, false, true, nullptr, false);
  EXPECT_TRUE(w->m_DefaultDrawGroup->ActiveSelf());
  EXPECT_EQ(w->ProfileImageURL(), "");
  QmImageUrlSettings::SetImageDomain("");
}

// The cache's caps hold whatever the first bytes claim: the decoder checks them against the
// real header. A fill byte before a marker once made a 3000x3000 picture pass a 2048x2048 cap.
TEST_F(UrlImageCacheTest, TheDecoderHoldsTheCapsAgainstAFillByteDecoy) {
  // The decoy has 9,000,000 pixels against a default cap of 4,194,304; a higher default would
  // leave this test without a picture to refuse.
  ASSERT_EQ(QmUrlImageSettings::Get().MaxImagePixels, 2048LL * 2048);
  const std::vector<uint8_t> decoy = testing_support::JpegWithFillByteDecoy(3000, 3000);
  std::string why;
  EXPECT_EQ(QmUrlImageLoadManager::DecodeWithinCaps(decoy, &why), nullptr);
  // The message must name the real size, which shows that the decoy's false dimensions were not
  // the ones measured.
  EXPECT_NE(why.find("3000x3000"), std::string::npos) << why;
  // Downloaded, it leaves the placeholder and nothing in the cache.
  const std::string url = Serve("/decoy.jpg", std::string(decoy.begin(), decoy.end()));
  // One byte above the decoy's size, so the byte cap lets it through and the pixel cap has to
  // refuse it.
  QmUrlImageSettings::Get().MaxImageBytes = decoy.size() + 1;
  int calls = 0;
  bool gotNone = false;
  Mgr().LoadImage(url, [&](QmImageUrlLoadInfo* info) {
    ++calls;
    gotNone = info == nullptr;
  });
  ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
  EXPECT_TRUE(gotNone);
  EXPECT_TRUE(Mgr().CashingFileDic.Empty());
  // A picture within the caps still decodes.
  const std::vector<uint8_t> small = testing_support::JpegWithFillByteDecoy(40, 30);
  // Same builder, same fill byte, but 1200 pixels: the refusal above was for size, not for the odd
  // marker.
  std::shared_ptr<rt::Texture2D> tex = QmUrlImageLoadManager::DecodeWithinCaps(small, &why);
  ASSERT_TRUE(tex) << why;
  EXPECT_EQ(tex->Width(), 40);
}

TEST_F(UrlImageCacheTest, StartDropsExpiredAndForeignIndexEntries) {
  std::filesystem::create_directories(CacheFolder());
  const std::string keep = "1-00000000-0000-4000-8000-000000000001.png";
  const std::string old = "2-00000000-0000-4000-8000-000000000002.png";
  const std::string outside = dir_.File("victim.png");
  // WriteAllText gives a false value on success, hence ASSERT_FALSE.
  for (const std::string& f : {CacheFolder() + "/" + keep, CacheFolder() + "/" + old, outside})
    ASSERT_FALSE(rt::WriteAllText(f, "x"));
  const rt::DateTime now = device_clock::UtcNow();
  // Writes a time as the index holds it, a decimal string of milliseconds since the Unix epoch. At
  // 10000 ticks a millisecond, 10,000,000 ticks past the epoch give "1000".
  auto ms = [](rt::DateTime t) {
    return std::to_string((t.Ticks() - rt::DateTime::UnixEpochTicks) / 10000);
  };
  // Thirty days is the last age kept, and thirty and a half is past it. The third entry is expired
  // as well, so its age alone would call for deleting its file; the path leading out of the folder
  // must prevent that.
  nlohmann::json index = {{"CashingFileInfo",
                           {{{"ImageUrl", "https://127.0.0.1/keep"}, {"FilePath", keep},
                             {"LastUseTime", ms(now.AddDays(-30))}},
                            {{"ImageUrl", "https://127.0.0.1/old"}, {"FilePath", old},
                             {"LastUseTime", ms(now.AddDays(-30.5))}},
                            {{"ImageUrl", "https://127.0.0.1/evil"}, {"FilePath", "../../victim.png"},
                             {"LastUseTime", ms(now.AddDays(-40))}}}}};
  ASSERT_FALSE(rt::WriteAllText(CacheFolder() + "/LocalImageCahsingInfo.json", index.dump()));
  // The new manager reads the index here, so the files and the index have to be written before
  // this call.
  QmUrlImageLoadManager& mgr = Mgr();
  EXPECT_TRUE(mgr.CashingFileDic.ContainsKey("https://127.0.0.1/keep"));
  EXPECT_FALSE(mgr.CashingFileDic.ContainsKey("https://127.0.0.1/old"));
  EXPECT_FALSE(mgr.CashingFileDic.ContainsKey("https://127.0.0.1/evil"));
  EXPECT_TRUE(rt::FileExists(CacheFolder() + "/" + keep));
  EXPECT_FALSE(rt::FileExists(CacheFolder() + "/" + old));
  EXPECT_TRUE(rt::FileExists(outside));
  // The index was written again without the deleted entry.
  auto written = nlohmann::json::parse(*rt::ReadAllText(CacheFolder() + "/LocalImageCahsingInfo.json"));
  EXPECT_EQ(written["CashingFileInfo"].size(), 1u);
}

TEST_F(UrlImageCacheTest, QueuedPrefetchWithoutUsersIsDroppedWhenItsTurnComes) {
  // With one slot, the first load fills it and the reserved address has to wait in the queue.
  QmUrlImageSettings::Get().MaxImageLoadingCount = 1;
  const std::string first = Serve("/first.png", Png(2, 2));
  const std::string later = Serve("/later.png", Png(2, 2));
  int calls = 0;
  Mgr().LoadImage(first, [&](QmImageUrlLoadInfo*) { ++calls; });
  Mgr().ReserveLoadImage(later);
  EXPECT_EQ(Mgr().m_ReservedLoading.size(), 1u);
  // The callback alone is not enough: the slot must be free again as well, so that the queued
  // address has had its turn.
  ASSERT_TRUE(PumpUntil([&] { return calls > 0 && Mgr().m_nLoadingCount == 0; }));
  EXPECT_EQ(Requests("/later.png"), 0);
  EXPECT_FALSE(Mgr().LoadInfoDic.ContainsKey(later));
  // A later request downloads it.
  bool got = false;
  Mgr().LoadImage(later, [&](QmImageUrlLoadInfo* info) { got = info != nullptr; });
  ASSERT_TRUE(PumpUntil([&] { return got; }));
  EXPECT_EQ(Requests("/later.png"), 1);
}

TEST_F(UrlImageCacheTest, TimelinePictureSizesItsWidgetAndKeepsTheOldPictureUntilTheNew) {
  const std::string wide = Serve("/t/wide.png", Png(400, 300));
  QmUIUrlImageLoader* w = Widget("timeline");
  w->m_UITexture->SetWidth(200);
  int realigned = 0;
  w->OnReAlign = [&] { ++realigned; };
  w->SetTimelineFieldImage(wide, true);
  ASSERT_TRUE(PumpUntil([&] { return w->m_UITexture->mainTexture() != nullptr; }));
  // The width stays 200 and the height follows the picture's shape: 200 * 300 / 400 = 150.
  EXPECT_EQ(w->m_UITexture->height(), 150);
  EXPECT_GE(realigned, 1);

  const std::string one = Serve("/p/one.png", Png(3, 3));
  const std::string two = Serve("/p/two.png", Png(5, 5));
  QmUIUrlImageLoader* p = Widget("profile");
  p->SetProfileImage(one, false, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return p->m_UITexture->mainTexture() != nullptr; }));
  std::shared_ptr<rt::Texture2D> oldTex = p->m_UITexture->mainTexture();
  p->SetProfileImage(two, false, nullptr);
  // No frame has run since the call, so the new picture cannot have replaced the old one yet.
  EXPECT_EQ(p->m_UITexture->mainTexture(), oldTex);  // still the old one
  ASSERT_TRUE(PumpUntil([&] { return p->m_UITexture->mainTexture() != oldTex; }));
  EXPECT_EQ(p->m_UITexture->mainTexture()->Width(), 5);
  harness_.Step();
  EXPECT_FALSE(oldTex->IsAlive());  // its address was dropped with the new picture
}

// The object has no UITexture, so the loader has to fall back on the MeshRenderer beside it.
TEST_F(UrlImageCacheTest, WithoutATextureWidgetThePictureGoesOnTheRenderersMaterial) {
  const std::string url = Serve("/p/board.png", Png(4, 4));
  rt::GameObject* go = rt::GameObject::Create("board");
  auto* renderer = go->AddComponent<rt::MeshRenderer>();
  auto shared = std::make_shared<rt::Material>(
      std::make_shared<rt::Shader>("Test/Board", std::vector<int>{}, 2000));
  renderer->SetSharedMaterials({shared});
  auto* loader = go->AddComponent<QmUIUrlImageLoader>();
  loader->SetProfileImage(url, true, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return Mgr().IsLoadingFinished(url); }));
  ASSERT_TRUE(renderer->Material()->MainTexture());
  EXPECT_EQ(renderer->Material()->MainTexture()->Width(), 4);
  EXPECT_FALSE(shared->MainTexture());  // the renderer's own copy, not the shared material
}

}  // namespace
