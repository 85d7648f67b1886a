// Common part of the initialisation of an algorithm (functions of the parameters, volume
// table, node containers, energies from the global quantities); stress recovery and error
// estimation on a small hexahedron mesh.

#include <cmath>
#include <list>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "ElemMecaFactice.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "algorithms/Algori.h"
#include "conditions/LesCondLim.h"
#include "elements/ElemMeca.h"
#include "reference_elements/GeomHexalin.h"
#include "blocks/DiversStockage.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "nodes/Noeud.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "quantities/Grandeur_geometrie.h"

namespace {

// The twelve parameter types shared by the five run functions overridden below; CalEquilibre adds
// a thirteenth. The types carry no names because the bodies use none of them.
#define KV_ALGO_ARGS                                                                                         \
  ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*, LesLoisDeComp*, \
      DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*

// The least concrete algorithm: it runs nothing and opens the members the tests read.
class AlgoInit : public Algori
{
 public:
  // The two lists go together, one flag for each sub-type, so callers must give them the same
  // length.
  AlgoInit(UtilLecture& lec, const std::list<EnumSousTypeCalcul>& st, const std::list<bool>& avec)
      : Algori(non_dynamique, true, st, avec, lec)
  {
  }
  // Returns null, so an AlgoInit cannot be duplicated through the base class; the tests here never
  // ask for it.
  Algori* New_idem(const Algori*) const override { return nullptr; }
  void Execution(KV_ALGO_ARGS) override {}
  void InitAlgorithme(KV_ALGO_ARGS) override {}
  void MiseAJourAlgo(KV_ALGO_ARGS) override {}
  void CalEquilibre(KV_ALGO_ARGS, Tableau<Fonction_nD*>*) override {}
  void FinCalcul(KV_ALGO_ARGS) override {}
  void SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const override {}
  void Ecrit_Base_info_Parametre(std::ostream&, const int&) override {}
  void Lecture_Base_info_Parametre(std::istream&, const int&, bool) override {}
  void Info_commande_parametres(UtilLecture&) override {}

  using Algori::energFrottement;
  using Algori::energHourglass;
  using Algori::energPenalisation;
  using Algori::energTotal;
  using Algori::fct_nD_inter_nb_entre_relax;
  using Algori::fct_nD_modulation_precision;
  using Algori::fct_nD_norme;
  using Algori::listeGrandeurs;
  using Algori::nom_fct_nD_inter_nb_entre_relax;
  using Algori::nom_fct_nD_modulation_precision;
  using Algori::vol_total2D_avec_plan_ref;
  using Algori::nbnoeud_sigma;
  using Algori::nbddl_sigma;
  using Algori::nbddl_erreur;
};

// Control parameters read from sections.
ParaAlgoControle Controle(const std::string& texte)
{
  // The closing "resultats" gives the parameter reading a following section to stop on, so callers
  // pass only the sections they want to set.
  RepertoireTemporaire::Ecrire("para.info", texte + "\nresultats\nfin_du_fichier\n");
  std::unique_ptr<UtilLecture> lec = Lecteur("para");
  ParaAlgoControle p;
  kvtest::CaptureCout([&] {
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
    // Both calls above come first: the file is opened and a first record is loaded before the
    // sections are parsed from it.
    p.Lecture_paraAlgoControle(*lec);
  });
  // Returned by value; the reader is destroyed with this function.
  return p;
}

// ---------------------------------------------------------------- common initialisation

// Two bars of two hexahedra, the functions of the parameters and an algorithm.
class Initialisation : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("a.kor", Barre("a", 2, 0.));
    RepertoireTemporaire::Ecrire("b.kor", Barre("b", 2, 10.));
    c.Lit("< a.kor\n< b.kor\nTYPE_DE_CALCUL\n");
    // One usable function and two that must be refused: "position" depends on X1, a coordinate and
    // not a global quantity, and "deux" has a global argument but returns two values.
    FichierCourbes f(
        "les_fonctions_nD\n"
        "globale FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= maxreaction\n"
        "  fct= maxreaction/25\nfin_parametres_fonction_expression_litterale_\n"
        "position FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X1\n"
        "  fct= 2*X1\nfin_parametres_fonction_expression_litterale_\n"
        "deux FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= maxreaction\n"
        "  fct= maxreaction, 2\nfin_parametres_fonction_expression_litterale_\n"
        "resultats\n");
    kvtest::CaptureCout([&] { fonctions.Lecture(*f.lecteur); });
    // Built after c.Lit, since the constructor is given the reader *c.lec. Both lists are empty,
    // so the algorithm has no sub-type.
    algo = std::make_unique<AlgoInit>(*c.lec, sous_types, avec);
  }
  void Mere()
  {
    // Runs the common part with the meshes, references, curves, functions and storage only; the
    // six other arguments are null, so this part must work without them.
    algo->MiseAJourAlgoMere(&c.para, c.mails.get(), &c.refs, &courbes, &fonctions, nullptr, nullptr, &divers,
                            nullptr, nullptr, nullptr, nullptr);
  }

  Calcul c;
  LesCourbes1D courbes;
  // Built with the address of courbes, which must therefore be declared first.
  LesFonctions_nD fonctions{&courbes};
  DiversStockage divers;
  std::list<EnumSousTypeCalcul> sous_types;
  std::list<bool> avec;
  // Declared last so that it is destroyed first, before the lists, functions and meshes it was
  // given.
  std::unique_ptr<AlgoInit> algo;
};

