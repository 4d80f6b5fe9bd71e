-- What the enemy with a television for a head shows and says.
return { TVChangeInterval = 3, TVNoiseTime = 0.5, TVManAssets = {} }
