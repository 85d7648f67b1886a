// External functions: reading, evaluation through the pipes with the outside program of
// pair/, failures of the exchange, names and pipes refused, copies, display and restart.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FonctionEssai.h"
#include "SectionFonctions.h"
#include "KvTestSupport.h"
#include "InterruptionDifferee.h"
#include "ProgrammeExterne.h"
#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "functions/fonctions_nD/Fonction_externe_nD.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

// Global quantities of the tests: temps_courant = 2.5, energie_cinetique = 10 and the
// user variable V__u = 7.
class GlobalesExterne
{
 public:
  GlobalesExterne()
  {
    para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 2.5);
    TypeQuelconque ec(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(10.));
    para.Ajout_grandeur_consultable(&ec, energie_cinetique);
    TypeQuelconque u(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(7.));
    para.Ajout_grandeur_consultable(&u, "V__u");
  }
  ParaGlob para{3};
};

// How a statement ended, and what it printed.
enum class Issue { normale, calcul, lecture, sortie, autre };
struct Resultat
{
  Issue issue = Issue::normale;
  int code = 0;  // code of a reading error
  std::string sortie;
};

Resultat Execute(const std::function<void()>& f)
{
  Resultat r;
  r.sortie = kvtest::CaptureCout([&] {
    try
    {
      f();
    }
    catch (ErrCalculFct_nD&)
    {
      r.issue = Issue::calcul;
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      r.issue = Issue::lecture;
      r.code = e.code;
    }
    catch (ErrSortie&)
    {
      r.issue = Issue::sortie;
    }
    catch (ErrSortieFinale&)
    {
      r.issue = Issue::sortie;
    }
    catch (...)
    {
      r.issue = Issue::autre;
    }
  });
  return r;
}

// Reads a definition whose header record comes first, from a command file written in the
// working directory; the function is built under `nom`, as the factory does.
std::unique_ptr<Fonction_externe_nD> Lit(const std::string& texte, const std::string& nom = "f_ext")
{
  RepertoireTemporaire::Ecrire("calc.info", texte);
  std::unique_ptr<UtilLecture> lecteur = Lecteur("calc");
  kvtest::CaptureCout([&] { lecteur->OuvrirFichier(); });
  lecteur->NouvelleDonnee();
  auto f = std::make_unique<Fonction_externe_nD>(nom);
  f->LectDonnParticulieres_Fonction_nD(nom, lecteur.get());
  return f;
}

// Reading expected to fail: how it ended and what it printed.
Resultat LitEnErreur(const std::string& texte, const std::string& nom = "f_ext")
{
  return Execute([&] { Lit(texte, nom); });
}

// The requests the outside program received, as (n, m, reals).
struct Requete
{
  int n = 0, m = 0;
  std::vector<double> x;
};

std::vector<Requete> Requetes(const std::string& nom)
{
  const std::string brut = RepertoireTemporaire::Lire(nom + "_requetes.bin");
  std::vector<Requete> liste;
  std::size_t p = 0;
  while (p + 8 <= brut.size())
  {
    Requete r;
    std::int32_t tete[2];
    std::memcpy(tete, brut.data() + p, 8);
    r.n = tete[0];
    r.m = tete[1];
    p += 8;
    r.x.resize(static_cast<std::size_t>(r.n));
    std::memcpy(r.x.data(), brut.data() + p, 8 * r.x.size());
    p += 8 * r.x.size();
    liste.push_back(r);
  }
  return liste;
}

// What the outside program answers: value j = j + sum_i i * x(i).
double Attendu(int j, const std::vector<double>& x)
{
  double s = j;
  for (std::size_t i = 0; i < x.size(); ++i)
    s += static_cast<double>(i + 1) * x[i];
  return s;
}

const char* const def_f_ext =
    "f_ext FONCTION_EXTERNE_ND\n"
    "  un_argument= a un_argument= b\n"
    "  un_argument= temps_courant un_argument= V__u\n"
    "  nb_double_ret_ 3\n"
    "fin_parametres_fonction_externe_\n";

}  // namespace

