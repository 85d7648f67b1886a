// The project driver in process: head of the command file, run modes, reading order and
// markers, first-pass checks, the calculations that refuse thermal meshes, and a static
// calculation of a small cube against the exact solution.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ElementThermiqueFactice.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "algorithms/Algori.h"
#include "conditions/LesCondLim.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/Resultats.h"
#include "project/Projet.h"
#include "project/PrototypesElements.h"

namespace {

// A cube of side 1 cut into n x n x n 8-node hexahedra, written as "cube.kor" and
// "cube.lis": node references of the faces x=0, y=0, z=0 and z=1, element reference of
// all elements.
void EcritCube(int n)
{
  std::ostringstream kor, lis;
  auto num = [n](int i, int j, int k) { return 1 + i + (n + 1) * (j + (n + 1) * k); };
  const int nbn = (n + 1) * (n + 1) * (n + 1);
  kor << "nom_maillage CUBE\nnoeuds\n " << nbn << " NOEUDS\n";
  std::ostringstream x0, y0, z0, top;
  for (int k = 0; k <= n; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i)
      {
        const int q = num(i, j, k);
        kor << " " << q << " " << double(i) / n << " " << double(j) / n << " " << double(k) / n << "\n";
        if (i == 0) x0 << " " << q;
        if (j == 0) y0 << " " << q;
        if (k == 0) z0 << " " << q;
        if (k == n) top << " " << q;
      }
  kor << "elements\n " << n * n * n << " ELEMENTS\n";
  std::ostringstream tous;
  int e = 0;
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i)
      {
        ++e;
        kor << " " << e << " HEXAEDRE LINEAIRE " << num(i, j, k) << " " << num(i + 1, j, k) << " "
            << num(i + 1, j + 1, k) << " " << num(i, j + 1, k) << " " << num(i, j, k + 1) << " "
            << num(i + 1, j, k + 1) << " " << num(i + 1, j + 1, k + 1) << " " << num(i, j + 1, k + 1) << "\n";
        tous << " " << e;
      }
  lis << " N_X0" << x0.str() << "\n N_Y0" << y0.str() << "\n N_Z0" << z0.str() << "\n N_TOP" << top.str()
      << "\n E_EALL" << tous.str() << "\n";
  RepertoireTemporaire::Ecrire("cube.kor", kor.str());
  RepertoireTemporaire::Ecrire("cube.lis", lis.str());
}

const std::string kTete = "dimension 3\nniveau_commentaire 0\nTYPE_DE_CALCUL\nnon_dynamique\n";
const std::string kMaillage = "< cube.kor\n< cube.lis\n";
const std::string kMateriaux = "choix_materiaux\n  E_EALL ACIER\nmateriaux\n  ACIER ISOELAS\n    200000. 0.3\n";
const std::string kMasse = "masse_volumique\n  E_EALL 1.0\n";
// rollers on x=0, y=0, z=0 and the top moved by delta along z
const std::string kBlocages = "blocages\n  N_X0 UX\n  N_Y0 UY\n  N_Z0 UZ\n  N_TOP 'UZ= 0.001'\n";
const std::string kControle =
    "controle\n  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-11\n  SAUVEGARDE 0\n";
const std::string kResultats = "resultats pas_de_sortie_finale_\n  COPIE 0\n";

// The whole command file of the cube, the text fin at its end.
std::string FichierCube(const std::string& fin = "_fin_point_info_\n")
{
  return kTete + kMaillage + kMateriaux + kMasse + "charges\n" + kBlocages + kControle + kResultats + fin;
}

// A project built on the command file "t.info" holding info, run from a fresh directory
// with no console.
class ProjetEssai
{
 public:
  explicit ProjetEssai(const std::string& info, std::vector<const char*> args = {"KVpp", "-f", "t"})
      : cin_("")
  {
    RepertoireTemporaire::Ecrire("t.info", info);
    sortie_ = kvtest::CaptureCout([&] { projet_ = std::make_unique<Projet>(mode_, int(args.size()), args.data()); });
  }
  Projet& operator*() { return *projet_; }
  Projet* operator->() { return projet_.get(); }
  const std::string& Mode() const { return mode_; }
  const std::string& Sortie() const { return sortie_; }

