-- One row per capsule grade of the lucky-box goods.
INSERT INTO LBCapsuleType (Value, Name_Kor, Name_Eng, Name_Jpn, SmallIcon, MediumIcon, LargeIcon, XLargeIcon) VALUES
  (0, '일반', 'Normal', 'ノーマル', 'capsule_0_s', 'capsule_0_m', 'capsule_0_l', 'capsule_0_xl'),
  (1, '레어', 'Rare', 'レア', 'capsule_1_s', 'capsule_1_m', 'capsule_1_l', 'capsule_1_xl'),
  (2, '슈퍼 레어', 'Super rare', 'スーパーレア', 'capsule_2_s', 'capsule_2_m', 'capsule_2_l', 'capsule_2_xl');
