-- The version label of this sample game data.
INSERT INTO DataVersion (VerId, Version) VALUES (1, 'sample-0.1.0');
