-- What a scene needs for the creature to be played in it. `start` is { at =, heading = }.
return function(start)
  return {
    prefab "prefabs/creature/brambok" {
      at = start.at, rotation = { 0, start.heading, 0 },
      DPhoto { HideObjsInPhoto = { ref "/Game UI/HUD", ref "/Game UI/Health" } },
    },
    prefab "ui/touch_controls" {},
    prefab "ui/game_ui" {},
    override "Game UI//SushiExplodeButton" { UIButton { onClick = call("/Brambok//DLC_Sushi", "DEquip_Sushi.ExplodeOldest") } },
  }
end
