// The result manager: the `resultats` section of the command file, its restart block, and
// the end-of-run listing files.

#include <cmath>
#include <fstream>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElemMecaFactice.h"
#include "ElementThermiqueFactice.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "MaillageLu.h"
#include "boundary/Front.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "control/ParaAlgoControle.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "frame/Sortie.h"
#include "output/Resultats.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace
{
// A cube of one hexahedron with the element references E_un and E_tout, followed by the
// records `section` and a closing section keyword.
struct Section : MaillageLu
{
  explicit Section(const std::string& section)
      : MaillageLu(Kor_cube_hexa(1), "E_un 1\nE_deux 1\n", section), res(lec.get())
  {
  }
  // Reads the section; returns what was printed.
  std::string Lit() { return kvtest::CaptureCout([&] { res.Lecture(&refs); }); }
  bool Sur(const std::string& mot) const { return lec->ligne_filtree.find(mot) != std::string::npos; }
  Resultats res;
};

// The names of a region: reference then quantities.
std::vector<std::string> Noms(const BlocDdlLim<BlocGen>& r)
{
  std::vector<std::string> v;
  for (int i = 1; i <= r.DimNom(); ++i) v.push_back(r.Nom(i));
  return v;
}

std::string ContenuFlux(const std::string& nom)
{
  std::ifstream f(nom);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}
}  // namespace

TEST(Resultats, LectureDesFormesDeLaSection)
{
  struct Cas
  {
    const char* section;
    bool copie;
    bool pas_de_sortie;
    std::size_t nb_regions;
    const char* imprime;  // part of what the reading prints ("" for nothing checked)
  };
  const std::vector<Cas> cas = {
      // no section: every default, and a message saying so
      {"", true, false, 0, "utilisation de TOUS les parametres par defaut"},
      {"resultats\n  COPIE 0\n", false, false, 0, ""},
      {"resultats\n  COPIE 1\n", true, false, 0, ""},
      // short form without COPIE: no echo either
      {"resultats pas_de_sortie_finale_\n", false, true, 0, ""},
      {"resultats pas_de_sortie_finale_\n  COPIE 1\n", true, true, 0, ""},
      // the three words without effect are accepted on records of their own
      {"resultats\n  REACTIONS\n  DEGRE_DE_LIBERTE\n  DEFORMEE\n  COPIE 0\n", false, false, 0, ""},
      {"resultats\n  POINTS_INTEGRATION E_un\n  Almansi Cauchy_global\n", true, false, 1, ""},
      {"resultats\n  POINTS_INTEGRATION E_un\n  Almansi\n  POINTS_INTEGRATION E_deux\n  logarithmique\n  COPIE 0\n",
       false, false, 2, ""},
  };
  for (const auto& c : cas)
  {
    SCOPED_TRACE(c.section);
    Section s(c.section);
    const std::string imprime = s.Lit();
    EXPECT_EQ(s.res.Copie(), c.copie);
    EXPECT_EQ(s.res.Pas_de_sortie_finale(), c.pas_de_sortie);
    EXPECT_EQ(s.res.Liste_region().size(), c.nb_regions);
    EXPECT_NE(imprime.find(c.imprime), std::string::npos) << imprime;
    // the reading stops on the next section
    EXPECT_TRUE(s.Sur("TYPE_DE_CALCUL"));
  }
}

TEST(Resultats, RegionAvecMaillageEtGrandeursSurDeuxEnregistrements)
{
  Section s("resultats\n  POINTS_INTEGRATION nom_mail= cube E_un\n  Almansi Cauchy_global\n  Resultat_loi\n"
            "  REACTIONS\n");
  s.Lit();
  ASSERT_EQ(s.res.Liste_region().size(), 1u);
  const auto& r = s.res.Liste_region().front();
  ASSERT_NE(r.NomMaillage(), nullptr);
  EXPECT_EQ(*r.NomMaillage(), "cube");
  EXPECT_EQ(Noms(r), (std::vector<std::string>{"E_un", "Almansi", "Cauchy_global", "Resultat_loi"}));
}

