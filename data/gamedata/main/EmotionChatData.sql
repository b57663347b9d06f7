-- Chat words that make the sender's avatar play an animation.
INSERT INTO EmotionChatData (EChatId, ChatWord, Animname, isShow, IsTestData) VALUES
  (1, 'ㅋㅋ', 'emotion_happy', 1, 0),
  (2, 'lol', 'emotion_happy', 1, 0),
  (3, 'ありがとう', 'emotion_shy', 1, 0);
