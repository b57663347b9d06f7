-- The member kinds of a guild.
INSERT INTO GuildMemberType (Value) VALUES
  (0),
  (1);
