-- The items of the collection pages.
INSERT INTO BookCollection (BookCollectionId, BookId, ReqItemId, SortIndex, IsTestData, IsShow) VALUES
  (1, 2, 3, 2, 0, 0),
  (2, 2, 5, 1, 0, 0),
  (3, 3, 31, 1, 0, 0);
