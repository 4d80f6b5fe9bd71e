return object "Day Cycle" { DayCycle {} }
