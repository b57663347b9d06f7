-- Item kinds with their icon and inventory order.
INSERT INTO ItemType (Value, Name_Kor, Name_Eng, Name_Jpn, MediumIcon, SortIndex) VALUES
  (0, '종류 0', 'Kind 0', '種類 0', 'icon_kind_0', 1),
  (1, '종류 1', 'Kind 1', '種類 1', 'icon_kind_1', 2),
  (2, '종류 2', 'Kind 2', '種類 2', 'icon_kind_2', 3),
  (3, '종류 3', 'Kind 3', '種類 3', 'icon_kind_3', 4),
  (5, '종류 5', 'Kind 5', '種類 5', 'icon_kind_5', 5),
  (100, '종류 100', 'Kind 100', '種類 100', 'icon_kind_100', 6);
