-- Tag badges: label and colour row. The badges' text is white, so each names a dark colour of
-- ColorListData (colour 3 is white, 4 and 5 do not exist).
INSERT INTO IconTagType (Value, ColorId, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1, 1, '신규', 'NEW', '新着'),
  (2, 2, '세일', 'SALE', 'セール'),
  (3, 1, '인기', 'HOT', '人気'),
  (4, 2, '이벤트', 'EVENT', 'イベント'),
  (5, 1, '프리미엄', 'PREMIUM', 'プレミアム');
