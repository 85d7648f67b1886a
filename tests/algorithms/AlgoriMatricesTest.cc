// Global matrices of an algorithm: the storage built for each kind and its band widths
// (elements, linear conditions, contact couplings), the refused kinds, their resizes;
// numerical viscosity in its modes.

#include <cmath>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "Resolin/MatBand.h"
#include "Resolin/MatDiag.h"
#include "Resolin/Mat_creuse_CompCol.h"
#include "Resolin/Mat_pleine.h"
#include "algorithms/Algori.h"
#include "assembly/Assemblage.h"
#include "blocks/Bloc.h"
#include "blocks/DiversStockage.h"
#include "elements/Element.h"
#include "nodes/Noeud.h"
#include "conditions/I_O_Condilineaire.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "geometry/Vecteur.h"

namespace {

// The least concrete algorithm: it runs nothing and opens the members the tests set.
class AlgoMatrices : public Algori
{
 public:
  explicit AlgoMatrices(UtilLecture& lec) : Algori(dynamique_explicite, false, soustypes, avec_soustypes, lec) {}
  Algori* New_idem(const Algori*) const override { return nullptr; }
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override {}
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override {}
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override {}
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>*) override {}
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override {}
  void SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const override {}
  void Ecrit_Base_info_Parametre(std::ostream&, const int&) override {}
  void Lecture_Base_info_Parametre(std::istream&, const int&, bool) override {}
  void Info_commande_parametres(UtilLecture&) override {}

  using Algori::F_ext_t;
  using Algori::F_ext_tdt;
  using Algori::F_int_t;
  using Algori::F_int_tdt;
  using Algori::ampli_visco;
  using Algori::Conseil_stockage_creux;
  using Algori::delta_X;
  using Algori::f_;
  using Algori::opt_cal_C_critique;
  using Algori::pa;
  using Algori::tab_para_stockage;
  using Algori::type_calcul_visqu_critique;
  using Algori::var_delta_X;

 private:
  static inline std::list<EnumSousTypeCalcul> soustypes;
  static inline std::list<bool> avec_soustypes;
};

// A contact manager whose active elements report the given couplings.
class ContactsBande : public LesContacts
{
 public:
  bool Largeur_Bande(int& d, int& t, const Nb_assemb&, int& c) const override
  {
    d = demi;
    t = total;
    c = cumule;
    return true;
  }
  int demi = 50, total = 99, cumule = 7;
};

// Reads control sections into p.
void LitControle(ParaAlgoControle& p, const std::string& texte)
{
  RepertoireTemporaire::Ecrire("para.info", texte + "\nresultats\nfin_du_fichier\n");
  std::unique_ptr<UtilLecture> lec = Lecteur("para");
  kvtest::CoutCapture capture;
  lec->OuvrirFichier();
  lec->NouvelleDonnee();
  p.Lecture_paraAlgoControle(*lec);
}

// Owns the entries of a table of matrices.
struct TableMatrices
{
  Tableau<Mat_abstraite*> t;
  ~TableMatrices()
  {
    for (int i = 1; i <= t.Taille(); i++) delete t(i);
  }
};

// A bar of ten unit hexahedra whose unknowns are the node positions (44 nodes, 132
// unknowns), one assembly case, a condition manager and an algorithm.
class StockageGlobal : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("barre.kor", Barre("barre", 10, 0.));
    RepertoireTemporaire::Ecrire("barre.lis", "N_A 1\nN_B 44\nN_C 2\nN_D 3\nN_PM 1 44\n");
    c.Lit("< barre.kor\n< barre.lis\nTYPE_DE_CALCUL\n");
    c.mails->Travail_tdt();
    c.mails->Init_Xi_t_et_tdt_de_0();
    cas = c.mails->InitNouveauCasAssemblage(1);
    c.mails->MiseAJourPointeurAssemblage(cas);
    cl.InitNombreCasAssemblage(1);
    algo = std::make_unique<AlgoMatrices>(*c.lec);
    c.mails->Largeur_Bande(h, t, cas);
  }
  // Adds one linear condition read from its text.
  void Lineaire(const std::string& texte)
  {
    FichierCourbes f(texte + "fin_du_fichier\n");
    I_O_Condilineaire l;
    kvtest::CaptureCout([&] { l.Lecture(*f.lecteur); });
    cl.Ajout_condilineaire(l);
  }
  Tableau<Mat_abstraite*> Choix(TableMatrices& m, LesContacts* contacts = nullptr)
  {
    return algo->Choix_matriciel(n, m.t, c.mails.get(), &c.refs, cas, &cl, contacts);
  }

  // u_1 = u_44 along x: couples the two ends of the bar
  const std::string lien_A_B =
      "N_A enu= UX\nrefs_associe= N_B fin_list_refs_associe_\n"
      "val_condi_lineaire= 0 coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n";
  Calcul c;
  LesCondLim cl;
  Nb_assemb cas;
  std::unique_ptr<AlgoMatrices> algo;
  const int n = 132;
  int h = 0, t = 0;  // widths of the elements alone
};

TEST_F(StockageGlobal, ElementWidthsOfTheBar)
{
  // element e joins node 1+e to node 1+e+1+11+22: 34 nodes apart, 3 unknowns per node
  EXPECT_EQ(h, 34 * 3 + 3);
  EXPECT_EQ(t, 2 * h - 1);
}

