#pragma once
// The full-screen loading window of the game: progress with a percentage, a tip, the connection
// type and the version (all bound from the loading context by name) and the server's loading
// pictures, rotated while the window stays up. The common UI's loading screen makes it
// ("UI/LoadingMain"), calls InitByLoadingScene, shows and hides it and feeds its progress.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui_base/framework/common/qm_ui_window_loading.h"

class QmUIUrlImageLoader;
struct LoadingImage;

class QmUIWindowLoadingMain : public QmUIWindowLoading {
 public:
  RT_DESCRIBED(QmUIWindowLoadingMain);
  static constexpr const char* kTemplate = "UI/LoadingMain";
  // The scene kinds of the common UI's loading (None 0, MainPrologue 1, MainLogin 2, MainRoom 3,
  // MainPlatform 4) and the picture kinds (STARTAPP 0, VISITFILED 1, OPENING1 2, Max 3).
  static constexpr int32_t kLoadingTypeMax = 3;
  // The object that carries the loading pictures (its child "Default" shows until one loads).
  static constexpr const char* kImageObject = "LoadingImage";

  rt::Ref<QmUIUrlImageLoader> ImageLoader;

  void InitByLoadingScene(int32_t sceneType, eLoadingType loadingType) override;
  void SetProgressValue(float value) override;
  void SettingLoadingImage() override;
  bool IsLoadingImageCoroutine() const { return m_IsLoadingImageCoroutine; }
  int32_t LoadingTypeValue() const { return m_loadingType; }
  // How many pictures went up since the last InitByLoadingScene.
  int ShownImageCount() const { return m_shownImages; }

  // Run once after a full load has hidden the window (the guild's master transfer asks for one).
  static inline std::function<void()> PendingAfterFullLoad;

 protected:
  void OnAwakeUI() override;
  void OnHideBefore() override;
  void OnHideAfter() override;
  void OnShowAfter() override;
  void OnDisable() override;
  // A character handler among the window's children gets its body, which starts walking.
  void OnEnable() override;

 private:
  rt::Routine LoadingImageRotation(std::vector<std::shared_ptr<LoadingImage>> images);
  void LoadImage(const std::shared_ptr<LoadingImage>& image);
  void StopRotation();

  int32_t m_loadingSceneType = 0;
  int32_t m_loadingType = kLoadingTypeMax;
  bool m_IsLoadingImageCoroutine = false;
  int m_shownImages = 0;
  rt::Ref<rt::Component> m_rotationHost;
};
