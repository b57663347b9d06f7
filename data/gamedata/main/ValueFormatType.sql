-- How buff values are written: "{0}" is the value.
INSERT INTO ValueFormatType (Value, ValueFormat_Kor, ValueFormat_Eng, ValueFormat_Jpn) VALUES
  (0, '{0}', '{0}', '{0}'),
  (1, '{0}', '{0}', '{0}'),
  (2, '{0}%', '{0}%', '{0}%'),
  (3, '{0}개', '{0} pcs', '{0}個'),
  (4, '{0}', '{0}', '{0}'),
  (5, '{0}', '{0}', '{0}');
