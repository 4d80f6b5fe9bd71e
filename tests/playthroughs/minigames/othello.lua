-- Whole games by pad and by mouse, checked move by move against a board kept here.
local achieved = require "lib/achieved"

local function cell_at(x, y)
  for _, cell in ipairs(all("OthelloCell")) do
    if cell.x == x and cell.y == y then return cell end
  end
end

local function read_board()
  local board = {}
  for _, cell in ipairs(all("OthelloCell")) do board[cell.x + 10 * cell.y] = cell.stone end
  return board
end

-- The squares that a move would win, itself last. Rows are ten apart, so a step off the edge finds nothing.
local function gains(board, square, colour)
  local won = {}
  for _, step in ipairs(board[square] == "Empty" and { 1, -1, 10, -10, 11, -11, 9, -9 } or {}) do
    local far = square + step
    while board[far] and board[far] ~= "Empty" and board[far] ~= colour do far = far + step end
    for between = square + step, board[far] == colour and far - step or square, step do won[#won + 1] = between end
  end
  if #won > 0 then won[#won + 1] = square end
  return won
end

local function moves(board, colour)
  local legal = {}
  for square = 0, 55 do
    if #gains(board, square, colour) > 0 then legal[#legal + 1] = square end
  end
  return legal
end

local function press(control) pad(control, 1) frames(2) pad(control, 0) frames(2) end

-- The cursor's (x, y) stands over the board's (y, x).
local function aim(x, y)
  local cursor = find("OthelloSelect")
  while cursor.currentPosition.x ~= y do press("dpright") end
  while cursor.currentPosition.y ~= x do pad("lefty", -1) frames(2) pad("lefty", 0) frames(2) end
end

local function by_pad(x, y)
  aim(x, y)
  press("a")
end

local function by_mouse(x, y)
  local point = find("Camera"):WorldToScreenPoint(cell_at(x, y).object.position)
  pointer(point.x, point.y, true) frames(2) pointer(point.x, point.y, false) frames(2)
end

local function corners_first(legal)
  for _, square in ipairs(legal) do
    if square % 10 % 5 == 0 and square // 10 % 5 == 0 then return square end
  end
  return legal[math.random(#legal)]
end

local function begin(mode, seed)
  launch { scene = "Othello", seed = seed }
  local flow, game = find("OthelloManager"), find("Othello")
  frames(2) tap("Left")
  assert(flow.currentDiscriptionIndex == 2, "back from the first page is the last")
  if seed == 1 then screenshot("description") end
  tap("Right") frames(2)
  click(named(mode)) frames(3)
  assert(game.black_count == 2 and #moves(read_board(), "Black") == 4)
  return flow, game
end

-- Gives the result's text and the number of passes.
local function play(mode, put, seed)
  math.randomseed(seed)
  local flow, game = begin(mode, seed)
  local passes = 0

  while flow.currentPhase == "Battle" do
    local board, colour = read_board(), game.player
    if mode == "Against Cow" and colour == "White" then
      wait_until(function() return game.player == "Black" or flow.currentPhase == "Result" end, 30)
    else
      local square = corners_first(moves(board, colour))
      for _, won in ipairs(gains(board, square, colour)) do board[won] = colour end
      put(square % 10, square // 10)
      for at, stone in pairs(read_board()) do assert(board[at] == stone, "the board differs at " .. at) end
      local other = colour == "Black" and "White" or "Black"
      if #moves(board, other) == 0 and flow.currentPhase == "Battle" then
        assert(game.player == colour and named("CantPut" .. other), "a pass")
        passes = passes + 1
      end
      if seed == 1 and game.black_count + game.white_count == 19 then wait(0.5) screenshot("game") end
    end
  end

  assert(#moves(read_board(), "Black") + #moves(read_board(), "White") == 0)
  local lead, names = game.black_count - game.white_count, mode == "Against Cow" and { "YouWin", "CowWin" } or { "Player1Win", "Player2Win" }
  local result = lead == 0 and "Draw" or names[lead > 0 and 1 or 2]
  assert(named(result))
  return result, passes
end

-- Neither the press that closes the pause menu nor the key that opened it makes a move.
do
  local _, game = begin("Two Players", 100)
  aim(2, 1)
  tap("Escape") frames(2)
  press("a")
  assert(time_scale() == 1 and game.black_count == 2, "closing by Resume")
  tap("Escape") frames(2) tap("Escape") frames(2)
  assert(time_scale() == 1 and game.black_count == 2, "closing by the key")
  press("a")
  assert(game.black_count == 4)
end

local passes, seed = 0, 0
repeat
  seed = seed + 1
  passes = passes + select(2, play("Two Players", seed % 2 == 1 and by_mouse or by_pad, seed))
  assert(not achieved("The_Divine_Move") and seed < 20)
until seed >= 2 and passes > 0

repeat
  seed = seed + 1
  assert(seed < 40)
until play("Against Cow", seed % 2 == 1 and by_mouse or by_pad, seed) == "YouWin"
assert(achieved("The_Divine_Move"))
wait(1) screenshot("result")

click(named("Quit"))
wait_until(function() return scene() == "City" end, 2)
