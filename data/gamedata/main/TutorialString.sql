-- Sample rows of TutorialString.
INSERT INTO TutorialString (TutorialStringId, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES
  (1, '어서 와! 가방을 눌러 봐.', 'Welcome home! Tap the Bag to see what you have.', 'おかえり！バッグをタップしてみよう。', 0),
  (2, '튜토리얼 이름 2', 'Tutorial name 2', 'チュートリアル 名前 2', 0),
  (3, '튜토리얼 이름 3', 'Tutorial name 3', 'チュートリアル 名前 3', 1);
