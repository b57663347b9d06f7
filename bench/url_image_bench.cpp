// The URL image cache on a hit: an address whose picture is in memory, asked for by a caller
// (gate, lookup, callback with the shared texture, release) and by a loader widget.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/util/qm_util_friends.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/application.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_url_image_load_manager.h"

namespace {

class CacheWorld {
 public:
  CacheWorld() : engine_(&clock_) {
    root_ = std::filesystem::temp_directory_path() / "qm-url-image-bench";
    std::filesystem::remove_all(root_);
    rt::Application::SetRoot(root_.string());
    QmUtil::ResetDocumentsPath();
    QmImageUrlSettings::SetAllowedHosts({"img.test"});
    mgr_ = QmUrlImageLoadManager::Get();
    mgr_->ApplyURlImageLoadInfo(kUrl, std::make_shared<rt::Texture2D>(64, 64));
    mgr_->LoadImage(kUrl, [](QmImageUrlLoadInfo*) {});  // one standing user
  }
  ~CacheWorld() {
    QmUrlImageLoadManager::ResetForTests();
    QmImageUrlSettings::Reset();
    rt::Application::Reset();
    QmUtil::ResetDocumentsPath();
    std::filesystem::remove_all(root_);
  }
  QmUrlImageLoadManager* Manager() { return mgr_; }
  static constexpr const char* kUrl = "https://img.test/profile/123_thumb.png";

 private:
  rt::VirtualClock clock_;
  rt::Engine engine_;
  std::filesystem::path root_;
  QmUrlImageLoadManager* mgr_ = nullptr;
};

void BM_UrlImageCacheHit_LoadImage(benchmark::State& state) {
  CacheWorld world;
  QmUrlImageLoadManager* mgr = world.Manager();
  const std::string url = CacheWorld::kUrl;
  int hits = 0;
  for (auto _ : state) {
    mgr->LoadImage(url, [&hits](QmImageUrlLoadInfo* info) { hits += info != nullptr; });
    mgr->ReleaseImage(url);
  }
  if (hits != state.iterations()) state.SkipWithError("a lookup missed the cache");
}
BENCHMARK(BM_UrlImageCacheHit_LoadImage);

void BM_UrlImageCacheHit_Widget(benchmark::State& state) {
  CacheWorld world;
  rt::GameObject* go = rt::GameObject::Create("widget");
  auto* texture = go->AddComponent<rt::ui::UITexture>();
  auto* loader = go->AddComponent<QmUIUrlImageLoader>();
  loader->m_UITexture = texture;
  const std::string url = CacheWorld::kUrl;
  for (auto _ : state) {
    loader->SetProfileImage(url, true, nullptr);
    loader->ReleaseLoadedTexture();
  }
  loader->SetProfileImage(url, true, nullptr);
  if (!texture->mainTexture()) state.SkipWithError("the widget got no picture");
}
BENCHMARK(BM_UrlImageCacheHit_Widget);

}  // namespace
