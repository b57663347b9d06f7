-- Items 27 and 28 share one possession limit; one 28 counts twice.
INSERT INTO LimitShareGroup (LsgIndex, LsgId, LsgItemId, LsgLimitCnt, TooltipDesc_Kor, TooltipDesc_Eng, TooltipDesc_Jpn, IsShow, IsTestData) VALUES
  (1, 1, 27, 1, '공유 제한 1', 'Shared limit 1', '共有制限 1', 1, 0),
  (2, 1, 28, 2, '공유 제한 2', 'Shared limit 2', '共有制限 2', 1, 0);
