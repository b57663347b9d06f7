-- The grades of item group 1 (an upgradable workbench).
INSERT INTO GroupItemData (ItemGroupId, ItemId, Grade, IsTestData) VALUES
  (1, 24, 1, 0),
  (1, 25, 2, 0),
  (1, 26, 3, 0);
