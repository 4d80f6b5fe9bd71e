-- All that runs on the town's power: a blackout puts out whatever glows on it.
return { keywords = { "_EMISSION", "_OWN_LAMPLIGHT" }, properties = { _Emissive_Color = { 1, 0.85, 0.57, 1 } } }
