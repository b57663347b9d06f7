-- The lines of the NPC shop keeper.
INSERT INTO ShopScriptData (ShopScriptID, TabID, NpcId, NpcGFMinLv, NpcGFMaxLv, ItemId, NpcScript_Kor, NpcScript_Eng, NpcScript_Jpn, NpcAnim, IsTestData, IsShow) VALUES
  (1, 3, 1, 0, 0, 0, '어서 오세요!', 'Welcome!', 'いらっしゃい！', 'hi01|happy01', 0, 1),
  (2, 3, 1, 3, 0, 1, '오늘은 씨앗이 좋아요.', 'Seeds are fresh today.', '今日は種がおすすめです。', 'talk01', 0, 1),
  (3, 3, 2, 1, 2, 0, '천천히 보세요.', 'Take your time.', 'ごゆっくりどうぞ。', NULL, 0, 1);
