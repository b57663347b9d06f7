-- Message boxes opened by key. Empty captions fall back to the pre-download defaults.
INSERT INTO MessageBox (String_ID, Name_Kor, Name_Eng, Name_Jpn, MessageBoxKind, IgnoreBackButton,
    TextOkYes_Kor, TextNo_Kor, TextCancel_Kor, TextOkYes_Eng, TextNo_Eng, TextCancel_Eng,
    TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn, IsTestData) VALUES
  (7002, '{0}을(를) 판매하시겠습니까?', 'Sell {0}?', '{0}を売却しますか？', 3, 0,
    '판매', '', '취소', 'Sell', '', 'Cancel', '売却', '', 'キャンセル', 0),
  (7007, '캐시가 부족합니다.', 'Not enough cash.', 'キャッシュが足りません。', 1, 0,
    '', '', '', '', '', '', '', '', '', 0),
  (7008, '골드가 부족합니다.', 'Not enough gold.', 'ゴールドが足りません。', 1, 0,
    '', '', '', '', '', '', '', '', '', 0),
  (7022, '게임을 종료하시겠습니까?', 'Quit the game?', 'ゲームを終了しますか？', 3, 1,
    '종료', '', '', 'Quit', '', '', '終了', '', '', 0),
  (7169, '네트워크가 불안정합니다. ({0}) 다시 시도하시겠습니까?', 'The network is unstable. ({0}) Retry?',
    'ネットワークが不安定です。({0}) 再試行しますか？', 4, 1,
    '재시도', '종료', '', 'Retry', 'Quit', '', '再試行', '終了', '', 0),
  (7183, '네트워크가 불안정합니다.', 'The network is unstable.', 'ネットワークが不安定です。', 0, 0,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0),
  (7381, '게임 데이터 버전이 다릅니다.', 'The game data versions differ.', 'ゲームデータのバージョンが異なります。', 1, 0,
    '', '', '', '', '', '', '', '', '', 0);
