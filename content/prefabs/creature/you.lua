-- The You skin: the player's own avatar, who has not been told that it is no longer a deer.
return prefab "prefabs/people/person" {
  name = "You", scale = 1.25,
  CharacterCustomController { IsYou = true },
  Animator { "animation/people/all_fours" },
}
