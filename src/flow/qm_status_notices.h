#pragma once
// QmStatusNotices: what the servers hand the status manager to show. The notice bar polls the
// simple notice once a minute during play and shows each notice once per kind; the loading-image
// reply of the version check fills the loading context. Its routines run on the host's
// component (a re-login stops them).

#include <cstdint>

#include "gamedata/tables/ref_cmd_result.h"
#include "runtime/base/enum_names.h"
#include "runtime/engine/routine.h"

class IQmGameStatusHost;
struct SimpleNotice;
struct GetSimpleNoticeRes;
struct GetLoadingImageRes;

// The two kinds of short notice the notice bar shows, each remembered by its last sequence.
#define QM_ENUM_eSimpleNoticeType(X) X(Immediate, 0) X(Schedule, 1) X(Max, 2)
RT_ENUM(eSimpleNoticeType, int32_t, QM_ENUM_eSimpleNoticeType);

class QmStatusNotices {
 public:
  explicit QmStatusNotices(IQmGameStatusHost& host) : host_(host) {}

  void SettingNoticeBarProcess(bool enable);
  // Shows a notice unless it is the last one shown of its kind.
  bool ShowNoticeBar(const SimpleNotice* notice, eSimpleNoticeType type);
  int32_t Res_GetSimpleNotice(Quenmar::GameData::Ref_CmdResult code, const GetSimpleNoticeRes& res);
  int32_t OnRes_GetLoadingImage(Quenmar::GameData::Ref_CmdResult code, const GetLoadingImageRes& res);
  int NoticeSequence(eSimpleNoticeType type) const { return m_NoticeSequences[static_cast<int>(type)]; }

  bool IsAllowSimpleNotice = true;
  // The notice bar runs for this login (a re-login clears it).
  bool m_InitNoticeBar = false;

 private:
  rt::Routine _NoticeBarProcess();
  rt::Routine _GetSimpleNotice();

  IQmGameStatusHost& host_;
  int m_NoticeSequences[static_cast<int>(eSimpleNoticeType::Max)] = {0, 0};
  rt::RoutineHandle noticeRoutine_;
};