TEST_F(Initialisation, FunctionsOfTheParametersAreCheckedOnGlobalArgumentsAndOneValue)
{
  // A message is assembled as heading, function name, role, reason. For "deux" as the norm it
  // reads "la fonction nD deux de definition de la norme ... ne retourne pas un scalaire unique".
  const std::string entete = "\n *** erreur parametre algorithme: la fonction nD ";
  const std::string arguments = " utilise des variables autres que globales, ce n'est pas possible ! ";
  const std::string une_valeur = " ne retourne pas un scalaire unique !! a priori ce n'est pas correct ";
  struct Cas
  {
    const char* quoi;     // modulation, norme or relaxation
    const char* fonction; // name of the function given
    std::string attendu;  // message expected; empty: accepted
  };
  const std::string modulation = " de modulation de la precision d'equilibre globale ";
  const std::string norme = " de definition de la norme de convergence  d'equilibre globale ";
  const std::string relax = " qui permet de cacluler la valeur du parametre inter_nb_entre_relax ";
  const Cas cas[] = {
      {"modulation", "globale", ""},
      {"modulation", "position", entete + "position" + modulation + arguments},
      {"modulation", "deux", entete + "deux" + modulation + une_valeur},
      {"norme", "globale", ""},
      {"norme", "position", entete + "position" + norme + " " + arguments},  // two spaces before it
      {"norme", "deux", entete + "deux" + norme + une_valeur},
      {"relaxation", "globale", ""},
      {"relaxation", "position", entete + "position" + relax + arguments},
      {"relaxation", "deux", entete + "deux" + relax + une_valeur},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(std::string(k.quoi) + " " + k.fonction);
    // A new algorithm for each case, so that a function found in an earlier case cannot remain in
    // one of the three pointers.
    algo = std::make_unique<AlgoInit>(*c.lec, sous_types, avec);
    const std::string q = k.quoi;
    // The names for modulation and relaxation are written straight into the opened members, while
    // that of the norm comes in through the control section below.
    if (q == "modulation") algo->nom_fct_nD_modulation_precision = k.fonction;
    if (q == "relaxation") algo->nom_fct_nD_inter_nb_entre_relax = k.fonction;
    ParaAlgoControle p = Controle(q == "norme" ? std::string("controle\nNORME fonction_nD: ") + k.fonction
                                               : std::string("controle\nNORME Residu"));
    // Must precede Mere(), which looks up the function of the norm from these parameters.
    algo->Init_ParaAlgoControle(p);
    if (!k.attendu.empty())
    {
      KV_EXPECT_STOP(Mere(), k.attendu);
      // After an expected stop the pointers are not looked at, as the initialisation did not
      // finish.
      continue;
    }
    kvtest::CaptureCout([&] { Mere(); });
    // The accepted cases all use "globale". The role under test must point to this very object and
    // the two others must stay null, so a name stored in the wrong place is caught.
    Fonction_nD* f = fonctions.Trouve("globale");
    EXPECT_EQ(algo->fct_nD_modulation_precision, q == "modulation" ? f : nullptr);
    EXPECT_EQ(algo->fct_nD_norme, q == "norme" ? f : nullptr);
    EXPECT_EQ(algo->fct_nD_inter_nb_entre_relax, q == "relaxation" ? f : nullptr);
  }
}

