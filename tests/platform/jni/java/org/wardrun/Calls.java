package org.wardrun;

/** Notes the calls that reach the other test classes. */
final class Calls {
  private static final StringBuffer noted = new StringBuffer();

  static void note(Object... arguments) {
    StackTraceElement caller = new Throwable().getStackTrace()[1];
    noted.append(caller.getClassName().substring("org.wardrun.".length()));
    noted.append('.').append(caller.getMethodName());
    for (Object argument : arguments) noted.append(' ').append(argument);
    noted.append(';');
  }

  static String take() {
    String all = noted.toString();
    noted.setLength(0);
    return all;
  }
}
