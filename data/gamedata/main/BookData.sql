-- Guide-book pages: an NPC page and two collection pages.
INSERT INTO BookData (BookId, BookType, NpcId, CollectionType, CollectionItemId, CollectionName_Kor, CollectionName_Eng, CollectionName_Jpn, CollectionDesc_Kor, CollectionDesc_Eng, CollectionDesc_Jpn, StartDate, EndDate, AchieveIds, IconTag, SortIndex, IsTestData, IsShow, RegDate) VALUES
  (1, 0, 1, 0, 0, '도감 1', 'Book 1', '図鑑 1', '도감 1', 'Book 1', '図鑑 1', '2026-01-01 00:00:00', '', NULL, 1, 1, 0, 1, '2026-01-01'),
  (2, 1, 0, 1, 3, '도감 2', 'Book 2', '図鑑 2', '도감 2', 'Book 2', '図鑑 2', '', '2026-12-31 23:59:59', '1', 0, 2, 0, 1, ''),
  (3, 1, 0, 2, 31, '도감 3', 'Book 3', '図鑑 3', '도감 3', 'Book 3', '図鑑 3', '', '', NULL, 0, 3, 1, 1, '');