 private:
  kvtest::CinScript cin_;
  PrototypesElements prototypes_;  // as in the program, built first and outliving the project
  std::string mode_;
  std::string sortie_;
  std::unique_ptr<Projet> projet_;
};

// The texts appear in out in this order.
void AttendDansLOrdre(const std::string& out, const std::vector<std::string>& textes)
{
  std::size_t p = 0;
  for (const std::string& t : textes)
  {
    const std::size_t q = out.find(t, p);
    ASSERT_NE(q, std::string::npos) << "[" << t << "] missing or out of order in:\n" << out;
    p = q + t.size();
  }
}

TEST(Projet, HeadOfTheCommandFile)
{
  struct Cas
  {
    std::string tete;
    int dimension;
    int niveau;
    bool message_dimension;
    std::string version;
  };
  const std::vector<Cas> cas = {
      {"dimension 2\n", 2, 2, false, ""},
      {"", 3, 2, true, ""},
      {"dimension 1\nniveau_commentaire 12\n", 1, 10, false, ""},
      {"numero_version 7.036\ndimension 3\nniveau_commentaire 4\n", 3, 4, false, "7.036"},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    ProjetEssai p(c.tete + "TYPE_DE_CALCUL\nnon_dynamique\n_fin_point_info_\n");
    EXPECT_EQ(p.Mode(), "calcul_elements_finis") << c.tete;
    EXPECT_EQ(ParaGlob::Dimension(), c.dimension) << c.tete;
    EXPECT_EQ(ParaGlob::NiveauImpression(), c.niveau) << c.tete;
    EXPECT_EQ(p.Sortie().find("mot clé dimension non trouvé, on retiend la dimension 3 par défaut") !=
                  std::string::npos,
              c.message_dimension)
        << c.tete;
    EXPECT_EQ(ParaGlob::NbVersionsurfichier(), c.version) << c.tete;
    EXPECT_NE(p->Algori_projet(), nullptr);
    EXPECT_NE(p->LesMaillages_projet(), nullptr);
    EXPECT_EQ(ParaGlob::param, p->ParaGlob_projet());
  }
  // the global parameters go with the project
  EXPECT_EQ(ParaGlob::param, nullptr);
}

TEST(Projet, LanguageRecordInFrontOfTheDimension)
{
  RepertoireTemporaire rep;
  ProjetEssai p("lang ENGLISH\ndimension 3\nTYPE_DE_CALCUL\nnon_dynamique\n_fin_point_info_\n");
  EXPECT_TRUE(ParaGlob::Anglais());
}

TEST(Projet, DimensionFourStopsTheConstruction)
{
  RepertoireTemporaire rep;
  kvtest::CinScript cin("");
  RepertoireTemporaire::Ecrire("t.info", "dimension 4\nTYPE_DE_CALCUL\nnon_dynamique\n_fin_point_info_\n");
  std::string mode;
  std::vector<const char*> args = {"KVpp", "-f", "t"};
  const auto r = kvtest::ExecuteJusquArret([&] { Projet projet(mode, 3, args.data()); });
  EXPECT_TRUE(r.arrete);
  EXPECT_FALSE(r.finale);  // a first error exit
  AttendDansLOrdre(r.sortie, {"\n erreur en lecture de la dimension du probleme ",
                              " \n la dimension doit etre 1 ou 2 ou 3 , ici la valeur lue = 4 !! ",
                              "** lecture de la dimension du probleme **", "\n erreur de lecture,  ",
                              "** lecture du type d'algorithme **"});
  EXPECT_EQ(ParaGlob::param, nullptr);
}

