// The UMAT exchange through the named pipes, with the partner program: a round trip, the
// refused paths, and each failure of a transfer with its message.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "PartenaireUmat.h"
#include "RepertoireTemporaire.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/TenseurQ.h"
#include "frame/Tube_nomme.h"
#include "umat/UmatAbaqus.h"

namespace {

using Cable = UmatAbaqus::Cable;

// A client record for a 3D point, its pipes in the folder.
void Prepare_client(UmatAbaqus& u, const std::string& dossier)
{
  u.Change_nom_pipe_envoi(dossier + "/Umat_envoi_Kv");
  u.Change_nom_pipe_reception(dossier + "/Umat_reception_Kv");
  u.Init_un(3, 3);
  u.nb_elem = 4;
  u.nb_pt_integ = 2;
  u.nb_increment = 1;
  u.nom_materiau = "acier";
  u.eps_tdt->Coor(1, 1) = 1e-3;
  u.eps_tdt->Coor(1, 2) = 2e-4;
  u.delta_eps->Coor(1, 1) = 4e-4;
}

}  // namespace

// One request and its reply: the partner's Hooke stresses and tangent come back, and the
// request file holds the bytes sent.
TEST(TubesUmat, AllerRetour)
{
  GardeDelai garde(20);
  RepertoireTemporaire rep;
  const std::string dossier = (rep.Chemin() / "tubes").string();
  PartenaireUmat partenaire(dossier, "normal", 1, 1000., 0.25);
  ASSERT_TRUE(partenaire.Attendre_fichier("pret"));
  UmatAbaqus u(3, 3);
  Prepare_client(u, dossier);
  u.EcritureDonneesPourUmat(false, 0);
  u.LectureResultatUmat(false, 0);
  EXPECT_EQ(partenaire.Fin(), 0);
  const double G = 1000. / 2.5, lambda = 1000. * 0.25 / (1.25 * 0.5);
  EXPECT_NEAR((*u.sigma)(1, 1), (lambda + 2. * G) * 1e-3, 1e-12);
  EXPECT_NEAR((*u.sigma)(2, 2), lambda * 1e-3, 1e-12);
  EXPECT_NEAR((*u.sigma)(1, 2), 2. * G * 2e-4, 1e-12);
  EXPECT_NEAR((*u.d_sigma_deps)(1, 1, 2, 2), lambda, 1e-9);
  EXPECT_NEAR((*u.d_sigma_deps)(1, 2, 1, 2), G, 1e-9);
  const std::string requetes = RepertoireTemporaire::Lire(dossier + "/requetes.bin");
  ASSERT_EQ(requetes.size(), Cable::TAILLE_REQUETE);
  // the block still holds the request as it was sent, the reply covering only its head
  EXPECT_EQ(requetes.substr(Cable::TAILLE_REPONSE - Cable::DEBUT_REQUETE),
            std::string(u.Bloc() + Cable::TAILLE_REPONSE, Cable::TAILLE_BLOC - Cable::TAILLE_REPONSE));
}

