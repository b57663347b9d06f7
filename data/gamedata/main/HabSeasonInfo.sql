-- The seasons of the air-balloon expedition.
INSERT INTO HabSeasonInfo (SeasonId, Name, Region, Desc, ReqUserMinLevel, ReqUserMaxLevel, GuideNpcId, StartTime, EndTime, SpecialPetList, RewardEndTime) VALUES
  (1, 'Season 1', 'Cloud valley', 'Fly over the cloud valley.', 5, 99, 3, '2026-01-01 00:00:00', '2026-02-01 00:00:00', '1|3', '2026-02-08 00:00:00'),
  (2, 'Season 2', 'Sunset sea', 'Chase the sunset.', 5, 99, 3, '2026-02-01 00:00:00', '2026-03-01 00:00:00', NULL, '2026-03-08 00:00:00');
