return { color = "#55525E" }
