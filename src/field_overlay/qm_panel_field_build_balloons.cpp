#include "field_overlay/qm_panel_field_build_balloons.h"

#include "field/build/qm_task_setting_field.h"
#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"

namespace {

// A field build refreshes the home's object balloons once its objects stand: in edit form in the
// edit mode, in visitor form on a friend's visit.
class PanelFieldBuildBalloons final : public IQmFieldBuildBalloons {
 public:
  void SettingFieldBalloons(const CDField& field, int32_t options, bool isEditField) override {
    QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
    if (!panel) return;
    auto has = [options](eQmSettingFieldOption bit) { return (options & static_cast<int32_t>(bit)) != 0; };
    const bool edit = has(eQmSettingFieldOption::IsEditMode);
    const bool friendVisit = has(eQmSettingFieldOption::FriendVisit);
    QmHomeBalloons(*panel).SettingFieldBalloons(&field, edit || friendVisit, edit, friendVisit,
                                                has(eQmSettingFieldOption::IsNpcFriendVisit), isEditField);
  }
};

}  // namespace

std::shared_ptr<IQmFieldBuildBalloons> MakeQmPanelFieldBuildBalloons() { return std::make_shared<PanelFieldBuildBalloons>(); }
