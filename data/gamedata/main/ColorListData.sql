-- Dye colours: plain colours (4 and 5 those of the sky blue and cherry pink dyes) and a two-colour
-- custom dye.
INSERT INTO ColorListData (ColorId, Name_Kor, IsTestData, Name_Eng, Name_Jpn, CustomColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt, CustomColorsRList, CustomColorsGList, CustomColorsBList, CustomColorsAList, LensCustomColorsCnt, LensCustomColorsRList, LensCustomColorsGList, LensCustomColorsBList, LensCustomColorsAList) VALUES
  (1, '색상 1', 0, 'Colour 1', 'カラー 1', 0, 255, 128, 0, 255, 0, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL),
  (2, '색상 2', 0, 'Colour 2', 'カラー 2', 0, 0, 0, 255, 255, 0, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL),
  (3, '색상 3', 0, 'Colour 3', 'カラー 3', 2, 255, 255, 255, 255, 2, '255|0', '0|255', '0|0', '255|255', 0, NULL, NULL, NULL, NULL),
  (4, '하늘색', 0, 'Sky blue', '空色', 0, 135, 206, 235, 255, 0, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL),
  (5, '벚꽃색', 0, 'Cherry pink', '桜色', 0, 255, 183, 197, 255, 0, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL);