TEST_F(Initialisation, VolumeTableFollowsTheMeshesAndARepeatLeavesItAlone)
{
  // Asks for the volumes between surface and reference planes, the option that goes with the table
  // checked below.
  ParaAlgoControle p = Controle("para_calculs_geometriques\nCAL_VOL_TOTAL_ENTRE_SURFACE_ET_PLANS_REF 1");
  algo->Init_ParaAlgoControle(p);
  ASSERT_EQ(algo->vol_total2D_avec_plan_ref.Taille(), 1);  // as constructed: one mesh
  Mere();
  ASSERT_EQ(algo->vol_total2D_avec_plan_ref.Taille(), 2);
  for (const char* plan : {"yz", "xz", "xy"})
  {
    const std::string nom = std::string("vol_total2D_avec_plan_") + plan + "_2";
    // The names are built from plane and mesh number, for example vol_total2D_avec_plan_yz_2. An
    // ASSERT, because at() below would throw if the name were missing.
    ASSERT_EQ(algo->listeGrandeurs.count(nom), 1u) << nom;
    EXPECT_NE(ParaGlob::param->GrandeurGlobal(nom), nullptr) << nom;
  }
  const double* entree2 = algo->listeGrandeurs.at("vol_total2D_avec_plan_xy_2");
  // listeGrandeurs holds addresses of cells of the table. If the table were resized without
  // renewing them, they would point to released memory.
  EXPECT_EQ(entree2, &algo->vol_total2D_avec_plan_ref(2)(3));
  // 7 is a marker: a table built again in the second call would lose it.
  algo->vol_total2D_avec_plan_ref(2)(3) = 7.;
  const auto noms = algo->listeGrandeurs;
  Mere();
  // Compares names and addresses together, so an entry that was added, dropped or moved fails.
  EXPECT_EQ(algo->listeGrandeurs, noms);
  EXPECT_EQ(&algo->vol_total2D_avec_plan_ref(2)(3), entree2);
  EXPECT_EQ(algo->vol_total2D_avec_plan_ref(2)(3), 7.);  // not resized, so not reset
}

TEST_F(Initialisation, EveryNodeGetsTheForceContainersOnce)
{
  // Called twice on purpose: the second pass meets nodes that already have their containers and
  // must leave them usable.
  Mere();
  Mere();
  for (int m = 1; m <= 2; ++m)
    for (int n = 1; n <= c.mails->Nombre_noeud(m); ++n)
    {
      const Noeud& no = c.mails->Noeud_LesMaille(m, n);
      for (EnumTypeQuelconque e : {FORCE_GENE_INT_t, FORCE_GENE_EXT_t})
      {
        // An ASSERT, since the quantity is fetched from the node on the next line.
        ASSERT_TRUE(no.Existe_ici(TypeQuelconque_enum_etendu(e))) << m << " " << n;
        const TypeQuelconque& q = no.Grandeur_quelconque(TypeQuelconque_enum_etendu(e));
        EXPECT_EQ(q.Enum(), X1);
        const auto* g = dynamic_cast<const Grandeur_coordonnee*>(q.Const_Grandeur_pointee());
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->ConteneurCoordonnee_const().Dimension(), 3);
        // A zero norm proves that all three components are zero.
        EXPECT_EQ(g->ConteneurCoordonnee_const().Norme(), 0.);
      }
    }
}

TEST_F(Initialisation, EnergiesAreTakenFromTheGlobalQuantitiesExceptHourglass)
{
  // The eight values all differ, so two quantities exchanged on the way would show.
  const std::pair<Enum_GrandeurGlobale, double> valeurs[] = {
      {energie_elastique, 12.5}, {energie_plastique, 2.},  {energie_visqueuse, 3.},  {energie_penalisation, 4.},
      {energie_frot_elast, 5.},  {energie_frot_plast, 6.}, {energie_frot_visq, 7.}, {energie_hourglass, 8.}};
  for (const auto& v : valeurs) ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(v.first, v.second);
  // A wrong starting value that must be replaced by 12.5; without it, an energy that was never
  // copied could not be told from one that was left alone.
  algo->energTotal.ChangeEnergieElastique(-1.);
  // The hourglass energy keeps this 0.25 although the global quantity holds 8.
  algo->energHourglass = 0.25;
  Mere();
  EXPECT_EQ(algo->energTotal.EnergieElastique(), 12.5);
  EXPECT_EQ(algo->energTotal.DissipationPlastique(), 2.);
  EXPECT_EQ(algo->energTotal.DissipationVisqueuse(), 3.);
  EXPECT_EQ(algo->energPenalisation, 4.);
  EXPECT_EQ(algo->energFrottement.EnergieElastique(), 5.);
  EXPECT_EQ(algo->energFrottement.DissipationPlastique(), 6.);
  EXPECT_EQ(algo->energFrottement.DissipationVisqueuse(), 7.);
  EXPECT_EQ(algo->energHourglass, 0.25);
}

