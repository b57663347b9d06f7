-- Format tags: particle tags (IsJongCheck) and signed-number tags. No Japanese columns.
INSERT INTO StringFormat (Enum, String_ID, IsJongCheck, Param0_Kor, Param1_Kor, Param0_Eng, Param1_Eng, IsTestData) VALUES
  ('_UR', 1000, 1, '를', '을', '', '', 0),
  ('_EG', 1001, 1, '가', '이', '', '', 0),
  ('_PM', 1002, 0, '+{0}', '-{0}', '+{0}', '-{0}', 0),
  ('_ICDC', 1004, 0, '{0} 증가', '{0} 감소', '{0} up', '{0} down', 0),
  ('_NICK', 1006, 0, '', '', '', '', 0),
  ('_UN', 1007, 1, '는', '은', '', '', 0),
  ('_EAYO', 1009, 1, '예요', '이에요', '', '', 0),
  ('NOTATAG', 1008, 0, '', '', '', '', 1);
