-- The publisher's pages, which the settings panel opens in the browser. A release puts its own addresses here.
return {
  privacy_policy = "https://example.com/brambok/privacy",
  user_agreement = "https://example.com/brambok/agreement",
}