// ---------------------------------------------------------------- stress recovery

// A mechanical hexahedron ("_remonte") whose stresses are a field given by the test; it
// gives the local least-squares projection of that field (2x2x2 Gauss points, trilinear
// shape functions) and measures its error as the integral of the squared difference
// between the field and the interpolation of the nodal stresses.
class HexaRemonte : public ElemMecaFactice
{
 public:
  HexaRemonte(int mail, int num) : ElemMecaFactice(mail, num, "_remonte") {}
  // Only the base part is copied. The matrix, the vectors and the pointers are made anew by their
  // default initialisers, so the pointers of the copy lead to its own vectors; copying them as
  // they are would tie the copy to the vectors of the original.
  HexaRemonte(const HexaRemonte& a) : ElemMecaFactice(a) {}

  // component k (1 to 6) of the stress at a point
  static inline double (*champ)(const Coordonnee& x, int k) = nullptr;

  Er_ResRaid ContrainteAuNoeud_ResRaid() override
  {
    // The matrix and the vectors are members used again at each call and filled by additions, so
    // they must be cleared first.
    raid.Initialise(0.);
    for (int k = 1; k <= 6; ++k) sm(k).Zero();
    Integre([&](const double* N, const Coordonnee& x, double poids) {
      for (int i = 1; i <= 8; ++i)
      {
        // Least squares: the matrix is the integral of N_i N_j and each second member the integral
        // of N_i times one stress component. One matrix serves the six components.
        for (int j = 1; j <= 8; ++j) raid(i, j) += poids * N[i - 1] * N[j - 1];
        for (int k = 1; k <= 6; ++k) sm(k)(i) += poids * N[i - 1] * champ(x, k);
      }
    });
    // Gives addresses of members, not copies: the contents hold until the next call on this
    // element.
    return Er_ResRaid(&pointeurs, &raid);
  }
  Er_ResRaid ErreurAuNoeud_ResRaid() override
  {
    // Overwrites the first second member, so the stress system must have been used before this
    // call. The matrix is not computed again: it is the one left by ContrainteAuNoeud_ResRaid.
    sm(1).Zero();
    // The error of the element is a single number, projected as a constant field. ErreurElement
    // must have stored it before.
    const double e = Erreur_sigma();
    Integre([&](const double* N, const Coordonnee&, double poids) {
      for (int i = 1; i <= 8; ++i) sm(1)(i) += poids * N[i - 1] * e;
    });
    return Er_ResRaid(&pointeurs, &raid);
  }
  void ErreurElement(int, double& relative, double& erreur, double& reference) override
  {
    erreur = reference = relative = 0.;
    Integre([&](const double* N, const Coordonnee& x, double poids) {
      for (int k = 1; k <= 6; ++k)
      {
        double lisse = 0.;
        // Reads the nodal stresses, so they must have been solved for and stored at time t. The
        // arithmetic on the enumeration relies on the six stress dofs following one another from
        // SIG11.
        for (int i = 1; i <= 8; ++i) lisse += N[i - 1] * tab_noeud(i)->Valeur_t(Enum_ddl(SIG11 + k - 1));
        const double s = champ(x, k);
        // With a uniform stress the interpolation gives back the field and this sum is zero up to
        // rounding; reference still grows by the square of the stress.
        erreur += poids * (s - lisse) * (s - lisse);
        reference += poids * s * s;
      }
    });
    // The storage is allocated at the first call and written over later, so repeated recoveries do
    // not allocate again.
    if (erreur_sig == nullptr)
      erreur_sig = new double(erreur);
    else
      *erreur_sig = erreur;
  }

