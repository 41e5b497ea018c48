// A run as a stepper: a coroutine that stops at every point where the run
// waits or lets the user's input act (a halt), and goes on when its driver
// resumes it. The windows resume it from a timer, the batch mode and the
// tests in a plain loop; nothing runs a nested event loop.
//
// A stepper may hand over to another one (`co_yield Unterlauf()`): its
// halts are then those of the other until that one ends.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace velmora {

// Where a run stops: to wait a while, or to let pending input act.
struct Halt {
  enum class Art { Nachrichten, Warten };
  Art art = Art::Nachrichten;
  int millisekunden = 0;

  static Halt Nachrichten() { return {Art::Nachrichten, 0}; }
  static Halt Warten(int ms) { return {Art::Warten, ms}; }
};

class Laufschritte {
 public:
  struct promise_type {
    Halt halt;
    std::unique_ptr<Laufschritte> unterlauf;
    std::exception_ptr fehler;

    Laufschritte get_return_object() {
      return Laufschritte(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Halt h) noexcept {
      halt = h;
      return {};
    }
    std::suspend_always yield_value(Laufschritte&& unter) {
      unterlauf = std::make_unique<Laufschritte>(std::move(unter));
      return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { fehler = std::current_exception(); }
  };

  Laufschritte() = default;
  Laufschritte(Laufschritte&& andere) noexcept : h_(std::exchange(andere.h_, {})) {}
  Laufschritte& operator=(Laufschritte&& andere) noexcept {
    if (this != &andere) {
      Freigeben();
      h_ = std::exchange(andere.h_, {});
    }
    return *this;
  }
  Laufschritte(const Laufschritte&) = delete;
  Laufschritte& operator=(const Laufschritte&) = delete;
  ~Laufschritte() { Freigeben(); }

  // Runs to the next halt; false once the run has ended. An exception
  // thrown inside the run comes out here.
  bool Fortsetzen() {
    if (!h_ || h_.done()) return false;
    promise_type& p = h_.promise();
    for (;;) {
      if (p.unterlauf) {
        if (p.unterlauf->Fortsetzen()) {
          p.halt = p.unterlauf->Aktuell();
          return true;
        }
        p.unterlauf.reset();
      }
      h_.resume();
      if (p.fehler) std::rethrow_exception(std::exchange(p.fehler, {}));
      if (h_.done()) return false;
      // A hand-over goes straight on into the other stepper.
      if (!p.unterlauf) return true;
    }
  }

  // The halt the run stopped at last.
  Halt Aktuell() const { return h_ ? h_.promise().halt : Halt{}; }

 private:
  explicit Laufschritte(std::coroutine_handle<promise_type> h) : h_(h) {}
  void Freigeben() {
    if (h_) h_.destroy();
    h_ = {};
  }

  std::coroutine_handle<promise_type> h_;
};

}  // namespace velmora
