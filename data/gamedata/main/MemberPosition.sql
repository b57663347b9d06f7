-- The positions of a guild's other members.
INSERT INTO MemberPosition (Pos_Id, Req_DPoint, Position_Name, Member_Buff1, Value1, Member_Buff2, Value2, Desc1, Desc2, Icon) VALUES
  (1, 0, 'Newcomer', '', 0, '', 0, '', '', 'guild_pos_1'),
  (2, 100, 'Helper', 'craft_time', 2, '', 0, 'Crafting 2% faster', '', 'guild_pos_2'),
  (3, 500, 'Elder', 'craft_time', 3, 'farm_time', 3, 'Crafting 3% faster', 'Farming 3% faster', 'guild_pos_3');
