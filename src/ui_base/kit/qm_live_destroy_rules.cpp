#include "ui_base/kit/qm_live_destroy_rules.h"

#include "foundation/util/qm_util_destroy.h"
#include "integration/qm_platform_mgr.h"
#include "network/qm_network.h"
#include "ui_base/kit/qm_renderer_clipping.h"

namespace {

// Destroying at once follows the live connection's remote option; clipped materials let go of
// their clipping records.
class LiveDestroyRules : public IQmDestroyRules {
 public:
  bool IsLiveNetwork() override { return QmNetwork::IsInstancing() && QmNetwork::Kind == eQmNetworkKind::Orvik; }
  bool IsDestroyImmediate() override { return QmPlatformMgr::IsInstancing() && QmPlatformMgr::Get()->IsDestroyImmediate(); }
  void RemoveClippingInfo(int instanceId) override { QmRendererClippingByNGUI::RemoveInfo(instanceId); }
};

}  // namespace

std::shared_ptr<IQmDestroyRules> MakeQmLiveDestroyRules() { return std::make_shared<LiveDestroyRules>(); }
