-- What particles, lines and trails wear unless they name another.
return { shader = "sprite", blend = "Alpha", doubleSided = true }
