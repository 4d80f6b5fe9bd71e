-- Only Android reads this folder. Every other platform has no ad configuration, and so shows no ads.
return { AndroidBannerPlatform = "TWADSDK", AndroidInstPlatform = "TWADSDK", AndroidVideoPlatform = "TWADSDK" }