// Whatever stands in the place of a pipe is refused with its reason, without waiting.
TEST(TubesUmat, CheminsRefuses)
{
  GardeDelai garde(20);
  RepertoireTemporaire rep;
  ASSERT_EQ(mkfifo("vrai", 0600), 0);
  { std::ofstream("fichier") << "donnees"; }
  ASSERT_EQ(symlink("vrai", "lien"), 0);
  ASSERT_EQ(mkfifo("ouvert", 0600), 0);
  ASSERT_EQ(chmod("ouvert", 0602), 0);
  ASSERT_EQ(mkfifo("groupe", 0600), 0);
  ASSERT_EQ(chmod("groupe", 0620), 0);
  struct Cas { const char* nom; const char* raison; };
  const Cas cas[] = {{"fichier", "ce n'est pas un tube nomme"},
                     {"lien", "c'est un lien symbolique"},
                     {"ouvert", "ouvert en ecriture au groupe ou aux autres"},
                     {"groupe", "ouvert en ecriture au groupe ou aux autres"},
                     {"absent", "No such file or directory"}};
  for (const Cas& c : cas)
  {
    // the record stops the run with the reason (the pipe's own refusals: tests/frame)
    UmatAbaqus u(3, 3);
    u.Init_un(3, 3);
    u.nb_elem = u.nb_pt_integ = 1;
    u.Change_nom_pipe_reception(c.nom);
    u.Change_nom_pipe_envoi(c.nom);
    KV_EXPECT_STOP(u.EcritureDonneesPourUmat(false, 0), c.raison);
    KV_EXPECT_STOP(u.EcritureDonneesPourUmat(false, 0), "erreur en ouverture du pipe " + std::string(c.nom));
    KV_EXPECT_STOP(u.LectureResultatUmat(false, 0), c.raison);
    Sortie_remise_a_zero();
  }
  EXPECT_EQ(RepertoireTemporaire::Lire("fichier"), "donnees");
  struct stat st;
  ASSERT_EQ(lstat("lien", &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// A reply cut short or missing stops the run with its message naming the pipe; the
// previous reply left in the block is never taken for the new one.
TEST(TubesUmat, ReponseIncomplete)
{
  struct Cas { const char* mode; const char* raison; };
  const Cas cas[] = {{"court", "fin de fichier (enregistrement incomplet) apres 100 octets sur 480"},
                     {"ferme", "fin de fichier (enregistrement incomplet) apres 0 octets sur 480"}};
  for (const Cas& c : cas)
  {
    GardeDelai garde(20);
    RepertoireTemporaire rep;
    const std::string dossier = (rep.Chemin() / "t").string();
    PartenaireUmat partenaire(dossier, c.mode);
    ASSERT_TRUE(partenaire.Attendre_fichier("pret"));
    UmatAbaqus u(3, 3);
    Prepare_client(u, dossier);
    u.sigma->Coor(1, 1) = -77.;
    u.EcritureDonneesPourUmat(false, 0);
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { u.LectureResultatUmat(false, 0); });
    EXPECT_TRUE(r.arrete) << c.mode;
    EXPECT_FALSE(r.finale) << c.mode;
    EXPECT_NE(r.sortie.find(c.raison), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find(dossier + "/Umat_envoi_Kv"), std::string::npos) << r.sortie;
    EXPECT_EQ((*u.sigma)(1, 1), -77.) << c.mode;
    EXPECT_EQ(partenaire.Fin(), 0);
    Sortie_remise_a_zero();
  }
}

// A partner that reads the request and falls silent: the user's SIGINT ends the wait with
// a message and the requested stop.
TEST(TubesUmat, PartenaireMuetInterrompu)
{
  GardeDelai garde(20);
  kvtest::EntreeSansTerminal sans_terminal;
  RepertoireTemporaire rep;
  const std::string dossier = (rep.Chemin() / "t").string();
  PartenaireUmat partenaire(dossier, "muet");
  ASSERT_TRUE(partenaire.Attendre_fichier("pret"));
  UmatAbaqus u(3, 3);
  Prepare_client(u, dossier);
  u.sigma->Coor(2, 2) = 5.;
  u.EcritureDonneesPourUmat(false, 0);
  ASSERT_TRUE(partenaire.Attendre_fichier("muet"));
  kvtest::ResultatArret r;
  {
    SigintDiffere sigint(200);
    r = kvtest::ExecuteJusquArret([&] { u.LectureResultatUmat(false, 0); });
  }
  EXPECT_TRUE(r.arrete);
  EXPECT_TRUE(r.finale);  // the stop the user asked for
  EXPECT_NE(r.sortie.find("ouverture du tube " + dossier + "/Umat_envoi_Kv interrompu par un signal"),
            std::string::npos)
      << r.sortie;
  EXPECT_EQ((*u.sigma)(2, 2), 5.);
  EXPECT_FALSE(Signal_en_attente());
}

// The reader goes away while the request is being written: EPIPE, a message, no death by
// SIGPIPE.
TEST(TubesUmat, LecteurParti)
{
  GardeDelai garde(20);
  RepertoireTemporaire rep;
  const std::string dossier = (rep.Chemin() / "t").string();
  PartenaireUmat partenaire(dossier, "lecteur_parti");
  ASSERT_TRUE(partenaire.Attendre_fichier("pret"));
  UmatAbaqus u(3, 3);
  Prepare_client(u, dossier);
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { u.EcritureDonneesPourUmat(false, 0); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("ecriture sur le tube " + dossier + "/Umat_reception_Kv : Broken pipe (le lecteur a "
                                                             "ferme le tube) apres 0 octets sur 544"),
            std::string::npos)
      << r.sortie;
  EXPECT_EQ(r.sortie.find("erreur en ouverture du pipe"), std::string::npos) << r.sortie;
  EXPECT_EQ(partenaire.Fin(), 0);
}

// Server side: a request cut short stops the run and is not evaluated; a client that
// closes before the first byte ends the service.
TEST(TubesUmat, RequeteDuServeur)
{
  GardeDelai garde(20);
  RepertoireTemporaire rep;
  ASSERT_EQ(mkfifo("Umat_reception_Kv", 0600), 0);
  struct Cas { std::size_t octets; bool lue; const char* raison; };
  const Cas cas[] = {{0, false, ""}, {100, false, "apres 100 octets sur 544"}, {544, true, ""}};
  std::vector<char> requete(Cable::TAILLE_REQUETE, 0);
  const std::int32_t entiers[] = {3, 3, 6, 0, 7, 1, 1, 1, 1, 3};
  std::memcpy(requete.data() + (Cable::NDI - Cable::DEBUT_REQUETE), entiers, sizeof entiers);
  const double s11 = 12.5;
  std::memcpy(requete.data() + (Cable::STRESS - Cable::DEBUT_REQUETE), &s11, 8);
  for (const Cas& c : cas)
  {
    UmatAbaqus s(3, 3);
    s.sigma->Coor(1, 1) = -1.;
    const pid_t pid = fork();
    if (pid == 0)
    {
      alarm(10);
      const int fd = open("Umat_reception_Kv", O_WRONLY);
      if (fd < 0 || (c.octets > 0 && write(fd, requete.data(), c.octets) != static_cast<ssize_t>(c.octets)))
        _exit(4);
      close(fd);
      _exit(0);
    }
    ASSERT_GT(pid, 0);
    if (c.raison[0] != '\0')
    {
      const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { s.LectureDonneesUmat(false, 0); });
      EXPECT_TRUE(r.arrete);
      EXPECT_NE(r.sortie.find(c.raison), std::string::npos) << r.sortie;
      EXPECT_NE(r.sortie.find("Umat_reception_Kv"), std::string::npos) << r.sortie;
      Sortie_remise_a_zero();
    }
    else
      EXPECT_EQ(s.LectureDonneesUmat(false, 0), c.lue) << c.octets;
    int statut = 0;
    waitpid(pid, &statut, 0);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    EXPECT_EQ((*s.sigma)(1, 1), c.lue ? s11 : -1.) << c.octets;
    EXPECT_EQ(s.nb_elem, c.lue ? 7 : 0) << c.octets;
  }
}

// Interrupts that record no stop (EINTR with no signal waiting) are taken up again: a slow
// reply in pieces arrives whole.
TEST(TubesUmat, InterruptionsReprises)
{
  GardeDelai garde(20);
  RepertoireTemporaire rep;
  const std::string dossier = (rep.Chemin() / "t").string();
  PartenaireUmat partenaire(dossier, "lent", 1, 1000., 0.25);
  ASSERT_TRUE(partenaire.Attendre_fichier("pret"));
  UmatAbaqus u(3, 3);
  Prepare_client(u, dossier);
  {
    InterruptionsMuettes alarmes;
    u.EcritureDonneesPourUmat(false, 0);
    u.LectureResultatUmat(false, 0);
  }
  const double G = 1000. / 2.5, lambda = 1000. * 0.25 / (1.25 * 0.5);
  EXPECT_NEAR((*u.sigma)(1, 1), (lambda + 2. * G) * 1e-3, 1e-12);
  EXPECT_NEAR((*u.sigma)(1, 2), 2. * G * 2e-4, 1e-12);
  EXPECT_FALSE(Signal_en_attente());
  EXPECT_EQ(partenaire.Fin(), 0);
}
