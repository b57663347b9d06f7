-- UI links: balloon over placed objects, quest-step icon, whether an object must be placed.
INSERT INTO UiLinkType (Value, Name, BalloonIconName, FieldCheck, QuestIconName) VALUES
  (1, 'MAILBOX', 'balloon_mail', 1, 'quest_mail'),
  (2, 'REQUESTBOARD', 'balloon_request', 1, 'quest_request'),
  (3, 'WARDROBE', 'balloon_wardrobe', 1, 'quest_wardrobe'),
  (4, 'MARKET', 'balloon_market', 1, 'quest_market'),
  (5, 'NPCSHOP', 'balloon_npcshop', 1, 'quest_npcshop'),
  (6, 'INVENTORY', '', 0, 'quest_inventory'),
  (7, 'FRIEND', '', 0, 'quest_friend'),
  (14, 'SHOP', '', 0, 'quest_shop');