TEST(Resultats, DeuxSectionsSAjoutent)
{
  Section s("resultats\n  POINTS_INTEGRATION E_un\n  Almansi\n"
            "resultats\n  POINTS_INTEGRATION E_deux\n  logarithmique\n");
  s.Lit();
  ASSERT_TRUE(s.Sur("resultats"));
  s.Lit();
  ASSERT_EQ(s.res.Liste_region().size(), 2u);
  EXPECT_EQ(s.res.Liste_region().front().Nom(1), "E_un");
  EXPECT_EQ(s.res.Liste_region().back().Nom(1), "E_deux");
}

TEST(Resultats, EnregistrementsFautifs)
{
  struct Cas
  {
    const char* section;
    const char* message;
  };
  // each is a reading error with code -1 after a message naming the problem
  const std::vector<Cas> cas = {
      {"resultats\n  SORTIES 1\n", "nom lu : SORTIES"},
      {"resultats\n  POINTS_INTEGRATION E_absente\n  Almansi\n", "E_absente"},
      {"resultats\n  POINTS_INTEGRATION E_un\n  Contrainte\n", "Contrainte"},
      // a keyword of the section right after the reference is read as a quantity and refused
      {"resultats\n  POINTS_INTEGRATION E_un\n  REACTIONS\n", "REACTIONS"},
  };
  for (const auto& c : cas)
  {
    SCOPED_TRACE(c.section);
    Section s(c.section);
    std::string imprime;
    bool code_moins_un = false;
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] {
          try
          {
            s.res.Lecture(&s.refs);
          }
          catch (UtilLecture::ErrNouvelleDonnee& e)
          {
            code_moins_un = e.code == -1;
            throw;
          }
        },
        &imprime));
    EXPECT_TRUE(code_moins_un);
    EXPECT_NE(imprime.find(c.message), std::string::npos) << imprime;
    EXPECT_NE(imprime.find("**** erreur en lecture de la section resultats"), std::string::npos) << imprime;
    EXPECT_EQ(imprime.find("inconnue"), std::string::npos) << imprime;
  }
}

TEST(Resultats, LecturesSansProgresArretentAvecUnMessage)
{
  const std::vector<std::string> sections = {
      "resultats\n  POINTS_INTEGRATION\n  Almansi\n",
      "resultats\n  POINTS_INTEGRATION nom_mail= cube\n  Almansi\n",
      "resultats\n  COPIE oui\n",
      "resultats pas_de_sortie_finale_\n  COPIE 2\n",
  };
  for (const auto& t : sections)
  {
    SCOPED_TRACE(t);
    Section s(t);
    KV_EXPECT_STOP(s.res.Lecture(&s.refs), "section resultats");
  }
}

TEST(Resultats, CopieEstLeNombre0Ou1SeulSurSonEnregistrement)
{
  // the word read is named; a number whose first digit is 0 or 1 is not taken for it
  const std::vector<std::pair<std::string, std::string>> refuses = {
      {"resultats\n  COPIE 1e308\n", "on a lu : 1e308"},
      {"resultats\n  COPIE 0.5\n", "on a lu : 0.5"},
      {"resultats\n  COPIE 0 1\n", "on a lu : 0 1"},
      {"resultats\n  COPIE\n", "on a lu : rien"},
      {"resultats pas_de_sortie_finale_\n  COPIE 1x\n", "on a lu : 1x"},
  };
  for (const auto& [t, message] : refuses)
  {
    SCOPED_TRACE(t);
    Section s(t);
    KV_EXPECT_STOP(s.res.Lecture(&s.refs), "apres le mot cle COPIE on attendait 0 ou 1, " + message);
  }
  for (const auto& [t, copie] : std::vector<std::pair<std::string, bool>>{
           {"resultats\n  COPIE 1.\n", true}, {"resultats\n  COPIE 0\n", false}, {"resultats\n  COPIE 1\n", true}})
  {
    SCOPED_TRACE(t);
    Section s(t);
    s.Lit();
    EXPECT_EQ(s.res.Copie(), copie);
  }
}

