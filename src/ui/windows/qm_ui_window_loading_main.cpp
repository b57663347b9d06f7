/*
 * Shows loading pictures chosen by the loading kind and rotates them in a coroutine that lives on
 * a separate component. InitByLoadingScene records the kind and asks for pictures, and OnShowAfter
 * asks again once the window is visible. m_IsLoadingImageCoroutine makes the second request
 * harmless while a rotation holds the screen. Hiding or disabling clears that flag, so the next
 * showing can start afresh. Progress goes to the loading context, where OnHideAfter reads it to
 * decide whether the pending callback may run.
 */
#include "ui/windows/qm_ui_window_loading_main.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/loading/cd_loading.h"
#include "integration/qm_network_type_checker.h"
#include "network/messages/login_messages.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_RECORD(QmUIWindowLoadingMain, QmUIWindowLoading)
RT_COMPONENT(QmUIWindowLoadingMain)

namespace {

// Returns a copy of the list, so the rotation can own it. An unsupported kind and a missing set
// both come back as an empty vector, the one case callers must test.
std::vector<std::shared_ptr<LoadingImage>> ImagesOf(int32_t loadingType) {
  using Type = Quenmar::GameData::Type_LoadingType;
  // Only the start-up and the visit pictures exist; every other kind shows none.
  if (loadingType != static_cast<int32_t>(Type::STARTAPP) && loadingType != static_cast<int32_t>(Type::VISITFILED))
    return {};
  auto images = CDLoading::Get()->GetRandomImageUrl(static_cast<Type>(loadingType));
  return images ? *images : std::vector<std::shared_ptr<LoadingImage>>{};
}

// The rotation runs on its own host: the window's show and hide actions stop the window's
// routines whenever its state changes.
class QmLoadingImageRotationHost : public rt::Component {};

}  // namespace

// The host carries nothing but the rotation, so stopping all its routines is exact. A stopped
// coroutine does not reach its own cleanup, so the flag is left for the caller to clear.
void QmUIWindowLoadingMain::StopRotation() {
  if (m_rotationHost) m_rotationHost->StopAllRoutines();
}

void QmUIWindowLoadingMain::OnAwakeUI() {
  QmUIWindowLoading::OnAwakeUI();
  // The URL picture widget is not a template component: it goes on the object named for it.
  if (!ImageLoader) {
    if (rt::GameObject* place = GetGameObject()->FindChild(kImageObject)) {
      // The picture covers the placeholder it replaces, at its size.
      rt::ui::UISprite* placeholder = place->GetComponent<rt::ui::UISprite>();
      auto* texture = place->AddComponent<rt::ui::UITexture>();
      if (placeholder) {
        texture->SetWidth(placeholder->width());
        texture->SetHeight(placeholder->height());
        texture->SetDepth(placeholder->depth() + 1);
      }
      ImageLoader = place->AddComponent<QmUIUrlImageLoader>();
      ImageLoader->m_UITexture = texture;
      ImageLoader->m_DefaultDrawGroup = place->FindChild("Default");
    }
  }
  // Without a loader there is no host either, which is why the users of m_rotationHost test it.
  if (ImageLoader) m_rotationHost = ImageLoader->GetGameObject()->AddComponent<QmLoadingImageRotationHost>();
  if (QmNetworkTypeChecker* checker = QmNetworkTypeChecker::Get()) checker->StartPoll();
  SetContext(QmBorrowedContext(CDLoading::Get()));
  CDLoading::Get()->UpdateVersoinText();
}

void QmUIWindowLoadingMain::InitByLoadingScene(int32_t sceneType, eLoadingType loadingType) {
  QmUIWindowLoading::InitByLoadingScene(sceneType, loadingType);
  // Kept for OnEnable, which hands it to the character's body. Both kinds are stored before
  // SettingLoadingImage, which reads m_loadingType.
  m_loadingSceneType = sceneType;
  m_loadingType = static_cast<int32_t>(loadingType);
  m_shownImages = 0;
  SettingLoadingImage();
}

void QmUIWindowLoadingMain::SetProgressValue(float value) {
  QmUIWindowLoading::SetProgressValue(value);
  CDLoading* ctx = CDLoading::Get();
  // The value is a fraction: 0.5 becomes 50 of 100. OnHideAfter relies on this scale.
  ctx->SetCurPercent(value * 100);
  ctx->SetMaxPercent(100);
}

