-- Sample rows of NpcData. Lulu is met by quests 4 and 5, Captain Oka by bringing items 5 and 6.
INSERT INTO NpcData (NpcId, NpcIcon, AtlasType, NpcName_Kor, NpcName_Eng, NpcName_Jpn, NpcDesc_Kor, NpcDesc_Eng, NpcDesc_Jpn, NpcObjName, WorldId, IsGFTable, IsInvitable, VisitRoom, NpcPlayerId, NpcOpenType, NpcOpenValue, SortIndex, IsTestData) VALUES
  (1, 'npcdata_npcicon_1', 0, '로빈', 'Rovin', 'ロビン', '주민 소개 1', 'About the villager 1', '住民の紹介 1', 'npcdata_npcobjname_1', 1, 1, 1, 1, 'npc.1', 1, '1|2', 1, 0),
  (2, 'npcdata_npcicon_2', 1, '하나', 'Hana', 'ハナ', '주민 소개 2', 'About the villager 2', '住民の紹介 2', 'npcdata_npcobjname_2', 1, 1, 1, 0, 'npc.2', 2, '2|3', 2, 0),
  (3, 'npcdata_npcicon_3', 2, '톰 할아버지', 'Old Tom', 'トムじいさん', '주민 소개 3', 'About the villager 3', '住民の紹介 3', 'npcdata_npcobjname_3', 1, 1, 1, 1, 'npc.3', 3, '3|4', 3, 1),
  (4, 'npcdata_npcicon_4', 3, '룰루', 'Lulu', 'ルル', '주민 소개 4', 'About the villager 4', '住民の紹介 4', 'npcdata_npcobjname_4', 1, 1, 0, 0, 'npc.4', 1, '4|5', 4, 0),
  (5, 'npcdata_npcicon_5', 4, '오카 선장', 'Captain Oka', 'オカ船長', '주민 소개 5', 'About the villager 5', '住民の紹介 5', 'npcdata_npcobjname_5', 1, 0, 0, 1, 'npc.5', 2, '5|6', 5, 0);
