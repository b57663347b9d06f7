-- Sample rows of StepType.
INSERT INTO StepType (StepType, StepTypeIconType, AtlasType, StepTypeIcon, IsGuest, ShortcutType, ToInven, ToInvenParent, ToFarming, ToCrafting, ToShop, ToNpcShop, ToCashShop, ToMarket, ToRequestBoard, ToField, ToDressroom, ToLuckyBox, UILink, CheckType, BookUseValue, StepValue1Type, IsTestData) VALUES
  (5, 1, 0, 'steptype_steptypeicon_1', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0),
  (9, 2, 1, 'steptype_steptypeicon_2', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 2, 0, 0, 0),
  (40, 3, 2, 'steptype_steptypeicon_3', 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 3, 1, 8, 1);