// Two locals, temps_courant and a user variable, 3 values: a 40-byte request in the order
// local, local, temps_courant, user variable; the values of the 32-byte reply come back.
TEST(Fonction_externe_nD, EvaluationParLesTubes)
{
  RepertoireTemporaire rep;
  GlobalesExterne g;
  std::unique_ptr<Fonction_externe_nD> f;
  Execute([&] { f = Lit(def_f_ext); });
  ASSERT_TRUE(f);
  EXPECT_EQ(f->NbComposante(), 3);
  EXPECT_EQ(f->NbVariable(), 4);
  EXPECT_EQ(f->Envoi(), "f_ext_envoi_Kv.FIFO");
  EXPECT_EQ(f->Reception(), "f_ext_reception_Kv.FIFO");
  struct stat st;
  ASSERT_EQ(lstat("f_ext_envoi_Kv.FIFO", &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(st.st_mode & 077, 0u);

  ProgrammeExterne pair(rep.Chemin(), "f_ext", "normal", 2);
  Tableau<double> xi(2);
  xi(1) = 1.5;
  xi(2) = -2.;
  Tableau<double>* res = nullptr;
  Resultat r = Execute([&] { res = f->Valeur_FnD_tab_scalaire(&xi); });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  const std::vector<double> x1 = {1.5, -2., 2.5, 7.};
  ASSERT_EQ(res->Taille(), 3);
  for (int j = 1; j <= 3; ++j)
    EXPECT_EQ((*res)(j), Attendu(j, x1));

  // a second evaluation makes a second exchange, with the time moved on
  g.para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 3.);
  xi(1) = 0.;
  r = Execute([&] { res = f->Valeur_FnD_tab_scalaire(&xi); });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  const std::vector<double> x2 = {0., -2., 3., 7.};
  EXPECT_EQ((*res)(1), Attendu(1, x2));
  EXPECT_EQ(pair.Attendre(), 0);

  const std::vector<Requete> req = Requetes("f_ext");
  ASSERT_EQ(req.size(), 2u);
  EXPECT_EQ(req[0].n, 4);
  EXPECT_EQ(req[0].m, 3);
  EXPECT_EQ(req[0].x, x1);
  EXPECT_EQ(req[1].x, x2);
  EXPECT_EQ(RepertoireTemporaire::Lire("f_ext_requetes.bin").size(), 80u);
}

// A local name declared twice is sent twice, a global once; globals go in increasing
// order of their enumeration, whatever the order of the text.
TEST(Fonction_externe_nD, OrdreEtRepetitionsDesParametres)
{
  RepertoireTemporaire rep;
  GlobalesExterne g;
  std::unique_ptr<Fonction_externe_nD> f;
  Resultat r = Execute([&] {
    f = Lit("f_ext FONCTION_EXTERNE_ND\n"
            "  deb_list_var_ a temps_courant energie_cinetique a fin_list_var_\n"
            "  un_argument= temps_courant\n"
            "  nb_double_ret_ 1\n"
            "fin_parametres_fonction_externe_\n");
  });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  EXPECT_EQ(f->NbVariable(), 4);
  ProgrammeExterne pair(rep.Chemin(), "f_ext", "normal");
  Tableau<double> xi(2);
  xi(1) = 1.;
  xi(2) = 4.;
  r = Execute([&] { f->Valeur_FnD_tab_scalaire(&xi); });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  EXPECT_EQ(pair.Attendre(), 0);
  const std::vector<Requete> req = Requetes("f_ext");
  ASSERT_EQ(req.size(), 1u);
  EXPECT_EQ(req[0].x, (std::vector<double>{1., 4., 10., 2.5}));
}

// The record's limits: 115 parameters and 115 values pass in 928-byte records; one more
// parameter or value is refused at reading.
TEST(Fonction_externe_nD, LimitesDeLEnregistrement)
{
  RepertoireTemporaire rep;
  GlobalesExterne g;
  auto definition = [](int nb_param, int m) {
    std::string t = "f_ext FONCTION_EXTERNE_ND\n";
    for (int i = 1; i <= nb_param; ++i)
      t += " un_argument= p" + std::to_string(i) + (i % 10 == 0 ? "\n" : "");
    t += "\n nb_double_ret_ " + std::to_string(m) + "\nfin_parametres_fonction_externe_\n";
    return t;
  };
  std::unique_ptr<Fonction_externe_nD> f;
  Resultat r = Execute([&] { f = Lit(definition(115, 115)); });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  ProgrammeExterne pair(rep.Chemin(), "f_ext", "normal");
  Tableau<double> xi(115);
  std::vector<double> x(115);
  for (int i = 1; i <= 115; ++i)
    xi(i) = x[static_cast<std::size_t>(i - 1)] = 0.5 * i;
  Tableau<double>* res = nullptr;
  r = Execute([&] { res = f->Valeur_FnD_tab_scalaire(&xi); });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  EXPECT_EQ(pair.Attendre(), 0);
  EXPECT_EQ(RepertoireTemporaire::Lire("f_ext_requetes.bin").size(), 928u);
  ASSERT_EQ(res->Taille(), 115);
  EXPECT_EQ((*res)(1), Attendu(1, x));
  EXPECT_EQ((*res)(115), Attendu(115, x));

  r = LitEnErreur(definition(116, 1));
  EXPECT_EQ(r.issue, Issue::calcul);
  EXPECT_NE(r.sortie.find(" le nombre de parametres d'appel:116 est superieur a 115 = la limite superieur autorisee "),
            std::string::npos)
      << r.sortie;
  r = LitEnErreur(definition(1, 116));
  EXPECT_EQ(r.issue, Issue::calcul);
  EXPECT_NE(r.sortie.find("le nombre de valeurs de retour:116 est superieur a 115"), std::string::npos) << r.sortie;
}

// A reply whose second integer differs from m is accepted, and a reply in pieces is read whole.
TEST(Fonction_externe_nD, ReponsesAcceptees)
{
  for (const char* mode : {"entiers", "morceaux"})
  {
    RepertoireTemporaire rep;
    GlobalesExterne g;
    std::unique_ptr<Fonction_externe_nD> f;
    Execute([&] { f = Lit(def_f_ext); });
    ASSERT_TRUE(f);
    ProgrammeExterne pair(rep.Chemin(), "f_ext", mode);
    Tableau<double> xi(2);
    xi(1) = 1.;
    xi(2) = 1.;
    Tableau<double>* res = nullptr;
    const Resultat r = Execute([&] { res = f->Valeur_FnD_tab_scalaire(&xi); });
    ASSERT_EQ(r.issue, Issue::normale) << mode << r.sortie;
    EXPECT_EQ((*res)(3), Attendu(3, {1., 1., 2.5, 7.})) << mode;
  }
}

// A peer that closes early, answers short or answers values that are not finite: the
// evaluation fails with ErrCalculFct_nD, without going through Sortie, the previous
// values stay as they were, and the next evaluation with a sound peer succeeds.
TEST(Fonction_externe_nD, EchangesEnEchec)
{
  struct Cas
  {
    const char* mode;
    const char* message;
  };
  const Cas cas[] = {
      {"court", "fin de fichier apres 28 octets sur 32 attendus"},
      {"ferme", "fin de fichier apres 0 octets sur 32 attendus"},
      {"ferme_envoi", "de la fonction externe f_ext"},
      {"nan", "\n probleme dans le calcul de la fonction  f_ext on obtient en norme euclidienne: "},
      {"inf", "\n probleme dans le calcul de la fonction  f_ext on obtient en norme euclidienne: inf"},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    GlobalesExterne g;
    std::unique_ptr<Fonction_externe_nD> f;
    Execute([&] { f = Lit(def_f_ext); });
    ASSERT_TRUE(f);
    Tableau<double> xi(2);
    xi(1) = 1.;
    xi(2) = 2.;
    {
      ProgrammeExterne pair(rep.Chemin(), "f_ext", "normal");
      ASSERT_EQ(Execute([&] { f->Valeur_FnD_tab_scalaire(&xi); }).issue, Issue::normale);
    }
    const std::vector<double> x_ok = {1., 2., 2.5, 7.};
    const int sorties_avant = Nombre_appels_Sortie();
    {
      ProgrammeExterne pair(rep.Chemin(), "f_ext", c.mode);
      xi(1) = 100.;
      const Resultat r = Execute([&] { f->Valeur_FnD_tab_scalaire(&xi); });
      EXPECT_EQ(r.issue, Issue::calcul) << c.mode << r.sortie;
      EXPECT_NE(r.sortie.find(c.message), std::string::npos) << c.mode << r.sortie;
      EXPECT_NE(r.sortie.find("\n ** erreur non determinee dans l'appel de la fonction f_ext"), std::string::npos)
          << c.mode;
      EXPECT_EQ(Nombre_appels_Sortie(), sorties_avant) << c.mode;
    }
    // the values of the last sound exchange are still those of the function
    Tableau<double> precedentes(3);
    for (int j = 1; j <= 3; ++j)
      precedentes(j) = Attendu(j, x_ok);
    std::ostringstream texte;
    texte << "\n dernieres valeurs de retour de la fonction: " << precedentes;
    const std::string affiche = kvtest::CaptureCout([&] { f->Affiche(1); });
    EXPECT_NE(affiche.find(texte.str()), std::string::npos) << c.mode << affiche;
    {
      ProgrammeExterne pair(rep.Chemin(), "f_ext", "normal");
      xi(1) = 3.;
      Tableau<double>* res = nullptr;
      const Resultat r = Execute([&] { res = f->Valeur_FnD_tab_scalaire(&xi); });
      ASSERT_EQ(r.issue, Issue::normale) << c.mode << r.sortie;
      EXPECT_EQ((*res)(2), Attendu(2, {3., 2., 2.5, 7.})) << c.mode;
    }
  }
}

// A symbolic link left in place of a pipe: refused when the pipes are prepared (the run
// stops), and at an evaluation (ErrCalculFct_nD at once, nothing sent through the link).
TEST(Fonction_externe_nD, LienSymboliqueALaPlaceDUnTube)
{
  RepertoireTemporaire rep;
  GlobalesExterne g;
  ASSERT_EQ(mkfifo("cible.FIFO", 0600), 0);
  ASSERT_EQ(symlink("cible.FIFO", "f_ext_envoi_Kv.FIFO"), 0);
  Resultat r = LitEnErreur(def_f_ext);
  EXPECT_EQ(r.issue, Issue::sortie);
  EXPECT_NE(r.sortie.find("\n *** erreur en creation du tube nomme: f_ext_envoi_Kv.FIFO, de sortie d'korvel pour la "
                          " fonction externe f_ext"),
            std::string::npos)
      << r.sortie;
  EXPECT_NE(r.sortie.find("lien symbolique"), std::string::npos);

  // the same for a regular file in place of the reception pipe
  ASSERT_EQ(unlink("f_ext_envoi_Kv.FIFO"), 0);
  RepertoireTemporaire::Ecrire("f_ext_reception_Kv.FIFO", "texte");
  r = LitEnErreur(def_f_ext);
  EXPECT_EQ(r.issue, Issue::sortie);
  EXPECT_NE(r.sortie.find("\n *** erreur en creation du tobe nomme: f_ext_reception_Kv.FIFO, de lecture d'korvel"),
            std::string::npos)
      << r.sortie;
  ASSERT_EQ(unlink("f_ext_reception_Kv.FIFO"), 0);

  std::unique_ptr<Fonction_externe_nD> f;
  ASSERT_EQ(Execute([&] { f = Lit(def_f_ext); }).issue, Issue::normale);
  ASSERT_EQ(unlink("f_ext_envoi_Kv.FIFO"), 0);
  ASSERT_EQ(symlink("cible.FIFO", "f_ext_envoi_Kv.FIFO"), 0);
  Tableau<double> xi(2, 1.);
  const int sorties_avant = Nombre_appels_Sortie();
  r = Execute([&] { f->Valeur_FnD_tab_scalaire(&xi); });
  EXPECT_EQ(r.issue, Issue::calcul) << r.sortie;
  EXPECT_NE(r.sortie.find("\n *** erreur en ecriture des parametre de la fonction externe f_ext"), std::string::npos)
      << r.sortie;
  EXPECT_NE(r.sortie.find("lien symbolique"), std::string::npos) << r.sortie;
  EXPECT_EQ(Nombre_appels_Sortie(), sorties_avant);
}

// A symbolic link put in place of the reception pipe after a sound exchange: the request
// goes out, the reply is refused with ErrCalculFct_nD, and the function keeps the values
// of the sound exchange.
TEST(Fonction_externe_nD, LienSymboliqueALaPlaceDuTubeDeReception)
{
  RepertoireTemporaire rep;
  GlobalesExterne g;
  std::unique_ptr<Fonction_externe_nD> f;
  ASSERT_EQ(Execute([&] { f = Lit(def_f_ext); }).issue, Issue::normale);
  Tableau<double> xi(2, 1.);
  Tableau<double> precedentes(3);
  {
    ProgrammeExterne pair(rep.Chemin(), "f_ext", "normal");
    Tableau<double>* res = nullptr;
    ASSERT_EQ(Execute([&] { res = f->Valeur_FnD_tab_scalaire(&xi); }).issue, Issue::normale);
    precedentes = *res;
  }
  ASSERT_EQ(mkfifo("cible.FIFO", 0600), 0);
  ASSERT_EQ(unlink("f_ext_reception_Kv.FIFO"), 0);
  ASSERT_EQ(symlink("cible.FIFO", "f_ext_reception_Kv.FIFO"), 0);
  ProgrammeExterne pair(rep.Chemin(), "f_ext", "normal");
  xi(1) = 50.;
  Tableau<double>* res = nullptr;
  const Resultat r = Execute([&] { res = f->Valeur_FnD_tab_scalaire(&xi); });
  EXPECT_EQ(r.issue, Issue::calcul) << r.sortie;
  EXPECT_EQ(res, nullptr);
  EXPECT_NE(r.sortie.find("\n *** erreur en lecture des resultats de la fonction externe f_ext"), std::string::npos)
      << r.sortie;
  EXPECT_NE(r.sortie.find("lien symbolique"), std::string::npos) << r.sortie;
  std::ostringstream texte;
  texte << "\n dernieres valeurs de retour de la fonction: " << precedentes;
  const std::string affiche = kvtest::CaptureCout([&] { f->Affiche(1); });
  EXPECT_NE(affiche.find(texte.str()), std::string::npos) << affiche;
}

// Names that would make pipe paths outside [A-Za-z0-9_.-], or starting with "..", are
// refused before any file is made.
TEST(Fonction_externe_nD, NomsDeTubesRefuses)
{
  RepertoireTemporaire rep;
  GlobalesExterne g;
  ASSERT_EQ(mkdir("sous", 0700), 0);
  for (const char* nom : {"sous/f", "../f", "..f", "f g", "f$x", "f*"})
  {
    std::string texte = def_f_ext;
    texte.replace(0, 5, nom);
    const Resultat r = LitEnErreur(texte, nom);
    EXPECT_EQ(r.issue, Issue::lecture) << nom << r.sortie;
    EXPECT_EQ(r.code, -1);
    EXPECT_NE(r.sortie.find("il ne peut contenir que les caracteres A-Z a-z 0-9 _ . -"), std::string::npos)
        << nom << r.sortie;
    // nothing made, and a function built otherwise refuses to prepare or exchange
    Fonction_externe_nD f(nom, Tableau<std::string>(), Tableau<Enum_GrandeurGlobale>(), Tableau<std::string>(), 1);
    KV_EXPECT_STOP(f.InitialisationPipesNommes(), "ne peut pas former le nom de ses tubes nommes");
    EXPECT_EQ(Execute([&] { f.Valeur_FnD_tab_scalaire(nullptr); }).issue, Issue::calcul) << nom;
  }
  EXPECT_TRUE(std::filesystem::is_empty("sous"));
  for (const auto& e : std::filesystem::directory_iterator(rep.Chemin()))
    EXPECT_EQ(e.path().string().find("FIFO"), std::string::npos) << e.path();
  EXPECT_FALSE(std::filesystem::exists(rep.Chemin().parent_path() / "f_envoi_Kv.FIFO"));

  // two functions defined in place share the pipes "__envoi_Kv.FIFO" and "__reception_Kv.FIFO"
  Fonction_externe_nD a("_"), b("_");
  EXPECT_EQ(a.Envoi(), "__envoi_Kv.FIFO");
  EXPECT_EQ(a.Envoi(), b.Envoi());
  EXPECT_EQ(a.Reception(), "__reception_Kv.FIFO");
}

// Refused definitions: the messages of the reader and a reading error, code -1.
TEST(Fonction_externe_nD, DefinitionsRefusees)
{
  RepertoireTemporaire rep;
  GlobalesExterne g;
  struct Cas
  {
    std::string corps;
    const char* message;
  };
  std::string liste_200 = " deb_list_var_";
  for (int i = 0; i < 200; ++i)
    liste_200 += " V__u";
  const std::vector<Cas> cas = {
      {" un_argument= a\n nb_double_ret_ 1 elements\nfin_parametres_fonction_externe_\n",
       " fin_parametres_fonction_externe_ et par contre la ligne courante contient un mot cle global  "},
      {" deb_list_var_ a b\n nb_double_ret_ 1\nfin_parametres_fonction_externe_\n",
       "\n erreur de lecture au niveau d'une liste de variable   deb_list_var_ nom1 nom2 ... fin_list_var_"},
      {liste_200 + " fin_list_var_\n nb_double_ret_ 1\nfin_parametres_fonction_externe_\n",
       "\n erreur de lecture au niveau d'une liste de variable  "},
      {" un_argument= a\n nb_double_ret_ 0\nfin_parametres_fonction_externe_\n",
       "\n erreur en lecture du nombre de grandeur en retour de fonction externe  qui doit etre >= 1,  on a lu : 0"},
      {" un_argument= a\n nb_double_ret_ 1 valeur= 3\nfin_parametres_fonction_externe_\n",
       "\n erreur en lecture d'un parametre, le mot cle est inconnu  on a lu : valeur="},
      {" un_argument= a\nfin_parametres_fonction_externe_\n",
       "\n erreur en definition de la fonction externe, il manque le dimensionnement du vecteur de retour !! "},
      // the closing keyword on the first record: nothing is read
      {"fin_parametres_fonction_externe_ nb_double_ret_ 1\n",
       "il manque le dimensionnement du vecteur de retour"},
      {" un_argument=\n nb_double_ret_ 1\nfin_parametres_fonction_externe_\n", "\n erreur de lecture inconnue  "},
  };
  for (const Cas& c : cas)
  {
    const Resultat r = LitEnErreur("f_ext FONCTION_EXTERNE_ND\n" + c.corps);
    EXPECT_EQ(r.issue, Issue::lecture) << c.corps << r.sortie;
    EXPECT_EQ(r.code, -1);
    EXPECT_NE(r.sortie.find(c.message), std::string::npos) << c.corps << r.sortie;
  }
  // 199 names closed on their record are accepted
  std::string liste_199 = " deb_list_var_";
  for (int i = 0; i < 199; ++i)
    liste_199 += " V__u";
  std::unique_ptr<Fonction_externe_nD> f;
  const Resultat r = Execute([&] {
    f = Lit("f_ext FONCTION_EXTERNE_ND\n" + liste_199 +
            " fin_list_var_\n permet_affichage_ 0 Tenseur_base_ad_hoc_ 1\n nb_double_ret_ 2\n"
            "fin_parametres_fonction_externe_\n");
  });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  EXPECT_EQ(f->NbVariable(), 1);
  EXPECT_EQ(f->NbComposante(), 2);
  EXPECT_EQ(f->Absolue(), 1);
}

// The entry for global arguments only: a function with a local argument is refused
// before anything is sent, as is a call with a wrong number of arguments; a function of
// globals only evaluates through the pipes.
TEST(Fonction_externe_nD, EntreeDesVariablesGlobales)
{
  RepertoireTemporaire rep;
  GlobalesExterne g;
  std::unique_ptr<Fonction_externe_nD> f;
  ASSERT_EQ(Execute([&] { f = Lit(def_f_ext); }).issue, Issue::normale);
  {
    ProgrammeExterne pair(rep.Chemin(), "f_ext", "normal");
    const Resultat r = Execute([&] { f->Valeur_pour_variables_globales(); });
    EXPECT_EQ(r.issue, Issue::calcul);
    EXPECT_NE(r.sortie.find("\n *** erreur d'appel de fonction nD, on ne devrait pas avoir de variables autre que globales !! "),
              std::string::npos)
        << r.sortie;
    // as many values as arguments, or nothing is sent either
    Tableau<double> trois(3, 1.);
    const Resultat r3 = Execute([&] { f->Valeur_FnD_tab_scalaire(&trois); });
    EXPECT_EQ(r3.issue, Issue::calcul);
    EXPECT_NE(r3.sortie.find("\n *** pb de dimensions d'argument non coherentes !!  taille_xi 3, tab_fVal.Taille()= 4"),
              std::string::npos)
        << r3.sortie;
    usleep(100000);
    EXPECT_EQ(RepertoireTemporaire::Lire("f_ext_requetes.bin"), "");
  }

  std::unique_ptr<Fonction_externe_nD> t;
  ASSERT_EQ(Execute([&] {
              t = Lit("temps FONCTION_EXTERNE_ND\n un_argument= temps_courant\n nb_double_ret_ 1\n"
                      "fin_parametres_fonction_externe_\n",
                      "temps");
            }).issue,
            Issue::normale);
  ProgrammeExterne pair(rep.Chemin(), "temps", "normal");
  Tableau<double>* res = nullptr;
  const Resultat r = Execute([&] { res = t->Valeur_pour_variables_globales(); });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  EXPECT_EQ((*res)(1), 1. + 2.5);
  EXPECT_EQ(pair.Attendre(), 0);
}

// A local name that becomes a user variable after the reading moves to the globals: a
// name declared twice is then sent once, and the request is sized accordingly.
TEST(Fonction_externe_nD, ArgumentDevenuGlobal)
{
  RepertoireTemporaire rep;
  GlobalesExterne g;
  std::unique_ptr<Fonction_externe_nD> f;
  ASSERT_EQ(Execute([&] {
              f = Lit("f_ext FONCTION_EXTERNE_ND\n un_argument= V__w un_argument= V__w\n nb_double_ret_ 1\n"
                      "fin_parametres_fonction_externe_\n");
            }).issue,
            Issue::normale);
  EXPECT_EQ(f->NbVariable_locale(), 2);
  TypeQuelconque w(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(4.));
  g.para.Ajout_grandeur_consultable(&w, "V__w");
  EXPECT_TRUE(f->Mise_a_jour_variables_globales());
  EXPECT_EQ(f->NbVariable(), 1);
  ProgrammeExterne pair(rep.Chemin(), "f_ext", "normal");
  Tableau<double>* res = nullptr;
  const Resultat r = Execute([&] { res = f->Valeur_pour_variables_globales(); });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  EXPECT_EQ((*res)(1), 1. + 4.);
  const std::vector<Requete> req = Requetes("f_ext");
  ASSERT_EQ(req.size(), 1u);
  EXPECT_EQ(req[0].n, 1);
}

// The restart record as written, and a function read back from it that evaluates with
// the same arguments, values and pipes.
TEST(Fonction_externe_nD, EnregistrementDeReprise)
{
  RepertoireTemporaire rep;
  GlobalesExterne g;
  std::unique_ptr<Fonction_externe_nD> f;
  ASSERT_EQ(Execute([&] { f = Lit(def_f_ext); }).issue, Issue::normale);
  std::ostringstream sort;
  f->Ecriture_base_info(sort, 1);
  const std::string texte = sort.str();
  EXPECT_EQ(texte.rfind("\n <FONCTION_EXTERNE_ND>   Fonction_externe_nD  \n arguments= ", 0), 0u) << texte;
  EXPECT_NE(texte.find("\n taille_vecteur_de_retour: 3 \n </FONCTION_EXTERNE_ND> \n"), std::string::npos) << texte;
  std::ostringstream rien;
  f->Ecriture_base_info(rien, 2);
  EXPECT_EQ(rien.str(), "");

  Fonction_externe_nD relue("f_ext");
  std::istringstream ent(texte);
  ASSERT_EQ(Execute([&] { relue.Lecture_base_info(ent, 1); }).issue, Issue::normale);
  EXPECT_EQ(relue.NbComposante(), 3);
  EXPECT_EQ(relue.Nom_variables(), f->Nom_variables());
  EXPECT_EQ(relue.Enu_variables_globales(), f->Enu_variables_globales());
  EXPECT_EQ(relue.Nom_variables_globales(), f->Nom_variables_globales());
  EXPECT_EQ(relue.Envoi(), f->Envoi());
  ProgrammeExterne pair(rep.Chemin(), "f_ext", "normal");
  Tableau<double> xi(2);
  xi(1) = 2.;
  xi(2) = 3.;
  Tableau<double>* res = nullptr;
  const Resultat r = Execute([&] { res = relue.Valeur_FnD_tab_scalaire(&xi); });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  EXPECT_EQ((*res)(3), Attendu(3, {2., 3., 2.5, 7.}));

  // records refused: another kind, no size keyword, a size the record cannot hold
  struct Cas
  {
    std::string texte;
    const char* message;
  };
  std::string sans_taille = texte, trop = texte, nulle = texte;
  sans_taille.replace(sans_taille.find("taille_vecteur_de_retour:"), 25, "taille_vecteur:");
  trop.replace(trop.find("taille_vecteur_de_retour: 3"), 27, "taille_vecteur_de_retour: 116");
  nulle.replace(nulle.find("taille_vecteur_de_retour: 3"), 27, "taille_vecteur_de_retour: 0");
  std::string autre = texte;
  autre.replace(autre.find(" Fonction_externe_nD "), 21, " Fonction_autre ");
  const std::vector<Cas> cas = {
      {autre, "\n Fonction_externe_nD::Lecture_base_info(... "},
      {sans_taille, " on a lu : taille_vecteur: alors que l'on attendait: taille_vecteur_de_retour:"},
      {trop, "doit etre entre 1 et 115"},
      {nulle, "doit etre entre 1 et 115"},
  };
  for (const Cas& c : cas)
  {
    Fonction_externe_nD h("f_ext");
    std::istringstream e(c.texte);
    KV_EXPECT_STOP(h.Lecture_base_info(e, 1), c.message);
  }
}

// Display at levels 0 and 1.
TEST(Fonction_externe_nD, Affichage)
{
  RepertoireTemporaire rep;
  GlobalesExterne g;
  std::unique_ptr<Fonction_externe_nD> f;
  ASSERT_EQ(Execute([&] { f = Lit(def_f_ext); }).issue, Issue::normale);
  const std::string a0 = kvtest::CaptureCout([&] { f->Affiche(0); });
  EXPECT_EQ(a0.rfind(" Fonction_externe_nD f_ext  \n arguments= Tableau :taille= 2 a b ", 0), 0u) << a0;
  for (const char* t : {"  \n variables_globales_en_enumere= taille 1  temps_courant ",
                        "  \n variables_globales_en_string= taille 1  V__u ", "\n taille vecteur de retour: 3",
                        "\n f(x)= fonction utilisateur externe, dialogue via des pipes nommes",
                        "\n pipe d'envoi:  f_ext_envoi_Kv.FIFO , pipe de reception: f_ext_reception_Kv.FIFO"})
    EXPECT_NE(a0.find(t), std::string::npos) << t << "\n" << a0;
  EXPECT_EQ(a0.find("derniers parametres d'appel"), std::string::npos);
  EXPECT_NE(a0.find("\n ----- fin fonction Fonction_externe_nD ----- "), std::string::npos);

  ProgrammeExterne pair(rep.Chemin(), "f_ext", "normal");
  Tableau<double> xi(2);
  xi(1) = 1.5;
  xi(2) = -2.;
  ASSERT_EQ(Execute([&] { f->Valeur_FnD_tab_scalaire(&xi); }).issue, Issue::normale);
  const std::string a1 = kvtest::CaptureCout([&] { f->Affiche(1); });
  EXPECT_NE(a1.find("\n derniers parametres d'appel:  para(1)= 1.5 para(2)= -2 para(3)= 2.5 para(4)= 7"),
            std::string::npos)
      << a1;
  EXPECT_NE(a1.find("\n type_de_fonction: FONCTION_EXTERNE_ND"), std::string::npos) << a1;
}

// The factory builds the kind empty, under its name; copies share the pipes and the
// number of values; a function of another kind is neither copied nor assigned.
TEST(Fonction_externe_nD, FabriqueEtCopies)
{
  RepertoireTemporaire rep;
  GlobalesExterne g;
  std::unique_ptr<Fonction_nD> neuve(Fonction_nD::New_Fonction_nD("neuve", FONCTION_EXTERNE_ND));
  ASSERT_EQ(neuve->Type_Fonction(), FONCTION_EXTERNE_ND);
  EXPECT_EQ(static_cast<Fonction_externe_nD&>(*neuve).Envoi(), "neuve_envoi_Kv.FIFO");
  EXPECT_EQ(neuve->NbComposante(), 0);

  std::unique_ptr<Fonction_externe_nD> f;
  ASSERT_EQ(Execute([&] { f = Lit(def_f_ext); }).issue, Issue::normale);
  std::unique_ptr<Fonction_nD> copie(Fonction_nD::New_Fonction_nD(*f));
  ASSERT_EQ(copie->Type_Fonction(), FONCTION_EXTERNE_ND);
  EXPECT_EQ(copie->NbComposante(), 3);
  EXPECT_EQ(static_cast<Fonction_externe_nD&>(*copie).Envoi(), "f_ext_envoi_Kv.FIFO");
  Fonction_externe_nD affectee("autre");
  affectee = *f;
  EXPECT_EQ(affectee.Reception(), "f_ext_reception_Kv.FIFO");
  EXPECT_EQ(affectee.NbVariable(), 4);

  ProgrammeExterne pair(rep.Chemin(), "f_ext", "normal", 2);
  Tableau<double> xi(2, 1.);
  Tableau<double>* res = nullptr;
  Resultat r = Execute([&] { res = copie->Valeur_FnD_tab_scalaire(&xi); });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  EXPECT_EQ(res->Taille(), 3);
  r = Execute([&] { res = affectee.Valeur_FnD_tab_scalaire(&xi); });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  EXPECT_EQ((*res)(1), Attendu(1, {1., 1., 2.5, 7.}));
  EXPECT_EQ(pair.Attendre(), 0);

  FonctionEssai essai("essai");
  KV_EXPECT_STOP(Fonction_externe_nD c(essai),
                 "\n erreur dans le constructeur de copie pour une  Fonction_externe_nD  à partir d'une instance générale ");
  KV_EXPECT_STOP(affectee = static_cast<const Fonction_nD&>(essai),
                 "\n *** erreur d'affectation entre fonction nD f_ext et essai\n Fonction_externe_nD::operator= (...");
  EXPECT_EQ(affectee.NbComposante(), 3);
}

// Messages on the pipes: none at print level 0 (an existing FIFO is reused silently);
// with the function's own level, creation or reuse, then the exchange's traces.
TEST(Fonction_externe_nD, TracesDesTubesEtDeLEchange)
{
  RepertoireTemporaire rep;
  GlobalesExterne g;
  Resultat r = Execute([&] { Lit(def_f_ext); });
  ASSERT_EQ(r.issue, Issue::normale);
  EXPECT_EQ(r.sortie.find("pipe nomme"), std::string::npos) << r.sortie;
  r = Execute([&] { Lit(def_f_ext); });
  EXPECT_EQ(r.sortie.find("pipe nomme"), std::string::npos) << r.sortie;

  std::string bavarde = def_f_ext;
  bavarde.insert(bavarde.find("  nb_double_ret_"), "  permet_affichage_ 4\n");
  std::unique_ptr<Fonction_externe_nD> f;
  r = Execute([&] { f = Lit(bavarde, "g_ext"); });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  EXPECT_NE(r.sortie.find("\n creation du pipe nomme: g_ext_envoi_Kv.FIFO pour la  fonction externe g_ext"),
            std::string::npos)
      << r.sortie;
  EXPECT_NE(r.sortie.find("\n creation du pipe nomme: g_ext_reception_Kv.FIFO pour la  fonction externe g_ext"),
            std::string::npos);
  r = Execute([&] { Lit(bavarde, "g_ext"); });
  EXPECT_NE(r.sortie.find("\n utilisation du pipe nomme: g_ext_envoi_Kv.FIFO pour la  fonction externe g_ext"),
            std::string::npos)
      << r.sortie;

  ProgrammeExterne pair(rep.Chemin(), "g_ext", "entiers");
  Tableau<double> xi(2);
  xi(1) = 1.5;
  xi(2) = -2.;
  r = Execute([&] { f->Valeur_FnD_tab_scalaire(&xi); });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  for (const char* t : {"\n ecriture de 4 reels ", "\n variable 1= 1.5", "\n variable 4= 7",
                        "\n lecture de 10 reels ", "\n resultat 1= 34", "\n resultat 3= 36",
                        "\n KVpp: fermeture du tube en lecture: g_ext_reception_Kv.FIFO"})
    EXPECT_NE(r.sortie.find(t), std::string::npos) << t << "\n" << r.sortie;
  EXPECT_EQ(r.sortie.find("ouverture du tube"), std::string::npos);
}

// The command template: the short example, and the documented one; both examples read back.
TEST(Fonction_externe_nD, ModeleDeCommande)
{
  struct Cas
  {
    const char* reponse;
    const char* texte;
  };
  const Cas cas[] = {{"o\n", "\n# exemple de definition d'une fonction Fonction_externe_nD qui renvoi une seule valeur (un reel) "
                              "\n exemple_fonct_ext_nD  FONCTION_EXTERNE_ND "
                              "\n   un_argument= i un_argument= j   \n   nb_double_ret_  1 "
                              "\n   fin_parametres_fonction_externe_  \n"},
                     {"", "\n exemple_fonct_ext_nD  FONCTION_EXTERNE_ND "},
                     {"d\n", "<nom fonction>_reception_Kv.FIFO"}};
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    GlobalesExterne g;
    auto n = LecteurArguments({"KVpp", "-n", "neuf"});
    kvtest::CaptureCout([&] { n->OuvrirFichier(); });
    Fonction_externe_nD modele("_");
    {
      kvtest::CinScript cin(c.reponse);
      const std::string question = kvtest::CaptureCout([&] { modele.Info_commande_Fonctions_nD(*n); });
      EXPECT_NE(question.find(" \ndefinition standart (rep o) ou documentation exhaustive (rep n'importe quoi) ? "),
                std::string::npos);
    }
    n->fermeture_pointInfo();
    const std::string ecrit = RepertoireTemporaire::Lire("neuf.info");
    EXPECT_NE(ecrit.find(c.texte), std::string::npos) << c.reponse << ecrit;
    const std::size_t debut = ecrit.find("exemple_fonct_ext_nD");
    ASSERT_NE(debut, std::string::npos);
    std::unique_ptr<Fonction_externe_nD> f;
    const Resultat r = Execute([&] { f = Lit(ecrit.substr(debut), "exemple_fonct_ext_nD"); });
    ASSERT_EQ(r.issue, Issue::normale) << c.reponse << r.sortie;
    ASSERT_EQ(f->NbVariable_locale(), 2);
    EXPECT_EQ(f->Nom_variables()(1), "i");
    EXPECT_EQ(f->Nom_variables()(2), "j");
    EXPECT_EQ(f->NbComposante(), 1);
  }
}

