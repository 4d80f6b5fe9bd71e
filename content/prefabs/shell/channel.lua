-- Starts the publisher's services, in the first scene of a run that has it.
return object "Channel" { VeskoRec {} }
