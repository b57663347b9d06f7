-- Sample rows of SummonNpcScript.
INSERT INTO SummonNpcScript (ScriptId, NpcId, ActionType, AnimName, Desc_Kor, Desc_Eng, Desc_Jpn, RemoveTime, IsTestData) VALUES
  (1, 1, 1, 'summonnpcscript_animname_1', '안녕! 놀러 왔어.', 'Hi! I came to visit.', 'こんにちは！遊びに来たよ。', 3, 0),
  (2, 1, 1, 'summonnpcscript_animname_2', '집이 정말 예쁘다!', 'What a lovely home!', 'すてきなお部屋だね！', 3, 0),
  (3, 1, 3, 'summonnpcscript_animname_3', '잠깐 쉬어 갈게.', 'I''ll rest here a while.', 'ちょっと休ませてね。', 3, 1),
  (4, 1, 3, 'summonnpcscript_animname_4', '또 올게!', 'I''ll come again!', 'また来るね！', 3, 0);