TEST_F(StockageGlobal, EachKindBuildsItsStorage)
{
  struct Cas
  {
    const char* mot;
    const char* resolution;  // a method the kind takes
    Enum_matrice kind;       // kind of the matrix built
    int colonnes;            // Nb_colonne() of the matrix built
  };
  const std::vector<Cas> table = {
      {"CARREE", "CHOLESKY", CARREE, 132},
      {"RECTANGLE", "CHOLESKY", CARREE, 132},  // a dense matrix n x n, of kind CARREE
      {"BANDE_SYMETRIQUE", "CHOLESKY", BANDE_SYMETRIQUE, 105},     // half width, total clipped to n
      {"CARREE_LAPACK", "GAUSS", CARREE_LAPACK, 132},
      {"RECTANGLE_LAPACK", "GAUSS", CARREE_LAPACK, 132},       // the LAPACK dense n x n
      {"CARREE_SYMETRIQUE_LAPACK", "CHOLESKY", CARREE_SYMETRIQUE_LAPACK, 132},
      {"BANDE_SYMETRIQUE_LAPACK", "CHOLESKY", BANDE_SYMETRIQUE_LAPACK, 105},     // half width kd+1
      {"BANDE_NON_SYMETRIQUE_LAPACK", "GAUSS", BANDE_NON_SYMETRIQUE_LAPACK, 209},  // total width 2h-1
      // the general band has one class: the name without LAPACK builds it too, whatever the method
      {"BANDE_NON_SYMETRIQUE", "GAUSS", BANDE_NON_SYMETRIQUE_LAPACK, 209},
      {"BANDE_NON_SYMETRIQUE", "CHOLESKY", BANDE_NON_SYMETRIQUE_LAPACK, 209},
      {"CREUSE_COMPRESSEE_COLONNE", "CONJUG_GRAD", CREUSE_COMPRESSEE_COLONNE, 132},
  };
  for (const Cas& k : table)
  {
    SCOPED_TRACE(k.mot);
    LitControle(algo->pa, std::string("para_syteme_lineaire\nTYPE_MATRICE ") + k.mot + "\nTYPE_RESOLUTION " +
                              k.resolution);
    TableMatrices m;
    const Tableau<Mat_abstraite*> copie = Choix(m);
    ASSERT_EQ(m.t.Taille(), 1);
    ASSERT_NE(m.t(1), nullptr);
    EXPECT_EQ(copie(1), m.t(1));
    EXPECT_EQ(m.t(1)->Nb_ligne(), n);
    EXPECT_EQ(m.t(1)->Nb_colonne(), k.colonnes);
    EXPECT_EQ(m.t(1)->Type_matrice(), k.kind);
  }
  // the band kinds record the widths of the elements
  ASSERT_GE(algo->tab_para_stockage.Taille(), 1);
  EXPECT_EQ(algo->tab_para_stockage(1).nbass, cas);
  EXPECT_EQ(algo->tab_para_stockage(1).demi, 105);
  EXPECT_EQ(algo->tab_para_stockage(1).total, 209);  // last kind: a LAPACK band, bound 2n-1
}

TEST_F(StockageGlobal, RefusedKinds)
{
  for (const char* mot : {"CARREE_SYMETRIQUE", "TRIDIAGONALE_GENE_LAPACK", "TRIDIAGONALE_DEF_POSITIVE_LAPACK",
                          "CREUSE_NON_COMPRESSEE",
                          "CREUSE_COMPRESSEE_LIGNE", "DIAGONALE"})
  {
    SCOPED_TRACE(mot);
    LitControle(algo->pa, std::string("para_syteme_lineaire\nTYPE_MATRICE ") + mot);
    TableMatrices m;
    KV_EXPECT_STOP(Choix(m), std::string("\nErreur : valeur incorrecte ou non implanté du type  de matrice retenue, "
                                         "type  !\n = ") +
                                 mot + " \n Algori::Choix_matriciel(... ) \n");
  }
  LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE\nSYMETRIE_MATRICE 0");
  {
    TableMatrices m;
    KV_EXPECT_STOP(Choix(m), "Erreur de type d'assemblage, le type de matrice choisit est symetrique alors que "
                             "l'assemblage n'est pas symetrique !! \n Algori::Choix_matriciel(..)");
  }
  // the sparse kind takes linear conditions: its pattern grows with their couplings
  LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\nSYMETRIE_MATRICE 1\n"
                        "TYPE_RESOLUTION CONJUG_GRAD");
  Lineaire(lien_A_B);
  {
    TableMatrices m;
    Choix(m);
    Mat_creuse_CompCol* creuse = dynamic_cast<Mat_creuse_CompCol*>(m.t(1));
    ASSERT_NE(creuse, nullptr);
    EXPECT_TRUE(creuse->Motif_extensible());
  }
}

