return object "Ad Network" { AdNetwork {} }
