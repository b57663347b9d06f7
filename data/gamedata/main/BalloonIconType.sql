-- Sample rows of BalloonIconType: one icon for every kind of balloon the home adds over an
-- object or the pet (a kind without a row keeps its template's placeholder picture).
INSERT INTO BalloonIconType (Value, MediumIcon) VALUES
  (0, 'balloon_friend_heart'),
  (1, 'balloon_upgrade_ready'),
  (2, 'balloon_upgrade_finish'),
  (3, 'balloon_mail_new'),
  (4, 'balloon_friend_food'),
  (5, 'balloon_market_sold'),
  (6, 'balloon_market_sale'),
  (7, 'balloon_clean_food'),
  (8, 'balloon_friend_cash_food'),
  (9, 'balloon_inven_free'),
  (10, 'balloon_summon_npc'),
  (11, 'balloon_unsummon_npc'),
  (12, 'balloon_ampoule'),
  (13, 'balloon_no_target_use_item'),
  (14, 'balloon_edit_zone'),
  (15, 'balloon_pet_buff_item'),
  (16, 'balloon_hot_time_event'),
  (17, 'balloon_air_balloon_ready'),
  (18, 'balloon_voyage_ready'),
  (19, 'balloon_adventure_complete');
