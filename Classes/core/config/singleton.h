#pragma once

/// A process-wide object, made on first use and destroyed at exit.
template <class T>
class singleton {
 public:
  static T& instance() {
    static T object;
    return object;
  }
};
