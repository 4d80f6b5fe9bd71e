-- A mesh in its own colours, whatever the light.
return { shader = "unlit" }
