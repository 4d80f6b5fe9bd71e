return {
  -- The impulses of blow-offs.
  FORCE_SMALL = 10,
  FORCE_MEDIUM = 16,
  FORCE_LARGE = 62,
  NormalMappingWeight = 0,
  Resolutions = { { 1920, 1080 }, { 1600, 900 }, { 1280, 720 }, { 960, 540 } },
}
