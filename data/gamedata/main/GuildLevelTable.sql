-- One row per guild level: experience, member capacity and benefit.
INSERT INTO GuildLevelTable (GuildLevel, GuildExp, GuildBenefit, Zone, Member, Reform, IsTestData, IsShow) VALUES
  (1, 0, 'Up to 10 members', '1', 10, 0, 0, 1),
  (2, 1000, 'Up to 15 members', '1|2', 15, 1, 0, 1),
  (3, 3000, 'Up to 20 members', '1|2|3', 20, 2, 2, 1);
