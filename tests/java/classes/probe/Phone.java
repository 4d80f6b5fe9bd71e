package probe;

import com.brambok.engine.Player;
import java.io.File;
import java.util.ArrayList;
import java.util.List;

/** The activity, and the record of what the game has asked of the Java side. */
public final class Phone {
    private static final List<String> calls = new ArrayList<>();
    private static boolean broken;
    private final String folder;

    private Phone(String folder) { this.folder = folder; }

    public static void start(String folder) {
        Player.currentActivity = new Phone(folder);
        broken = false;
        calls.clear();
    }

    /** From now on every recorded call throws. */
    public static void breakDown() { broken = true; }

    public static void record(String call) {
        if (broken) throw new IllegalStateException("坏了");
        calls.add(call);
    }

    public static <T> T answer(String call, T result) {
        record(call);
        return result;
    }

    public static String takeCalls() {
        String all = String.join("; ", calls);
        calls.clear();
        return all;
    }

    /** From a thread of its own, as an ad library would. */
    public static void send(String object, String action, String argument) throws InterruptedException {
        Thread sender = new Thread(() -> Player.sendMessage(object, action, argument));
        sender.start();
        sender.join();
    }

    public File getFilesDir() { return answer("getFilesDir", new File(folder)); }
    public boolean isValidPositionID() { return answer("isValidPositionID", true); }
    public boolean joinQQGroup() { return answer("joinQQGroup", true); }
}
