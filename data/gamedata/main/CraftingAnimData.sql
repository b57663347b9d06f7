-- Default crafting animations of the stations.
INSERT INTO CraftingAnimData (ItemId, AnimName, AnimAttachedSkin, TouchAnimNames, NpcCheerAnimName, IsTestData) VALUES
  (21, 'craft_wood', 'saw', 'craft_wood_touch01|craft_wood_touch02', 'cheer', 0),
  (22, 'craft_cook02', '', 'craft_cook02_touch01', 'cheer', 0);
