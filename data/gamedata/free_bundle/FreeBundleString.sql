-- Texts and boxes that must work before anything is downloaded.
INSERT INTO FreeBundleString (String_ID, Name_Kor, MessageBoxType, IsNotify, IgnoreBackButton, Name_Eng, Name_Jpn,
    TextOkYes_Kor, TextNo_Kor, TextCancel_Kor, TextOkYes_Eng, TextNo_Eng, TextCancel_Eng,
    TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn, IsTestData) VALUES
  (100, '확인', 0, 0, 0, 'OK', 'OK', '', '', '', '', '', '', '', '', '', 0),
  (101, '취소', 0, 0, 0, 'Cancel', 'キャンセル', '', '', '', '', '', '', '', '', '', 0),
  (102, '예', 0, 0, 0, 'Yes', 'はい', '', '', '', '', '', '', '', '', '', 0),
  (103, '아니요', 0, 0, 0, 'No', 'いいえ', '', '', '', '', '', '', '', '', '', 0),
  (104, '다운로드 중... {0}%', 0, 0, 0, 'Downloading... {0}%', 'ダウンロード中... {0}%', '', '', '', '', '', '', '', '', '', 0),
  (107, '게임을 종료하시겠습니까?', 3, 0, 1, 'Quit the game?', 'ゲームを終了しますか？',
    '종료', '', '', 'Quit', '', '', '終了', '', '', 0),
  (108, '저장 공간이 부족합니다.', 1, 0, 1, 'Not enough storage.', 'ストレージの空き容量が足りません。', '', '', '', '', '', '', '', '', '', 0),
  (2000, '게임 서버 오류가 발생했습니다. ({0})', 1, 0, 1, 'A game server error occurred. ({0})',
    'ゲームサーバーエラーが発生しました。({0})', '', '', '', '', '', '', '', '', '', 0),
  (8000, '다른 기기에서 로그인되었습니다.', 1, 0, 1, 'You signed in on another device.',
    '別の端末でログインされました。', '', '', '', '', '', '', '', '', '', 0);