TEST(Resultats, BlocDeReprise)
{
  Section s("resultats\n  POINTS_INTEGRATION nom_mail= cube E_un\n  Almansi Cauchy_global\n"
            "  POINTS_INTEGRATION E_deux\n  logarithmique\n  COPIE 0\n");
  s.Lit();
  std::ostringstream sort;
  s.res.Ecri_result_base_info(sort, 1);
  EXPECT_EQ(sort.str(), "\n ****Resultats 0  \nliste_region:_nb= 2\n"
                        "1 cube tab_nom 3 E_un Almansi Cauchy_global tab_valeur 0 "
                        "0 tab_nom 2 E_deux logarithmique tab_valeur 0 \n"
                        "copie: 0 \n\n\n");

  Resultats relu(s.lec.get());
  std::istringstream ent(sort.str());
  relu.Lect_result_base_info(ent, 1);
  EXPECT_FALSE(relu.Copie());
  EXPECT_FALSE(relu.Pas_de_sortie_finale());
  EXPECT_EQ(relu.Liste_region(), s.res.Liste_region());
  std::ostringstream resort;
  relu.Ecri_result_base_info(resort, 1);
  EXPECT_EQ(resort.str(), sort.str());

  // reading the full record again does not repeat the requests
  std::istringstream encore(sort.str());
  relu.Lect_result_base_info(encore, 1);
  EXPECT_EQ(relu.Liste_region().size(), 2u);
}

TEST(Resultats, BlocDeRepriseDUnIncrementNePorteQueLeDrapeau)
{
  Section s("resultats pas_de_sortie_finale_\n  COPIE 1\n");
  s.Lit();
  std::ostringstream sort;
  s.res.Ecri_result_base_info(sort, 2);
  EXPECT_EQ(sort.str(), "\n ****Resultats 1  \n\n\n\n");

  Resultats relu(s.lec.get());
  std::istringstream ent(sort.str());
  relu.Lect_result_base_info(ent, 2);
  EXPECT_TRUE(relu.Pas_de_sortie_finale());
  EXPECT_TRUE(relu.Copie());
  EXPECT_TRUE(relu.Liste_region().empty());

  std::istringstream faux("\n ****Autre 1 \n");
  KV_EXPECT_STOP(relu.Lect_result_base_info(faux, 1), "on attendait ****Resultats  et on a lue ****Autre");
}

TEST(Resultats, Affiche)
{
  Section s("resultats\n  COPIE 0\n");
  s.Lit();
  EXPECT_EQ(kvtest::CaptureCout([&] { s.res.Affiche(); }),
            "\n  parametres de gestion des resultats \nrecopie de la lecture ?          = 0\n");
}

namespace
{
// One unit hexahedron (nodes 1..8 at the corners of the unit cube, x fastest, then y, z)
// with node and element references, and the manager having read `section`.
struct FinDeCalcul
{
  explicit FinDeCalcul(const std::string& section)
  {
    RepertoireTemporaire::Ecrire("b.kor", Barre("barre", 1, 0.));
    RepertoireTemporaire::Ecrire("b.lis", "N_bout 2 4 6 8\nE_un 1\n");
    c.Lit("< b.kor\n< b.lis\n" + section + "TYPE_DE_CALCUL\n");
    res = std::make_unique<Resultats>(c.lec.get());
    kvtest::CaptureCout([&] { res->Lecture(&c.refs); });
  }
  Calcul c;
  LesCondLim lesCondLim;
  std::unique_ptr<Resultats> res;
};

bool Existe(const std::string& nom) { return std::ifstream(nom).good(); }
}  // namespace

TEST(Resultats, DeplacementsDesNoeuds)
{
  FinDeCalcul f("resultats\n  COPIE 0\n");
  LesMaillages& m = *f.c.mails;
  const std::string zero = "               0 0 0                0\n  ";
  std::string attendu;
  for (int j = 1; j <= 8; ++j) m.Noeud_LesMaille(1, j).Insert_coord1();
  m.Noeud_LesMaille(1, 2).Change_coord1(Coordonnee(1.25, 0.5, -0.125));
  m.Noeud_LesMaille(1, 5).Change_coord1(Coordonnee(1. / 3., 0., 1.));
  m.Noeud_LesMaille(1, 8).Change_coord1(Coordonnee(1., 1., 1e-20));
  f.res->SortieDeformee(f.c.mails.get(), &f.c.refs, &f.c.para);
  attendu = "8\n " + zero + "            0.25 0.5 -0.125                0\n  " + zero + zero +
            "0.3333333333333333 0 0                0\n  " + zero + zero + "               0 0 -1                0\n  \n";
  EXPECT_EQ(ContenuFlux("calc1_dpl.points"), attendu);
}

