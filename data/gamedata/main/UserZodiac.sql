-- Zodiac choices of the profile.
INSERT INTO UserZodiac (Value, Month, Day, Name_Kor, Name_Eng, Name_Jpn, MediumIcon, IsTestData) VALUES
  (1, 3, 21, '별자리 1', 'Sign 1', '星座 1', 'icon_zodiac_1', 0),
  (2, 4, 20, '별자리 2', 'Sign 2', '星座 2', 'icon_zodiac_2', 0),
  (3, 5, 21, '별자리 3', 'Sign 3', '星座 3', 'icon_zodiac_3', 0);