  void Plus_ddl_Sigma() override
  {
    Tableau<Ddl> ta(6);
    // The dofs start free and at 0, a value the tests use to see that nothing has been computed.
    for (int l = 1; l <= 6; l++) ta(l) = Ddl(Enum_ddl(SIG11 + l - 1), 0.0, LIBRE);
    for (int j = 1; j <= 8; j++) tab_noeud(j)->PlusTabDdl(ta);
  }
  void Inactive_ddl_Sigma() override
  {
    for (int j = 1; j <= 8; j++)
      for (int l = 1; l <= 6; l++) tab_noeud(j)->Met_hors_service(Enum_ddl(SIG11 + l - 1));
  }
  void Active_ddl_Sigma() override
  {
    for (int j = 1; j <= 8; j++)
      for (int l = 1; l <= 6; l++) tab_noeud(j)->Met_en_service(Enum_ddl(SIG11 + l - 1));
  }
  void Active_premier_ddl_Sigma() override
  {
    // Only the first stress dof goes into service: the system has one unknown per node, 8 for the
    // element, and is solved for six second members.
    for (int j = 1; j <= 8; j++) tab_noeud(j)->Met_en_service(SIG11);
  }
  const DdlElement& Tableau_de_Sig1() const override { return ddl_sig1; }

  // ---- the rest of the kind does nothing
  void LectureDonneesParticulieres(UtilLecture* entree, Tableau<Noeud*>* noeuds) override
  {
    tab_noeud.Change_taille(8);
    for (int i = 1; i <= 8; ++i)
    {
      int nb = 0;
      *entree->flot_donnee >> nb;
      // Numbers in the mesh file start at 1, as do the indices of the table, so they are used
      // directly. The order of the eight numbers must be that of the corner table in Integre.
      tab_noeud(i) = (*noeuds)(nb);
    }
    ddl_sig1 = DdlElement(8, 1);
    // One dof for each of the 8 nodes, which matches the 8 by 8 matrix.
    for (int i = 1; i <= 8; ++i) ddl_sig1.Change_Enum(i, 1, SIG11);
  }
  void LectureContraintes(UtilLecture*) override {}
  Element* Nevez_copie() const override { return new HexaRemonte(*this); }

 private:
  DdlElement ddl_sig1;
  Mat_pleine raid{8, 8};
  // Must stay before pointeurs, since members are initialised in order of declaration and the
  // pointers take the addresses of these vectors. For the same reason sm must not be resized
  // afterwards.
  Tableau<Vecteur> sm{6, Vecteur(8)};
  Tableau<Vecteur*> pointeurs{Pointeurs(sm)};