TEST(Projet, ModesWithoutCalculation)
{
  struct Cas
  {
    std::vector<const char*> args;
    std::string message;
  };
  const std::vector<Cas> cas = {
      {{"KVpp", "-h"}, "\n*** on ne sait pas quoi faire !! "},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    ProjetEssai p("", c.args);
    EXPECT_EQ(p.Mode(), "fin") << c.args[1];
    EXPECT_NE(p.Sortie().find(c.message), std::string::npos) << p.Sortie();
    EXPECT_EQ(p->LesMaillages_projet(), nullptr);
    EXPECT_FALSE(RepertoireTemporaire::Existe("neuf.info"));
    EXPECT_FALSE(RepertoireTemporaire::Existe("Korvelpp.xsd"));
  }
}

TEST(Projet, ReadingEndsAtTheMarkerOrAtTheEndOfTheFile)
{
  // the end of the file is read as the end marker: the section it cuts keeps its records
  // (every support of the cube) and the first pass of the calculation follows
  const std::vector<std::string> cas = {
      FichierCube(),
      FichierCube(""),
      kTete + kMaillage + kMateriaux + kMasse + "charges\n" + kBlocages,
  };
  for (const std::string& info : cas)
  {
    RepertoireTemporaire rep;
    EcritCube(1);
    ProjetEssai p(info);
    std::string out = kvtest::CaptureCout([&] { p->Lecture(); });
    EXPECT_EQ(p->ParaGlob_projet()->EtatDeLaLecturePointInfo(), 0) << info;
    EXPECT_NE(out.find("\n ======== fin de la lecture, Projet::Lecture( ...==========="), std::string::npos) << out;
    const std::string blocages = kvtest::CaptureCout([&] { p->LesCondLim_projet()->Affiche1(); });
    for (const char* ref : {"N_X0", "N_Y0", "N_Z0", "N_TOP"})
      EXPECT_NE(blocages.find(ref), std::string::npos) << ref << "\n" << blocages;
    bool encore = true;
    out = kvtest::CaptureCout([&] { encore = p->Lecture_secondaire(); });
    EXPECT_FALSE(encore);
    EXPECT_EQ(p->LesMaillages_projet()->Nombre_noeud(1), 8);
  }
}

TEST(Projet, FurtherPartIsReadAfterTheCalculation)
{
  RepertoireTemporaire rep;
  EcritCube(1);
  ProjetEssai p(FichierCube("_suite_point_info_\ncontrole\n  TEMPSFIN 2.\n_fin_point_info_\n"));
  kvtest::CaptureCout([&] { p->Lecture(); });
  bool lu = false;
  const std::string out = kvtest::CaptureCout([&] { lu = p->Lecture_secondaire(); });
  EXPECT_TRUE(lu);
  EXPECT_NE(out.find("\n ======== lecture secondaire terminee ======== "), std::string::npos);
  EXPECT_GE(p->ParaGlob_projet()->EtatDeLaLecturePointInfo(), 1);
  kvtest::CaptureCout([&] { lu = p->Lecture_secondaire(); });
  EXPECT_FALSE(lu);
}

TEST(Projet, ElementDataAfterTheBoundaryConditionsAreRead)
{
  RepertoireTemporaire rep;
  EcritCube(1);
  // masse_volumique after blocages: read by the second call of the element-data reader
  ProjetEssai p(kTete + kMaillage + kMateriaux + "charges\n" + kBlocages + kMasse + kControle + kResultats +
                "_fin_point_info_\n");
  kvtest::CaptureCout([&] { p->Lecture(); });
  EXPECT_EQ(p->ParaGlob_projet()->EtatDeLaLecturePointInfo(), 0);
  const auto r = kvtest::ExecuteJusquArret([&] { p->Calcul(); });
  EXPECT_FALSE(r.arrete) << r.sortie;
}

