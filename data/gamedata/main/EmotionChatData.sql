-- Chat words that make the sender's avatar play an animation.
INSERT INTO EmotionChatData (EChatId, ChatWord, Animname, isShow, IsTestData) VALUES
  (1, 'ㅋㅋ', 'happy01', 1, 0),
  (2, 'lol', 'happy01', 1, 0),
  (3, 'ありがとう', 'hi01', 1, 0);