namespace
{
// A plane problem with one mesh of two nodes (0, 0) and (1, 0) and no element.
struct ProblemePlan
{
  ProblemePlan()
  {
    RepertoireTemporaire::Ecrire("plan.kor", "nom_maillage plan\nnoeuds\n2 NOEUDS\n1 0 0\n2 1 0\n"
                                             "elements\n0 ELEMENTS\n");
    RepertoireTemporaire::Ecrire("calc.info", "< plan.kor\nTYPE_DE_CALCUL\n");
    lec = Lecteur("calc");
    kvtest::CaptureCout([&] {
      lec->OuvrirFichier();
      lec->NouvelleDonnee();
      mails = std::make_unique<LesMaillages>(lec.get(), &para, &refs);
      mails->LectureLesMaillages();
    });
  }
  ParaGlob para{2};
  RepertoireTemporaire rep;
  LesReferences refs;
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<LesMaillages> mails;
};
}  // namespace

TEST(Resultats, DeplacementsEnDimensionDeux)
{
  ProblemePlan p;
  ASSERT_EQ(p.mails->Nombre_noeud(1), 2);
  p.mails->Noeud_LesMaille(1, 1).Insert_coord1();
  p.mails->Noeud_LesMaille(1, 2).Insert_coord1(Coordonnee(1.5, -2.));
  Resultats res(p.lec.get());
  res.SortieDeformee(p.mails.get(), &p.refs, &p.para);
  EXPECT_EQ(ContenuFlux("calc1_dpl.points"), "2\n                0 0                0                0\n  "
                                             "             0.5 -2                0                0\n  \n");
}

TEST(Resultats, SansSortieFinaleAucunFichier)
{
  FinDeCalcul f("resultats pas_de_sortie_finale_\n");
  LesContacts contacts;
  f.res->SortieInfo(&f.c.para, f.c.mails.get(), &f.c.refs, &f.lesCondLim, &contacts);
  for (const char* n : {"calc.res", "calc.ddl", "calc.reac", "calc.cont", "calc.flamb", "calc1_dpl.points"})
    EXPECT_FALSE(Existe(n)) << n;
}

TEST(Resultats, ListingsDesNoeudsDesReactionsEtDuContact)
{
  FinDeCalcul f("resultats\n  COPIE 0\n");
  LesContacts contacts;
  f.res->SortieNoeuds(f.c.mails.get(), &f.c.refs);
  f.res->SortieReactions(f.c.mails.get(), &f.c.refs, &f.lesCondLim);
  f.res->SortieContacts(&contacts);
  f.res->SortieFlamb();

  std::ostringstream noeuds;
  for (int j = 1; j <= 8; ++j) f.c.mails->Noeud_LesMaille(1, j).Affiche(noeuds);
  EXPECT_EQ(ContenuFlux("calc.ddl"), noeuds.str() + "\n");
  std::ostringstream reactions;
  f.lesCondLim.Affiche_reaction(reactions, f.c.mails.get());
  EXPECT_EQ(ContenuFlux("calc.reac"), reactions.str() + "\n");
  const std::string diese = "#=====================================================\n";
  EXPECT_EQ(ContenuFlux("calc.cont"), diese + "#    Reactions de contact  \n" + diese + "\n");
  EXPECT_EQ(ContenuFlux("calc.flamb").rfind(diese + "#    cas d'un calcul de flambement \n" + diese, 0), 0u);
}

TEST(Resultats, RegionSurUneReferenceQuiNEstPasDElements)
{
  FinDeCalcul f("resultats\n  COPIE 0\n");
  // a region naming a node reference can only come from a restart record
  std::istringstream ent("\n ****Resultats 0 \nliste_region:_nb= 1\n0 tab_nom 2 N_bout Almansi tab_valeur 0 \n"
                         "copie: 0 \n");
  f.res->Lect_result_base_info(ent, 1);
  KV_EXPECT_STOP(f.res->PointsDintegration(f.c.mails.get(), &f.c.refs),
                 "autre que sur des elements pas d'action implentee a ce sujet !!");
}

namespace
{
// A data line of the tables: the marker then each number in 16 characters and a blank.
std::string Ligne(const std::vector<double>& v)
{
  std::ostringstream s;
  s << "  -1 ";
  for (double x : v) s << std::setw(16) << x << " ";
  s << "\n";
  return s.str();
}
}  // namespace