// In the registry: read from the section, evaluated through the pipes, and again after the
// registry's restart record has been written and read back.
TEST(Fonction_externe_nD, DansLeRegistre)
{
  GlobalesExterne g;
  SectionFonctions s("", def_f_ext);
  Fonction_nD* f = s.fonctions_nD.Trouve("f_ext");
  ASSERT_NE(f, nullptr) << s.sortie;
  ASSERT_EQ(f->Type_Fonction(), FONCTION_EXTERNE_ND);
  EXPECT_TRUE(s.fonctions_nD.Complet());
  ProgrammeExterne pair(s.fichier.rep.Chemin(), "f_ext", "normal", 2);
  Tableau<double> xi(2);
  xi(1) = 1.;
  xi(2) = 2.;
  Tableau<double>* res = nullptr;
  Resultat r = Execute([&] { res = f->Valeur_FnD_tab_scalaire(&xi); });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  EXPECT_EQ((*res)(2), Attendu(2, {1., 2., 2.5, 7.}));

  std::ostringstream sort;
  s.fonctions_nD.Ecriture_base_info(sort, 1);
  LesFonctions_nD relues;
  std::istringstream ent(sort.str());
  r = Execute([&] { relues.Lecture_base_info(ent, 1); });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie << sort.str();
  Fonction_nD* g_relue = relues.Trouve("f_ext");
  ASSERT_NE(g_relue, nullptr);
  EXPECT_EQ(static_cast<Fonction_externe_nD*>(g_relue)->Envoi(), "f_ext_envoi_Kv.FIFO");
  xi(1) = 5.;
  r = Execute([&] { res = g_relue->Valeur_FnD_tab_scalaire(&xi); });
  ASSERT_EQ(r.issue, Issue::normale) << r.sortie;
  EXPECT_EQ((*res)(3), Attendu(3, {5., 2., 2.5, 7.}));
  EXPECT_EQ(pair.Attendre(), 0);
}

