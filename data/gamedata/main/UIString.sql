-- Interface captions.
INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES
  (1000, '사용', 'Use', '使用', 0),
  (1001, '배치', 'Place', '配置', 0),
  (1002, '판매', 'Sell', '売却', 0),
  (1004, '잠김', 'Locked', 'ロック中', 0),
  (1021, '확인', 'OK', '確認', 0),
  (1032, '뒤로', 'Back', '戻る', 0),
  (1044, '취소', 'Cancel', 'キャンセル', 0),
  (1262, '닫기', 'Close', '閉じる', 0),
  (2000, '제작', 'Crafting', 'クラフト', 0),
  (2001, '인벤토리', 'Inventory', 'インベントリ', 0),
  (2012, '설정', 'Settings', '設定', 0),
  (2160, '구매', 'Purchase', '購入', 1);
