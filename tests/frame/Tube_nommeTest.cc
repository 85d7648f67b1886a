// Named pipes: names, preparation, checks at each opening under both rules of access,
// whole-record transfers, their outcomes and their failures.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InterruptionDifferee.h"
#include "RepertoireTemporaire.h"
#include "frame/Tube_nomme.h"

namespace {

bool EstFifo(const std::string& chemin, mode_t* droits = nullptr)
{
  struct stat st;
  if (lstat(chemin.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode))
    return false;
  if (droits != nullptr)
    *droits = st.st_mode & 07777;
  return true;
}

}  // namespace

// Each name under both rules: safe characters only, or no white space nor control character.
TEST(Tube_nomme, NomsAdmissibles)
{
  struct Cas { const char* nom; bool surs; bool sans_blanc; };
  const Cas cas[] = {
      {"f1", true, true}, {"_", true, true}, {"Ma.fonc-2_b", true, true}, {"a..b", true, true},
      {".cachee", true, true}, {"", false, false}, {"..", false, true}, {"..x", false, true},
      {"a/b", false, true}, {"/tmp/x", false, true}, {"a b", false, false}, {"a;rm", false, true},
      {"f\n", false, false}, {"caf\xc3\xa9", false, true}, {"a*", false, true}, {"a\tb", false, false},
      {"x\x7f", false, false}, {"x\x01", false, false},
  };
  for (const Cas& c : cas)
  {
    EXPECT_EQ(Tube_nomme::Nom_de_caracteres_surs(c.nom), c.surs) << "[" << c.nom << "]";
    EXPECT_EQ(Tube_nomme::Nom_sans_blanc_ni_controle(c.nom), c.sans_blanc) << "[" << c.nom << "]";
  }
}

TEST(Tube_nomme, CreeUnFifoPriveEtLeReutilise)
{
  RepertoireTemporaire rep;
  Tube_nomme tube("f_envoi_Kv.FIFO");
  EXPECT_EQ(tube.Preparer(), Tube_nomme::TUBE_CREE);
  mode_t droits = 0;
  ASSERT_TRUE(EstFifo("f_envoi_Kv.FIFO", &droits));
  EXPECT_EQ(droits & 077, 0u);
  EXPECT_EQ(droits & 0600, 0600u);
  EXPECT_EQ(droits & 0100, 0u);  // no execute bit on a pipe
  EXPECT_EQ(tube.Preparer(), Tube_nomme::TUBE_EXISTANT);
}

