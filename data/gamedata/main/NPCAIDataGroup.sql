-- Sample rows of NPCAIDataGroup.
INSERT INTO NPCAIDataGroup (AIGroupId, AITargetType, NPCId, NpcGFMinLv, NpcGFMaxLv, AICondition_ZoneOpenList, NPCAIDataId_List) VALUES
  (1, 1, 1, 1, 1, '1', '1|2'),
  (2, 2, 2, 2, 2, '1', '1|2'),
  (3, 2, 3, 3, 3, '1', '1|2');
