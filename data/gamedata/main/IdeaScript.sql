-- Sample rows of IdeaScript.
INSERT INTO IdeaScript (IdeaId, Desc_Kor, Desc_Eng, Desc_Jpn, RemoveTime, IsTestData) VALUES
  (1, '생각 설명 1', 'Thought description 1', '考え 説明 1', 1, 0),
  (2, '생각 설명 2', 'Thought description 2', '考え 説明 2', 2, 0),
  (3, '생각 설명 3', 'Thought description 3', '考え 説明 3', 3, 1);
