-- Animations of the characters, a pet, a crafting station and the opening story.
INSERT INTO AnimationLists (AnimName, AnimLoopType, DefaultNextAnim, RndMinTime, RndMaxTime, RndAnimLists, AnimDesc, IsTestData, IsUse, ExistFrontAnim, ExistBackAnim, UseAnimationSkin, HairSkin, ClothesSkin, AttachedSkin, HideAccPartType) VALUES
  ('stand01', 1, 'Max', 3, 8, 'idle01|idle02', '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('idle01', 0, 'stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('walk01', 1, 'Max', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('sitchairstart01', 0, 'Max', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('sitchairstand01', 0, 'stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('Loading_Furniture01', 1, 'Max', 0, 0, NULL, '', 0, 1, 1, 0, 1, '', '', 'hammer', '4|5'),
  ('craft_wood', 1, '', 0, 0, NULL, '', 0, 1, 0, 1, 1, '', 'apron', '', NULL),
  ('Pet_stand01', 1, 'Max', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('opening01', 0, 'Max', 0, 0, NULL, '', 0, 1, 1, 0, 0, '', '', '', NULL),
  ('meet01', 0, 'Max', 0, 0, NULL, '', 0, 1, 1, 0, 0, '', '', '', NULL),
  ('home01', 0, 'Max', 0, 0, NULL, '', 0, 1, 1, 0, 0, '', '', '', NULL);

-- The sample character's and pet's other animations: a one-shot goes back to standing (or to
-- the work it interrupts), the ones that last loop.
INSERT INTO AnimationLists (AnimName, AnimLoopType, DefaultNextAnim, RndMinTime, RndMaxTime, RndAnimLists, AnimDesc, IsTestData, IsUse, ExistFrontAnim, ExistBackAnim, UseAnimationSkin, HairSkin, ClothesSkin, AttachedSkin, HideAccPartType) VALUES
  ('idle02', 0, 'stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('stand02', 1, 'Max', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('stare01', 0, 'stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('change_cloth01', 0, 'stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('hi01', 0, 'stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('happy01', 0, 'stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('sad01', 0, 'stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('talk01', 0, 'stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('talk02', 0, 'stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('search_down', 0, 'stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('touch_tree', 0, 'stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('cheer', 0, 'stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('craft_wood_touch01', 0, 'craft_wood', 0, 0, NULL, '', 0, 1, 0, 1, 1, '', 'apron', '', NULL),
  ('craft_wood_touch02', 0, 'craft_wood', 0, 0, NULL, '', 0, 1, 0, 1, 1, '', 'apron', '', NULL),
  ('craft_cook01', 1, '', 0, 0, NULL, '', 0, 1, 0, 1, 1, '', 'apron', '', NULL),
  ('craft_cook01_touch01', 0, 'craft_cook01', 0, 0, NULL, '', 0, 1, 0, 1, 1, '', 'apron', '', NULL),
  ('craft_cook01_touch02', 0, 'craft_cook01', 0, 0, NULL, '', 0, 1, 0, 1, 1, '', 'apron', '', NULL),
  ('craft_cook02', 1, '', 0, 0, NULL, '', 0, 1, 0, 1, 1, '', 'apron', '', NULL),
  ('craft_cook02_touch01', 0, 'craft_cook02', 0, 0, NULL, '', 0, 1, 0, 1, 1, '', 'apron', '', NULL),
  ('Pet_walk01', 1, 'Max', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('Pet_happy01', 0, 'Pet_stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('Pet_sad01', 0, 'Pet_stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('Pet_angry01', 0, 'Pet_stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL),
  ('Pet_levelup01', 0, 'Pet_stand01', 0, 0, NULL, '', 0, 1, 1, 1, 0, '', '', '', NULL);
