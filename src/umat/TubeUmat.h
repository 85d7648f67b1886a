#ifndef TUBEUMAT_H
#define TUBEUMAT_H

// One named pipe of the UMAT exchange: every open, read, write and close of the exchange
// goes through here.
//
// The path must name a FIFO owned by the effective user and writable by no one else: a
// symbolic link, a regular file or any other file in its place is refused, checked before
// the opening (an open of a FIFO waits for the peer) and again on what was opened
// (O_NOFOLLOW, fstat). The pipe is never created nor removed here. Each transfer opens the
// pipe, passes the whole record and closes it: EINTR is retried unless a signal waits for
// the next polling point, partial transfers are looped, end of file before the end of the
// record, EPIPE or any other error fails the transfer. SIGPIPE is ignored from the first
// transfer on, so that a reader that has gone away gives EPIPE. The descriptor is closed on
// every path.

#include <cstddef>
#include <string>

class TubeUmat
{
 public:
  // Outcome of a transfer.
  enum Issue
  {
    TRANSFERT_COMPLET,  // the whole record has passed
    FIN_AVANT_DEBUT,    // read only: the writer closed before the first byte
    ECHEC,              // refused path, error, short record: reason in Erreur()
    INTERROMPU          // a signal waits for the next polling point: reason in Erreur()
  };

  explicit TubeUmat(const std::string& chemin = std::string());

  const std::string& Chemin() const { return chemin; }
  void Change_chemin(const std::string& nouveau) { chemin = nouveau; }

  // Opens for writing (waits for a reader), writes the n bytes, closes.
  Issue Ecrire(const char* octets, std::size_t n);
  // Opens for reading (waits for a writer), reads exactly n bytes, closes.
  Issue Lire(char* octets, std::size_t n);

  // Reason of the last failure, naming the pipe; valid until the next transfer.
  const std::string& Erreur() const { return erreur; }

  // Empty when the file described by the mode and owner may serve as the pipe, else the
  // reason.
  static std::string Defaut(unsigned mode, unsigned proprietaire);
  // True when the name holds no white space and no control character, and is not empty.
  static bool Nom_admissible(const std::string& nom);
  // Sets SIGPIPE to be ignored unless a handler of its own is already installed.
  static void Ignore_SIGPIPE();

 private:
  // Opens with the flags, retrying on EINTR unless a signal waits, and checks the file
  // opened; the descriptor, or -1 with the reason in erreur and the outcome in issue.
  int Ouvrir(int drapeaux, Issue& issue);

  std::string chemin;  // path of the pipe
  std::string erreur;  // reason of the last failure
};

#endif