TEST_F(StockageGlobal, MethodsTheKindCannotTake)
{
  // refused before anything is solved, the entry, the kind and the method named
  struct Cas
  {
    const char* reglages;  // lines of para_syteme_lineaire
    const char* debut;     // start of the message
  };
  const std::string sec = "MATRICE_S_SECONDAIRE_S_ ";
  const std::vector<Cas> table = {
      {"TYPE_MATRICE CARREE_SYMETRIQUE_LAPACK\nTYPE_RESOLUTION CONJUG_GRAD",
       "CARREE_SYMETRIQUE_LAPACK de la matrice 1 ne peut pas etre resolu par CONJUG_GRAD : ce stockage ne se resout "
       "que par CHOLESKY"},
      {"TYPE_MATRICE CARREE_SYMETRIQUE_LAPACK\nTYPE_RESOLUTION CHOLESKY\nSYMETRIE_MATRICE 0",
       "CARREE_SYMETRIQUE_LAPACK de la matrice 1 ne peut pas etre resolu par CHOLESKY : ce stockage ne garde qu'un "
       "triangle"},
      {"TYPE_MATRICE CARREE_LAPACK\nTYPE_RESOLUTION CHOLESKY",
       "CARREE_LAPACK de la matrice 1 ne peut pas etre resolu par CHOLESKY : ce stockage se resout par GAUSS"},
      {"TYPE_MATRICE RECTANGLE_LAPACK\nTYPE_RESOLUTION SYMETRISATION_PUIS_CHOLESKY",
       "RECTANGLE_LAPACK de la matrice 1 ne peut pas etre resolu par SYMETRISATION_PUIS_CHOLESKY"},
      {"TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\nTYPE_RESOLUTION CHOLESKY\nSYMETRIE_MATRICE 0",
       "CREUSE_COMPRESSEE_COLONNE de la matrice 1 ne peut pas etre resolu par CHOLESKY : CHOLESKY n'utilise que le "
       "triangle superieur alors que l'assemblage n'est pas symetrique (SYMETRIE_MATRICE 0) : prendre GAUSS"},
      {"TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\nTYPE_RESOLUTION SYMETRISATION_PUIS_CHOLESKY",
       "CREUSE_COMPRESSEE_COLONNE de la matrice 1 ne peut pas etre resolu par SYMETRISATION_PUIS_CHOLESKY : ce "
       "stockage se resout par CHOLESKY, GAUSS ou par une methode iterative"},
      {"TYPE_MATRICE CARREE\nTYPE_RESOLUTION CHOLESKY\nSYMETRIE_MATRICE 0",
       "CARREE de la matrice 1 ne peut pas etre resolu par CHOLESKY : CHOLESKY n'utilise que le triangle inferieur"},
      {"TYPE_MATRICE CARREE\nTYPE_RESOLUTION CRAMER", "CARREE de la matrice 1 ne peut pas etre resolu par CRAMER"},
      {"TYPE_MATRICE CARREE\nTYPE_RESOLUTION GAUSS", "CARREE de la matrice 1 ne peut pas etre resolu par GAUSS"},
      {"TYPE_MATRICE BANDE_SYMETRIQUE\nTYPE_RESOLUTION GAUSS",
       "BANDE_SYMETRIQUE de la matrice 1 ne peut pas etre resolu par GAUSS"},
      {"TYPE_MATRICE BANDE_NON_SYMETRIQUE_LAPACK\nTYPE_RESOLUTION LU_EQUILIBRE",
       "BANDE_NON_SYMETRIQUE_LAPACK de la matrice 1 ne peut pas etre resolu par LU_EQUILIBRE"},
      // a substitute: its own method, or the main one when its list is short
      {"TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\nTYPE_RESOLUTION CONJUG_GRAD\n"
       "MATRICE_S_SECONDAIRE_S_ BANDE_SYMETRIQUE CARREE_SYMETRIQUE_LAPACK FIN_TYPE_MAT_SECONDAIRES_\n"
       "TYPE_RESOLUTION_S_SECONDAIRE_S_ CHOLESKY FIN_TYPE_RESOLUTION_SECONDAIRES_",
       "CARREE_SYMETRIQUE_LAPACK de la matrice 3 ne peut pas etre resolu par CONJUG_GRAD"},
  };
  for (const Cas& k : table)
  {
    SCOPED_TRACE(k.reglages);
    auto algo_k = std::make_unique<AlgoMatrices>(*c.lec);
    LitControle(algo_k->pa, std::string("para_syteme_lineaire\n") + k.reglages);
    TableMatrices m;
    KV_EXPECT_STOP(algo_k->Choix_matriciel(n, m.t, c.mails.get(), &c.refs, cas, &cl, nullptr),
                   std::string("\n *** Erreur : le stockage ") + k.debut);
  }
  // what each kind takes is built
  const std::vector<const char*> acceptes = {
      "TYPE_MATRICE CARREE_SYMETRIQUE_LAPACK\nTYPE_RESOLUTION GAUSS",
      "TYPE_MATRICE CARREE\nTYPE_RESOLUTION SYMETRISATION_PUIS_CHOLESKY\nSYMETRIE_MATRICE 0",
      "TYPE_MATRICE CARREE\nTYPE_RESOLUTION BI_CONJUG_STAB\nSYMETRIE_MATRICE 0",
      "TYPE_MATRICE CARREE_LAPACK\nTYPE_RESOLUTION GAUSS\nSYMETRIE_MATRICE 0",
      "TYPE_MATRICE BANDE_NON_SYMETRIQUE_LAPACK\nTYPE_RESOLUTION CHOLESKY\nSYMETRIE_MATRICE 0",
      "TYPE_MATRICE BANDE_SYMETRIQUE_LAPACK\nTYPE_RESOLUTION GAUSS",
      "TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\nTYPE_RESOLUTION GENE_MINI_RESIDUAL\nSYMETRIE_MATRICE 0",
  };
  for (const char* r : acceptes)
  {
    SCOPED_TRACE(r);
    auto algo_k = std::make_unique<AlgoMatrices>(*c.lec);
    LitControle(algo_k->pa, std::string("para_syteme_lineaire\n") + r);
    TableMatrices m;
    kvtest::CaptureCout([&] { algo_k->Choix_matriciel(n, m.t, c.mails.get(), &c.refs, cas, &cl, nullptr); });
    ASSERT_EQ(m.t.Taille(), 1);
    EXPECT_NE(m.t(1), nullptr);
  }
}

TEST_F(StockageGlobal, LinearConditionsWidenTheBand)
{
  // nodes 1 and 44 coupled: the band grows by the summed widening of the conditions
  Lineaire(lien_A_B);
  int l_demi = 0, l_total = 0, w = 0;
  ASSERT_TRUE(cl.Largeur_Bande(l_demi, l_total, cas, c.mails.get(), &c.refs, w));
  ASSERT_GT(w, 0);
  LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE");
  TableMatrices m;
  Choix(m);
  EXPECT_EQ(m.t(1)->Nb_colonne(), std::min(105 + w, n));
  // the record keeps the widths of the elements alone
  EXPECT_EQ(algo->tab_para_stockage(1).demi, 105);
}

TEST_F(StockageGlobal, AContactUpdateKeepsTheWideningOfTheLinearConditions)
{
  // the band of the elements and a linear condition of two neighbouring nodes, then a
  // contact update with no contact coupling: the couplings of the condition still fit
  Lineaire("N_C enu= UX\nrefs_associe= N_D fin_list_refs_associe_\n"
           "val_condi_lineaire= 0 coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n");
  int l_demi = 0, l_total = 0, w = 0;
  ASSERT_TRUE(cl.Largeur_Bande(l_demi, l_total, cas, c.mails.get(), &c.refs, w));
  ASSERT_LT(105, 0.95 * (105 + w));  // beyond the 5 % of shrink that a resize keeps
  ASSERT_LT(105 + w, n);
  for (const char* type : {"BANDE_SYMETRIQUE", "BANDE_NON_SYMETRIQUE_LAPACK"})
  {
    SCOPED_TRACE(type);
    LitControle(algo->pa, std::string("para_syteme_lineaire\nTYPE_MATRICE ") + type + "\npara_contact\nCONTACT_TYPE 2");
    const bool symetrique = std::string(type) == "BANDE_SYMETRIQUE";
    TableMatrices m;
    Choix(m);
    const int largeur = symetrique ? 105 + w : std::min(209 + 2 * w, 2 * n - 1);
    ASSERT_EQ(m.t(1)->Nb_colonne(), largeur);
    LesContacts sans_couplage;  // no contact element: no coupling
    algo->Mise_a_jour_Choix_matriciel_contact(m.t, cas, &sans_couplage, 0, nullptr);
    EXPECT_EQ(m.t(1)->Nb_colonne(), largeur);
    algo->Mise_a_jour_Choix_matriciel_contact(m.t, cas, nullptr, 0, nullptr);
    EXPECT_EQ(m.t(1)->Nb_colonne(), largeur);
  }
}

TEST_F(StockageGlobal, SmallSystemClipsTheWidths)
{
  // five unknowns under a half band of 105: clipped to 5
  LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE");
  TableMatrices m;
  algo->Choix_matriciel(5, m.t, c.mails.get(), &c.refs, cas, &cl, nullptr);
  EXPECT_EQ(m.t(1)->Nb_colonne(), 5);
  EXPECT_EQ(algo->tab_para_stockage(1).demi, 5);
  EXPECT_EQ(algo->tab_para_stockage(1).total, 5);
  // the LAPACK bands bound the total width by 2n - 1
  LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE BANDE_NON_SYMETRIQUE_LAPACK");
  TableMatrices l;
  algo->Choix_matriciel(5, l.t, c.mails.get(), &c.refs, cas, &cl, nullptr);
  EXPECT_EQ(l.t(1)->Nb_colonne(), 9);
  EXPECT_EQ(algo->tab_para_stockage(1).total, 9);
}