// Whatever stands in the pipe's place is refused under its rule, with the reason and the
// pipe's name, when prepared and again at each transfer without waiting for a peer, and is
// left as it was; under ECRITURE_PRIVEE a FIFO others may read is accepted and nothing is
// ever created.
TEST(Tube_nomme, RefuseCeQuiNEstPasUnFifoAdmis)
{
  RepertoireTemporaire rep;
  ASSERT_EQ(mkfifo("autre.FIFO", 0600), 0);
  const Tube_nomme::Droits prive = Tube_nomme::ACCES_PRIVE, ecriture = Tube_nomme::ECRITURE_PRIVEE;
  struct Cas { const char* nom; Tube_nomme::Droits droits; const char* raison; };  // null: admis
  std::vector<Cas> cas = {{"fichier", prive, "ce n'est pas un tube nomme"},
                          {"lien", prive, "c'est un lien symbolique"},
                          {"ouvert", prive, "accessible au groupe ou aux autres"},
                          {"repertoire", prive, "ce n'est pas un tube nomme"},
                          {"lisible", prive, "accessible au groupe ou aux autres"},
                          {"fichier", ecriture, "ce n'est pas un tube nomme"},
                          {"lien", ecriture, "c'est un lien symbolique"},
                          {"ouvert", ecriture, "ouvert en ecriture au groupe ou aux autres"},
                          {"autres", ecriture, "ouvert en ecriture au groupe ou aux autres"},
                          {"groupe", ecriture, "ouvert en ecriture au groupe ou aux autres"},
                          {"absent", ecriture, "No such file or directory"},
                          {"lisible", ecriture, nullptr},
                          {"autre.FIFO", prive, nullptr},
                          {"autre.FIFO", ecriture, nullptr}};
  { std::ofstream("fichier") << "donnees"; }
  ASSERT_EQ(symlink("autre.FIFO", "lien"), 0);
  const std::pair<const char*, mode_t> fifos[] = {
      {"ouvert", 0666}, {"autres", 0602}, {"groupe", 0620}, {"lisible", 0644}};
  for (const auto& f : fifos)
  {
    ASSERT_EQ(mkfifo(f.first, 0600), 0);
    ASSERT_EQ(chmod(f.first, f.second), 0);
  }
  ASSERT_EQ(mkdir("repertoire", 0700), 0);
  if (geteuid() == 0)
  {
    ASSERT_EQ(mkfifo("etranger", 0600), 0);
    ASSERT_EQ(chown("etranger", 12345, 12345), 0);
    cas.push_back({"etranger", prive, "appartient a un autre utilisateur"});
    cas.push_back({"etranger", ecriture, "appartient a un autre utilisateur"});
  }
  for (const Cas& c : cas)
  {
    const Tube_nomme::Libelles libelles =
        c.droits == prive ? Tube_nomme::LIBELLES_PROGRAMME_EXTERNE : Tube_nomme::LIBELLES_ENREGISTREMENT;
    Tube_nomme tube(c.nom, c.droits, libelles);
    const std::string quoi = std::string(c.nom) + (c.droits == prive ? " (prive)" : " (ecriture)");
    if (c.raison == nullptr)
    {
      EXPECT_EQ(tube.Preparer(), Tube_nomme::TUBE_EXISTANT) << quoi << ": " << tube.Erreur();
      continue;
    }
    EXPECT_EQ(tube.Preparer(), Tube_nomme::TUBE_REFUSE) << quoi;
    EXPECT_NE(tube.Erreur().find(c.raison), std::string::npos) << quoi << ": " << tube.Erreur();
    char octet = 0;
    EXPECT_EQ(tube.Lire_enregistrement(&octet, 1), Tube_nomme::ECHEC) << quoi;
    EXPECT_NE(tube.Erreur().find(c.raison), std::string::npos) << quoi << ": " << tube.Erreur();
    EXPECT_NE(tube.Erreur().find(c.nom), std::string::npos) << quoi << ": " << tube.Erreur();
    EXPECT_FALSE(tube.Lire(&octet, 1)) << quoi;
    EXPECT_EQ(tube.Ecrire_enregistrement(&octet, 1), Tube_nomme::ECHEC) << quoi;
    EXPECT_NE(tube.Erreur().find(c.raison), std::string::npos) << quoi << ": " << tube.Erreur();
    EXPECT_FALSE(tube.Ecrire(&octet, 1)) << quoi;
  }
  struct stat st;
  ASSERT_EQ(lstat("lien", &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(RepertoireTemporaire::Lire("fichier"), "donnees");
  EXPECT_NE(lstat("absent", &st), 0);
  ASSERT_EQ(lstat("lisible", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// The wording of a refused path follows the option of the pipe.
TEST(Tube_nomme, LibellesDuRefus)
{
  RepertoireTemporaire rep;
  { std::ofstream("plat") << "x"; }
  struct Cas { Tube_nomme::Libelles libelles; const char* message; };
  const Cas cas[] = {{Tube_nomme::LIBELLES_PROGRAMME_EXTERNE,
                      "le fichier plat est refuse : ce n'est pas un tube nomme"},
                     {Tube_nomme::LIBELLES_ENREGISTREMENT,
                      "le fichier plat est refuse comme tube : ce n'est pas un tube nomme"}};
  for (const Cas& c : cas)
  {
    Tube_nomme tube("plat", Tube_nomme::ECRITURE_PRIVEE, c.libelles);
    char octet = 0;
    EXPECT_EQ(tube.Lire_enregistrement(&octet, 1), Tube_nomme::ECHEC);
    EXPECT_EQ(tube.Erreur(), c.message);
  }
}

// A writer that closes before the first byte is told from a record cut short; the bool
// form fails on both; each wording says how many bytes came.
TEST(Tube_nomme, IssuesDeLaLecture)
{
  RepertoireTemporaire rep;
  ASSERT_EQ(mkfifo("lu.FIFO", 0600), 0);
  const Tube_nomme::Libelles externe = Tube_nomme::LIBELLES_PROGRAMME_EXTERNE,
                             enregistrement = Tube_nomme::LIBELLES_ENREGISTREMENT;
  struct Cas { std::size_t octets; Tube_nomme::Libelles libelles; Tube_nomme::Issue issue; const char* message; };
  const Cas cas[] = {
      {0, enregistrement, Tube_nomme::FIN_AVANT_DEBUT,
       "lecture sur le tube lu.FIFO : fin de fichier (enregistrement incomplet) apres 0 octets sur 16"},
      {5, enregistrement, Tube_nomme::ECHEC,
       "lecture sur le tube lu.FIFO : fin de fichier (enregistrement incomplet) apres 5 octets sur 16"},
      {16, enregistrement, Tube_nomme::TRANSFERT_COMPLET, ""},
      {0, externe, Tube_nomme::FIN_AVANT_DEBUT,
       "lecture sur le tube lu.FIFO : fin de fichier apres 0 octets sur 16 attendus"},
      {5, externe, Tube_nomme::ECHEC, "lecture sur le tube lu.FIFO : fin de fichier apres 5 octets sur 16 attendus"},
      {16, externe, Tube_nomme::TRANSFERT_COMPLET, ""},
  };
  const char texte[17] = "seize octets ici";
  for (const Cas& c : cas)
  {
    for (bool forme_bool : {false, true})
    {
      const pid_t fils = fork();
      ASSERT_GE(fils, 0);
      if (fils == 0)
      {
        alarm(10);
        const int fd = open("lu.FIFO", O_WRONLY);
        if (fd < 0 || (c.octets > 0 && write(fd, texte, c.octets) != static_cast<ssize_t>(c.octets)))
          _exit(4);
        close(fd);
        _exit(0);
      }
      Tube_nomme tube("lu.FIFO", Tube_nomme::ECRITURE_PRIVEE, c.libelles);
      char lu[16] = {};
      if (forme_bool)
      {
        EXPECT_EQ(tube.Lire(lu, sizeof lu), c.issue == Tube_nomme::TRANSFERT_COMPLET) << c.octets;
      }
      else
      {
        EXPECT_EQ(tube.Lire_enregistrement(lu, sizeof lu), c.issue) << c.octets;
      }
      EXPECT_EQ(tube.Erreur(), c.message);
      if (c.issue == Tube_nomme::TRANSFERT_COMPLET)
      {
        EXPECT_EQ(std::string(lu, 16), std::string(texte, 16));
      }
      int statut = 0;
      waitpid(fils, &statut, 0);
      EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    }
  }
}

// Closing without writing: a reader waiting at the pipe, or coming within the wait, meets
// the end of file before a first byte; with no reader the call gives up after its wait
// instead of blocking; a path that is not an admitted pipe is refused.
TEST(Tube_nomme, FermerSansEcrire)
{
  RepertoireTemporaire rep;
  ASSERT_EQ(mkfifo("fin.FIFO", 0600), 0);
  for (int retard_ms : {0, 200})
  {
    const pid_t fils = fork();
    ASSERT_GE(fils, 0);
    if (fils == 0)
    {
      alarm(10);
      usleep(static_cast<useconds_t>(retard_ms) * 1000);
      Tube_nomme lecteur("fin.FIFO", Tube_nomme::ECRITURE_PRIVEE, Tube_nomme::LIBELLES_ENREGISTREMENT);
      char lu[16];
      _exit(lecteur.Lire_enregistrement(lu, sizeof lu) == Tube_nomme::FIN_AVANT_DEBUT ? 0 : 3);
    }
    Tube_nomme tube("fin.FIFO", Tube_nomme::ECRITURE_PRIVEE, Tube_nomme::LIBELLES_ENREGISTREMENT);
    EXPECT_TRUE(tube.Fermer_sans_ecrire(5.)) << retard_ms << " " << tube.Erreur();
    int statut = 0;
    waitpid(fils, &statut, 0);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << retard_ms;
  }
  Tube_nomme seul("fin.FIFO", Tube_nomme::ECRITURE_PRIVEE, Tube_nomme::LIBELLES_ENREGISTREMENT);
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_FALSE(seul.Fermer_sans_ecrire(0.2));
  const double duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  EXPECT_GE(duree, 0.15);
  EXPECT_LT(duree, 5.);
  ASSERT_EQ(symlink("fin.FIFO", "lien.FIFO"), 0);
  Tube_nomme lien("lien.FIFO", Tube_nomme::ECRITURE_PRIVEE, Tube_nomme::LIBELLES_ENREGISTREMENT);
  EXPECT_FALSE(lien.Fermer_sans_ecrire(5.));
  EXPECT_NE(lien.Erreur().find("lien.FIFO"), std::string::npos) << lien.Erreur();
}

// A pipe replaced by a symbolic link after its preparation is refused at the exchange.
TEST(Tube_nomme, LienSymboliqueMisALaPlaceDuTube)
{
  RepertoireTemporaire rep;
  Tube_nomme envoi("k_envoi_Kv.FIFO");
  ASSERT_EQ(envoi.Preparer(), Tube_nomme::TUBE_CREE);
  ASSERT_EQ(mkfifo("cible.FIFO", 0600), 0);
  ASSERT_EQ(unlink("k_envoi_Kv.FIFO"), 0);
  ASSERT_EQ(symlink("cible.FIFO", "k_envoi_Kv.FIFO"), 0);
  const char octets[8] = {};
  EXPECT_FALSE(envoi.Ecrire(octets, 8));
  EXPECT_NE(envoi.Erreur().find("lien symbolique"), std::string::npos) << envoi.Erreur();
}

// A reader gone before the write: EPIPE is reported, the process is not killed by SIGPIPE.
TEST(Tube_nomme, LecteurDisparuDonneEPIPE)
{
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);
  const char octets[16] = {};
  std::string raison;
  EXPECT_FALSE(Tube_nomme::Ecrire_tout(fds[1], octets, sizeof octets, raison));
  EXPECT_NE(raison.find("EPIPE"), std::string::npos) << raison;
  close(fds[1]);
}

namespace {

volatile sig_atomic_t nb_alarmes = 0;
void CompteAlarme(int) { nb_alarmes = nb_alarmes + 1; }

// SIGALRM every 10 ms, with a handler installed without SA_RESTART, as the program's own
// handler is: blocked calls then return EINTR.
class AlarmesSansRedemarrage
{
 public:
  AlarmesSansRedemarrage()
  {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = CompteAlarme;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGALRM, &sa, &ancienne_);
    itimerval t{{0, 10000}, {0, 10000}};
    setitimer(ITIMER_REAL, &t, nullptr);
  }
  ~AlarmesSansRedemarrage()
  {
    itimerval zero{{0, 0}, {0, 0}};
    setitimer(ITIMER_REAL, &zero, nullptr);
    sigaction(SIGALRM, &ancienne_, nullptr);
  }

 private:
  struct sigaction ancienne_;
};

}  // namespace

// Interrupted reads and writes are taken up again until the whole record has passed.
TEST(Tube_nomme, ReprisApresEINTR)
{
  // reading: the writer (a child, which has no timer) waits before writing
  {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t fils = fork();
    if (fils == 0)
    {
      close(fds[0]);
      usleep(150000);
      const char texte[24] = "douze octets puis douze";
      ssize_t r = write(fds[1], texte, 12);
      usleep(50000);
      r = write(fds[1], texte + 12, 12);
      _exit(r == 12 ? 0 : 1);
    }
    close(fds[1]);
    nb_alarmes = 0;
    char lu[24] = {};
    std::string raison;
    bool ok;
    {
      AlarmesSansRedemarrage alarmes;
      ok = Tube_nomme::Lire_tout(fds[0], lu, 24, raison);
    }
    close(fds[0]);
    waitpid(fils, nullptr, 0);
    EXPECT_TRUE(ok) << raison;
    EXPECT_EQ(std::string(lu, 24), std::string("douze octets puis douze", 24));
    EXPECT_GT(nb_alarmes, 0);
  }
  // writing more than the pipe holds: the reader drains it late and slowly
  {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const std::size_t n = 300000;
    const pid_t fils = fork();
    if (fils == 0)
    {
      close(fds[1]);
      usleep(150000);
      std::vector<char> tout(n);
      std::size_t fait = 0;
      while (fait < n)
      {
        const ssize_t r = read(fds[0], tout.data() + fait, 4096);
        if (r <= 0)
          _exit(2);
        fait += static_cast<std::size_t>(r);
        usleep(500);
      }
      for (std::size_t i = 0; i < n; ++i)
        if (tout[i] != static_cast<char>(i % 251))
          _exit(3);
      _exit(0);
    }
    close(fds[0]);
    std::vector<char> donnees(n);
    for (std::size_t i = 0; i < n; ++i)
      donnees[i] = static_cast<char>(i % 251);
    nb_alarmes = 0;
    std::string raison;
    bool ok;
    {
      AlarmesSansRedemarrage alarmes;
      ok = Tube_nomme::Ecrire_tout(fds[1], donnees.data(), n, raison);
    }
    close(fds[1]);
    int statut = 0;
    waitpid(fils, &statut, 0);
    EXPECT_TRUE(ok) << raison;
    EXPECT_GT(nb_alarmes, 0);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
  }
}

// A call blocked by a peer that never moves gives up once a stop is recorded: reading an
// empty pipe whose writer stays, writing into a full pipe nobody drains, and opening a
// FIFO that nobody opens from the other end, the transfers then ending INTERROMPU.
TEST(Tube_nomme, AbandonQuandUnArretEstDemande)
{
  RepertoireTemporaire rep;
  struct Cas
  {
    const char* quoi;
    std::function<bool(std::string&)> transfert;
    const char* raison;
  };
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::vector<char> donnees(300000, 'k');
  Tube_nomme tube("muet.FIFO");
  ASSERT_EQ(tube.Preparer(), Tube_nomme::TUBE_CREE);
  Tube_nomme enregistrement("muet.FIFO", Tube_nomme::ECRITURE_PRIVEE, Tube_nomme::LIBELLES_ENREGISTREMENT);
  // false when the transfer ended INTERROMPU, as the bool forms say failure
  const auto interrompu = [&](Tube_nomme::Issue issue, std::string& r) {
    r = enregistrement.Erreur();
    return issue != Tube_nomme::INTERROMPU;
  };
  const std::vector<Cas> cas = {
      {"lecture", [&](std::string& r) { return Tube_nomme::Lire_tout(fds[0], donnees.data(), 16, r); },
       "interrompu par un signal (arret ou menu demande) apres 0 octets sur 16 attendus"},
      {"ecriture", [&](std::string& r) { return Tube_nomme::Ecrire_tout(fds[1], donnees.data(), donnees.size(), r); },
       "interrompu par un signal (arret ou menu demande) apres "},
      {"ouverture en lecture",
       [&](std::string& r) {
         const bool ok = tube.Lire(donnees.data(), 16);
         r = tube.Erreur();
         return ok;
       },
       "ouverture impossible du tube muet.FIFO : interrompu par un signal"},
      {"ouverture en ecriture",
       [&](std::string& r) {
         const bool ok = tube.Ecrire(donnees.data(), 16);
         r = tube.Erreur();
         return ok;
       },
       "ouverture impossible du tube muet.FIFO : interrompu par un signal"},
      {"ouverture en lecture, enregistrement",
       [&](std::string& r) { return interrompu(enregistrement.Lire_enregistrement(donnees.data(), 16), r); },
       "ouverture du tube muet.FIFO interrompu par un signal (arret ou menu demande)"},
      {"ouverture en ecriture, enregistrement",
       [&](std::string& r) { return interrompu(enregistrement.Ecrire_enregistrement(donnees.data(), 16), r); },
       "ouverture du tube muet.FIFO interrompu par un signal (arret ou menu demande)"},
  };
  for (const Cas& c : cas)
  {
    const auto debut = std::chrono::steady_clock::now();
    std::string raison;
    bool ok;
    bool attente;
    {
      InterruptionDifferee interruption(100);
      ok = c.transfert(raison);
      attente = interruption.Arrete();
    }
    const double duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    EXPECT_FALSE(ok) << c.quoi;
    EXPECT_NE(raison.find(c.raison), std::string::npos) << c.quoi << ": " << raison;
    EXPECT_TRUE(attente) << c.quoi;  // the stop itself is left to the polling point
    EXPECT_FALSE(Signal_en_attente()) << c.quoi;
    EXPECT_LT(duree, 10.) << c.quoi;
  }
  close(fds[0]);
  close(fds[1]);
}
