-- Enemies by EnemyType, and what each DisasterLevel brings in the present and in the future.
return {
  EnemyList = {},
  EnemySpawnList = {},
  EnemySpawnList_Future = {},
}