TEST(Resultats, ContraintesAuxNoeudsEn3D)
{
  FinDeCalcul f("resultats\n  COPIE 0\n");
  Noeud& n2 = f.c.mails->Noeud_LesMaille(1, 2);
  Tableau<Ddl> sig(6);
  const Enum_ddl ordre[6] = {SIG11, SIG22, SIG33, SIG12, SIG23, SIG13};
  for (int k = 0; k < 6; ++k) sig(k + 1) = Ddl(ordre[k], k == 0 ? 3. : 0.);
  n2.PlusTabDdl(sig);
  f.res->SortieNoeudContaintes(f.c.mails.get(), &f.c.refs, &f.c.para);
  // a uniaxial stress: principal values 3 0 0, Mises 3, Tresca 1.5; the nodes without
  // stresses have no line but are counted
  EXPECT_EQ(ContenuFlux("calc1_cab.ison"),
            "8      0 \n      "
            "     Sig11            Sig22           Sig33            Sig12            Sig23           Sig13       "
            "     SigI             SigII           SigIII           Mises            Tresca\n" +
                Ligne({3, 0, 0, 0, 0, 0, 3, 0, 0, 3, 1.5}) + "\n");
}

TEST(Resultats, ErreursAuxNoeudsEnEchelleLogarithmique)
{
  FinDeCalcul f("resultats\n  COPIE 0\n");
  const double e[3] = {2., -0.5, 1.};
  for (int j = 1; j <= 3; ++j)
  {
    Ddl d(ERREUR, e[j - 1]);
    f.c.mails->Noeud_LesMaille(1, 2 * j).PlusDdl(d);
  }
  f.res->SortieNoeudErreur(f.c.mails.get(), &f.c.refs, &f.c.para);
  // the smallest error (-0.5) holds ln(1) = 0
  EXPECT_EQ(ContenuFlux("calc1_err.ison"), "8      0 \n              ERREUR    \n" + Ligne({std::log(3.5)}) +
                                               Ligne({0.}) + Ligne({std::log(2.5)}) + "\n");
}

TEST(Resultats, TablesDesElementsSansDonnees)
{
  // elements without a law cannot give stresses, and no error was computed
  FinDeCalcul f("resultats\n  COPIE 0\n");
  kvtest::CaptureCout([&] { f.res->SortieElemenContrainte(f.c.mails.get(), &f.c.para); });
  f.res->SortieElemErreur(f.c.mails.get(), &f.c.refs, &f.c.para);
  EXPECT_EQ(ContenuFlux("calc1_cab.isoe"), "      0    1 \n      "
                                           "     Sig11            Sig22           Sig33       "
                                           "     Sig12            Sig23           Sig13\n\n");
  EXPECT_EQ(ContenuFlux("calc1_err.isoe"), "1      0 \n              ERREUR    \n\n");
}

namespace
{
// A mechanical test hexahedron (variant "_contraintes_essai") that reads its eight nodes,
// gives them the positions and has one point with the stresses 1 to 6.
class HexaContraintes : public ElemMecaFactice
{
 public:
  HexaContraintes(int mail, int num) : ElemMecaFactice(mail, num, "_contraintes_essai") {}
  void LectureDonneesParticulieres(UtilLecture* entree, Tableau<Noeud*>* tab) override
  {
    tab_noeud.Change_taille(8);
    for (int i = 1; i <= 8; ++i)
    {
      int k = 0;
      *entree->flot_donnee >> k;
      tab_noeud(i) = (*tab)(k);
    }
    ConstTabDdl();
  }
  void ConstTabDdl() override { Ajoute_positions(3); }
  int TestComplet() override { return 1; }
  void ContraintesAbsolues(Tableau<Vecteur>& tabSig) override
  {
    tabSig.Change_taille(1);
    tabSig(1) = Vecteur(6);
    for (int k = 1; k <= 6; ++k) tabSig(1)(k) = k;
  }
  void Plus_ddl_Sigma() override {}
  void Inactive_ddl_Sigma() override {}
  void Active_ddl_Sigma() override {}
  void Active_premier_ddl_Sigma() override {}
  const DdlElement& Tableau_de_Sig1() const override { return ddl; }
  void LectureContraintes(UtilLecture*) override {}
  Element* Nevez_copie() const override { return new HexaContraintes(*this); }
};

class ConsHexaContraintes : public Element::ConstrucElement
{
 public:
  ConsHexaContraintes()
  {
    Element::Enregistre_type(
        Element::NouvelleTypeElement(HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, this, "_contraintes_essai"),
        "HexaContraintes");
  }
  Element* NouvelElement(int mail, int num) override { return new HexaContraintes(mail, num); }
  bool Element_possible() override { return true; }
};
ConsHexaContraintes cons_hexa_contraintes;
}  // namespace

