-- Colour presets of the developer console.
INSERT INTO CharEyeColorSet (EyeColorID, ColorName_Kor, ColorName_Eng, ColorName_Jpn, ColorId, IconTagType, SortIndex, ColorR, ColorG, ColorB, ColorA, IsTestData) VALUES
  (1, '색 1', 'Colour 1', '色 1', 1, 0, 1, 255, 224, 189, 255, 0),
  (2, '색 2', 'Colour 2', '色 2', 2, 0, 2, 120, 80, 40, 255, 0);
