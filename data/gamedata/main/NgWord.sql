-- A table of forbidden words.
INSERT INTO NgWord (NgWordId, NgWordType, NgWord, IsNickname, IsArticle, IsTestData) VALUES
  (1, 'abuse', 'badword', 1, 1, 0),
  (2, 'admin', 'gamemaster', 1, 0, 0);