void QmUIWindowLoadingMain::SettingLoadingImage() {
  if (!ImageLoader) return;
  if (GetGameObject()->ActiveInHierarchy()) {
    // A rotation is running or a single picture is already up, so it is left alone.
    if (m_IsLoadingImageCoroutine) return;
    auto images = ImagesOf(m_loadingType);
    if (images.empty()) return;
    // OnDisable clears the flag without stopping the host, so an old rotation may still be there.
    // Stopping it first keeps two from changing the picture in turn.
    StopRotation();
    if (m_rotationHost) m_rotationHost->StartRoutine(LoadingImageRotation(std::move(images)));
    return;
  }
  // Hidden: the first picture goes up at once, with no rotation.
  auto images = ImagesOf(m_loadingType);
  if (!images.empty()) LoadImage(images.front());
}

// The count rises as soon as the picture is requested, whatever becomes of the loading. Null
// entries are neither loaded nor counted.
void QmUIWindowLoadingMain::LoadImage(const std::shared_ptr<LoadingImage>& image) {
  if (!image || !ImageLoader) return;
  QmUtil::SetProfileImage(image->imageUrl.value_or(""), ImageLoader.Get(), nullptr, false, false, nullptr, false);
  ++m_shownImages;
}

// Takes the list by value, so it lives in the coroutine's frame across the waits. With rolling
// times 5 and 0 and then a null entry, the waits are 5 seconds, 1 second (the minimum) and one
// frame, and the index goes 0, 1, 2, 0.
rt::Routine QmUIWindowLoadingMain::LoadingImageRotation(std::vector<std::shared_ptr<LoadingImage>> images) {
  m_IsLoadingImageCoroutine = true;
  size_t index = 0;
  while (true) {
    if (images.empty()) {
      m_IsLoadingImageCoroutine = false;
      co_return;
    }
    const std::shared_ptr<LoadingImage>& image = images[index];
    float seconds = 0;
    if (image) {
      LoadImage(image);
      seconds = std::max(1.0f, static_cast<float>(image->rollingTime));
    }
    index = (index + 1) % images.size();
    // A single picture stays up; the flag stays set so it is not loaded again.
    if (images.size() < 2) co_return;
    // Only a null entry leaves seconds at 0. Waiting a frame makes sure that a list of nothing but
    // nulls still yields instead of looping forever.
    if (seconds <= 0) {
      rt::NextFrame next;
      co_await next;
    } else {
      rt::WaitForSeconds wait{seconds};
      co_await wait;
    }
  }
}

void QmUIWindowLoadingMain::OnShowAfter() {
  QmUIWindowLoading::OnShowAfter();
  // If the first request came while the window was hidden, only one picture went up; now that it
  // is active the rotation can start.
  SettingLoadingImage();
}

void QmUIWindowLoadingMain::OnEnable() {
  QmUIWindowLoading::OnEnable();
  // The handler's own enable may come after this one: its body is spawned here first.
  QmObjectHandler* handler = GetGameObject()->GetComponentInChildren<QmObjectHandler>(true);
  if (!handler) return;
  handler->SpawnObject();
  // Must follow SpawnObject, which is what provides the body. It may still be null.
  if (QmObjectChar* body = handler->CharObj()) body->InitByLoadingScene(m_loadingSceneType);
}

void QmUIWindowLoadingMain::OnDisable() {
  QmUIWindowLoading::OnDisable();
  // Left set, the flag would make SettingLoadingImage return early at the next showing.
  m_IsLoadingImageCoroutine = false;
}

void QmUIWindowLoadingMain::OnHideBefore() {
  QmUIWindowLoading::OnHideBefore();
  m_IsLoadingImageCoroutine = false;
  // Stopped before the texture is released, so the rotation cannot load another picture
  // afterwards.
  StopRotation();
  if (ImageLoader) ImageLoader->ReleaseLoadedTexture();
}

void QmUIWindowLoadingMain::OnHideAfter() {
  QmUIWindowLoading::OnHideAfter();
  if (PendingAfterFullLoad && CDLoading::Get()->CurPercent() >= 99) {
    // The callback is taken out and the static cleared before the call, so it runs once and may
    // itself set a new one. The explicit null is needed because a moved-from std::function has an
    // unspecified value. Below 99 percent it stays pending.
    auto run = std::move(PendingAfterFullLoad);
    PendingAfterFullLoad = nullptr;
    run();
  }
}
