-- Sample rows of MinigameResultGrade.
INSERT INTO MinigameResultGrade (Value, Name) VALUES
  (0, 'SS'),
  (1, 'S'),
  (2, 'A');
