-- Starting items: a worn dress for each body type and ten of material 1.
INSERT INTO InvenPreset (ItemId, ItemValue, CharId, IsEquip, IsTestData) VALUES
  (41, 1, 100, 1, 0),
  (42, 1, 200, 1, 0),
  (1, 10, 0, 0, 0);