TEST_F(StockageGlobal, ABandWhoseWidthIsTheOrderIsWidenedForContact)
{
  // 209 unknowns: the elements' total width of the non-symmetric LAPACK band is the order
  // itself; the contact couplings then ask 209 + 2 x 7, which the storage must hold
  ContactsBande contacts;
  LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE BANDE_NON_SYMETRIQUE_LAPACK\nTYPE_RESOLUTION GAUSS\n"
                        "para_contact\nCONTACT_TYPE 1");
  TableMatrices m;
  algo->Choix_matriciel(209, m.t, c.mails.get(), &c.refs, cas, &cl, nullptr);
  ASSERT_EQ(m.t(1)->Nb_colonne(), 209);
  algo->Choix_matriciel(209, m.t, c.mails.get(), &c.refs, cas, &cl, &contacts);
  EXPECT_EQ(m.t(1)->Nb_colonne(), 209 + 2 * 7);
  m.t(1)->Initialise(0.);
  // the coupling farthest from the diagonal that the new width covers
  (*m.t(1))(1, 1 + 111) = 1.;
  (*m.t(1))(1 + 111, 1) = 2.;
  EXPECT_EQ((*m.t(1))(1, 1 + 111), 1.);
  EXPECT_EQ((*m.t(1))(1 + 111, 1), 2.);
  // the same storage asked again is kept
  const Mat_abstraite* avant = m.t(1);
  algo->Choix_matriciel(209, m.t, c.mails.get(), &c.refs, cas, &cl, &contacts);
  EXPECT_EQ(m.t(1), avant);
}

TEST_F(StockageGlobal, ContactCouplingsWidenTheBand)
{
  // a contact manager reporting couplings: half width 50, total 99, summed widening 7
  ContactsBande contacts;
  LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE\npara_contact\nCONTACT_TYPE 1");
  TableMatrices m;
  Choix(m, &contacts);
  EXPECT_EQ(m.t(1)->Nb_colonne(), 105 + 7);
  // with the linear conditions too: both widenings add up
  Lineaire(lien_A_B);
  int l_demi = 0, l_total = 0, w = 0;
  ASSERT_TRUE(cl.Largeur_Bande(l_demi, l_total, cas, c.mails.get(), &c.refs, w));
  TableMatrices ml;
  Choix(ml, &contacts);
  EXPECT_EQ(ml.t(1)->Nb_colonne(), std::min(105 + 7 + w, n));
  // the non-symmetric LAPACK band grows by twice the widening
  LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE BANDE_NON_SYMETRIQUE_LAPACK");
  TableMatrices mn;
  Choix(mn, &contacts);
  EXPECT_EQ(mn.t(1)->Nb_colonne(), std::min(209 + 2 * 7 + 2 * w, 2 * n - 1));

  // contact updates start again from the widths of the elements: type 1 adds the summed
  // widening, types 2 to 4 take the widest coupling; the widening of the linear conditions
  // of the last storage chosen is kept in both
  LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE");
  algo->Mise_a_jour_Choix_matriciel_contact(m.t, cas, &contacts, 0, nullptr);
  EXPECT_EQ(m.t(1)->Nb_colonne(), std::min(105 + 7 + w, n));
  contacts.demi = 120;
  LitControle(algo->pa, "para_contact\nCONTACT_TYPE 2");
  algo->Mise_a_jour_Choix_matriciel_contact(m.t, cas, &contacts, 0, nullptr);
  EXPECT_EQ(m.t(1)->Nb_colonne(), std::min(120 + w, n));
  // the sparse kind takes contact: its pattern grows with the contact elements, and a
  // contact update leaves it as it is
  LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\nTYPE_RESOLUTION CHOLESKY");
  TableMatrices ms;
  Choix(ms, &contacts);
  Mat_creuse_CompCol* creuse = dynamic_cast<Mat_creuse_CompCol*>(ms.t(1));
  ASSERT_NE(creuse, nullptr);
  EXPECT_TRUE(creuse->Motif_extensible());
  const int nnz = creuse->NumNonzeros();
  algo->Mise_a_jour_Choix_matriciel_contact(ms.t, cas, &contacts, 0, nullptr);
  EXPECT_EQ(ms.t(1), creuse);
  EXPECT_EQ(creuse->NumNonzeros(), nnz);
}

TEST_F(StockageGlobal, ContactUpdateOfTheTypesHeldByConditionsAddsTheSummedWidening)
{
  // Types 1 and 3 hold a slave node by a condition that changes the frame of its unknown:
  // the master nodes then couple with every unknown the slave couples with, which the
  // summed widening holds and the widest contact element alone does not. Types 2 and 4 add
  // only the couplings of their contact elements. Element half width 105, widest contact
  // coupling 60, summed widening 7.
  ContactsBande contacts;
  contacts.demi = 60;
  for (const auto& [type, attendue] : {std::pair<int, int>{1, 105 + 7}, {2, 105}, {3, 105 + 7}, {4, 105}})
  {
    LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE\npara_contact\nCONTACT_TYPE " +
                              std::to_string(type));
    TableMatrices m;
    Choix(m, &contacts);
    algo->Mise_a_jour_Choix_matriciel_contact(m.t, cas, &contacts, 0, nullptr);
    EXPECT_EQ(m.t(1)->Nb_colonne(), attendue) << "CONTACT_TYPE " << type;
  }
}

TEST_F(StockageGlobal, ARenumberingWithTheTypesHeldByConditionsAddsTheSummedWidening)
{
  // The widths of a renumbering with contact hold the couplings of the contact elements,
  // not the change of frame of types 1 and 3: the summed widening (7) comes on top of them.
  // Renumbered widths: half 12 with the couplings, total 23, elements alone 10.
  ContactsBande contacts;
  for (const auto& [type, attendue] : {std::pair<int, int>{1, 10 + 7}, {2, 12}, {3, 10 + 7}, {4, 12}})
  {
    LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE\npara_contact\nCONTACT_TYPE " +
                              std::to_string(type));
    TableMatrices m;
    Choix(m);
    TroisEntiers r;
    r.un = 2 * 12 - 1;
    r.deux = 12;
    r.trois = 10;
    algo->Mise_a_jour_Choix_matriciel_contact(m.t, cas, &contacts, 0, &r);
    EXPECT_EQ(m.t(1)->Nb_colonne(), attendue) << "CONTACT_TYPE " << type;
    EXPECT_EQ(algo->tab_para_stockage(1).demi, 10) << "CONTACT_TYPE " << type;
  }
}

