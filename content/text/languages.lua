-- The languages that every term needs. The game starts in the first. The other files of this folder hold
-- the terms: the entry `Start` of title.lua is the term "title/Start".
return {
  folder = "text",
  languages = {
    { name = "简体中文", key = "zh" },
    { name = "English", key = "en" },
    { name = "日本語", key = "ja" },
  },

  -- Wording that this market requires on UI labels.
  badWord2Good = {
    ["警察数量"] = "数量",
    ["第一警察"] = " ",
    ["第二警察"] = " ",
    ["第三警察"] = " ",
    ["第四警察"] = " ",
    ["第五警察"] = " ",
    ["低负荷模式"] = "捏脸模式\n*高配置手机推荐开启",
  },
}
