-- Flat colours of the room editor.
INSERT INTO FlatColorData (fc_Id, fc_Type, fc_SystemType, fc_ItemType, fc_PlaceType, fc_MakeType, fc_PlaceLocate, fc_FloorType, fc_WallType, fc_FaceColorR, fc_FaceColorG, fc_FaceColorB, fc_FaceColorA, fc_OutlineColorR, fc_OutlineColorG, fc_OutlineColorB, fc_OutlineColorA, IsTestData) VALUES
  (1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 128, 0, 0, 0, 0, 0),
  (2, 0, 1, 0, 0, 0, 0, 0, 0, 255, 0, 0, 128, 0, 0, 0, 0, 0),
  (3, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0),
  (4, 1, 99, 0, 0, 0, 0, 1, 0, 200, 150, 100, 255, 0, 0, 0, 0, 0),
  (5, 102, 99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 80, 80, 80, 255, 0),
  (6, 102, 99, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 60, 60, 60, 255, 0);
