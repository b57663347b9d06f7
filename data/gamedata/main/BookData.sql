-- Guide-book pages: an NPC page for each villager and the collection pages.
INSERT INTO BookData (BookId, BookType, NpcId, CollectionType, CollectionItemId, CollectionName_Kor, CollectionName_Eng, CollectionName_Jpn, CollectionDesc_Kor, CollectionDesc_Eng, CollectionDesc_Jpn, StartDate, EndDate, AchieveIds, IconTag, SortIndex, IsTestData, IsShow, RegDate) VALUES
  (1, 0, 1, 0, 0, '도감 1', 'Book 1', '図鑑 1', '도감 1', 'Book 1', '図鑑 1', '', '', NULL, 1, 1, 0, 1, '2026-01-01'),
  (2, 1, 0, 1, 3, '도감 2', 'Book 2', '図鑑 2', '도감 2', 'Book 2', '図鑑 2', '', '', '1', 0, 2, 0, 1, ''),
  (3, 1, 0, 2, 31, '도감 3', 'Book 3', '図鑑 3', '도감 3', 'Book 3', '図鑑 3', '', '', NULL, 0, 3, 1, 1, ''),
  (4, 0, 2, 0, 0, '', '', '', '', '', '', '', '', NULL, 0, 2, 0, 1, ''),
  (5, 0, 4, 0, 0, '', '', '', '', '', '', '', '', NULL, 0, 3, 0, 1, ''),
  (6, 0, 5, 0, 0, '', '', '', '', '', '', '', '', NULL, 0, 4, 0, 1, ''),
  (7, 1, 0, 2, 6, '밭의 수확', 'Harvest of the fields', '畑の収穫', '밭과 과수원에서 거둔 것들', 'What the patches and trees give', '畑と果樹園の実り', '', '', NULL, 0, 4, 0, 1, ''),
  (8, 1, 0, 1, 21, '공방의 가구', 'Workshop furniture', '工房の家具', '공방에서 만드는 가구', 'Furniture made at the workbench', '工房で作る家具', '', '', NULL, 2, 5, 0, 1, ''),
  (9, 1, 0, 3, 46, '봄 의상', 'Spring clothes', '春の服', '봄에 입는 옷', 'Clothes for spring days', '春の日の服', '', '', NULL, 0, 6, 0, 1, ''),
  (10, 1, 0, 4, 4, '빛나는 것들', 'Shiny things', 'きらきらしたもの', '반짝이는 보물', 'Treasures that sparkle', 'きらめく宝物', '', '', NULL, 4, 7, 0, 1, '');
