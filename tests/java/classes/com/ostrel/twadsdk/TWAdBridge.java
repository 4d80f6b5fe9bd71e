package com.ostrel.twadsdk;

import probe.Phone;

public class TWAdBridge {
    private static final TWAdBridge instance = new TWAdBridge();

    public static TWAdBridge GetInstance() { return instance; }

    private void record(String call) { Phone.record(this == instance ? call : "not on the singleton: " + call); }

    public void initialize() { record("initialize"); }
    public void reportCustomEvent(String id, String json) { record("reportCustomEvent " + id + " [" + json + "]"); }
    public void showInterstitialAd() { record("showInterstitialAd"); }
    public void showVideoAd() { record("showVideoAd"); }
    public void setBannerLayoutGravity(int gravity) { record("setBannerLayoutGravity " + gravity); }
    public void showBannerAd() { record("showBannerAd"); }
    public void hideBannerAd() { record("hideBannerAd"); }
}
