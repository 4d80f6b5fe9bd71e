package com.ostrel.twjniutils.twcoreutils;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.util.Base64;
import probe.Phone;

public class TWCoreUtils {
    public static String readTextFileFromAssets(Phone activity, String name) {
        String analytics = "{\"AnalyticsAppID\": \"app-1\", \"AnalyticsChannelID\": \"渠道\"}";
        return Phone.answer("read " + name, name.equals("TDConf.json") ? analytics : "{\"ShowContact\": true}");
    }

    public static String getDeviceCRC(Phone activity) { return Phone.answer("getDeviceCRC", "C0FFEE"); }
    public static String getAppName(Phone activity) { return Phone.answer("getAppName", "长脖子鹿"); }
    public static String getAppVersion(Phone activity) { return Phone.answer("getAppVersion", "1.2"); }
    public static boolean isDebugVersion(Phone activity) { return Phone.answer("isDebugVersion", true); }
    public static boolean isAppOnDevice(Phone activity, String name) { return Phone.answer("has", name.equals("a.b")); }

    public static String encodeBase64(String value) {
        return Phone.answer("encode", Base64.getEncoder().encodeToString(value.getBytes(UTF_8)));
    }

    public static String decodeBase64(String value) {
        return Phone.answer("decode", new String(Base64.getDecoder().decode(value), UTF_8));
    }

    public static void showAlertDialog(Phone activity, String title, String text) { Phone.record("alert " + title + " " + text); }
    public static void openShareDialog(Phone activity, String text, String image) { Phone.record("share " + text + " " + image); }
    public static void broadcastCommand(Phone activity, int code, String command) { Phone.record("broadcast " + code + " " + command); }
    public static void execApplicationQuit() { Phone.record("quit"); }
}
