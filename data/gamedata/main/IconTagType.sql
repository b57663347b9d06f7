-- Tag badges: label and colour row.
INSERT INTO IconTagType (Value, ColorId, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1, 1, '신규', 'NEW', '新着'),
  (2, 2, '세일', 'SALE', 'セール'),
  (3, 3, '인기', 'HOT', '人気'),
  (4, 4, '이벤트', 'EVENT', 'イベント'),
  (5, 5, '프리미엄', 'PREMIUM', 'プレミアム');
