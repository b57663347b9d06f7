-- Gender choices of the profile.
INSERT INTO UserGender (Value, Name_Kor, Name_Eng, Name_Jpn, MediumIcon, IsTestData) VALUES
  (1, '성별 1', 'Gender 1', '性別 1', 'icon_gender_1', 0),
  (2, '성별 2', 'Gender 2', '性別 2', 'icon_gender_2', 0),
  (3, '성별 3', 'Gender 3', '性別 3', 'icon_gender_3', 0);
