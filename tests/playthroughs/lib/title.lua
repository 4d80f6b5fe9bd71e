-- Getting about the title screen.
local title = {}

function title.arrive()
  wait_until(function() return scene() == "Title" and not find("LoadSceneAcync") end)
  frames(3)
end

-- Launches normally, and closes the hint.
function title.launch(options)
  launch(options or {})
  title.arrive()
  if named("Close Hint") then title.click("Close Hint") end
end

function title.click(name)
  click(named(name) or error('"' .. name .. '" is not showing', 2))
  frames(3)
end

-- The name of the button that has the focus.
function title.current()
  local button = find("SelectableButtonManager").CurrentSelectedButton
  assert(button.selectedMark.active, "the current button is not marked")
  return button.object.name
end

return title
