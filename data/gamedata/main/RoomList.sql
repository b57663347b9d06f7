-- Sample rows of RoomList.
INSERT INTO RoomList (RoomId, Name_Kor, Name_Eng, Name_Jpn, PrefebName, BuyPriceType, BuyPriceValue) VALUES
  (1, '방 이름 1', 'Room name 1', '部屋 名前 1', 'roomlist_prefebname_1', 0, 10),
  (2, '방 이름 2', 'Room name 2', '部屋 名前 2', 'roomlist_prefebname_2', 1, 20),
  (3, '방 이름 3', 'Room name 3', '部屋 名前 3', 'roomlist_prefebname_3', 2, 30);
