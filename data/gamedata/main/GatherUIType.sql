-- Sample rows of GatherUIType.
INSERT INTO GatherUIType (Value, IconSpriteName) VALUES
  (1, 'gatheruitype_iconspritename_1'),
  (2, 'gatheruitype_iconspritename_2'),
  (3, 'gatheruitype_iconspritename_3');
