-- Loading tips: start-up tips by progress, field-visit tips, prologue lines.
INSERT INTO LoadingData (LoadingStringId, Desc_Kor, Desc_Eng, Desc_Jpn, LoadingType, ProcessMax, IsTestData, IsShow) VALUES
  (1, '정원을 꾸며 보세요.', 'Decorate your garden.', '庭を飾ってみましょう。', 0, 30, 0, 1),
  (2, '친구를 초대해 보세요.', 'Invite your friends.', '友達を招待しましょう。', 0, 60, 0, 1),
  (3, '곧 시작합니다!', 'Almost there!', 'まもなく始まります！', 0, 100, 0, 1),
  (4, '이웃의 집을 구경해 보세요.', 'Have a look around your neighbour''s home.', 'お隣さんの家を見てみましょう。', 1, 0, 0, 1),
  (5, '낚시를 해 보세요.', 'Try fishing.', '釣りをしてみましょう。', 1, 0, 0, 0),
  (6, '어서 와요!', 'Welcome!', 'ようこそ！', 2, 0, 0, 1);
