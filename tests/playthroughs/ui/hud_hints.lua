-- The HUD's control hints in each state of the creature, by keyboard: only what acts is offered. The pad's are
-- checked by the playthrough that plays by pad alone.
local human, hands = require "lib/human", require "lib/hands"

human.launch()
wait(2.2)
hands.tour(hands.keys)
