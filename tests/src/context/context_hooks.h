#pragma once
// The contexts' seams answered by plain hooks a test sets (an unset hook answers as the
// fallback does), installed with InstallHooks<...>(seam).

#include <functional>
#include <memory>
#include <vector>

#include "context/context_neighbours.h"

template <class Hooks, class I>
std::shared_ptr<Hooks> InstallHooks(rt::Seam<I>& seam) {
  auto hooks = std::make_shared<Hooks>();
  seam.Install(hooks);
  return hooks;
}

struct HookAchievementAlarm : IQmAchievementAlarm {
  using Ids = std::vector<int32_t>;
  std::function<bool(const Ids&)> obtain;
  // Unset: collection achievements go through `obtain`.
  std::function<bool(const Ids&)> byCollection;
  // Answers false without a hook, so the caller is told that no alarm was shown.
  bool ShowObtainAlarm(const Ids& ids) override { return obtain && obtain(ids); }
  bool ShowObtainAlarmByCollection(const Ids& ids) override {
    return byCollection ? byCollection(ids) : ShowObtainAlarm(ids);
  }
};

struct HookContextFieldWorld : IQmContextFieldWorld {
  std::function<void(CDField*, std::shared_ptr<ModifiedInfo<int64_t, UserFieldObject>>)> queueSettingField;
  std::function<void(CDField*, std::vector<int64_t>)> queueSettingZoneState;
  std::function<void(CDField*, const QmPacketFieldModifiedInfo&)> queueSettingFieldLocal;
  // The objects are moved into the hook; without one they are released when the call returns.
  void QueueSettingField(CDField* field, std::shared_ptr<ModifiedInfo<int64_t, UserFieldObject>> objects) override {
    if (queueSettingField) queueSettingField(field, std::move(objects));
  }
  void QueueSettingZoneState(CDField* field, std::vector<int64_t> zones) override {
    if (queueSettingZoneState) queueSettingZoneState(field, std::move(zones));
  }
  void QueueSettingFieldLocal(CDField* field, const QmPacketFieldModifiedInfo& info) override {
    if (queueSettingFieldLocal) queueSettingFieldLocal(field, info);
  }
};

struct HookContextCharacters : IQmContextCharacters {
  std::function<bool(const std::vector<int32_t>&, const std::vector<int32_t>&)> roomCharUpdateEffectBuff;
  std::function<void()> rebuildOwnCharacters;
  std::function<void()> roomCharShowTitle;
  bool RoomCharUpdateEffectBuff(const std::vector<int32_t>& items, const std::vector<int32_t>& pets) override {
    // The && keeps an unset hook from being called and gives false in its place.
    return roomCharUpdateEffectBuff && roomCharUpdateEffectBuff(items, pets);
  }
  void RebuildOwnCharacters() override {
    if (rebuildOwnCharacters) rebuildOwnCharacters();
  }
  void RoomCharShowTitle() override {
    if (roomCharShowTitle) roomCharShowTitle();
  }
};
