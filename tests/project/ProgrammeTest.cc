// The KVpp program as a process: exit codes, CPU-time file and the closing box.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RepertoireTemporaire.h"

namespace {

const std::string kBoite = " |                     fin KORVEL++                          |\n"
                           " =============================================================\n";

const std::string kCube =
    "nom_maillage CUBE\nnoeuds\n 8 NOEUDS\n 1 0 0 0\n 2 1 0 0\n 3 1 1 0\n 4 0 1 0\n"
    " 5 0 0 1\n 6 1 0 1\n 7 1 1 1\n 8 0 1 1\nelements\n 1 ELEMENTS\n 1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n"
    " N_BAS 1 2 3 4\n N_HAUT 5 6 7 8\n E_TOUS 1\n";

std::string Fichier(const std::string& tete, const std::string& loi)
{
  return tete + "TYPE_DE_CALCUL\nnon_dynamique\n< c.kor\nchoix_materiaux\n  E_TOUS ACIER\nmateriaux\n  ACIER " + loi +
         "\n    200000. 0.3\nmasse_volumique\n  E_TOUS 1.\ncharges\n  N_HAUT PONCTUELLE 0. 0. 1.\n"
         "blocages\n  N_BAS UX UY UZ\ncontrole\n  DELTAt 1.\n  SAUVEGARDE 0\n"
         "resultats pas_de_sortie_finale_\n  COPIE 0\n_fin_point_info_\n";
}

// The same calculation followed by a pause of the command file.
std::string PointPause()
{
  std::string info = Fichier("dimension 3\n", "ISOELAS");
  info.replace(info.find("_fin_point_info_"), 16, "_pause_point_info_\n_fin_point_info_");
  return info;
}

struct Execution
{
  int code;
  std::string sortie;
};

// Runs KVpp with the arguments in the current directory, the console answers read from
// the text given (none by default).
Execution Lance(const std::string& arguments, const std::string& console = "")
{
  RepertoireTemporaire::Ecrire("console.txt", console);
  const std::string commande = std::string(KV_KVPP) + " " + arguments + " < console.txt > sortie.txt 2>&1";
  const int r = std::system(commande.c_str());
  return {WIFEXITED(r) ? WEXITSTATUS(r) : -1, RepertoireTemporaire::Lire("sortie.txt")};
}

TEST(Programme, ExitCodesCpuFileAndClosingBox)
{
  struct Cas
  {
    std::string nom;
    std::string info;  // empty: no t.info
    std::string arguments;
    int code;
    bool fichier_cpu;
    std::string message;
    std::string console = "";
  };
  const std::vector<Cas> cas = {
      {"calcul", Fichier("dimension 3\n", "ISOELAS"), "-f t", 0, true, "fin de la lecture"},
      {"aide", "", "-h", 0, false, "on ne sait pas quoi faire"},
      // a misuse of the command line: the usage, code 2
      {"option sans son fichier", "", "-f", 2, false, "\n usage: KVpp -[fnxh] <fichier>"},
      {"option inconnue", "", "-q", 2, false, "\n usage: KVpp -[fnxh] <fichier>"},
      {"ni argument ni reponse", "", "", 2, false, "\n usage: KVpp -[fnxh] <fichier>"},
      {"dimension 4", Fichier("dimension 4\n", "ISOELAS"), "-f t", 1, false, "erreur  fatale detectee"},
      {"loi inconnue", Fichier("dimension 3\n", "LOI_INCONNUE"), "-f t", 1, true, "erreur (Sortie) detectee"},
      {"sans fichier", "", "-f t", 1, false, "erreur  fatale detectee"},
      // a stop asked for in the menu of a pause is a normal end
      {"arret demande", PointPause(), "-f t", 0, true, "fin du programme demande", "f\n"},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    RepertoireTemporaire::Ecrire("c.kor", kCube);
    if (!c.info.empty())
      RepertoireTemporaire::Ecrire("t.info", c.info);
    const Execution e = Lance(c.arguments, c.console);
    EXPECT_EQ(e.code, c.code) << c.nom << "\n" << e.sortie;
    EXPECT_NE(e.sortie.find(c.message), std::string::npos) << c.nom << "\n" << e.sortie;
    ASSERT_GE(e.sortie.size(), kBoite.size()) << c.nom;
    EXPECT_EQ(e.sortie.substr(e.sortie.size() - kBoite.size()), kBoite) << c.nom;
    EXPECT_EQ(RepertoireTemporaire::Existe("t_temps.cpu"), c.fichier_cpu) << c.nom;
    if (c.fichier_cpu)
    {
      EXPECT_NE(RepertoireTemporaire::Lire("t_temps.cpu").find(
                    "\n ------- temps globaux jour/heure:minute:seconde:centieme ------\n"),
                std::string::npos)
          << c.nom;
    }
  }
}

}  // namespace
