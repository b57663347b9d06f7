-- Content opening conditions: "{0}" is the threshold of the content row that lists the id.
INSERT INTO OpenData (OpenDataId, OpenType, Desc_Kor, Desc_Eng, Desc_Jpn, WorldId, CraftlistId, ItemId, ItemGroupId, ZoneId, NpcId, IsTestData) VALUES
  (1, 1, '레벨 {0} 달성', 'Reach level {0}', 'レベル{0}達成', 0, 0, 0, 0, 0, 0, 0),
  (2, 7, '아이템 {0}개 보유', 'Own {0} of the item', 'アイテムを{0}個所持', 0, 0, 11, 0, 0, 0, 0),
  (3, 9, '구역 개방', 'Open the zone', 'ゾーン開放', 0, 0, 0, 0, 2, 0, 0),
  (4, 12, 'NPC 친밀도 {0}', 'NPC friendship {0}', 'NPC親密度{0}', 0, 0, 0, 0, 0, 1, 0),
  (5, 10, '퀘스트 완료', 'Clear the quest', 'クエストクリア', 0, 0, 0, 0, 0, 0, 0);
