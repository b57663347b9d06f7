-- Follow-up rules by animation pair.
INSERT INTO AnimChangeList (ACId, BeforeAnimName, CurrentAnimName, NextAnimName, IsTestData) VALUES
  (1, 'walk01', 'idle01', 'walk01', 0),
  (2, 'stand01', 'idle01', 'Max', 0);