// A peer that never answers does not hold the run: a stop asked for meanwhile ends the
// evaluation with ErrCalculFct_nD, the stop itself being left to the next polling point;
// the error exit stays unspent. Peer absent (the request cannot go out), peer that never
// opens its reply pipe, peer that opens it and writes nothing.
TEST(Fonction_externe_nD, PairMuetEtArretDemande)
{
  struct Cas
  {
    const char* mode;  // empty: no peer at all
    const char* message;
  };
  const Cas cas[] = {
      {"", "\n *** erreur en ecriture des parametre de la fonction externe f_ext\n ouverture impossible du tube "
           "f_ext_envoi_Kv.FIFO : interrompu par un signal"},
      {"muet", "\n *** erreur en lecture des resultats de la fonction externe f_ext\n ouverture impossible du tube "
               "f_ext_reception_Kv.FIFO : interrompu par un signal"},
      {"muet_ouvert", "\n *** erreur en lecture des resultats de la fonction externe f_ext\n lecture sur le tube "
                      "f_ext_reception_Kv.FIFO : interrompu par un signal (arret ou menu demande) apres 0 octets sur "
                      "32 attendus"},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    GlobalesExterne g;
    std::unique_ptr<Fonction_externe_nD> f;
    Execute([&] { f = Lit(def_f_ext); });
    ASSERT_TRUE(f);
    Tableau<double> xi(2, 1.);
    const int sorties_avant = Nombre_appels_Sortie();
    std::unique_ptr<ProgrammeExterne> pair;
    if (*c.mode != '\0')
      pair = std::make_unique<ProgrammeExterne>(rep.Chemin(), "f_ext", c.mode);
    const auto debut = std::chrono::steady_clock::now();
    Resultat r;
    int sorties_apres;
    bool attente;
    {
      // the stop comes once the peer has fallen silent
      InterruptionDifferee interruption(100, *c.mode != '\0' ? "f_ext_muet" : nullptr);
      r = Execute([&] { f->Valeur_FnD_tab_scalaire(&xi); });
      sorties_apres = Nombre_appels_Sortie();
      attente = interruption.Arrete();
    }
    const double duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    EXPECT_EQ(r.issue, Issue::calcul) << c.mode << r.sortie;
    EXPECT_NE(r.sortie.find(c.message), std::string::npos) << c.mode << r.sortie;
    EXPECT_NE(r.sortie.find("\n ** erreur \n Valeur_FnD_tab_scalaire(..."), std::string::npos) << c.mode;
    EXPECT_TRUE(attente) << c.mode;
    EXPECT_LT(duree, 20.) << c.mode;
    EXPECT_EQ(sorties_apres, sorties_avant) << c.mode;
  }
}