// The stress table of a mesh whose elements are not all mechanical: the mechanical ones are
// written, whichever comes first.
TEST(Resultats, TableDesContraintesDUnMaillageEnPartieThermique)
{
  ElementThermiqueFactice::Enregistre();
  const std::string hexa = "HEXAEDRE LINEAIRE _contraintes_essai 1 2 4 3 5 6 8 7\n";
  const std::string barre = std::string("POUT BIE1 THERMIQUE ") + ElementThermiqueFactice::variante + " 2 9\n";
  for (bool thermique_d_abord : {true, false})
  {
    SCOPED_TRACE(thermique_d_abord);
    Calcul c;
    // the unit cube (node 1 + x + 2y + 4z) and a ninth node beyond it
    RepertoireTemporaire::Ecrire("m.kor", "nom_maillage mixte\nnoeuds\n9 NOEUDS\n1 0 0 0\n2 1 0 0\n3 0 1 0\n"
                                          "4 1 1 0\n5 0 0 1\n6 1 0 1\n7 0 1 1\n8 1 1 1\n9 2 0 0\n"
                                          "elements\n2 ELEMENTS\n1 " +
                                              (thermique_d_abord ? barre : hexa) + "2 " +
                                              (thermique_d_abord ? hexa : barre));
    const std::string lu = c.Lit("< m.kor\nTYPE_DE_CALCUL\n");
    ASSERT_EQ(c.mails->Nombre_element(1), 2) << lu;
    Resultats res(c.lec.get());
    kvtest::CaptureCout([&] { res.SortieElemenContrainte(c.mails.get(), &c.para); });
    EXPECT_EQ(ContenuFlux("calc1_cab.isoe"), "      0    2 \n      "
                                             "     Sig11            Sig22           Sig33       "
                                             "     Sig12            Sig23           Sig13\n" +
                                                 Ligne({1, 2, 3, 4, 5, 6}) + "\n");
  }
}

TEST(Resultats, ContraintesAuxNoeudsEn2D)
{
  // (s11, s22, s12, stress across the plane held at the node or none); the principal
  // values are those of the 3D state, larger first, and Mises and Tresca theirs
  struct Cas
  {
    double s11, s22, s12;
    bool avec33;
    double s33;
    std::vector<double> propres;
  };
  const Cas cas[] = {
      {2., 0., 0., false, 0., {2., 0., 0.}},      // plane stress: none held
      {3., -1., 0., true, 1., {3., 1., -1.}},     // plane strain: the third between the others
      {1., 1., 1., true, 0.5, {2., 0.5, 0.}},     // shear: in-plane principal values 2 and 0
  };
  for (const Cas& c : cas)
  {
    ProblemePlan p;
    Tableau<Ddl> sig(3);
    sig(1) = Ddl(SIG11, c.s11);
    sig(2) = Ddl(SIG22, c.s22);
    sig(3) = Ddl(SIG12, c.s12);
    Noeud& n1 = p.mails->Noeud_LesMaille(1, 1);
    n1.PlusTabDdl(sig);
    if (c.avec33) n1.AjoutUnTypeQuelconque(TypeQuelconque(SIG_EPAISSEUR, SIG11, Grandeur_scalaire_double(c.s33)));
    Resultats res(p.lec.get());
    res.SortieNoeudContaintes(p.mails.get(), &p.refs, &p.para);
    const double a = c.propres[0], b = c.propres[1], d = c.propres[2];
    const double mises = std::sqrt(((a - b) * (a - b) + (b - d) * (b - d) + (d - a) * (d - a)) / 2);
    EXPECT_EQ(ContenuFlux("calc1_cab.ison"),
              "2      0 \n      "
              "     Sig11            Sig22           Sig12       "
              "     Sig33            SigI            SigII       "
              "     SigIII           Mises            Tresca\n" +
                  Ligne({c.s11, c.s22, c.s12, c.s33, a, b, d, mises, (a - d) / 2}) + "\n")
        << c.s11 << " " << c.s22 << " " << c.s12 << " " << c.s33;
  }
}