TEST_F(StockageGlobal, ALargeDefaultBandAdvisesTheSparseDirectSolveOnce)
{
  const std::string conseil = "remarque : le stockage en bande de la matrice de raideur occupe 201 Mo";
  // at most 200 MB: nothing
  EXPECT_EQ(kvtest::CaptureCout([&] { algo->Conseil_stockage_creux(200e6); }), "");
  const std::string dit = kvtest::CaptureCout([&] { algo->Conseil_stockage_creux(201e6); });
  EXPECT_NE(dit.find(conseil), std::string::npos) << dit;
  EXPECT_NE(dit.find("\n     TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n     TYPE_RESOLUTION CHOLESKY"), std::string::npos)
      << dit;
  // once
  EXPECT_EQ(kvtest::CaptureCout([&] { algo->Conseil_stockage_creux(1e9); }), "");
  // never when the storage was chosen
  auto autre = std::make_unique<AlgoMatrices>(*c.lec);
  LitControle(autre->pa, "para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE");
  EXPECT_EQ(kvtest::CaptureCout([&] { autre->Conseil_stockage_creux(1e9); }), "");
}

TEST_F(StockageGlobal, SecondaryKindsAndTheirSolvers)
{
  LitControle(algo->pa,
              "para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE\nTYPE_RESOLUTION CONJUG_GRAD\n"
              "MATRICE_S_SECONDAIRE_S_ CARREE CREUSE_COMPRESSEE_COLONNE FIN_TYPE_MAT_SECONDAIRES_\n"
              "TYPE_RESOLUTION_S_SECONDAIRE_S_ SYMETRISATION_PUIS_CHOLESKY FIN_TYPE_RESOLUTION_SECONDAIRES_\n"
              "TYPE_PRECONDITIONNEMENT_S_SECONDAIRE_S_ DIAGONAL FIN_TYPE_PRECONDITIONNEMENT_SECONDAIRES_");
  TableMatrices m;
  Choix(m);
  ASSERT_EQ(m.t.Taille(), 3);
  EXPECT_EQ(m.t(1)->Type_matrice(), BANDE_SYMETRIQUE);
  EXPECT_EQ(m.t(2)->Type_matrice(), CARREE);
  EXPECT_EQ(m.t(2)->Type_resolution(), SYMETRISATION_PUIS_CHOLESKY);
  EXPECT_EQ(m.t(3)->Type_matrice(), CREUSE_COMPRESSEE_COLONNE);
  EXPECT_EQ(m.t(3)->Type_resolution(), CONJUG_GRAD);  // the main solver: only one secondary given

  // a dense entry of the right size keeps its values; dropped kinds are deleted
  (*m.t(2))(3, 4) = 7.;
  LitControle(algo->pa, "para_syteme_lineaire\nMATRICE_S_SECONDAIRE_S_ CARREE FIN_TYPE_MAT_SECONDAIRES_");
  Mat_abstraite* garde = m.t(2);
  Choix(m);
  ASSERT_EQ(m.t.Taille(), 2);
  EXPECT_EQ(m.t(2), garde);
  EXPECT_EQ((*m.t(2))(3, 4), 7.);
}

TEST_F(StockageGlobal, ResizeAfterRenumberingAndTheFivePercentRule)
{
  LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE");
  TableMatrices m;
  Choix(m);
  ASSERT_EQ(m.t(1)->Nb_colonne(), 105);
  // a renumbering gives its widths: they become the record and the band
  TroisEntiers r;
  r.un = 2 * 12 - 1;
  r.deux = 12;
  r.trois = 10;
  algo->Mise_a_jour_Choix_matriciel_contact(m.t, cas, nullptr, 0, &r);
  EXPECT_EQ(m.t(1)->Nb_colonne(), 12);
  EXPECT_EQ(algo->tab_para_stockage(1).demi, 10);
  EXPECT_EQ(algo->tab_para_stockage(1).total, 19);
  // without contact the band returns to the record when it shrinks by more than 5 %
  algo->Mise_a_jour_Choix_matriciel_contact(m.t, cas, nullptr, 0, nullptr);
  EXPECT_EQ(m.t(1)->Nb_colonne(), 10);
  // 100 -> 97 (3 %) is kept, 100 -> 94 (6 %) shrinks
  algo->tab_para_stockage(1).demi = 100;
  algo->Mise_a_jour_Choix_matriciel_contact(m.t, cas, nullptr, 0, nullptr);
  ASSERT_EQ(m.t(1)->Nb_colonne(), 100);
  algo->tab_para_stockage(1).demi = 97;
  algo->Mise_a_jour_Choix_matriciel_contact(m.t, cas, nullptr, 0, nullptr);
  EXPECT_EQ(m.t(1)->Nb_colonne(), 100);
  algo->tab_para_stockage(1).demi = 94;
  algo->Mise_a_jour_Choix_matriciel_contact(m.t, cas, nullptr, 0, nullptr);
  EXPECT_EQ(m.t(1)->Nb_colonne(), 94);
}

// ------------------------------------------------------------ mass matrices

class MasseGlobale : public StockageGlobal
{
 protected:
  void SetUp() override
  {
    StockageGlobal::SetUp();
    BlocGen densite(1, 1);
    densite.Change_nom(1, "masse_volumique");
    densite.Change_val(1, rho);
    for (int e = 1; e <= c.mails->Nombre_element(1); e++) c.mails->Element_LesMaille(1, e).Complete(densite, nullptr);
  }
  // Vector of ones at the positions of direction k of every node.
  Vecteur Direction(int k) const
  {
    Vecteur u(n);
    for (int i = 1; i <= c.mails->Nombre_noeud(1); i++)
      u(c.mails->Noeud_LesMaille(1, i).Pointeur_assemblage(Enum_ddl(X1 + k - 1), cas.n)) = 1.;
    return u;
  }
  std::unique_ptr<Mat_abstraite> Masse(const std::string& controle)
  {
    LitControle(algo->pa, controle);
    std::unique_ptr<Mat_abstraite> M(algo->Choix_matrice_masse(n, nullptr, c.mails.get(), &c.refs, cas, nullptr, &cl));
    Assemblage ass(cas);
    DiversStockage divers;
    algo->Cal_matrice_masse(c.mails.get(), ass, *M, &divers, &c.refs, X1, nullptr);
    return M;
  }
  const double rho = 7.8;  // the bar holds 10 unit cubes
};

