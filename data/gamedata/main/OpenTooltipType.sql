-- Headings of the open-condition tooltip (one text in every language).
INSERT INTO OpenTooltipType (Value, Desc, AtlasType, MediumIcon) VALUES
  (1, 'Open conditions', 0, 'icon_tooltip_open'),
  (2, 'Upgrade conditions', 0, 'icon_tooltip_upgrade'),
  (3, 'Purchase conditions', 0, 'icon_tooltip_buy');