TEST(Resultats, LePiloteEcritLesFichiersDUnCalculStatique)
{
  // a mesh without elements, so that no element listing is involved
  ProblemePlan p;
  LesCondLim cl;
  Resultats res(p.lec.get());
  res.SortieInfo(&p.para, p.mails.get(), &p.refs, &cl, nullptr);
  for (const char* n : {"calc.res", "calc1_cab.isoe", "calc.ddl", "calc.reac", "calc1_dpl.points"})
    EXPECT_TRUE(Existe(n)) << n;
  // no contact manager, not a buckling calculation, no sub-type
  for (const char* n : {"calc.cont", "calc.flamb", "calc1_cab.ison", "calc1_err.ison", "calc1_err.isoe"})
    EXPECT_FALSE(Existe(n)) << n;
  EXPECT_EQ(ContenuFlux("calc.res"), "\n");
}

TEST(Resultats, UnCalculNonAboutiDitLeTempsDeSesListingsEtNeLaissePasDeTableau)
{
  ProblemePlan p;
  LesCondLim cl;
  LesContacts contacts;
  Resultats res(p.lec.get());
  // tables of an earlier run
  for (const char* n : {"calc1_dpl.points", "calc1_cab.isoe", "calc1_cab.ison", "calc1_err.ison", "calc1_err.isoe"})
    RepertoireTemporaire::Ecrire(n, "1\n 0 0 0 0\n");
  // the final time given, whatever the shared time variables hold
  res.Etat_du_calcul(true, 0.375, 12, 1.5);
  const std::string s = kvtest::CaptureCout([&] { res.SortieInfo(&p.para, p.mails.get(), &p.refs, &cl, &contacts); });
  const std::string tete = "# calcul non abouti : etat au temps 0.375 (increment 12), TEMPSFIN 1.5\n";
  for (const char* n : {"calc.res", "calc.ddl", "calc.reac", "calc.cont"})
  {
    ASSERT_TRUE(Existe(n)) << n;
    EXPECT_EQ(ContenuFlux(n).rfind(tete, 0), 0u) << n << ": " << ContenuFlux(n);
  }
  EXPECT_EQ(ContenuFlux("calc.res"), tete + "\n");
  for (const char* n : {"calc1_dpl.points", "calc1_cab.isoe", "calc1_cab.ison", "calc1_err.ison", "calc1_err.isoe"})
    EXPECT_FALSE(Existe(n)) << n;
  EXPECT_NE(s.find("ne sont pas ecrits"), std::string::npos) << s;

  // a calculation that reached its end again: the files as before, no mark
  res.Etat_du_calcul(false, 1., 13, 1.);
  EXPECT_EQ(kvtest::CaptureCout([&] { res.SortieInfo(&p.para, p.mails.get(), &p.refs, &cl, nullptr); }), "");
  EXPECT_EQ(ContenuFlux("calc.res"), "\n");
  EXPECT_TRUE(Existe("calc1_dpl.points"));
  EXPECT_TRUE(Existe("calc1_cab.isoe"));
}

namespace
{
// A plane problem of one 4-node quadrangle, its boundary edges built.
struct QuadranglePlan
{
  QuadranglePlan()
  {
    RepertoireTemporaire::Ecrire("quad.kor", "nom_maillage quad\nnoeuds\n4 NOEUDS\n1 0 0\n2 1 0\n3 1 1\n4 0 1\n"
                                             "elements\n1 ELEMENTS\n1 QUADRANGLE LINEAIRE 1 2 3 4\n");
    RepertoireTemporaire::Ecrire("calc.info", "< quad.kor\nTYPE_DE_CALCUL\n");
    lec = Lecteur("calc");
    kvtest::CaptureCout([&] {
      lec->OuvrirFichier();
      lec->NouvelleDonnee();
      mails = std::make_unique<LesMaillages>(lec.get(), &para, &refs);
      mails->LectureLesMaillages();
      mails->CreeElemFront();
    });
  }
  std::list<Front>& Bords() { return *mails->ListFrontiere()(1); }
  ParaGlob para{2};
  // the program builds a prototype of the kind before any mesh
  std::unique_ptr<Element> prototype{
      Element::Choix_element(0, 0, QUADRANGLE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "")};
  RepertoireTemporaire rep;
  LesReferences refs;
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<LesMaillages> mails;
};

// The node lists of the records of a .faces file after its heading.
std::vector<std::string> Lignes_faces(const std::string& nom)
{
  std::istringstream f(ContenuFlux(nom));
  std::vector<std::string> lignes;
  std::string l;
  int n = 0;
  while (std::getline(f, l))
    if (++n > 8 && !l.empty()) lignes.push_back(l);
  return lignes;
}
}  // namespace

