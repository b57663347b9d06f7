-- Avatar parts: the body types, the girl's and the boy's default parts and colours, a second
-- clothes for the girl and a second skin colour for each.
INSERT INTO CharPartData (CharPartId, CharPartType, Name_Kor, Name_Eng, Name_Jpn, IconId, IconId_ColorA, IconId_ColorB, ReqBodyType, DefaultCharId, DefaultEyeColorId, DefaultHairSkin, DefaultHairColorId, DefaultClothSkin, DefaultClothSkinColorAMeterialType, DefaultClothSkinColorAId, DefaultClothSkinColorBMeterialType, DefaultClothSkinColorBId, DefaultBodyColorId, DefaultFaceSkin, IconTagType, IsCreate, IsDressroom, SortIndex, IsTestData) VALUES
  (100, 6, '여자아이', 'Girl', '女の子', 'icon_girl', '', '', 0, 100, 0, '', 0, '', 0, 0, 0, 0, 0, '', 0, 1, 1, 1, 0),
  (200, 6, '남자아이', 'Boy', '男の子', 'icon_boy', '', '', 0, 200, 0, '', 0, '', 0, 0, 0, 0, 0, '', 0, 1, 1, 2, 0),
  (1, 0, '파츠 1', 'Look 1', 'パーツ 1', 'icon_part_001', '', '', 100, 0, 1, '', 0, '', 0, 0, 0, 0, 0, '', 0, 0, 0, 5, 0),
  (2, 1, '파츠 2', 'Look 2', 'パーツ 2', 'icon_part_002', '', '', 100, 0, 0, 'hair_girl01', 0, '', 1, 0, 0, 0, 0, '', 0, 0, 0, 4, 0),
  (3, 2, '파츠 3', 'Look 3', 'パーツ 3', 'icon_part_003', '', '', 100, 0, 0, '', 2, '', 0, 0, 0, 0, 0, '', 0, 1, 0, 3, 0),
  (4, 3, '파츠 4', 'Look 4', 'パーツ 4', 'icon_part_004', '', '', 100, 0, 0, '', 0, 'cloth_girl01', 3, 1, 3, 2, 0, '', 0, 1, 0, 6, 0),
  (5, 4, '파츠 5', 'Look 5', 'パーツ 5', 'icon_part_005', '', '', 100, 0, 0, '', 0, '', 0, 0, 0, 0, 1, '', 1, 1, 1, 7, 0),
  (6, 5, '파츠 6', 'Look 6', 'パーツ 6', 'icon_part_006', '', '', 100, 0, 0, '', 0, '', 0, 0, 0, 0, 0, 'face_girl01', 0, 1, 1, 8, 0),
  (7, 3, '파츠 7', 'Look 7', 'パーツ 7', 'icon_part_007', '', '', 100, 0, 0, '', 0, 'cloth_01', 3, 2, 3, 1, 0, '', 0, 1, 0, 9, 0),
  (8, 4, '파츠 8', 'Look 8', 'パーツ 8', 'icon_part_008', '', '', 100, 0, 0, '', 0, '', 0, 0, 0, 0, 2, '', 0, 1, 1, 10, 0),
  (11, 0, '파츠 11', 'Look 11', 'パーツ 11', 'icon_part_011', '', '', 200, 0, 1, '', 0, '', 0, 0, 0, 0, 0, '', 0, 0, 0, 14, 0),
  (12, 1, '파츠 12', 'Look 12', 'パーツ 12', 'icon_part_012', '', '', 200, 0, 0, 'hair_01', 0, '', 1, 0, 0, 0, 0, '', 0, 0, 0, 11, 0),
  (13, 2, '파츠 13', 'Look 13', 'パーツ 13', 'icon_part_013', '', '', 200, 0, 0, '', 2, '', 0, 0, 0, 0, 0, '', 0, 1, 0, 15, 0),
  (14, 3, '파츠 14', 'Look 14', 'パーツ 14', 'icon_part_014', '', '', 200, 0, 0, '', 0, 'cloth_01', 3, 1, 3, 2, 0, '', 0, 1, 0, 12, 0),
  (15, 4, '파츠 15', 'Look 15', 'パーツ 15', 'icon_part_015', '', '', 200, 0, 0, '', 0, '', 0, 0, 0, 0, 1, '', 1, 1, 1, 16, 0),
  (16, 5, '파츠 16', 'Look 16', 'パーツ 16', 'icon_part_016', '', '', 200, 0, 0, '', 0, '', 0, 0, 0, 0, 0, 'eye_01', 0, 1, 1, 13, 0),
  (18, 4, '파츠 18', 'Look 18', 'パーツ 18', 'icon_part_018', '', '', 200, 0, 0, '', 0, '', 0, 0, 0, 0, 2, '', 0, 1, 1, 17, 0);
