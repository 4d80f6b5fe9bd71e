-- Enemies by EnemyType, and what each DisasterLevel brings in the present and in the future.
return {
  EnemyList = {},
  EnemySpawnList = {
    E = { NecessaryThrill = 15, Hour = 8 },
    D = { NecessaryThrill = 80, Hour = 10 },
    C = { NecessaryThrill = 200, Hour = 13 },
    B = { NecessaryThrill = 400, Hour = 17 },
    A = { NecessaryThrill = 800, Hour = 22 },
  },
  EnemySpawnList_Future = {},
}
