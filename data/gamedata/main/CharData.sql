-- The two body types and their default look.
INSERT INTO CharData (CharId, ENUMName, ResName, BodyTypeName_Kor, BodyTypeName_Eng, BodyTypeName_Jpn, DefaultHairSkinPartId, DefaultHairColorPartId, DefaultBodyColorPartId, DefaultFaceSkinPartId, DefaultEyeColorPartId, DefaultClothSkinPartId, CharGender, SortIndex, IsTestData) VALUES
  (100, 'GIRL01', 'char_girl01', '캐릭터 100', 'Character 100', 'キャラクター 100', 2, 3, 5, 6, 1, 4, 1, 1, 0),
  (200, 'BOY01', 'char_boy01', '캐릭터 200', 'Character 200', 'キャラクター 200', 12, 13, 15, 16, 11, 14, 2, 2, 0);
