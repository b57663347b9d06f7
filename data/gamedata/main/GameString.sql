-- Running game texts; placeholders are filled by the caller.
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES
  (1005, '레벨 {0} 달성!', 'Reached level {0}!', 'レベル{0}達成！', 0),
  (1010, '{0}일', '{0}d', '{0}日', 0),
  (1011, '{0}시간', '{0}h', '{0}時間', 0),
  (1012, '{0}분', '{0}m', '{0}分', 0),
  (1013, '{0}초', '{0}s', '{0}秒', 0),
  (1014, '{0}개월', '{0} months', '{0}ヶ月', 0),
  (1015, '{0}년', '{0} years', '{0}年', 0),
  (1092, '{0}초 전', '{0}s ago', '{0}秒前', 0),
  (1093, '{0}분 전', '{0}m ago', '{0}分前', 0),
  (1094, '{0}시간 전', '{0}h ago', '{0}時間前', 0),
  (1227, '{0}님이 획득한 공헌도는 {1}Pt입니다.', '{0} earned {1}Pt of contribution.', '{0}さんが獲得したこうけん度は、{1}Ptです。', 0);
