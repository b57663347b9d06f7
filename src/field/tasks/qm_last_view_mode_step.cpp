/*
 * Queues a new view-mode task, so callers need not include the task classes.
 */
#include "field/tasks/qm_last_view_mode_step.h"

#include <memory>

#include "field/tasks/qm_field_tasks.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"

void QmQueueLastViewModeStep() { QmTask::Get()->AddTaskAtNext(std::make_shared<QmTask_SetLastViewmode>()); }
