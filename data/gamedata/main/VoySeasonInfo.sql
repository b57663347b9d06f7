-- The seasons of the voyage expedition.
INSERT INTO VoySeasonInfo (SeasonId, Name, Desc_Kor, Desc_Eng, Desc_Jpn, ReqUserMinLevel, ReqUserMaxLevel, GuideNpcId, StartTime, EndTime, SpecialClothesList, RewardEndTime) VALUES
  (1, 'Coral islands', '산호섬으로 항해합니다.', 'Sail to the coral islands.', 'サンゴ島へ航海します。', 10, 99, 5, '2026-01-01 00:00:00', '2026-02-01 00:00:00', '41|42', '2026-02-08 00:00:00'),
  (2, 'Ice sea', '얼음 바다로 떠나요.', 'Off to the ice sea.', '氷の海へ出発。', 10, 99, 5, '2026-02-01 00:00:00', '2026-03-01 00:00:00', '43', '2026-03-08 00:00:00');
