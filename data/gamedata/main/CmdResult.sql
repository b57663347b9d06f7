-- Result codes: texts in the three languages and the client's reaction (ResultAction).
INSERT INTO CmdResult (Result_ID, Name_Kor, ResultAction, Name_Eng, Name_Jpn, IsTestData) VALUES
  (100, '서버 응답 시간이 초과되었습니다.', 2, 'The server did not answer in time.', 'サーバーの応答がタイムアウトしました。', 0),
  (101, '서버에 연결할 수 없습니다.', 3, 'Cannot connect to the server.', 'サーバーに接続できません。', 0),
  (102, '알 수 없는 요청입니다.', 1, 'Unknown request.', '不明なリクエストです。', 0),
  (110, '게임 서버 응답이 없습니다.', 2, 'The game server did not respond.', 'ゲームサーバーから応答がありません。', 0),
  (200, '성공', 0, 'Success', '成功', 0),
  (1001, '네트워크 연결이 불안정합니다.', 2, 'The network connection is unstable.', 'ネットワーク接続が不安定です。', 0),
  (100008, '게임 데이터가 갱신되었습니다.', 0, 'The game data was refreshed.', 'ゲームデータが更新されました。', 0),
  (300001, '서버 내부 오류입니다.', 4, 'Internal server error.', 'サーバー内部エラーです。', 0),
  (300006, '다른 기기에서 접속했습니다.', 4, 'Signed in on another device.', '別の端末からログインしました。', 0),
  (302004, '재화가 부족합니다.', 1, 'Not enough currency.', '通貨が足りません。', 0),
  (304002, '아이템이 부족합니다.', 1, 'Not enough items.', 'アイテムが足りません。', 0),
  (999999, '알 수 없는 오류입니다.', NULL, 'Unknown error.', '不明なエラーです。', 1);
