-- Currencies: names and icons.
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn, AtlasType, SmallIcon, MediumIcon, LargeIcon, XLargeIcon) VALUES
  (0, '골드', 'Gold', 'ゴールド', 0, 'icon_gold_s', 'icon_gold_m', 'icon_gold_l', 'icon_gold_xl'),
  (1, '캐시', 'Cash', 'キャッシュ', 0, 'icon_cash_s', 'icon_cash_m', 'icon_cash_l', 'icon_cash_xl'),
  (2, '하트', 'Hearts', 'ハート', 0, 'icon_heart_s', 'icon_heart_m', 'icon_heart_l', 'icon_heart_xl'),
  (3, '행동력', 'Action points', '行動力', 0, 'icon_ap_s', 'icon_ap_m', 'icon_ap_l', NULL),
  (5, 'M포인트', 'M-points', 'Mポイント', 0, 'icon_mpoint_s', 'icon_mpoint_m', 'icon_mpoint_l', NULL),
  (9, '배지', 'Badges', 'バッジ', 0, 'icon_badge_s', 'icon_badge_m', 'icon_badge_l', NULL),
  (98, '결제', 'Purchase', '購入', 0, 'icon_currency_', '', '', NULL),
  (99, '', '', '', 7, '', '', '', NULL);
