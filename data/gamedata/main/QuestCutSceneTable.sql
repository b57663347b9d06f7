-- Sample rows of QuestCutSceneTable.
INSERT INTO QuestCutSceneTable (CutSceneId, QuestId, CutSceneBg, NpcId, NpcPos, NpcAction, NpcAnim, MyAvataAnim, NpcScript_Kor, NpcScript_Eng, NpcScript_Jpn, IsTestData) VALUES
  (101, 1, 'questcutscenetable_cutscenebg_1', '1', '1', '0', 'npcanim_1_a', '1|7', '안녕 1-1', 'Hello 1-1', 'こんにちは 1-1', 0),
  (102, 1, 'questcutscenetable_cutscenebg_1', '1|2', '1|2', '1|1', 'npcanim_1_a|npcanim_1_b', '1|7', '안녕 1-1|안녕 1-2', 'Hello 1-1|Hello 1-2', 'こんにちは 1-1|こんにちは 1-2', 0),
  (201, 2, 'questcutscenetable_cutscenebg_2', '2', '1', '0', 'npcanim_2_a', '100', '안녕 2-1', 'Hello 2-1', 'こんにちは 2-1', 0),
  (202, 2, 'questcutscenetable_cutscenebg_2', '2|3', '1|2', '1|1', 'npcanim_2_a|npcanim_2_b', '100', '안녕 2-1|안녕 2-2', 'Hello 2-1|Hello 2-2', 'こんにちは 2-1|こんにちは 2-2', 0),
  (301, 3, 'questcutscenetable_cutscenebg_3', '3', '1', '0', 'npcanim_3_a', '1|7', '안녕 3-1', 'Hello 3-1', 'こんにちは 3-1', 1),
  (302, 3, 'questcutscenetable_cutscenebg_3', '3|4', '1|2', '1|1', 'npcanim_3_a|npcanim_3_b', '1|7', '안녕 3-1|안녕 3-2', 'Hello 3-1|Hello 3-2', 'こんにちは 3-1|こんにちは 3-2', 1);
