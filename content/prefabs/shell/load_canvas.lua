-- Covers the running scene from the moment a change begins.
return require("ui/loading").picture("Load Canvas", require("ui/style").order.overlay)
