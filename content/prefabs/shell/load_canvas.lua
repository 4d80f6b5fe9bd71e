return object "Load Canvas" {}
