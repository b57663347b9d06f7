-- Accessory positions.
INSERT INTO AccPartType (Value, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (0, '액세서리 0', 'Accessory 0', 'アクセサリー 0'),
  (1, '액세서리 1', 'Accessory 1', 'アクセサリー 1'),
  (4, '액세서리 4', 'Accessory 4', 'アクセサリー 4');