TEST(Resultats, FrontieresDUneBoucleFermeeDansLOrdreDuBord)
{
  QuadranglePlan q;
  ASSERT_EQ(q.Bords().size(), 4u);
  Resultats res(q.lec.get());
  const std::string console = kvtest::CaptureCout([&] { res.SortieFrontieres(q.mails.get()); });
  const std::string entete = "     elements  \n \n4 ELEMENTS \n \n#" + std::string(71, '-') +
                             "\n# NO    Type                   Noeuds                                  |\n#" +
                             std::string(71, '-') + "\n \n";
  const std::string faces = ContenuFlux("calc1_front.faces");
  EXPECT_EQ(faces.substr(0, entete.size()), entete);
  EXPECT_EQ(ContenuFlux("calc1_frOrdre.faces").substr(0, entete.size()), entete);
  const std::vector<std::string> ordre = Lignes_faces("calc1_frOrdre.faces");
  ASSERT_EQ(ordre.size(), 4u);
  // each edge shares a node with the next one, the last with the first
  auto noeuds = [](const std::string& l) {
    std::istringstream s(l);
    std::string k, g, i;
    int a = 0, b = 0;
    s >> k >> g >> i >> a >> b;
    return std::make_pair(a, b);
  };
  for (std::size_t k = 0; k < ordre.size(); ++k)
  {
    const auto p = noeuds(ordre[k]), s = noeuds(ordre[(k + 1) % ordre.size()]);
    EXPECT_TRUE(p.first == s.first || p.first == s.second || p.second == s.first || p.second == s.second)
        << ordre[k] << " / " << ordre[(k + 1) % ordre.size()];
    EXPECT_EQ(ordre[k].substr(0, ordre[k].find(' ')), std::to_string(k + 1));
  }
  EXPECT_EQ(console.find("n'ont pas été copiées"), std::string::npos) << console;
}

TEST(Resultats, FrontieresEnChaineOuverteArreteLaMarcheEtLeDit)
{
  QuadranglePlan q;
  std::vector<Front*> bords;
  for (Front& f : q.Bords()) bords.push_back(&f);
  ASSERT_EQ(bords.size(), 4u);
  // cut the loop after the walk's second step: the third edge knows only the one it comes from
  const Front* second = nullptr;
  for (int i = 1; i <= bords[0]->TabMitoyen()->Taille(); ++i)
    if ((*bords[0]->TabMitoyen())(i) != nullptr) { second = (*bords[0]->TabMitoyen())(i); break; }
  ASSERT_NE(second, nullptr);
  Front* troisieme = nullptr;
  for (int i = 1; i <= second->TabMitoyen()->Taille(); ++i)
    if ((*second->TabMitoyen())(i) != bords[0]) { troisieme = (*second->TabMitoyen())(i); break; }
  ASSERT_NE(troisieme, nullptr);
  troisieme->DefMitoyen(Tableau<Front*>(1, const_cast<Front*>(second)));
  Resultats res(q.lec.get());
  const std::string console = kvtest::CaptureCout([&] { res.SortieFrontieres(q.mails.get()); });
  EXPECT_EQ(Lignes_faces("calc1_frOrdre.faces").size(), 3u);
  EXPECT_EQ(Lignes_faces("calc1_front.faces").size(), 4u);
  EXPECT_NE(console.find("toutes les frontières n'ont pas été copiées !!"), std::string::npos) << console;
  // and with no neighbour table at all on the first edge: only that edge
  bords[0]->DefMitoyen(Tableau<Front*>());
  kvtest::CaptureCout([&] { res.SortieFrontieres(q.mails.get()); });
  EXPECT_EQ(Lignes_faces("calc1_frOrdre.faces").size(), 1u);
}