TEST_F(MasseGlobale, LumpedMassIsDiagonalAndWeighsTheBar)
{
  for (const char* kind : {"MASSE_DIAG_COEF_EGAUX", "MASSE_DIAG_COEF_VAR"})
  {
    SCOPED_TRACE(kind);
    std::unique_ptr<Mat_abstraite> M =
        Masse(std::string("para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE\npara_dedies_dynamique\n"
                          "TYPE_CALCUL_MATRICE_MASSE ") + kind);
    ASSERT_EQ(M->Type_matrice(), DIAGONALE);
    EXPECT_EQ(algo->tab_para_stockage(1).demi, 1);
    EXPECT_EQ(algo->tab_para_stockage(1).total, 1);
    for (int k = 1; k <= 3; k++)
      EXPECT_NEAR(M->vectT_mat_vec(Direction(k), Direction(k)), rho * 10., 1e-12);
  }
}

TEST_F(MasseGlobale, ConsistentMassInABandWeighsTheBar)
{
  // a lumped mass first: the elements' shared mass matrix must then grow square
  Masse("para_dedies_dynamique\nTYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX");
  std::unique_ptr<Mat_abstraite> M =
      Masse("para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE\npara_dedies_dynamique\n"
            "TYPE_CALCUL_MATRICE_MASSE MASSE_CONSISTANTE");
  ASSERT_EQ(M->Type_matrice(), BANDE_SYMETRIQUE);
  EXPECT_EQ(M->Nb_colonne(), 105);
  for (int k = 1; k <= 3; k++)
    EXPECT_NEAR(M->vectT_mat_vec(Direction(k), Direction(k)), rho * 10., 1e-11);
  // directions do not couple
  EXPECT_NEAR(M->vectT_mat_vec(Direction(1), Direction(2)), 0., 1e-14);
  // a corner node of a unit cube: consistent diagonal term rho / 27
  const int p = c.mails->Noeud_LesMaille(1, 1).Pointeur_assemblage(X1, cas.n);
  EXPECT_NEAR((*M)(p, p), rho / 27., 1e-13);
  // a diagonal storage cannot hold it
  MatDiag D(n);
  Assemblage ass(cas);
  KV_EXPECT_STOP(algo->Cal_matrice_masse(c.mails.get(), ass, D, nullptr, &c.refs, X1, nullptr),
                 "\n *** erreur, le stockage globale est diagonale et on veut ");
}

TEST_F(MasseGlobale, LumpedMassWithLinearConditionsTakesANarrowBand)
{
  Lineaire(lien_A_B);
  int l_demi = 0, l_total = 0, w = 0;
  ASSERT_TRUE(cl.Largeur_Bande(l_demi, l_total, cas, c.mails.get(), &c.refs, w));
  std::unique_ptr<Mat_abstraite> M =
      Masse("para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE\npara_dedies_dynamique\n"
            "TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX");
  ASSERT_EQ(M->Type_matrice(), BANDE_SYMETRIQUE);
  EXPECT_EQ(M->Nb_colonne(), std::min(w + 1, n));
  // the element masses reach only the diagonal
  for (int k = 1; k <= 3; k++)
    EXPECT_NEAR(M->vectT_mat_vec(Direction(k), Direction(k)), rho * 10., 1e-12);
  EXPECT_EQ((*M)(1, 2), 0.);
}

TEST_F(MasseGlobale, PointMassesOnTheDiagonal)
{
  // 2.0 on nodes 1 and 44, in each of the three directions
  FichierCourbes f("masse_addi\nN_PM 2.\ncharges\n");
  DiversStockage divers;
  kvtest::CaptureCout([&] { divers.Lecture2(*f.lecteur, c.refs); });
  ASSERT_EQ(divers.TabMasseAddi().Taille(), 1);
  LitControle(algo->pa, "para_dedies_dynamique\nTYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX");
  std::unique_ptr<Mat_abstraite> M(algo->Choix_matrice_masse(n, nullptr, c.mails.get(), &c.refs, cas, nullptr, &cl));
  Assemblage ass(cas);
  algo->Cal_matrice_masse(c.mails.get(), ass, *M, &divers, &c.refs, X1, nullptr);
  for (int k = 1; k <= 3; k++)
  {
    EXPECT_NEAR(M->vectT_mat_vec(Direction(k), Direction(k)), rho * 10. + 4., 1e-12);
    // node 1 lies in one cube: an eighth of its mass, and the point mass
    const int p = c.mails->Noeud_LesMaille(1, 1).Pointeur_assemblage(Enum_ddl(X1 + k - 1), cas.n);
    EXPECT_NEAR((*M)(p, p), rho / 8. + 2., 1e-13);
  }
  // a node whose X1 is out of service receives nothing
  c.mails->Noeud_LesMaille(1, 44).Met_hors_service(X1);
  algo->Cal_matrice_masse(c.mails.get(), ass, *M, &divers, &c.refs, X1, nullptr);
  EXPECT_NEAR(M->vectT_mat_vec(Direction(2), Direction(2)), rho * 10. + 2., 1e-12);
}

TEST_F(MasseGlobale, ContactUpdateOfTheMassInExplicit)
{
  ContactsBande contacts;
  LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE\npara_dedies_dynamique\n"
                        "TYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_EGAUX\npara_contact\nCONTACT_TYPE 2");
  Mat_abstraite* M = algo->Choix_matrice_masse(n, nullptr, c.mails.get(), &c.refs, cas, nullptr, &cl);
  ASSERT_EQ(M->Type_matrice(), DIAGONALE);
  // contact by penalty: nothing to do
  EXPECT_EQ(algo->Mise_a_jour_type_et_taille_matrice_masse_en_explicite(n, M, c.mails.get(), &c.refs, cas, &contacts),
            nullptr);
  // contact by linear conditions: the diagonal mass becomes a band of half width w + 1
  LitControle(algo->pa, "para_contact\nCONTACT_TYPE 1");
  Mat_abstraite* B =
      algo->Mise_a_jour_type_et_taille_matrice_masse_en_explicite(n, M, c.mails.get(), &c.refs, cas, &contacts);
  ASSERT_NE(B, nullptr);
  std::unique_ptr<Mat_abstraite> garde(B);
  EXPECT_EQ(B->Type_matrice(), BANDE_SYMETRIQUE);
  EXPECT_EQ(B->Nb_colonne(), 7 + 1);
  // a later update widens it from the record {1, 1}: 1 + 7 is its present width, kept
  EXPECT_EQ(algo->Mise_a_jour_type_et_taille_matrice_masse_en_explicite(n, B, c.mails.get(), &c.refs, cas, &contacts),
            nullptr);
  EXPECT_EQ(B->Nb_colonne(), 8);
  contacts.cumule = 20;
  algo->Mise_a_jour_type_et_taille_matrice_masse_en_explicite(n, B, c.mails.get(), &c.refs, cas, &contacts);
  EXPECT_EQ(B->Nb_colonne(), 21);
}

