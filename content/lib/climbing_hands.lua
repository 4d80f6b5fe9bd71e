-- Hands on the ledge and feet on the wall, for each skeleton of the upright body.
return function()
  return ClimbIK {
    m_FeetLayers = { "Default", "Slender", "Ground" }, m_HandIKSmooth = 0.25, m_HandHorOffset = 0.03, m_HandVertOffset = 0.05,
    m_HandCenterOffset = 0.05, m_LeftFootWallOfsset = 0.12, m_RightFootWallOfsset = 0.12, m_BodyAdjusmentOnHang = 0.1,
  }
end
