-- Animations of the characters, a pet, a crafting station and the opening story.
INSERT INTO AnimationLists (AnimName, AnimLoopType, DefaultNextAnim, RndMinTime, RndMaxTime, RndAnimLists, AnimDesc, IsTestData, IsUse, ExistFrontAnim, ExistBackAnim, UseAnimationSkin, HairSkin, ClothesSkin, AttachedSkin, HideAccPartType) VALUES
  ('stand01', 1, 'Max', 3, 8, 'idle01|idle02', '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('idle01', 0, 'stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('walk01', 1, 'Max', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('Loading_Furniture01', 1, 'Max', 0, 0, NULL, '', 0, 1, 1, 0, 1, '', '', 'hammer', '4|5'),
  ('craft_wood', 1, '', 0, 0, NULL, '', 0, 1, 0, 1, 1, '', 'apron', '', NULL),
  ('Pet_stand01', 1, 'Max', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('opening01', 0, 'Max', 0, 0, NULL, '', 0, 1, 1, 0, 0, '', '', '', NULL),
  ('meet01', 0, 'Max', 0, 0, NULL, '', 0, 1, 1, 0, 0, '', '', '', NULL),
  ('home01', 0, 'Max', 0, 0, NULL, '', 0, 1, 1, 0, 0, '', '', '', NULL);
