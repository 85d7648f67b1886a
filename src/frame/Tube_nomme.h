#ifndef TUBE_NOMME_H
#define TUBE_NOMME_H

// One named pipe (FIFO) through which this program talks to an outside program.
//
// The pipe must be a FIFO owned by the effective user, with the permissions its rule of
// access allows (Droits); a symbolic link or any other file in its place is refused, when
// the pipe is prepared and again at each opening (checked before the opening, since an
// open of a FIFO waits for the peer, then O_NOFOLLOW and a check of what was opened).
// Each transfer opens the pipe, passes the whole record and closes it, the descriptor
// being closed on every path: reads and writes are retried on EINTR and looped until every
// byte has passed; end of file before the end of the record, EPIPE or any other error
// fails the transfer. SIGPIPE is ignored from the first transfer on, so that a peer that
// has gone away gives EPIPE. Opening blocks until the peer opens the other end: there is
// no time-out, but a call interrupted (EINTR) while a signal waits for the next polling
// point (Signal_en_attente) is not taken up again: the transfer ends INTERROMPU, so that a
// silent peer cannot hold the run.

#include <cstddef>
#include <string>

class Tube_nomme
{
 public:
  // Outcome of Preparer.
  enum Preparation { TUBE_EXISTANT, TUBE_CREE, TUBE_REFUSE };

  // Outcome of a transfer.
  enum Issue
  {
    TRANSFERT_COMPLET,  // the whole record has passed
    FIN_AVANT_DEBUT,    // read only: the writer closed before the first byte
    ECHEC,              // refused path, error, short record: reason in Erreur()
    INTERROMPU          // a signal waits for the next polling point: reason in Erreur()
  };

  // Rule of access to the pipe for group and others.
  enum Droits
  {
    ACCES_PRIVE,     // no access at all; Preparer creates the pipe with mode 0600
    ECRITURE_PRIVEE  // no write access (reading allowed); the pipe is made by the peer,
                     // never created nor removed here
  };

  // Wording of the failure messages.
  enum Libelles
  {
    LIBELLES_PROGRAMME_EXTERNE,  // counts "sur n attendus", EPIPE named as the peer's close
    LIBELLES_ENREGISTREMENT      // "refuse comme tube", short record as "enregistrement
                                 // incomplet", every transfer failure with its count
  };

  // The pipe at `chemin` (relative paths are taken from the working directory).
  explicit Tube_nomme(const std::string& chemin = std::string(), Droits droits = ACCES_PRIVE,
                      Libelles libelles = LIBELLES_PROGRAMME_EXTERNE);

  // Path of the pipe.
  const std::string& Chemin() const { return chemin; }
  void Change_chemin(const std::string& nouveau) { chemin = nouveau; }

  // True when `nom` is made only of the characters A-Z a-z 0-9 _ . -, is not empty and
  // does not start with "..": a safe stem of a file name.
  static bool Nom_de_caracteres_surs(const std::string& nom);
  // True when `nom` holds no white space and no control character, and is not empty.
  static bool Nom_sans_blanc_ni_controle(const std::string& nom);

  // Makes sure the pipe exists: accepts a FIFO that passes the checks, refuses anything
  // else (reason in Erreur()); when nothing has that path, creates it with mode 0600 under
  // ACCES_PRIVE, refuses it under ECRITURE_PRIVEE.
  Preparation Preparer();

  // Opens for writing (waits for a reader), writes the n bytes, closes.
  Issue Ecrire_enregistrement(const char* octets, std::size_t n);
  // Opens for reading (waits for a writer), reads exactly n bytes, closes.
  Issue Lire_enregistrement(char* octets, std::size_t n);
  // Tells the reader waiting at the pipe that nothing more will come: opens for writing
  // without waiting and closes at once, so that the reader meets the end of file before a
  // first byte. A reader not yet at its open is waited for up to `attente` seconds; false
  // when none came (or the pipe is refused, reason in Erreur()).
  bool Fermer_sans_ecrire(double attente);
  // The same, true only when the whole record has passed.
  bool Ecrire(const char* octets, std::size_t n) { return Ecrire_enregistrement(octets, n) == TRANSFERT_COMPLET; }
  bool Lire(char* octets, std::size_t n) { return Lire_enregistrement(octets, n) == TRANSFERT_COMPLET; }

  // Reason of the last failure, naming the pipe; valid until the next call on this object.
  const std::string& Erreur() const { return erreur; }

  // Empty when the file described by the mode and owner may serve as the pipe under the
  // rule, else the reason.
  static std::string Defaut(unsigned mode, unsigned proprietaire, Droits droits);

  // Writes the n bytes on descriptor fd, retrying on EINTR and after partial writes.
  // false on failure (EPIPE included, and EINTR with a signal waiting), with the reason
  // in `raison`, worded as LIBELLES_PROGRAMME_EXTERNE.
  static bool Ecrire_tout(int fd, const char* octets, std::size_t n, std::string& raison);
  // Reads exactly n bytes from fd, retrying on EINTR and after partial reads.
  // false on failure (EINTR with a signal waiting included) or end of file before n
  // bytes, with the reason in `raison`, worded as LIBELLES_PROGRAMME_EXTERNE.
  static bool Lire_tout(int fd, char* octets, std::size_t n, std::string& raison);
  // Sets SIGPIPE to be ignored unless a handler of its own is already installed.
  static void Ignore_SIGPIPE();

 private:
  // Opens with the flags (plus O_NOFOLLOW, O_CLOEXEC), retrying on EINTR unless a signal
  // waits, and checks the file opened; the descriptor, or -1 with the reason in erreur
  // and the outcome in issue.
  int Ouvrir(int drapeaux, Issue& issue);

  std::string chemin;  // path of the pipe
  Droits droits;       // rule of access for group and others
  Libelles libelles;   // wording of the messages
  std::string erreur;  // reason of the last failure
  int errno_ouverture = 0;  // errno of the last failed open, 0 after a successful one
};

#endif
