-- Lines of characters' speech balloons and the preset greetings.
INSERT INTO FriendScript (FsId, FsType, FsDesc_Kor, FsDesc_Eng, FsDesc_Jpn, FsRemoveTime, IsTestData) VALUES
  (1, 1, '하트 받아요!', 'Got a heart!', 'ハートゲット！', 3, 0),
  (2, 1, '농사는 즐거워', 'Farming is fun', '農作業は楽しい', 3, 0),
  (3, 2, '잘 먹었습니다!', 'Thanks for the meal!', 'ごちそうさま！', 4, 0),
  (4, 2, '맛있어요', 'Delicious', 'おいしい', 4, 0),
  (5, 3, '여기 앉을게요', 'I''ll sit here', 'ここに座るね', 5, 0),
  (6, 1, '테스트 대사', 'Test line', 'テストのセリフ', 3, 1);
