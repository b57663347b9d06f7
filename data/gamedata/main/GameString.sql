-- Running game texts; placeholders are filled by the caller. The time units 1010-1015 are words that
-- follow a number; the month and year words serve only the long date ("2025年 12月 27日").
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES
  (1005, '레벨 {0} 달성!', 'Reached level {0}!', 'レベル{0}達成！', 0),
  (1010, '일', 'd', '日', 0),
  (1011, '시간', 'h', '時間', 0),
  (1012, '분', 'm', '分', 0),
  (1013, '초', 's', '秒', 0),
  (1014, '월', ' months', '月', 0),
  (1015, '년', ' years', '年', 0),
  (1016, '{0}의 {1}', '{0}''s {1}', '{0}の{1}', 0),
  (1092, '{0}초 전', '{0}s ago', '{0}秒前', 0),
  (1093, '{0}분 전', '{0}m ago', '{0}分前', 0),
  (1094, '{0}시간 전', '{0}h ago', '{0}時間前', 0),
  (1122, '가방이 거의 가득 찼어요.', 'Your bag is nearly full.', 'バッグがいっぱいになりそうです。', 0),
  (1123, '가방이 가득 찼어요!', 'Your bag is full!', 'バッグがいっぱいです！', 0),
  (1227, '{0}님이 획득한 공헌도는 {1}Pt입니다.', '{0} earned {1}Pt of contribution.', '{0}さんが獲得したこうけん度は、{1}Ptです。', 0),
  (1228, '없음', 'None', 'なし', 0);
