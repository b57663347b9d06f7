-- Default today messages (loaded, not read).
INSERT INTO DefaultTodayMessage (Id, Desc_Kor, Desc_Eng, Desc_Jpn, IsTestData) VALUES
  (1, '오늘의 한마디 1', 'Message of the day 1', '今日のひとこと 1', 0),
  (2, '오늘의 한마디 2', 'Message of the day 2', '今日のひとこと 2', 0);
