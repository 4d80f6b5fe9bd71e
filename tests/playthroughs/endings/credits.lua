-- The stand-alone roll, sped up by its button, ends on its closing word rather than on a blank.
local function thanks() return named("Thank You"):get("CanvasGroup").alpha end

launch { scene = "Credits" }
wait_until(function() return named("Faster") end, 5)
assert(thanks() == 0, "the closing word waits for the end")
click(named("Faster"))
local roll = find("CreditScroller2")
wait_until(function() return roll.isFin end, 20)
wait(2.5)
assert(thanks() == 1, "the roll ended on a blank")
screenshot("the_end")
