package com.ostrel.twjniutils.twcoreutils.apk;

import probe.Phone;

public class TWApkUtils {
    public static byte[] getDataFromAssets(Phone activity, String name) { return Phone.answer(name, new byte[] {0, -1}); }
    public static byte[] getDataFromAPK(Phone activity, String name) { return Phone.answer(name, new byte[0]); }
}
