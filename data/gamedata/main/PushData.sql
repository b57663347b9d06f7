-- Push kinds and the texts of the notifications the client raises itself.
INSERT INTO PushData (Value, PushPlace, Online, Offline, PushTitle_Kor, PushTitle_Eng, PushTitle_Jpn, PushDesc_Kor, PushDesc_Eng, PushDesc_Jpn, IsTestData) VALUES
  (1, 0, 0, 1, '수확', 'Harvest', '収穫', '{0}의 수확이 끝났어요!', '{0} is ready to harvest!', '{0}の収穫ができます！', 0),
  (2, 0, 0, 1, '업그레이드', 'Upgrade', 'アップグレード', '{0}이(가) {1}등급이 되었어요!', '{0} reached grade {1}!', '{0}がグレード{1}になりました！', 0),
  (3, 0, 0, 1, 'NPC 상점', 'NPC shop', 'NPCショップ', '상품이 다시 들어왔어요.', 'The goods are back in stock.', '商品が再入荷しました。', 0),
  (5, 0, 1, 0, '음식', 'Food', '料理', '누군가 {0}을(를) 먹었어요.', 'Someone ate your {0}.', '誰かが{0}を食べました。', 0),
  (17, 0, 1, 0, '의뢰', 'Request', '依頼', '의뢰가 완료되었어요.', 'A request was filled.', '依頼が完了しました。', 0),
  (23, 0, 0, 1, '럭키박스', 'Lucky box', 'ラッキーボックス', '무료 뽑기를 할 수 있어요!', 'A free draw is ready!', '無料ガチャが引けます！', 0),
  (28, 0, 0, 1, '열기구', 'Air balloon', '気球', '열기구가 도착했어요!', 'The air balloon has arrived!', '気球が到着しました！', 0);
