-- The items of the collection pages.
INSERT INTO BookCollection (BookCollectionId, BookId, ReqItemId, SortIndex, IsTestData, IsShow) VALUES
  (1, 2, 3, 2, 0, 0),
  (2, 2, 5, 1, 0, 0),
  (3, 3, 31, 1, 0, 0),
  (4, 7, 6, 1, 0, 1),
  (5, 7, 7, 2, 0, 1),
  (6, 7, 9, 3, 0, 1),
  (7, 8, 27, 1, 0, 1),
  (8, 8, 28, 2, 0, 1),
  (9, 8, 29, 3, 0, 1),
  (10, 9, 46, 1, 0, 1),
  (11, 9, 47, 2, 0, 1),
  (12, 10, 4, 1, 0, 1),
  (13, 10, 12, 2, 0, 1);
