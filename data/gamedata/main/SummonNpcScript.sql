-- Sample rows of SummonNpcScript.
INSERT INTO SummonNpcScript (ScriptId, NpcId, ActionType, AnimName, Desc_Kor, Desc_Eng, Desc_Jpn, RemoveTime, IsTestData) VALUES
  (1, 1, 1, 'summonnpcscript_animname_1', '소환 설명 1', 'Summon description 1', '召喚 説明 1', 3, 0),
  (2, 1, 1, 'summonnpcscript_animname_2', '소환 설명 2', 'Summon description 2', '召喚 説明 2', 3, 0),
  (3, 1, 3, 'summonnpcscript_animname_3', '소환 설명 3', 'Summon description 3', '召喚 説明 3', 3, 1),
  (4, 1, 3, 'summonnpcscript_animname_4', '소환 설명 4', 'Summon description 4', '召喚 説明 4', 3, 0);
