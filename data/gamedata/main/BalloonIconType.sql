-- Sample rows of BalloonIconType.
INSERT INTO BalloonIconType (Value, MediumIcon) VALUES
  (0, 'balloonicontype_mediumicon_1'),
  (1, 'balloonicontype_mediumicon_2'),
  (2, 'balloonicontype_mediumicon_3');
