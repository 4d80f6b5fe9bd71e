local w, style, loading = require "ui/widgets", require "ui/style", require "ui/loading"

local stretch = {
  length = 1,
  tracks = { { "Neck", ["UIRect.size"] = { { 0, loading.shortNeck, 48 }, { 1, loading.longNeck, 48 } } } },
}

return {
  prefab "prefabs/shell/channel" {},
  loading.picture("Loading Picture", style.order.overlay + 1, {
    Animator { { layers = { { name = "Base", states = { { "Deer Image Neck Long", stretch } } } } } },
    LoadSceneAcync { loadSlider = ref "Bar", animator = ref ".", Warning = ref "Warning" },
    w.text "Warning" { anchor = "bottom", at = { 0, 14 }, size = { 1100, 70 }, fontSize = 20, term = "loading/Warning" },
  }),
}