TEST(Projet, IncompleteMeshStopsTheFirstPass)
{
  RepertoireTemporaire rep;
  EcritCube(1);
  ProjetEssai p(kTete + kMaillage + kMateriaux + "charges\n" + kBlocages + kControle + kResultats +
                "_fin_point_info_\n");
  kvtest::CaptureCout([&] { p->Lecture(); });
  KV_EXPECT_STOP(p->Calcul(), "\n le maillage n'est pas complet avant le calcul, il faut completer les donnees "
                              " Projet::Calcul () ");
}

TEST(Projet, CopyEchoesTheDataAndTheRunGoesOn)
{
  RepertoireTemporaire rep;
  EcritCube(1);
  std::string info = FichierCube();
  info.replace(info.find("COPIE 0"), 7, "COPIE 1");
  ProjetEssai p(info);
  const auto r = kvtest::ExecuteJusquArret([&] { p->Lecture(); });
  EXPECT_FALSE(r.arrete) << r.sortie;
  EXPECT_TRUE(p->Resultats_projet()->Copie());
  EXPECT_NE(r.sortie.find("E_EALL"), std::string::npos);  // the references read are echoed
  EXPECT_FALSE(kvtest::ExecuteJusquArret([&] { p->Calcul(); }).arrete);
}

TEST(Projet, ReadingErrorWithoutConsoleEndsOnTheErrorExit)
{
  RepertoireTemporaire rep;
  EcritCube(1);
  std::string info = FichierCube();
  info.replace(info.find("ISOELAS"), 7, "LOI_INCONNUE");
  ProjetEssai p(info);
  const auto r = kvtest::ExecuteJusquArret([&] { p->Lecture(); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("\n **** erreur en lecture, voulez-vous sortir les informations actuellement lues ?"),
            std::string::npos);
  EXPECT_TRUE(Sortie_sur_erreur());
}

TEST(Projet, AFurtherPartThatTheCalculationCannotTakeIsRefusedBeforeIt)
{
  // buckling cannot go on with a further part: refused at reading, before any calculation;
  // statics takes it
  const std::string suite = "_suite_point_info_\ncontrole\n  TEMPSFIN 2.\n_fin_point_info_\n";
  for (const bool refuse : {true, false})
  {
    RepertoireTemporaire rep;
    EcritCube(1);
    std::string info = FichierCube(suite);
    if (refuse)
      info.replace(info.find("non_dynamique\n"), 14,
                   "flambement_lineaire_en_implicite_non_dynamique\n  PARA_TYPE_DE_CALCUL\n"
                   "  methode_et_nbDeValeurPropre= 1 1\n");
    ProjetEssai p(info);
    const auto r = kvtest::ExecuteJusquArret([&] { p->Lecture(); });
    EXPECT_EQ(r.arrete, refuse) << r.sortie;
    EXPECT_EQ(r.sortie.find("n'est pas disponible pour faire un calcul avec l'option _suite_point_info_") !=
                  std::string::npos,
              refuse)
        << r.sortie;
  }
}

TEST(Projet, ARecordThatNoSectionReadsStopsTheReading)
{
  // a section out of the reading order, and a word the build does not read among the
  // element data: both would leave the rest of the file unread
  const struct
  {
    std::string info;
    const char* reste;
  } cas[] = {{kTete + kMaillage + kMateriaux + kMasse + kBlocages + "charges\n" + kControle + kResultats +
                  "_fin_point_info_\n",
              "charges"},
             {kTete + kMaillage + kMateriaux + kMasse + "inerties\n  E_EALL 1.\ncharges\n" + kBlocages + kControle +
                  kResultats + "_fin_point_info_\n",
              "inerties"}};
  for (const auto& c : cas)
  {
    RepertoireTemporaire rep;
    EcritCube(1);
    ProjetEssai p(c.info);
    const auto r = kvtest::ExecuteJusquArret([&] { p->Lecture(); });
    EXPECT_TRUE(r.arrete) << c.reste;
    EXPECT_NE(r.sortie.find(std::string("l'enregistrement \"") + c.reste + "\" n'est lu par aucune section"),
              std::string::npos)
        << r.sortie;
    EXPECT_TRUE(Sortie_sur_erreur());
  }
}

TEST(Projet, VisualisationMenuEndsWithoutConsole)
{
  struct Cas
  {
    std::string console;
    bool refus;  // the "n'est pas utilisable" message
  };
  const std::vector<Cas> cas = {{"", false}, {"\n", false}, {"O\n", false}, {"0\n", false},
                                {"F\n", true}, {"x\nf\n", true}};
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    ProjetEssai p("TYPE_DE_CALCUL\nnon_dynamique avec plus visualisation\n_fin_point_info_\n");
    kvtest::CinScript console(c.console);
    const auto r = kvtest::ExecuteJusquArret([&] { p->Visualisation_interactive(); });
    EXPECT_FALSE(r.arrete) << r.sortie;
    EXPECT_NE(r.sortie.find("\n =========== choix du module de visualisation interactive ============"),
              std::string::npos);
    EXPECT_EQ(r.sortie.find(" n'est pas utilisable, recommencez !") != std::string::npos, c.refus) << c.console;
  }
}

