-- One row per kind of mail in the post box.
INSERT INTO MailBox (Value, Desc, Name_Kor, Name_Eng, Name_Jpn, IsExpire, ExpireTime, NpcId, IsTestData) VALUES
  (3, 'Request', '의뢰 보상', 'Request reward', '依頼報酬', 1, 604800, 1, 0),
  (4, 'Inventory full', '인벤토리 초과 아이템', 'Items that did not fit the inventory', 'インベントリに入らなかったアイテム', 1, 2592000, 2, 0),
  (7, 'Daily', '{0}일차 출석 보상', 'Day {0} login reward', '{0}日目のログイン報酬', 1, 3600, 1, 0),
  (10, 'Present', '{0}님의 선물', 'A present from {0}', '{0}さんからのプレゼント', 0, 0, 0, 0);
