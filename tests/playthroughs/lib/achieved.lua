-- Whether the achievement of that name has been unlocked.
return function(name) return find("SteamAchievements"):IsUnlocked(name) end
