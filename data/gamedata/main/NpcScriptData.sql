-- Sample rows of NpcScriptData.
INSERT INTO NpcScriptData (NpcScriptID, NpcId, NpcScriptType, NpcGFMinLv, NpcGFMaxLv, IsSelectScript, NpcScript_Kor, NpcScript_Eng, NpcScript_Jpn, SelectScript_Kor, SelectScript_Eng, SelectScript_Jpn, NpcAnswerScript_Kor, NpcAnswerScript_Eng, NpcAnswerScript_Jpn, DefaultSelectScriptNum, IsTestData) VALUES
  (1, 1, 0, 1, 1, 1, '안녕 1', 'Hello 1', 'こんにちは 1', '선택 1-1|선택 1-2', 'Choice 1-1|Choice 1-2', '選択 1-1|選択 1-2', '대답 1-1|대답 1-2', 'Answer 1-1|Answer 1-2', '答え 1-1|答え 1-2', 1, 0),
  (2, 2, 1, 2, 2, 2, '안녕 2', 'Hello 2', 'こんにちは 2', '선택 2-1|선택 2-2', 'Choice 2-1|Choice 2-2', '選択 2-1|選択 2-2', '대답 2-1|대답 2-2', 'Answer 2-1|Answer 2-2', '答え 2-1|答え 2-2', 2, 0),
  (3, 3, 0, 3, 3, 3, '안녕 3', 'Hello 3', 'こんにちは 3', '선택 3-1|선택 3-2', 'Choice 3-1|Choice 3-2', '選択 3-1|選択 3-2', '대답 3-1|대답 3-2', 'Answer 3-1|Answer 3-2', '答え 3-1|答え 3-2', 3, 1);
