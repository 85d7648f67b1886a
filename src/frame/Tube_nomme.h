#ifndef TUBE_NOMME_H
#define TUBE_NOMME_H

// One named pipe (FIFO) through which this program talks to an outside program.
//
// The pipe must be a FIFO owned by the effective user with no access for group and
// others; a symbolic link or any other file in its place is refused, when the pipe is
// prepared and again at each opening (O_NOFOLLOW, then a check of what was opened).
// Each transfer opens the pipe, passes the whole record and closes it: reads and
// writes are retried on EINTR and looped until every byte has passed; end of file
// before the end of the record, EPIPE or any other error fails the transfer. SIGPIPE is
// ignored from the first transfer on, so that a peer that has gone away gives EPIPE.
// Opening blocks until the peer opens the other end: there is no time-out, but a call
// interrupted (EINTR) while a signal waits for the next polling point (Signal_en_attente)
// is not taken up again: the transfer fails, so that a silent peer cannot hold the run.

#include <cstddef>
#include <string>

class Tube_nomme
{
 public:
  // Outcome of Preparer.
  enum Preparation { TUBE_EXISTANT, TUBE_CREE, TUBE_REFUSE };

  // The pipe at `chemin` (relative paths are taken from the working directory).
  explicit Tube_nomme(const std::string& chemin = std::string());

  // Path of the pipe.
  const std::string& Chemin() const { return chemin; }
  void Change_chemin(const std::string& nouveau) { chemin = nouveau; }

  // True when `nom` may be the stem of a pipe's file name: not empty, only the
  // characters A-Z a-z 0-9 _ . -, and not starting with "..".
  static bool Nom_admissible(const std::string& nom);

  // Makes sure the pipe exists: creates it with mode 0600 when nothing has that path,
  // accepts a FIFO that passes the checks, refuses anything else (reason in Erreur()).
  Preparation Preparer();

  // Opens for writing (waits for a reader), writes the n bytes, closes.
  // false on any failure, reason in Erreur().
  bool Ecrire(const char* octets, std::size_t n);
  // Opens for reading (waits for a writer), reads exactly n bytes, closes.
  // false on any failure, end of file before n bytes included; reason in Erreur().
  bool Lire(char* octets, std::size_t n);

  // Reason of the last failure; valid until the next call on this object.
  const std::string& Erreur() const { return erreur; }

  // Writes the n bytes on descriptor fd, retrying on EINTR and after partial writes.
  // false on failure (EPIPE included, and EINTR with a signal waiting), with the reason
  // in `raison`.
  static bool Ecrire_tout(int fd, const char* octets, std::size_t n, std::string& raison);
  // Reads exactly n bytes from fd, retrying on EINTR and after partial reads.
  // false on failure (EINTR with a signal waiting included) or end of file before n
  // bytes, with the reason in `raison`.
  static bool Lire_tout(int fd, char* octets, std::size_t n, std::string& raison);
  // Sets SIGPIPE to be ignored unless a handler of its own is already installed.
  static void Ignore_SIGPIPE();

 private:
  // Opens with the flags (plus O_NOFOLLOW, O_CLOEXEC), retrying on EINTR unless a signal
  // waits, and checks the file opened; returns the descriptor, or -1 with the reason in
  // erreur.
  int Ouvrir(int drapeaux);

  std::string chemin;  // path of the pipe
  std::string erreur;  // reason of the last failure
};

#endif
