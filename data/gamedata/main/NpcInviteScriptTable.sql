-- Sample rows of NpcInviteScriptTable.
INSERT INTO NpcInviteScriptTable (ScriptId, NpcId, NpcGFMinLv, NpcGFMaxLv, AnimName, NpcScript_Kor, NpcScript_Eng, NpcScript_Jpn, IsTestData, IsShow) VALUES
  (1, 1, 0, 0, 'npcinvitescripttable_animname_1', '안녕 1', 'Hello 1', 'こんにちは 1', 0, 1),
  (2, 1, 1, 2, 'npcinvitescripttable_animname_2', '안녕 2', 'Hello 2', 'こんにちは 2', 0, 1),
  (3, 1, 3, 5, 'npcinvitescripttable_animname_3', '안녕 3', 'Hello 3', 'こんにちは 3', 1, 1);
