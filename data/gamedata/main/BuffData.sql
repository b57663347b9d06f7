-- Buffs by id (loaded, not read).
INSERT INTO BuffData (BuffID, BuffType, Desc_Kor, Desc_Eng, Desc_Jpn, CraftlistId, ItemGrade) VALUES
  (1, 1, '버프 1', 'Buff 1', 'バフ 1', 1, 1),
  (2, 2, '버프 2', 'Buff 2', 'バフ 2', 2, 2);
