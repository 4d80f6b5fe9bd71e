return { object "Loader" { LoadSceneAcync {} } }
