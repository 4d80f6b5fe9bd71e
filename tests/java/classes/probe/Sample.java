package probe;

/** Members of every kind that the bridge can reach. */
public class Sample {
    public static final long BIG = 1L << 40;
    public static Object nothing;
    public final String label;
    public final short small = -7;

    public Sample(String label) { this.label = label; }

    public static boolean twice(boolean value) { return !value; }
    public static int twice(int value) { return 2 * value; }
    public static long twice(long value) { return 2 * value; }
    public static float twice(float value) { return 2 * value; }
    public static double twice(double value) { return 2 * value; }
    public static String twice(String value) { return value + value; }
    public static byte[] twice(byte[] value) { return new byte[] {value[0], value[0]}; }
    public static Object same(Object value) { return value; }

    public int firstCodePoint() { return label.codePointAt(0); }
    public void fail() { throw new IllegalStateException(label); }
}
