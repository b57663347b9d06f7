-- Rewards: names and icons (a numbering of their own).
INSERT INTO RewardType (Value, Name_Kor, Name_Eng, Name_Jpn, AtlasType, SmallIcon, MediumIcon, LargeIcon, XLargeIcon) VALUES
  (1, '경험치', 'Experience', '経験値', 0, 'icon_exp_s', 'icon_exp_m', 'icon_exp_l', NULL),
  (2, '골드', 'Gold', 'ゴールド', 0, 'icon_gold_s', 'icon_gold_m', 'icon_gold_l', NULL),
  (3, '하트', 'Hearts', 'ハート', 0, 'icon_heart_s', 'icon_heart_m', 'icon_heart_l', NULL),
  (4, '캐시', 'Cash', 'キャッシュ', 0, 'icon_cash_s', 'icon_cash_m', 'icon_cash_l', NULL),
  (5, '아이템', 'Item', 'アイテム', 1, 'icon_item_s', 'icon_item_m', 'icon_item_l', NULL),
  (8, 'M포인트', 'M-points', 'Mポイント', 0, 'icon_mpoint_s', 'icon_mpoint_m', 'icon_mpoint_l', NULL);
