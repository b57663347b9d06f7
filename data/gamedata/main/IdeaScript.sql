-- Sample rows of IdeaScript.
INSERT INTO IdeaScript (IdeaId, Desc_Kor, Desc_Eng, Desc_Jpn, RemoveTime, IsTestData) VALUES
  (1, '오늘은 뭘 심을까?', 'What shall I plant today?', '今日は何を植えようかな？', 1, 0),
  (2, '친구 집에 놀러 갈까?', 'Shall I visit a friend?', '友だちの家に遊びに行こうかな？', 2, 0),
  (3, '방을 꾸미고 싶어.', 'I feel like redecorating.', '部屋の模様替えをしたいな。', 3, 1);
