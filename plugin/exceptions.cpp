// What the C++ runtime inside this library needs to throw and catch in somebody else's process.

extern "C" {
void __register_frame_info(const void* tables, void* record);
void* __deregister_frame_info(const void* tables);
extern const char kUnwindTables[] asm(".startof..eh_frame");  // Defined by the linker.
}

namespace {

// The compiler's start-up code gives our unwind tables to libgcc_s_dw2-1.dll if the host has that
// loaded. Our own unwinder would then find none, and abort at any exception. In other hosts it
// gets them twice, which does no harm.
class UnwindRegistration {
 public:
  UnwindRegistration() { __register_frame_info(kUnwindTables, record_); }
  ~UnwindRegistration() { __deregister_frame_info(kUnwindTables); }

 private:
  void* record_[8];  // Room for the unwinder's bookkeeping, which takes six.
};

// Before every object that could throw.
[[gnu::init_priority(102)]] UnwindRegistration unwindRegistration;

// The exceptions under way, laid out as the C++ ABI says.
struct ExceptionState {
  void* caught;
  unsigned uncaughtCount;
};

ExceptionState exceptionState;

}  // namespace

// These replace the runtime's, which keep a state for each thread in a thread-local slot that they
// never give back. One state is enough, since the host calls from one thread at a time.
extern "C" void* __cxa_get_globals() noexcept { return &exceptionState; }
extern "C" void* __cxa_get_globals_fast() noexcept { return &exceptionState; }
