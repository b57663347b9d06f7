#pragma once
// What the tutorial and the flow ask of each other: the responses a running tutorial records
// (qm_flow_play_start.h), whether the tutorial is ready (prologue/qm_prologue_mgr.h) and
// whether the play started from the login (tutorial/qm_tutorial_seams.h).

#include "flow/prologue/qm_prologue_mgr.h"
#include "flow/qm_flow_play_start.h"
#include "tutorial/qm_tutorial_seams.h"

QmTutorialResponseRecord MakeQmTutorialResponseRecord();
QmTutorialReady MakeQmTutorialReady();
QmTutorialStartFromLogin MakeQmTutorialStartFromLogin();
