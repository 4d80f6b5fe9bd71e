-- The cut-scene of the first gun.
return {
  Shed = { zh = "鹿角每年都会脱落一次。", en = "Once a year, a deer sheds its antlers.", ja = "シカの角は、年に一度ぬけ落ちます。" },
  Grow = { zh = "然后，新的会长出来。", en = "Then a new pair grows in their place.", ja = "そして、新しいものが生えてきます。" },
  Nature = { zh = "大自然真是奇妙。", en = "Nature is a wonderful thing.", ja = "自然とは、すばらしいものです。" },
}