  static Tableau<Vecteur*> Pointeurs(Tableau<Vecteur>& v)
  {
    Tableau<Vecteur*> p(v.Taille());
    for (int k = 1; k <= v.Taille(); ++k) p(k) = &v(k);
    return p;
  }
  // f(N, x, weight times Jacobian) at the 8 Gauss points, from the initial positions.
  template <class F>
  void Integre(F f) const
  {
    // Used twice: as the reference coordinates of the nodes and as the signs of the Gauss points.
    // The face at -1 comes first, then the face at +1, each turned in the same sense.
    static const int ref[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                  {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    // Abscissa of the two-point Gauss rule, about 0.577. Its weights are 1, so the determinant
    // alone is passed on as the weight.
    const double g = 1. / std::sqrt(3.);
    for (int a = 0; a < 8; ++a)
    {
      const double xi[3] = {ref[a][0] * g, ref[a][1] * g, ref[a][2] * g};
      double N[8], J[3][3] = {};
      Coordonnee x(3);
      for (int i = 0; i < 8; ++i)
      {
        double fac[3], dfac[3];
        for (int d = 0; d < 3; ++d)
        {
          // Value in one direction: about 0.789 when node and point are on the same side, 0.211
          // otherwise. The eight products N[i] add up to 1.
          fac[d] = (1. + ref[i][d] * xi[d]) / 2.;
          dfac[d] = ref[i][d] / 2.;
        }
        N[i] = fac[0] * fac[1] * fac[2];
        const double dN[3] = {dfac[0] * fac[1] * fac[2], fac[0] * dfac[1] * fac[2], fac[0] * fac[1] * dfac[2]};
        const Coordonnee& X = tab_noeud(i + 1)->Coord0();
        for (int r = 0; r < 3; ++r)
        {
          x(r + 1) += N[i] * X(r + 1);
          // J[r][s] is the derivative of the position component r along the reference direction s.
          for (int s = 0; s < 3; ++s) J[r][s] += X(r + 1) * dN[s];
        }
      }
      // For a box of length L and unit section the Jacobian is diagonal with L/2, 1/2 and 1/2, so
      // the determinant is L/8 and the eight points add up to the volume L.
      const double det = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
                         J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
                         J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
      f(N, x, det);
    }
  }
};

class ConsRemonte : public Element::ConstrucElement
{
 public:
  ConsRemonte()
  {
    // Ties the keyword "_remonte" of the mesh file to this object, which is registered by its
    // address and must therefore outlive the readings that use it.
    Element::Enregistre_type(
        Element::NouvelleTypeElement(HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, this, "_remonte"), "HexaRemonte");
  }
  Element* NouvelElement(int mail, int num) override { return new HexaRemonte(mail, num); }
  bool Element_possible() override { return true; }
};

// A bar of n hexahedra "_remonte", of lengths 1, 2, 1, ... along x.
std::string BarreRemonte(int n)
{
  std::ostringstream s;
  // Four rows of n + 1 nodes: 16 nodes for n = 3.
  s << "nom_maillage r\nnoeuds\n" << 4 * (n + 1) << " NOEUDS\n";
  int num = 0;
  for (int k = 0; k <= 1; ++k)
    for (int j = 0; j <= 1; ++j)
    {
      double x = 0.;
      for (int i = 0; i <= n; ++i)
      {
        s << ++num << " " << x << " " << j << " " << k << "\n";
        // The step alternates between 1 and 2, so for n = 3 the abscissas are 0, 1, 3 and 4.
        x += (i % 2 == 0) ? 1. : 2.;
      }
    }
  s << "elements\n" << n << " ELEMENTS\n";
  // Inverse of the numbering above, where x varies fastest, then y, then z. For n = 3 the first
  // element gets 1 2 6 5 9 10 14 13.
  auto no = [n](int i, int j, int k) { return 1 + i + (n + 1) * j + 2 * (n + 1) * k; };
  for (int e = 0; e < n; ++e)
    s << e + 1 << " HEXAEDRE LINEAIRE _remonte " << no(e, 0, 0) << " " << no(e + 1, 0, 0) << " "
      << no(e + 1, 1, 0) << " " << no(e, 1, 0) << " " << no(e, 0, 1) << " " << no(e + 1, 0, 1) << " "
      << no(e + 1, 1, 1) << " " << no(e, 1, 1) << "\n";
  return s.str();
}

// The uniform stress of the tests: component k is 10 k.
double Uniforme(const Coordonnee&, int k) { return 10. * k; }
// A stress varying as x squared (not in the trilinear space).
double Quadratique(const Coordonnee& x, int k) { return k * x(1) * x(1); }

// A bar of three "_remonte" hexahedra (16 nodes) and an algorithm asking for the error.
class Remontee : public ::testing::Test
{
 protected:
  void SetUp() override { Refait(); }
  // A fresh mesh and condition manager (the algorithm goes first).
  void Refait()
  {
    // Static, so the type is registered once for all the tests and the object lives until the
    // program ends.
    static ConsRemonte cons;
    // Everything old is released before the new mesh is read, starting with the objects that
    // depend on the others.
    algo.reset();
    cl.reset();
    c.reset();
    c = std::make_unique<::Calcul>();
    RepertoireTemporaire::Ecrire("r.kor", BarreRemonte(3));
    c->Lit("< r.kor\nTYPE_DE_CALCUL\n");
    cl = std::make_unique<LesCondLim>();
    cl->InitNombreCasAssemblage(3);
  }
  void Nouvel_algo(std::list<EnumSousTypeCalcul> st)
  {
    sous_types = std::move(st);
    // One flag per sub-type, all true; the length has to follow that of sous_types.
    avec.assign(sous_types.size(), true);
    algo = std::make_unique<AlgoInit>(*c->lec, sous_types, avec);
  }
  bool Init() { return algo->InitRemont(c->mails.get(), &c->refs, nullptr, nullptr, cl.get(), nullptr, nullptr); }
  bool Remonte(int num = 1)
  {
    // The answer is taken out through the captured variable, because CaptureCout is used here for
    // the printed text.
    bool r = false;
    kvtest::CaptureCout([&] { r = algo->CalculRemont(c->mails.get(), OrdreVisu::INCRE_COURANT, num); });
    return r;
  }
  Noeud& N(int n) { return c->mails->Noeud_LesMaille(1, n); }
  // The cast to a reference throws if the element is not mechanical, so no null test is needed.
  ElemMeca& E(int j) { return dynamic_cast<ElemMeca&>(c->mails->Element_LesMaille(1, j)); }
  bool ANoeudsSigma()
  {
    for (int n = 1; n <= 16; ++n)
      if (N(n).Existe_ici(SIG11)) return true;
    return false;
  }

  // Same dependency as in Refait: the reverse order of destruction releases algo first and c last.
  std::unique_ptr<::Calcul> c;
  std::unique_ptr<LesCondLim> cl;
  std::list<EnumSousTypeCalcul> sous_types;
  std::list<bool> avec;
  std::unique_ptr<AlgoInit> algo;
};

TEST_F(Remontee, UniformStressIsRecoveredExactlyAndItsErrorIsZero)
{
  Nouvel_algo({prevision_visu_erreur});  // alone it prepares the stress recovery too
  // Set before CalculRemont, which calls champ through the elements.
  HexaRemonte::champ = Uniforme;
  ASSERT_TRUE(Init());
  EXPECT_EQ(algo->nbnoeud_sigma, 16);
  // Six stress dofs for each of the 16 nodes, so 96, against a single error dof per node.
  EXPECT_EQ(algo->nbddl_sigma, 16 * 6);
  EXPECT_EQ(algo->nbddl_erreur, 16);
  ASSERT_TRUE(Remonte());
  for (int n = 1; n <= 16; ++n)
  {
    for (int k = 1; k <= 6; ++k)
    {
      const Enum_ddl e = Enum_ddl(SIG11 + k - 1);
      // A constant lies in the trilinear space, so the projection returns it at the nodes up to
      // rounding. Both times, t and tdt, must hold it.
      EXPECT_NEAR(N(n).Valeur_t(e), 10. * k, 1e-10) << n << " " << k;
      EXPECT_NEAR(N(n).Valeur_tdt(e), 10. * k, 1e-10) << n << " " << k;
    }
    EXPECT_NEAR(N(n).Valeur_t(ERREUR), 0., 1e-12) << n;
    EXPECT_FALSE(N(n).En_service(ERREUR));  // left out of service
  }
  // The stored error is an integral of squares, which is why its tolerance is so much smaller than
  // that of the stresses.
  for (int j = 1; j <= 3; ++j)
    EXPECT_NEAR(E(j).Erreur_sigma(), 0., 1e-18);
}

TEST_F(Remontee, NonUniformStressHasAPositiveErrorAndARepeatGivesTheSameValues)
{
  Nouvel_algo({avec_remontee_et_calcul_d_erreur, prevision_visu_erreur});
  HexaRemonte::champ = Quadratique;
  ASSERT_TRUE(Init());
  ASSERT_TRUE(Remonte());
  // Size 17 because nodes are numbered from 1; the entry 0 is not used.
  double sigma[17], erreur[17];
  bool positive = false;
  for (int n = 1; n <= 16; ++n)
  {
    // For k = 1 the field is exactly x squared, whose true value at node 1 is 0.
    sigma[n] = N(n).Valeur_t(SIG11);
    erreur[n] = N(n).Valeur_t(ERREUR);
    positive = positive || erreur[n] > 1e-6;
  }
  EXPECT_TRUE(positive);
  // x squared is curved over each of the three elements, so none of them can be free of error.
  for (int j = 1; j <= 3; ++j)
    EXPECT_GT(E(j).Erreur_sigma(), 0.) << j;
  // the smoothed field keeps the mean: at the left end (x = 0) it is pulled above 0
  EXPECT_GT(sigma[1], 0.);
  // unchanged state: the same nodal values
  ASSERT_TRUE(Remonte(2));
  for (int n = 1; n <= 16; ++n)
  {
    // Relative tolerance of 1e-10, with 1e-12 added so that values close to 0 can still pass.
    EXPECT_NEAR(N(n).Valeur_t(SIG11), sigma[n], 1e-10 * std::abs(sigma[n]) + 1e-12) << n;
    EXPECT_NEAR(N(n).Valeur_t(ERREUR), erreur[n], 1e-10 * std::abs(erreur[n]) + 1e-12) << n;
  }
}

TEST_F(Remontee, WhatTheSubTypesPrepare)
{
  struct Cas
  {
    std::list<EnumSousTypeCalcul> sous_types;
    bool prepare;      // InitRemont's answer (and CalculRemont's)
    bool contraintes;  // the nodes get stress dofs
  };
  const Cas cas[] = {{{}, false, false},
                     {{prevision_visu_epsilon}, true, false},  // only marked
                     {{prevision_visu_sigma}, true, true},
                     {{visualisation}, false, false}};
  for (const Cas& k : cas)
  {
    // front() on an empty list is undefined, hence the separate name for the case without
    // sub-type.
    SCOPED_TRACE(k.sous_types.size() == 0 ? std::string("aucun") : Nom_SousTypeCalcul(k.sous_types.front()));
    // The mesh is read again for each case: stress dofs added to the nodes by one case would
    // otherwise be found by the next.
    Refait();
    HexaRemonte::champ = Uniforme;
    Nouvel_algo(k.sous_types);
    EXPECT_EQ(Init(), k.prepare);
    EXPECT_EQ(Remonte(), k.prepare);
    // Looked at after both calls, so a dof added by either the preparation or the recovery would
    // count.
    EXPECT_EQ(ANoeudsSigma(), k.contraintes);
  }
}

TEST_F(Remontee, ErrorSetUpWithoutStressRecoveryStops)
{
  Nouvel_algo({});
  // InitErreur is called directly, without InitRemont before it, so the stress recovery it depends
  // on has not been prepared.
  KV_EXPECT_STOP(algo->InitErreur(c->mails.get(), &c->refs, nullptr, nullptr, cl.get(), nullptr, nullptr),
                 "\n erreur la remontee des contraintes n'a pas ete faite, on ne peut pas continuer"
                 "\n Algori::InitErreur(...");
}


TEST_F(Remontee, RecoveriesFollowTheRestartSaves)
{
  Nouvel_algo({prevision_visu_sigma});
  ParaAlgoControle p = Controle("controle\nSAUVEGARDE 3");
  // Given before Init and the recoveries, so the save frequency of 3 is known when an increment
  // number is judged.
  algo->Init_ParaAlgoControle(p);
  HexaRemonte::champ = Uniforme;
  ASSERT_TRUE(Init());
  // 4 is not a multiple of 3, so this increment is skipped and the answer is false; 6 is one, and
  // the recovery runs.
  EXPECT_FALSE(Remonte(4));
  // The dof exists since Init and still has its starting value of 0.
  EXPECT_EQ(N(1).Valeur_t(SIG11), 0.);  // nothing computed
  EXPECT_TRUE(Remonte(6));
  EXPECT_NEAR(N(1).Valeur_t(SIG11), 10., 1e-10);
}

TEST_F(Remontee, ReportsOfTheRecoveries)
{
  Nouvel_algo({prevision_visu_erreur});
  HexaRemonte::champ = Uniforme;
  ASSERT_TRUE(Init());
  const int avant = ParaGlob::NiveauImpression();
  // The level belongs to the global object and would affect later tests, so it is restored right
  // after the call, before any check.
  ParaGlob::param->Change_niveau_impression(2);
  const std::string s = kvtest::CaptureCout([&] { algo->CalculRemont(c->mails.get(), OrdreVisu::INCRE_COURANT, 1); });
  ParaGlob::param->Change_niveau_impression(avant);
  // The squares of 10 to 60 add up to 9100. Over the total volume of 4 this gives 36400, and over
  // the middle element, the largest with a volume of 2, it gives 18200.
  for (const std::string& attendu :
       {std::string("\n=================================================================\n          REMONTEE  DES "
                    "CONTRAINTES AUX NOEUDS     \n=================================================================\n"),
        std::string("\n   CALCUL D'ERREUR AUX ELEMENTS ET  REMONTEE  DES VALEURS AUX NOEUDS     "
                    "\n=========================================================================\n "),
        // observed quantity: sum over k of (10 k)^2 = 9100, times the volumes 1 + 2 + 1, and times 2
        std::string(" versus cumul de la |grandeur| observee = 36400\n  ==> erreur cumulee relative= "),
        std::string(" versus |maxi| sur les element de la |grandeur| observee = 18200\n ==>  maxi de l'erreur "
                    "relative sur les element = "),
        std::string("\n --- maillage: 1\n cumul des erreurs sur les elements:  ")})
    EXPECT_NE(s.find(attendu), std::string::npos) << attendu << "\nprinted: " << s;
}

}  // namespace