TEST_F(MasseGlobale, ALumpedMassLeavesTheStiffnessWidthsOfAnImplicitStep)
{
  // an implicit step chooses its stiffness band, then a lumped mass; a contact update with
  // no coupling (every contact released) resizes the stiffness from the elements' widths,
  // never from the mass' unit width; without, then with a linear condition
  for (bool lineaire : {false, true})
  {
    if (lineaire)
      Lineaire(lien_A_B);
    int l_demi = 0, l_total = 0, w = 0;
    if (lineaire)
    {
      ASSERT_TRUE(cl.Largeur_Bande(l_demi, l_total, cas, c.mails.get(), &c.refs, w));
    }
    for (const char* kind : {"MASSE_DIAG_COEF_EGAUX", "MASSE_DIAG_COEF_VAR"})
    {
      SCOPED_TRACE(std::string(kind) + (lineaire ? " with a linear condition" : ""));
      LitControle(algo->pa, std::string("para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE\npara_dedies_dynamique\n"
                                        "TYPE_CALCUL_MATRICE_MASSE ") + kind + "\npara_contact\nCONTACT_TYPE 2");
      TableMatrices m;
      Choix(m);
      const int largeur = std::min(105 + w, n);
      ASSERT_EQ(m.t(1)->Nb_colonne(), largeur);
      std::unique_ptr<Mat_abstraite> M(
          algo->Choix_matrice_masse(n, nullptr, c.mails.get(), &c.refs, cas, nullptr, &cl));
      EXPECT_EQ(M->Type_matrice(), lineaire ? BANDE_SYMETRIQUE : DIAGONALE);
      EXPECT_EQ(algo->tab_para_stockage(1).demi, 105);
      LesContacts sans_couplage;
      algo->Mise_a_jour_Choix_matriciel_contact(m.t, cas, &sans_couplage, 0, nullptr);
      EXPECT_EQ(m.t(1)->Nb_colonne(), largeur);
    }
  }
}

TEST_F(StockageGlobal, RenumberingWithContactLeavesStorageWithoutCouplings)
{
  LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE\npara_contact\nOPTIMISATION_NUMEROTATION 1");
  TableMatrices m;
  Choix(m);
  LesContacts sans_element;
  bool change = true;
  EXPECT_FALSE(algo->Gestion_stockage_et_renumerotation_avec_contact(true, c.mails.get(), change, &cl, &c.refs, m.t,
                                                                      cas, &sans_element, 0));
  EXPECT_EQ(m.t(1)->Nb_colonne(), 105);
  // without the renumbering switch the initial call only updates the storage
  ContactsBande contacts;
  LitControle(algo->pa, "para_contact\nCONTACT_TYPE 1\nOPTIMISATION_NUMEROTATION 0");
  EXPECT_TRUE(algo->Gestion_stockage_et_renumerotation_avec_contact(true, c.mails.get(), change, &cl, &c.refs, m.t,
                                                                     cas, &contacts, 0));
  EXPECT_EQ(m.t(1)->Nb_colonne(), 105 + 7);
  // a later call with no change of contact does nothing
  change = false;
  EXPECT_FALSE(algo->Gestion_stockage_et_renumerotation_avec_contact(false, c.mails.get(), change, &cl, &c.refs, m.t,
                                                                      cas, &contacts, 0));
}

TEST_F(StockageGlobal, RenumberingOfTheAssemblyPositionsShrinksTheBand)
{
  LitControle(algo->pa, "para_syteme_lineaire\nTYPE_MATRICE BANDE_SYMETRIQUE\nOPTIMISATION_POINTEURS_ASSEMBLAGE 1");
  TableMatrices m;
  Choix(m);
  ASSERT_EQ(m.t(1)->Nb_colonne(), 105);
  bool change = false;
  bool renum = false;
  kvtest::CaptureCout([&] {
    renum = algo->Gestion_stockage_et_renumerotation_sans_contact(nullptr, true, c.mails.get(), change, &cl, &c.refs,
                                                                  m.t, cas, 0);
  });
  // renumbered along the bar, the elements need a narrower band
  ASSERT_TRUE(renum);
  int h_nouveau = 0, t_nouveau = 0;
  c.mails->Largeur_Bande(h_nouveau, t_nouveau, cas);
  EXPECT_LT(h_nouveau, 105);
  EXPECT_EQ(m.t(1)->Nb_colonne(), h_nouveau);
  EXPECT_EQ(algo->tab_para_stockage(1).demi, h_nouveau);
  EXPECT_EQ(algo->tab_para_stockage(1).total, 2 * h_nouveau - 1);
  // a later call without a change of the linear conditions does nothing
  EXPECT_FALSE(algo->Gestion_stockage_et_renumerotation_sans_contact(nullptr, false, c.mails.get(), change, &cl,
                                                                     &c.refs, m.t, cas, 0));
}

// ------------------------------------------------------------ numerical viscosity

class Viscosite : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("calc.info", "TYPE_DE_CALCUL\nfin_du_fichier\n");
    lec = Lecteur("calc");
    algo = std::make_unique<AlgoMatrices>(*lec);
    M(1, 1) = 2.;
    M(2, 2) = 4.;
    for (Vecteur* v : {&algo->F_int_t, &algo->F_ext_t, &algo->F_int_tdt, &algo->F_ext_tdt, &algo->delta_X})
      v->Change_taille(2, 0.);
  }
  ~Viscosite() override { delete C; }
  Mat_abstraite* Calcule(bool premier, const Vecteur& dX, const Vecteur& v)
  {
    C = algo->Cal_mat_visqueux_num_expli(M, C, dX, premier, v);
    return C;
  }

  ParaGlob para{3};
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<AlgoMatrices> algo;
  MatDiag M{2};
  Mat_abstraite* C = nullptr;
};

TEST_F(Viscosite, RayleighGivesNuTimesMass)
{
  LitControle(algo->pa, "para_dedies_dynamique\nAMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1");
  Vecteur dX(2, 1.);
  const std::string out = kvtest::CaptureCout([&] { Calcule(true, dX, dX); });
  EXPECT_EQ(out.find("ATTENTION"), std::string::npos);
  ASSERT_NE(C, nullptr);
  EXPECT_EQ(C->Type_matrice(), DIAGONALE);
  EXPECT_DOUBLE_EQ((*C)(1, 1), 0.02);
  EXPECT_DOUBLE_EQ((*C)(2, 2), 0.04);
  // other coefficients: the warning, still nu [M]
  delete C;
  C = nullptr;
  LitControle(algo->pa, "para_dedies_dynamique\nCOEFFICIENT_DE_RAYLEIGH_POUR_LA_RAIDEUR 0.5");
  const std::string out2 = kvtest::CaptureCout([&] { Calcule(true, dX, dX); });
  EXPECT_NE(out2.find("\n ** ATTENTION : dans le cas d'un algorithme explicite avec un amortissement "), std::string::npos);
  EXPECT_DOUBLE_EQ((*C)(2, 2), 0.04);
}

