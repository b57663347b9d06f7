-- Sample rows of QuestCutSceneTable.
INSERT INTO QuestCutSceneTable (CutSceneId, QuestId, CutSceneBg, NpcId, NpcPos, NpcAction, NpcAnim, MyAvataAnim, NpcScript_Kor, NpcScript_Eng, NpcScript_Jpn, IsTestData) VALUES
  (101, 1, 'questcutscenetable_cutscenebg_1', '1|2', '1|2', '0|1', 'npcanim_1_a|npcanim_1_b', '1|7', '안녕 1-1|안녕 1-2', 'Hello 1-1|Hello 1-2', 'こんにちは 1-1|こんにちは 1-2', 0),
  (201, 2, 'questcutscenetable_cutscenebg_2', '2|3', '1|2', '0|1', 'npcanim_2_a|npcanim_2_b', '100', '안녕 2-1|안녕 2-2', 'Hello 2-1|Hello 2-2', 'こんにちは 2-1|こんにちは 2-2', 0),
  (301, 3, 'questcutscenetable_cutscenebg_3', '3|4', '1|2', '0|1', 'npcanim_3_a|npcanim_3_b', '1|7', '안녕 3-1|안녕 3-2', 'Hello 3-1|Hello 3-2', 'こんにちは 3-1|こんにちは 3-2', 1);
