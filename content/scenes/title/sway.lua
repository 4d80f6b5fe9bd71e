-- An endless, gentle to and fro.
return function(kind, to, duration)
  return TweenAnimation { kind = kind, to = to, duration = duration, ease = "InOutSine", loops = -1, loopType = "Yoyo", realTime = true }
end
