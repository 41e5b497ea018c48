// Writing a file whole or not at all, for every save of the program (the
// "Datei" menu's dialogs and the batch mode): the bytes go to a temporary
// file beside the target, which is written completely, synced and closed
// (every step checked) before it replaces the target by a rename. On any
// failure the temporary file is removed and the target stays as it was,
// and the result says why. Plain POSIX, no Qt.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// What a target that is not a regular file gets. A folder is refused in
// either mode.
enum class Schreibmodus {
  // Only a regular file (replaced) or a new one; a device, FIFO or socket,
  // also behind a symbolic link, is refused and left as it is. For the
  // save dialogs.
  NurRegulaer,
  // A device, FIFO or socket (such as /dev/stdout on a pipe) is opened and
  // written directly, since it cannot be replaced. For the batch mode.
  GeraetDirekt,
};

enum class SchreibStatus {
  Ok,
  NichtAngelegt,     // the temporary file (or the device) could not be opened, or the
                     // existing file is not writable for us
  NichtGeschrieben,  // writing, syncing or closing failed
  NichtErsetzt,      // the rename over the target failed
  KeineDatei,        // the target is a folder, or (NurRegulaer) a device, FIFO or socket
};

struct SchreibErgebnis {
  SchreibStatus status = SchreibStatus::Ok;
  int fehlernummer = 0;  // the failing call's errno; 0 for Ok and KeineDatei
  unsigned art = 0;      // KeineDatei: the target's file type (the S_IFMT bits)
  bool ok() const { return status == SchreibStatus::Ok; }
};

// The system calls the writer's checked steps make; a test replaces them
// to make a step fail. Each behaves as the POSIX call of its name and sets
// errno on failure.
struct Systemaufrufe {
  std::function<ssize_t(int fd, const void* daten, std::size_t n)> schreiben;  // write
  std::function<int(int fd)> sichern;                                         // fsync
  std::function<int(int fd)> schliessen;                                      // close
  std::function<int(const char* von, const char* nach)> umbenennen;           // rename
};

// The real calls.
const Systemaufrufe& EchteSystemaufrufe();

// Writes `inhalt` to `pfad`, following symbolic links to the final target.
// A regular file (or a new one) is replaced whole or left untouched: the
// temporary file is made in the target's folder (with the old file's
// permission bits when there is one, else 0666 less the umask), written,
// synced, closed and renamed over the target. An existing file that is not
// writable for us is refused, as QSaveFile refuses it.
SchreibErgebnis DateiGanzSchreiben(const std::filesystem::path& pfad, std::string_view inhalt,
                                   Schreibmodus modus = Schreibmodus::NurRegulaer,
                                   const Systemaufrufe& aufrufe = EchteSystemaufrufe());

// Why a write failed, in German without a full stop: Systemfehler() of its
// errno, or what the target is when it is no regular file ("Das Ziel ist
// ein Gerät, keine gewöhnliche Datei"); a new file that cannot be made for
// want of its folder gets "Der Ordner ist nicht vorhanden". Empty for Ok.
std::string SchreibGrund(const SchreibErgebnis& ergebnis);

// The same as a sentence that names the failed step, such as "Die Datei
// lässt sich nicht schreiben: Kein Platz mehr auf dem Datenträger." Empty
// for Ok.
std::string SchreibMeldung(const SchreibErgebnis& ergebnis);

}  // namespace velmora
