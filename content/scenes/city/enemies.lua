return { require "scenes/city/arena", prefab "prefabs/enemies/count_editor" {} }