namespace {

// A calculation type, its lines after TYPE_DE_CALCUL, and whether it drives the elements.
struct CasTypeCalcul
{
  EnumTypeCalcul type;
  const char* lignes;
  bool pilote;
};

const CasTypeCalcul cas_types_calcul[] = {
    {non_dynamique, "non_dynamique\n", true},
    {non_dynamique_avec_contact, "non_dyna_contact\n", true},
    {dynamique_implicite, "dynamique_implicite\n", true},
    {dynamique_explicite_tchamwa, "dynamique_explicite_tchamwa\n", true},
    {flambement_lineaire_en_implicite_non_dynamique,
     "flambement_lineaire_en_implicite_non_dynamique\n  PARA_TYPE_DE_CALCUL\n  methode_et_nbDeValeurPropre= 1 1\n",
     true},
    {combiner, "combiner\n  liste_algorithmes_a_combiner_\n  dynamique_implicite\n  non_dynamique\n"
               "  fin_liste_algorithmes_a_combiner_\n", true},
    {informations, "informations\n", false},
    {utilitaires, "utilitaires\n", false},
    {umat_abaqus, "umat_abaqus\n", true},
    {dynamique_relaxation_dynam, "dynamique_relaxation_dynam\n", true},
    {dynamique_Runge_Kutta, "dynamique_Runge_Kutta\n", true},
    {dynamique_explicite_bonelli, "dynamique_explicite_bonelli\n", true},
    {dynamique_explicite, "dynamique_explicite\n", true},
    {dynamique_explicite_zhai, "dynamique_explicite_zhai\n", true},
    {dynamique_explicite_chung_lee, "dynamique_explicite_chung_lee\n", true},
};

// The cube with, as a second mesh, a rod of two thermal test elements.
std::string FichierCubeEtBarreThermique(const std::string& lignes_type)
{
  RepertoireTemporaire::Ecrire("barre.kor", std::string("nom_maillage BARRE\nnoeuds\n3 NOEUDS\n"
                                                        "1 0 0 2\n2 1 0 2\n3 2 0 2\nelements\n2 ELEMENTS\n") +
                                                "1 POUT BIE1 THERMIQUE " + ElementThermiqueFactice::variante +
                                                " 1 2\n2 POUT BIE1 THERMIQUE " + ElementThermiqueFactice::variante +
                                                " 2 3\n");
  std::string info = FichierCube();
  info.replace(info.find("non_dynamique\n"), 14, lignes_type);
  info.replace(info.find(kMaillage), kMaillage.size(), kMaillage + "< barre.kor\n");
  return info;
}

const char* const kArretNonMeca = "\n *** cas non operationnel: pour l'instant MiseAjourAlgo "
                                  " n'est prevu que pour de la meca ... \n AlgoriNonDyna::MiseAJourAlgo(...)";

class CalculsEtThermique : public ::testing::TestWithParam<CasTypeCalcul>
{
};

}  // namespace