TEST_F(Viscosite, CriticalPerUnknown)
{
  LitControle(algo->pa, "para_dedies_dynamique\nAMORTISSEMENT_VISCOSITE_ARTIFICIELLE 2\nVISCOSITE_ARTIFICIELLE 0.1");
  algo->F_int_tdt(1) = 8.;   // r1 = 8
  algo->F_ext_tdt(2) = -1.;  // r2 = -1
  Vecteur dX(2);
  dX(1) = 0.25;
  dX(2) = 0.;  // taken as 1e-10: bounded by 10000 m
  Calcule(true, dX, dX);
  EXPECT_DOUBLE_EQ((*C)(1, 1), 0.1 * 2. * std::sqrt(8. * 2. / 0.25));  // 0.1 * 16
  EXPECT_DOUBLE_EQ((*C)(2, 2), 0.1 * 10000. * 4.);
  // a mass that is not diagonal is refused
  Mat_pleine P(2, 2, 0.);
  Mat_abstraite* D = nullptr;
  KV_EXPECT_STOP(D = algo->Cal_mat_visqueux_num_expli(P, D, dX, true, dX),
                 "\n erreur, la matrice masse doit etre diagonale ");
  delete D;
}

TEST_F(Viscosite, CriticalGlobalClampsANegativeQuotient)
{
  LitControle(algo->pa, "para_dedies_dynamique\nAMORTISSEMENT_VISCOSITE_ARTIFICIELLE 3\nVISCOSITE_ARTIFICIELLE 0.1");
  Vecteur dX(2);
  dX(1) = 1.;
  dX(2) = 1.;
  // V.dF_int = 18, V^T M V = 6: d = sqrt(3)
  algo->F_int_tdt(1) = 10.;
  algo->F_int_tdt(2) = 8.;
  Calcule(true, dX, dX);
  EXPECT_NEAR((*C)(1, 1), 0.1 * 2. * std::sqrt(3.) * 2., 1e-14);
  EXPECT_NEAR((*C)(2, 2), 0.1 * 2. * std::sqrt(3.) * 4., 1e-14);
  // negative work of the internal forces: no damping (not NaN)
  algo->F_int_tdt(1) = -10.;
  Calcule(false, dX, dX);
  EXPECT_EQ((*C)(1, 1), 0.);
  EXPECT_EQ((*C)(2, 2), 0.);
  // a zero increment leaves C as it was
  algo->F_int_tdt(1) = 10.;
  Calcule(false, Vecteur(2, 0.), dX);
  EXPECT_EQ((*C)(1, 1), 0.);
}

TEST_F(Viscosite, CriticalContinued)
{
  LitControle(algo->pa, "para_dedies_dynamique\nAMORTISSEMENT_VISCOSITE_ARTIFICIELLE 4");
  algo->f_ = 0.9;
  algo->ampli_visco = 1.;
  algo->opt_cal_C_critique = 0;
  // v = (1, 0): omega0^2 = -dR / (v^T M v) = 10 / 2 = 5 > 4 f^2 = 3.24: omega0 = 1.8
  Vecteur v(2);
  v(1) = 1.;
  algo->F_int_tdt(1) = -10.;
  struct Cas
  {
    int type;
    double c;
  };
  const double w2 = 3.24;
  for (const Cas& k : {Cas{1, 3.6}, Cas{2, std::sqrt(4. * w2 - w2 * w2)}, Cas{3, std::sqrt(1.8 / 2.8)}})
  {
    SCOPED_TRACE(k.type);
    algo->type_calcul_visqu_critique = k.type;
    Calcule(true, v, v);
    EXPECT_NEAR((*C)(1, 1), 2. * k.c, 1e-14);
    EXPECT_NEAR((*C)(2, 2), 4. * k.c, 1e-14);
  }
  // a negative omega0^2 gives no damping for every type
  algo->F_int_tdt(1) = 10.;
  for (int type : {1, 2, 3})
  {
    algo->type_calcul_visqu_critique = type;
    Calcule(false, v, v);
    EXPECT_EQ((*C)(1, 1), 0.);
  }
  // the default option -1: no damping
  algo->F_int_tdt(1) = -10.;
  algo->opt_cal_C_critique = -1;
  Calcule(false, v, v);
  EXPECT_EQ((*C)(2, 2), 0.);
  algo->opt_cal_C_critique = 3;
  KV_EXPECT_STOP(Calcule(false, v, v), "*** erreur le cas du coefficient opt_cal_C_critique= 3");
  algo->opt_cal_C_critique = 0;
  algo->type_calcul_visqu_critique = 4;
  KV_EXPECT_STOP(Calcule(false, v, v), "\n **** erreur le cas type_calcul_visqu_critique= 4");
}

TEST_F(Viscosite, StaticRayleigh)
{
  LitControle(algo->pa, "para_dedies_dynamique\nAMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1\nVISCOSITE_ARTIFICIELLE 0.1");
  algo->var_delta_X.Change_taille(2, 0.);
  algo->var_delta_X(1) = 1.;
  algo->var_delta_X(2) = 2.;
  Mat_pleine K(2, 2, 0.);
  K(1, 1) = 3.;
  K(1, 2) = 1.;
  K(2, 1) = 1.;
  K(2, 2) = 5.;
  Vecteur Fv(2);
  algo->Cal_mat_visqueux_num_stat(K, Fv);
  // beta = 0: F_v = nu K var_delta_X, K becomes (1 - nu) K
  EXPECT_DOUBLE_EQ(Fv(1), 0.1 * 5.);
  EXPECT_DOUBLE_EQ(Fv(2), 0.1 * 11.);
  EXPECT_DOUBLE_EQ(K(1, 1), 0.9 * 3.);
  EXPECT_DOUBLE_EQ(K(2, 1), 0.9 * 1.);
  // other modes: warning only
  LitControle(algo->pa, "para_dedies_dynamique\nAMORTISSEMENT_VISCOSITE_ARTIFICIELLE 3");
  const std::string out = kvtest::CaptureCout([&] { algo->Cal_mat_visqueux_num_stat(K, Fv); });
  EXPECT_NE(out.find("\n attention on cherche a utiliser de l'amortissement visqueux de type 3"), std::string::npos);
  EXPECT_DOUBLE_EQ(K(1, 1), 0.9 * 3.);
}

}  // namespace
