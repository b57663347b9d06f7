-- The buff presets that pets grant.
INSERT INTO PetBuffPresetData (PBPId, PBPName_Kor, PBPName_Eng, PBPName_Jpn, PBPBuffType, PBPBuffType1ItemIdList, PBPBuffType1CntList, PBPBuffType1TermTime, PBPBuffType1TermStack, AddCraftCount, PBPBuffTypeValue, IsTestData, IsShow) VALUES
  (1, '아이템 채집', 'Item gathering', 'アイテム採集', 1, '1|2|3', '1|1|2', 600, 3, 0, 0, 0, 1),
  (2, '제작 횟수 증가', 'More crafting', '製作回数アップ', 2, NULL, NULL, 0, 0, 1, 0, 0, 1),
  (3, '채집과 제작', 'Gathering and crafting', '採集と製作', 3, '1|2|3', '1|1|2', 600, 3, 1, 0, 0, 1),
  (4, '성장 시간 단축', 'Faster growth', '成長時間短縮', 4, NULL, NULL, 0, 0, 0, 10, 0, 1);