// A calculation that drives the elements stops on a thermal mesh before it touches the
// meshes, with the message of the static update; the information and mesh-utility
// calculations read and complete it and run to their end.
TEST_P(CalculsEtThermique, SeulsLesCalculsQuiNePilotentPasLesElementsPassent)
{
  const CasTypeCalcul& c = GetParam();
  RepertoireTemporaire rep;
  ElementThermiqueFactice::Enregistre();
  EcritCube(1);
  ProjetEssai p(FichierCubeEtBarreThermique(c.lignes));
  const auto lu = kvtest::ExecuteJusquArret([&] { p->Lecture(); });
  ASSERT_FALSE(lu.arrete) << lu.sortie;
  ASSERT_EQ(p->LesMaillages_projet()->NbMaillage(), 2);
  ASSERT_EQ(p->Algori_projet()->TypeDeCalcul(), c.type);
  const auto r = kvtest::ExecuteJusquArret([&] { p->Calcul(); });
  if (c.pilote)
  {
    EXPECT_TRUE(r.arrete);
    EXPECT_EQ(r.sortie.rfind(kArretNonMeca, 0), 0u) << r.sortie;
    EXPECT_TRUE(Sortie_sur_erreur());
  }
  else
  {
    EXPECT_FALSE(r.arrete) << r.sortie;
    EXPECT_EQ(r.sortie.find(kArretNonMeca), std::string::npos) << r.sortie;
  }
}

INSTANTIATE_TEST_SUITE_P(Types, CalculsEtThermique, ::testing::ValuesIn(cas_types_calcul),
                         [](const ::testing::TestParamInfo<CasTypeCalcul>& i) {
                           return std::string(Nom_TypeCalcul(i.param.type));
                         });

// Every calculation type of the build is in the table above.
TEST(Projet, ChaqueTypeDeCalculEstEssayeSurUnMaillageThermique)
{
  for (EnumTypeCalcul t : Algori::Types_disponibles())
  {
    bool vu = false;
    for (const CasTypeCalcul& c : cas_types_calcul) vu = vu || c.type == t;
    EXPECT_TRUE(vu) << Nom_TypeCalcul(t);
  }
}

// Uniaxial stretch of the cube by rollers and a moved top: a homogeneous state whose exact
// solution for the Hooke law on the Almansi strain is known. Along z the stretch is
// l3 = 1 + delta; the free lateral faces carry no stress, so the lateral Almansi strain is
// -nu times the axial one: e1 = -nu e3 with e = (1 - 1/l^2)/2, and l1 = 1/sqrt(1 - 2 e1).
TEST(Projet, StaticStretchOfACubeMatchesTheExactSolution)
{
  RepertoireTemporaire rep;
  EcritCube(2);
  ProjetEssai p(FichierCube());
  kvtest::CaptureCout([&] { p->Lecture(); });
  const auto r = kvtest::ExecuteJusquArret([&] { p->Calcul(); });
  ASSERT_FALSE(r.arrete) << r.sortie;

  const double delta = 0.001, nu = 0.3;
  const double l3 = 1. + delta;
  const double e3 = 0.5 * (1. - 1. / (l3 * l3));
  const double e1 = -nu * e3;
  const double l1 = 1. / std::sqrt(1. - 2. * e1);
  LesMaillages& m = *p->LesMaillages_projet();
  ASSERT_EQ(m.Nombre_noeud(1), 27);
  for (int q = 1; q <= 27; ++q)
  {
    const Noeud& nd = m.Noeud_LesMaille(1, q);
    const Coordonnee& x0 = nd.Coord0();
    ASSERT_TRUE(nd.ExisteCoord2());
    const Coordonnee& x = *nd.Coord2();
    for (int i = 1; i <= 2; ++i)
      EXPECT_NEAR(x(i), l1 * x0(i), 1e-9 * (1. - l1)) << "node " << q << " axis " << i;
    EXPECT_NEAR(x(3), l3 * x0(3), 1e-12) << "node " << q;
  }
}

}  // namespace
