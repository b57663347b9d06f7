-- The positions of a guild's master.
INSERT INTO LeaderPosition (Pos_Id, GuildLevel, Position_Name, GM_Buff1, Value1, GM_Buff2, Value2, Desc1, Desc2, Icon) VALUES
  (1, 1, 'Guild master', 'craft_time', 5, 'farm_time', 5, 'Crafting 5% faster', 'Farming 5% faster', 'guild_pos_master'),
  (2, 3, 'Grand master', 'craft_time', 10, 'farm_time', 10, 'Crafting 10% faster', 'Farming 10% faster', 'guild_pos_grand');
