// Quantities at the point a law is computing (scalars, tensors, generic quantities) and
// the evaluation of a function of several variables whose arguments are such quantities,
// at one point of a distorted, moving 8-node hexahedron after an implicit driver call.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "KvTestSupport.h"
#include "PiloteFixture.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "functions/fonctions_nD/Fonction_expression_litterale_nD.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"

using namespace pilotetest;

namespace {

// The test law with the point set on it as a driver or a composite law does.
class LoiPoint : public LoiEssai
{
 public:
  using LoiEssai::LoiEssai;
  // Sets the two pointers the evaluation methods read, neither of them owned. A driver clears both
  // on exit, so this has to be called again after each driver call. Null is accepted: the tests
  // pass it to reach the stops for an absent point or deformation.
  void Place(const PtIntegMecaInterne* pt, Deformation* d)
  {
    ptintmeca_en_cours = pt;
    def_en_cours = d;
  }
  // Sets the display function (not owned) and the storage of its typed arguments, as
  // the element's activation of the law does for the Mises stresses.
  void Affichage_par(Fonction_nD* f)
  {
    fonction_nD_affichage = f;
    // The list is emptied first so that storage for the arguments of a previous function does not
    // remain. The entries then follow the order of Tab_enu_quelconque, and Relie_quelc_affichage
    // comes last, once the list has its final elements. With a null f the list simply stays empty.
    list_quelc_affichage.clear();
    // Each typed argument gets a scalar double starting at 0, so this helper suits functions whose
    // typed arguments are scalars, such as the Mises stress at t, and not tensors.
    if (f != nullptr)
      for (int i = 1; i <= f->Tab_enu_quelconque().Taille(); ++i)
        list_quelc_affichage.push_back(TypeQuelconque(f->Tab_enu_quelconque()(i), SIG11, Grandeur_scalaire_double(0.)));
    Relie_quelc_affichage();
  }
};

// A record holding a map of quantities, as a law's record does.
class RecordCarte : public Loi_comp_abstraite::SaveResul
{
 public:
  // The copy carries the map with it, and the caller owns the new record.
  SaveResul* Nevez_SaveResul() const override { return new RecordCarte(*this); }
  // Assigning through a SaveResul reference leaves the map as it was; it is the copy constructor
  // used by Nevez_SaveResul that duplicates it.
  SaveResul& operator=(const SaveResul&) override { return *this; }
  void Lecture_base_info(std::istream&, int) override {}
  void Ecriture_base_info(std::ostream&, int) override {}
  void Affiche() const override {}
  void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
  void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}
  // Gives access to the record's own map, which stays owned by the record. The evaluation of a
  // function looks here for typed arguments that were not given directly.
  std::map<EnumTypeQuelconque, TypeQuelconque>* Map_type_quelconque() override { return &carte; }
  // Keyed by the identifier of the quantity. An empty map is valid: the search then goes on to the
  // next record of the list.
  std::map<EnumTypeQuelconque, TypeQuelconque> carte;
};

// The element after an implicit call at its point 1, the law placed on that point.
struct Point : ::testing::Test
{
  Hexa h{DEFORMATION_STANDART};
  LoiPoint loi{DEFORMATION_STANDART};
  // Not owned: the address of the metric record returned by the implicit driver. It is handed to
  // the evaluation methods as their implicit metric.
  const Met_abstraite::Impli* ex = nullptr;

  Point()
  {
    // The last argument marks a first computation, which makes the driver write the positions at 0
    // and t as well as that at t+dt. No thermal law and no dilatation are passed, so the strain is
    // the total one.
    ex = &loi.Cal_implicit(nullptr, *h.def, h.tab_ddl, h.pt, h.d_epsBB, h.jacobien, h.d_jacobien, h.d_sigHH, h.pa,
                           nullptr, nullptr, false, h.energ, h.energ_t, true);
    // Must follow the driver call, since the driver leaves the law with no current point and no
    // current deformation.
    loi.Place(&h.pt, h.def.get());
  }
  // The display level is global and several tests change it to 0, 1 or 3. Putting it back to 2
  // here keeps one test from altering the messages expected by the next, even when an assertion
  // ends it early.
  ~Point() override { ParaGlob::param->Change_niveau_impression(2); }

  // Position of point 1 at s (0, 0.5, 1) from the nodes and the shape functions.
  Coordonnee Attendu(double s) const
  {
    // Sums the eight nodes' positions weighted by the shape functions, without going through the
    // Deformation, which makes it an independent reference. The index 1 of TaPhi ties it to point
    // 1: a test that moves the element to another point cannot use it as it is. The parameter s is
    // 0 at the start, 0.5 at t and 1 at t+dt.
    Coordonnee M(3);
    for (int r = 1; r <= 8; ++r) M += Position(h.el.PtelemRef()(r), s) * h.el.TaPhi()(1)(r);
    return M;
  }
  Tableau<double> Scal(const List_io<Ddl_enum_etendu>& li, const List_io<Ddl_enum_etendu>* exclure = nullptr,
                       Enum_dure temps = TEMPS_tdt)
  {
    // The implicit metric is the one supplied, the two other metric slots being null. Values come
    // back in the order of li, and a null exclure means that nothing is left out.
    return loi.Valeur_multi_interpoler_ou_calculer(false, temps, li, ex, nullptr, nullptr, exclure);
  }
  // g_i . g_j of a covariant base
  static double Prod(const BaseB& g, int i, int j)
  {
    // Sums over the absolute components, giving the covariant metric component g_ij; with i = j it
    // is the squared length of the base vector.
    double s = 0.;
    for (int k = 1; k <= 3; ++k) s += g(i)(k) * g(j)(k);
    return s;
  }
};

List_io<Ddl_enum_etendu> Liste(std::initializer_list<const char*> noms)
{
  // The order of the names is the order of the values read back, so the indices used in the tests
  // depend on it.
  List_io<Ddl_enum_etendu> li;
  for (const char* n : noms) li.push_back(Ddl_enum_etendu(std::string(n)));
  return li;
}

// ------------------------------------------------------------------ scalar quantities

TEST_F(Point, PositionsDeplacementsTemperatureAuxTroisTemps)
{
  // The suffix decides the time of a position: none for t+dt here, _t for t, _t0 for the start.
  // TEMP has no suffix and follows the time argument instead, as the later call at TEMPS_t shows.
  const Tableau<double> v = Scal(Liste({"X1", "X2", "X3", "X1_t", "X2_t", "X3_t", "X1_t0", "X3_t0", "UY", "TEMP"}));
  const Coordonnee M = Attendu(1.), Mt = Attendu(0.5), M0 = Attendu(0.);
  ASSERT_EQ(v.Taille(), 10);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(v(i), M(i), 1e-13) << i;
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(v(3 + i), Mt(i), 1e-13) << i;
  // Without this movement, a mix-up of the positions at t and t+dt would go unnoticed by the two
  // loops above.
  EXPECT_NE(v(1), v(4));  // the point moved between t and t+dt
  EXPECT_NEAR(v(7), M0(1), 1e-13);
  EXPECT_NEAR(v(8), M0(3), 1e-13);
  // The displacement is counted from the initial position, not from the one at t.
  EXPECT_NEAR(v(9), M(2) - M0(2), 1e-13);
  EXPECT_NEAR(v(10), Ttdt, 1e-12);
  EXPECT_NEAR(Scal(Liste({"TEMP"}), nullptr, TEMPS_t)(1), Tt, 1e-12);
  // UX alone prepares both positions
  EXPECT_NEAR(Scal(Liste({"UX"}))(1), M(1) - M0(1), 1e-13);
}

TEST_F(Point, GrandeursEquivalentesDuPointEtVitesseDeDeformation)
{
  // Distinct values are planted over those left by the driver; they must be returned as they stand
  // and not recomputed from the stress.
  h.pt.Sig_equi()(1) = 7.;
  h.pt.Sig_equi()(2) = 3.;
  for (int i = 1; i <= 4; ++i) h.pt.Deformation_equi()(i) = 0.1 * i;
  const Tableau<double> v = Scal(Liste({"contrainte_mises", "contrainte_tresca", "def_equivalente", "def_duale_mises",
                                        "def_duale_mises_maxi", "vitesse_def_equivalente"}));
  // The first three strain entries are returned directly, while the fourth is an increment divided
  // by the time step: 0.4 / 0.1 = 4.
  const double attendu[] = {7., 3., 0.1, 0.2, 0.3, 0.4 / 0.1};
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(v(i), attendu[i - 1], 1e-12) << i;
  // a step below 1e-16 gives the increment times 1e16; a negative one warns too
  h.pa.Modif_temps(1., -1e-20);
  // The step is replaced by a floor of 1e-16 in the division, so 0.4 becomes 0.4e16 and stays
  // positive although the step is negative. The tolerance of 1e3 is tiny beside 4e15.
  std::string s = kvtest::CaptureCout([&] { EXPECT_NEAR(Scal(Liste({"vitesse_def_equivalente"}))(1), 0.4e16, 1e3); });
  EXPECT_NE(s.find("\n le pas de temps est négatif !! "), std::string::npos);
  h.pa.Modif_temps(1., 1e-20);
  s = kvtest::CaptureCout([&] { EXPECT_NEAR(Scal(Liste({"vitesse_def_equivalente"}))(1), 0.4e16, 1e3); });
  // A positive step gets the same floor, but must not be reported as negative.
  EXPECT_EQ(s.find("négatif"), std::string::npos);
}

TEST_F(Point, NodalStressIsInterpolatedAndNormalOfAVolumeIsZero)
{
  // no node carries SIG11: the interpolation stops inside the Deformation, not here
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { Scal(Liste({"SIG11"})); });
  EXPECT_TRUE(r.arrete);
  // That text belongs to the stop raised when no metric is supplied. Its absence shows that the
  // metric was accepted and that the stop came later, in the interpolation.
  EXPECT_EQ(r.sortie.find("matrices de changement de base"), std::string::npos);
  ParaGlob::param->Change_niveau_impression(3);
  // Starts at a value the call must overwrite, so that an evaluation that never took place cannot
  // pass for a zero normal.
  double n1 = -1.;
  const std::string s = kvtest::CaptureCout([&] { n1 = Scal(Liste({"N_surf_1"}))(1); });
  EXPECT_EQ(n1, 0.);
  EXPECT_NE(s.find("\n *** attention il ne s'agit pas d'une metrique 2D 2D, le vecteur normal ne sera pas correctement "
                   "calcule\n Loi_comp_abstraite::Valeur_multi_interpoler_ou_calculer(... \n"),
            std::string::npos)
      << s;
}

TEST_F(Point, IdentifiantsNonTraites)
{
  // All three identifiers return 0 but end their message differently, hence the separate ending
  // for each row. The check rebuilds the text from the name and this ending.
  struct Cas
  {
    const char* nom;
    const char* fin;  // end of the message
  };
  const Cas cas[] = {{"Green-Lagrange11", "\n ou cas non implante pour l'instant\n Loi_comp"},
                     {"EPAIS", "\n ou cas non implante pour l'instant, on retourne 0\n Loi_comp"},
                     {"Almansi_local11", "\n ou cas non implante pour l'instant\n Loi_comp"}};
  for (const Cas& c : cas)
  {
    double v = -1.;
    const std::string s = kvtest::CaptureCout([&] { v = Scal(Liste({c.nom}))(1); });
    EXPECT_EQ(v, 0.) << c.nom;
    EXPECT_NE(s.find(std::string("\n pas de ddl ") + c.nom + "  dans l'element " + c.fin), std::string::npos) << s;
  }
  // excluded: a derived identifier of the five families passes silently, another does not
  const List_io<Ddl_enum_etendu> exclus = Liste({"Green-Lagrange11", "EPAIS"});
  // An exact comparison with the empty string: no other message may appear either. The next check
  // shows that exclusion does not silence EPAIS.
  EXPECT_EQ(kvtest::CaptureCout([&] { Scal(Liste({"Green-Lagrange11"}), &exclus); }), "");
  EXPECT_NE(kvtest::CaptureCout([&] { Scal(Liste({"EPAIS"}), &exclus); }).find("on retourne 0"), std::string::npos);
  // an excluded position needed by nobody else is left at 0
  const List_io<Ddl_enum_etendu> x1_t = Liste({"X1_t"});
  // The same list is both the request and the exclusion. The result still has one entry, left at
  // its initial 0 and not filled with the position at t.
  EXPECT_EQ(Scal(x1_t, &x1_t)(1), 0.);
}

TEST_F(Point, ListeVideSansPointEtErreurs)
{
  loi.Place(nullptr, nullptr);
  // An empty request is answered before the point is looked for, so it succeeds even with nothing
  // placed on the law.
  EXPECT_EQ(Scal(List_io<Ddl_enum_etendu>()).Taille(), 0);
  KV_EXPECT_STOP(Scal(Liste({"X1"})), "\n *** cas non prevu : aucun conteneur de point d'integration transmis "
                                      "\n Loi_comp_abstraite::Valeur_multi_interpoler_ou_calculer(...\n");
  loi.Place(&h.pt, nullptr);
  KV_EXPECT_STOP(Scal(Liste({"X1"})), "\n *** cas non prevu : la deformation n'est pas transmise ");
  // Point and deformation are both restored, so the two stops below can come only from the absence
  // of the three metrics.
  loi.Place(&h.pt, h.def.get());
  KV_EXPECT_STOP(loi.Valeur_multi_interpoler_ou_calculer(false, TEMPS_tdt, Liste({"EPS11"}), nullptr, nullptr, nullptr,
                                                         nullptr),
                 "\n *** erreur : on a besoin de matrices de changement de base et il n'y a pas  de metrique "
                 "disponible: impossible de continuer");
  KV_EXPECT_STOP(loi.Valeur_multi_interpoler_ou_calculer(false, TEMPS_tdt, Liste({"N_surf_1_t"}), nullptr, nullptr,
                                                         nullptr, nullptr),
                 "\n ***erreur, la grandeur N_surf_t necessite la donnee de la metrique  or elle n'est pas ici "
                 "disponible !! ");
}

// ------------------------------------------------------------------ tensor quantities

TypeQuelconque Q(EnumTypeQuelconque e, const TypeQuelconque::Grandeur& g)
{
  // The prototype g fixes the type and size of the storage to be filled. Callers pass temporaries
  // and read the result later through Grandeur_pointee, so the storage read is that of the
  // TypeQuelconque itself.
  return TypeQuelconque(TypeQuelconque_enum_etendu(e), SIG11, g);
}

TEST_F(Point, EquivalentStressesAfterAnExplicitComputation)
{
  // a law or an output reading the Mises and Tresca stresses after an explicit step gets
  // those of the stress just computed, at t+dt and, once committed, at t
  const Met_abstraite::Expli_t_tdt& ex_e = loi.Cal_explicit_tdt(nullptr, *h.def, h.tab_ddl, h.pt, h.d_epsBB,
                                                                h.jacobien, nullptr, nullptr, false, h.energ,
                                                                h.energ_t, true);
  // The explicit driver has detached the law from the point, just as the implicit one did in the
  // fixture.
  loi.Place(&h.pt, h.def.get());
  std::unique_ptr<TenseurHB> mixte(NevezTenseurHB(3));
  // Forms the mixed stress sigma^ik g_kj with the metric at t+dt, the time of the stress just
  // computed. With another metric the equivalents would not match.
  h.pt.SigHH_const().Multiplie(*mixte, *ex_e.gijBB_tdt);
  PtIntegMecaInterne reference(3);
  reference.Sig_equi_depuis(*mixte);
  const Tableau<double> v = loi.Valeur_multi_interpoler_ou_calculer(
      false, TEMPS_tdt, Liste({"contrainte_mises", "contrainte_tresca"}), nullptr, &ex_e, nullptr, nullptr);
  EXPECT_GT(v(1), 0.);
  // Exact equality is intended: both sides must apply the same operations to the same mixed
  // stress, so not even the last bit may differ.
  EXPECT_EQ(v(1), reference.Sig_equi_const()(1));
  EXPECT_EQ(v(2), reference.Sig_equi_const()(2));
  // The commit moves the equivalents to time t. The values in v were taken beforehand, so they can
  // serve as the reference for the quantities at t.
  h.pt.TdtversT();
  List_io<TypeQuelconque> lq;
  lq.push_back(Q(CONTRAINTE_MISES_T, Grandeur_scalaire_double(0.)));
  lq.push_back(Q(CONTRAINTE_TRESCA_T, Grandeur_scalaire_double(0.)));
  // The table names the quantities wanted and the list holds their storage; both are filled in the
  // same order.
  Tableau<EnumTypeQuelconque> tab(2);
  tab(1) = CONTRAINTE_MISES_T;
  tab(2) = CONTRAINTE_TRESCA_T;
  loi.Valeurs_quelconque_interpoler_ou_calculer(false, TEMPS_tdt, tab, lq, nullptr, &ex_e, nullptr, nullptr);
  EXPECT_EQ(*dynamic_cast<Grandeur_scalaire_double*>(lq.front().Grandeur_pointee())->ConteneurDouble(), v(1));
  EXPECT_EQ(*dynamic_cast<Grandeur_scalaire_double*>(lq.back().Grandeur_pointee())->ConteneurDouble(), v(2));
}

TEST_F(Point, TenseursEnRepereAbsoluEtMesures)
{
  const Tenseur3HH zHH;
  const Tenseur3BB zBB;
  List_io<TypeQuelconque> li;
  // BB below picks a tensor by its rank in this list, from 0: current strain, Almansi,
  // Green-Lagrange, logarithmic, total logarithmic, total Almansi. Changing the order here means
  // changing those ranks.
  for (EnumTypeQuelconque e : {DEFORMATION_COURANTE, ALMANSI, GREEN_LAGRANGE, LOGARITHMIQUE, LOGARITHMIQUE_TOTALE,
                               ALMANSI_TOTAL})
    li.push_back(Q(e, Grandeur_TenseurBB(zBB)));
  li.push_back(Q(CONTRAINTE_COURANTE, Grandeur_TenseurHH(zHH)));
  // The first argument asks for components in the absolute frame, which is what the sums over base
  // vectors below produce.
  loi.Valeurs_Tensorielles_interpoler_ou_calculer(true, TEMPS_tdt, li, ex, nullptr, nullptr, nullptr);
  auto BB = [&](int k) -> const TenseurBB& {
    auto it = li.begin();
    std::advance(it, k);
    return *dynamic_cast<Grandeur_TenseurBB*>(it->Grandeur_pointee())->ConteneurTenseur();
  };
  const TenseurHH& sig = *dynamic_cast<Grandeur_TenseurHH*>(li.back().Grandeur_pointee())->ConteneurTenseur();
  const BaseB& g = *ex->giB_tdt;
  const BaseB& G = *ex->giB_0;
  const BaseH& gH = *ex->giH_tdt;
  const BaseH& GH = *ex->giH_0;
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b)
    {
      // Almansi in the current dual base and Green-Lagrange in the initial one, both from
      // the covariant components 1/2 (g_ij - G_ij); stress sigma^ij g_i g_j
      double alm = 0., gl = 0., s = 0.;
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
        {
          // The same covariant components serve both strains; only the dual base they are carried
          // by differs, the current one for Almansi and the initial one for Green-Lagrange.
          const double e = 0.5 * (Prod(g, i, j) - Prod(G, i, j));
          alm += e * gH(i)(a) * gH(j)(b);
          gl += e * GH(i)(a) * GH(j)(b);
          s += h.pt.SigHH_const()(i, j) * g(i)(a) * g(j)(b);
        }
      EXPECT_NEAR(BB(0)(a, b), alm, 1e-12);
      EXPECT_NEAR(BB(1)(a, b), alm, 1e-12);
      EXPECT_NEAR(BB(2)(a, b), gl, 1e-12);
      EXPECT_NEAR(BB(3)(a, b), BB(4)(a, b), 1e-14);  // both logarithmic
      EXPECT_NEAR(BB(5)(a, b), alm, 1e-12);
      EXPECT_NEAR(sig(a, b), s, 1e-10);
    }
  // Guards against a logarithmic request answered with the Almansi strain. For a simple stretch of
  // 1.1, Almansi gives 0.5 * (1 - 1/1.21) = 0.0868 and the logarithm 0.0953, far more than 1e-4
  // apart.
  EXPECT_GT(std::fabs(BB(3)(1, 1) - BB(0)(1, 1)), 1e-4);  // finite strain: log differs
  // Asking for other strain measures must leave the type of the Deformation unchanged, otherwise
  // later computations would use a different measure.
  EXPECT_EQ(h.def->Type_de_deformation(), DEFORMATION_STANDART);
}

TEST_F(Point, ValeursPrincipalesInvariantsEtDirections)
{
  // sigma^ij = n^i n^j with n = (1, 0, 0): a uniaxial stress of value g_11
  Tenseur3HH s;
  s.Coor(1, 1) = 1.;
  h.pt.SigHH() = s;
  // The mixed stress has g_11 as its only diagonal term, so the principal stresses are g_11, 0 and
  // 0.
  const double g11 = Prod(*ex->giB_tdt, 1, 1);
  List_io<TypeQuelconque> li;
  li.push_back(Q(SIGMA_PRINCIPALES, Grandeur_coordonnee(Coordonnee(3))));
  for (EnumTypeQuelconque e : {SPHERIQUE_SIG, Q_SIG, COS3PHI_SIG})
    li.push_back(Q(e, Grandeur_scalaire_double(-1.)));
  li.push_back(Q(NUM_PTI, Grandeur_scalaire_entier(0.)));
  li.push_back(Q(REPERE_LOCAL_ORTHO, Tab_Grandeur_Coordonnee(Coordonnee(3), 3)));
  h.pt.Change_Nb_pti(5);
  loi.Valeurs_Tensorielles_interpoler_ou_calculer(false, TEMPS_tdt, li, ex, nullptr, nullptr, nullptr);
  auto it = li.begin();
  const Coordonnee& l = dynamic_cast<Grandeur_coordonnee*>((it++)->Grandeur_pointee())->ConteneurCoordonnee();
  // Sum and maximum are checked instead of each entry, so the test does not depend on the order in
  // which the principal values are returned.
  EXPECT_NEAR(l(1) + l(2) + l(3), g11, 1e-12);
  EXPECT_NEAR(std::max({l(1), l(2), l(3)}), g11, 1e-12);
  // The deviator of (g11, 0, 0) is g11 * (2/3, -1/3, -1/3). Its norm is g11 * sqrt(4/9 + 1/9 +
  // 1/9) = sqrt(2/3) * g11, and the cosine is 1 for uniaxial tension. The iterator runs on from
  // the principal stresses, so these three follow the order of insertion.
  const double attendu[] = {g11 / 3., std::sqrt(2. / 3.) * g11, 1.};
  for (double a : attendu) EXPECT_NEAR(*dynamic_cast<Grandeur_scalaire_double*>((it++)->Grandeur_pointee())->ConteneurDouble(), a, 1e-10);
  EXPECT_EQ(*dynamic_cast<Grandeur_scalaire_entier*>((it++)->Grandeur_pointee())->ConteneurEntier(), 5);
  const auto& rep = *dynamic_cast<Tab_Grandeur_Coordonnee*>((it++)->Grandeur_pointee());
  for (int k = 1; k <= 3; ++k)
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(rep.Element(k).ConteneurCoordonnee()(i), i == k ? 1. : 0.);
}

TEST_F(Point, DirectionsPrincipalesVecteursPropresAbsolus)
{
  // Unequal diagonal terms and non-zero shears keep the directions from coinciding with the base
  // vectors.
  Tenseur3HH s;
  for (int i = 1; i <= 3; ++i) s.Coor(i, i) = 2. * i;
  s.Coor(1, 2) = 0.3;
  s.Coor(2, 3) = -0.4;
  s.Coor(1, 3) = 0.2;
  h.pt.SigHH() = s;
  List_io<TypeQuelconque> li;
  li.push_back(Q(SIGMA_PRINCIPALES, Grandeur_coordonnee(Coordonnee(3))));
  li.push_back(Q(DIRECTIONS_PRINC_SIGMA, Tab_Grandeur_Coordonnee(Coordonnee(3), 3)));
  kvtest::CaptureCout(
      [&] { loi.Valeurs_Tensorielles_interpoler_ou_calculer(false, TEMPS_tdt, li, ex, nullptr, nullptr, nullptr); });
  const Coordonnee& l = dynamic_cast<Grandeur_coordonnee*>(li.front().Grandeur_pointee())->ConteneurCoordonnee();
  const auto& dir = *dynamic_cast<Tab_Grandeur_Coordonnee*>(li.back().Grandeur_pointee());
  // absolute stress sigma^ij g_i g_j: each direction is a unit eigenvector of it (the
  // third is left out: the tensor library's third eigenvector of a non-symmetric mixed
  // tensor is not one)
  const BaseB& g = *ex->giB_tdt;
  // Absolute components of the stress. This matrix has the same eigenvalues as the mixed stress
  // sigma^ik g_kj, so the principal values returned can be used with it directly.
  double A[3][3] = {};
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b)
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) A[a - 1][b - 1] += s(i, j) * g(i)(a) * g(j)(b);
  for (int k = 1; k <= 2; ++k)
  {
    const Coordonnee& d = dir.Element(k).ConteneurCoordonnee();
    EXPECT_NEAR(d.Norme(), 1., 1e-12);
    // Checks A d = l d row by row, which also requires that value k and direction k belong
    // together.
    for (int a = 0; a < 3; ++a)
      EXPECT_NEAR(A[a][0] * d(1) + A[a][1] * d(2) + A[a][2] * d(3), l(k) * d(a + 1), 1e-9) << k;
  }
}

// The velocity of the point: without velocity unknowns, the mean one over the step.
TEST_F(Point, VitesseDuPoint)
{
  // The displacement between t and t+dt divided by the time step of 0.1. The scalar and the vector
  // requests take separate methods and must agree on it.
  const Coordonnee V = (Attendu(1.) - Attendu(0.5)) / 0.1;
  const Tableau<double> v = Scal(Liste({"V1", "V2", "V3"}));
  List_io<TypeQuelconque> li;
  li.push_back(Q(VITESSE, Grandeur_coordonnee(Coordonnee(3))));
  loi.Valeurs_Tensorielles_interpoler_ou_calculer(false, TEMPS_tdt, li, ex, nullptr, nullptr, nullptr);
  const Coordonnee& w = dynamic_cast<Grandeur_coordonnee*>(li.front().Grandeur_pointee())->ConteneurCoordonnee();
  for (int i = 1; i <= 3; ++i)
  {
    EXPECT_NEAR(v(i), V(i), 1e-11) << i;
    EXPECT_NEAR(w(i), V(i), 1e-11) << i;
  }
}

// In the local orthonormal frame the stress keeps its invariants.
TEST_F(Point, RepereLocalOrthonorme)
{
  const Tenseur3HH zHH;
  const Tenseur3BB zBB;
  List_io<TypeQuelconque> loc, abs;
  loc.push_back(Q(CONTRAINTE_COURANTE, Grandeur_TenseurHH(zHH)));
  abs.push_back(Q(CONTRAINTE_COURANTE, Grandeur_TenseurHH(zHH)));
  loi.Valeurs_Tensorielles_interpoler_ou_calculer(false, TEMPS_tdt, loc, ex, nullptr, nullptr, nullptr);
  loi.Valeurs_Tensorielles_interpoler_ou_calculer(true, TEMPS_tdt, abs, ex, nullptr, nullptr, nullptr);
  const TenseurHH& a = *dynamic_cast<Grandeur_TenseurHH*>(loc.front().Grandeur_pointee())->ConteneurTenseur();
  const TenseurHH& b = *dynamic_cast<Grandeur_TenseurHH*>(abs.front().Grandeur_pointee())->ConteneurTenseur();
  // Trace and sum of squares survive a rotation between orthonormal frames, but not a passage to
  // an arbitrary base. A stress of component 1 along a base vector of length 2 has trace 4,
  // whereas its raw component would give 1.
  double tr_a = 0., tr_b = 0., n_a = 0., n_b = 0.;
  for (int i = 1; i <= 3; ++i)
  {
    tr_a += a(i, i);
    tr_b += b(i, i);
    for (int j = 1; j <= 3; ++j)
    {
      n_a += a(i, j) * a(i, j);
      n_b += b(i, j) * b(i, j);
    }
  }
  // Two zero stresses would satisfy the comparisons below, so a real stress is required first.
  EXPECT_GT(n_b, 1e-6);
  EXPECT_NEAR(tr_a, tr_b, 1e-10);
  EXPECT_NEAR(n_a, n_b, 1e-10);
}

TEST_F(Point, GeneriquesNonTraitesEtEnsembleReduit)
{
  List_io<TypeQuelconque> li;
  li.push_back(Q(DEPLACEMENT, Grandeur_coordonnee(Coordonnee(3))));
  // Starts at 5 to tell the two outcomes apart: a quantity that is not handled is reported and
  // reset to 0, while an excluded one is skipped silently and keeps its 5.
  li.push_back(Q(ENERGIE_HOURGLASS, Grandeur_scalaire_double(5.)));
  ParaGlob::param->Change_niveau_impression(1);
  std::string s = kvtest::CaptureCout(
      [&] { loi.Valeurs_Tensorielles_interpoler_ou_calculer(false, TEMPS_tdt, li, ex, nullptr, nullptr, nullptr); });
  const Coordonnee u = Attendu(1.) - Attendu(0.);
  const Coordonnee& du = dynamic_cast<Grandeur_coordonnee*>(li.front().Grandeur_pointee())->ConteneurCoordonnee();
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(du(i), u(i), 1e-13);
  EXPECT_EQ(*dynamic_cast<Grandeur_scalaire_double*>(li.back().Grandeur_pointee())->ConteneurDouble(), 0.);
  EXPECT_NE(s.find("\nWarning : attention cas non traite: "), std::string::npos);
  *dynamic_cast<Grandeur_scalaire_double*>(li.back().Grandeur_pointee())->ConteneurDouble() = 5.;
  const List_io<EnumTypeQuelconque> exclus(1, ENERGIE_HOURGLASS);
  s = kvtest::CaptureCout(
      [&] { loi.Valeurs_Tensorielles_interpoler_ou_calculer(false, TEMPS_tdt, li, ex, nullptr, nullptr, &exclus); });
  EXPECT_EQ(s, "");
  EXPECT_EQ(*dynamic_cast<Grandeur_scalaire_double*>(li.back().Grandeur_pointee())->ConteneurDouble(), 5.);

  // the small set: Mises at t, the covariant frame; the list keeps its length
  h.pt.Sig_equi()(1) = 4.;
  // The commit separates the two plantings: 4 goes to time t, then 9 is written at t+dt. Reading 4
  // back shows that the right time is used.
  h.pt.TdtversT();
  h.pt.Sig_equi()(1) = 9.;
  List_io<TypeQuelconque> lq;
  lq.push_back(Q(CONTRAINTE_MISES_T, Grandeur_scalaire_double(0.)));
  lq.push_back(Q(REPERE_LOCAL_B, Tab_Grandeur_Coordonnee(Coordonnee(3), 3)));
  lq.push_back(Q(ENERGIE_HOURGLASS, Grandeur_scalaire_double(0.)));
  Tableau<EnumTypeQuelconque> tab(3);
  tab(1) = CONTRAINTE_MISES_T;
  tab(2) = REPERE_LOCAL_B;
  tab(3) = ENERGIE_HOURGLASS;
  ParaGlob::param->Change_niveau_impression(0);
  // The second pass checks that the call can be repeated on the same storage without lengthening
  // the list.
  for (int fois = 0; fois < 2; ++fois)
    loi.Valeurs_quelconque_interpoler_ou_calculer(false, TEMPS_tdt, tab, lq, ex, nullptr, nullptr, nullptr);
  EXPECT_EQ(lq.size(), 3u);
  EXPECT_EQ(*dynamic_cast<Grandeur_scalaire_double*>(lq.front().Grandeur_pointee())->ConteneurDouble(), 4.);
  const auto& rep = *dynamic_cast<Tab_Grandeur_Coordonnee*>(std::next(lq.begin())->Grandeur_pointee());
  for (int k = 1; k <= 3; ++k)
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(rep.Element(k).ConteneurCoordonnee()(i), (*ex->giB_tdt)(k)(i));
  ParaGlob::param->Change_niveau_impression(1);
  // At display level 0 the unhandled energy let the same call finish; from level 1 it ends in a
  // stop.
  KV_EXPECT_STOP(loi.Valeurs_quelconque_interpoler_ou_calculer(false, TEMPS_tdt, tab, lq, ex, nullptr, nullptr, nullptr),
                 "\n warning : attention cas non traite: ENERGIE_HOURGLASS!\n");
}

// ------------------------------------------------------------------ function at the point

Fonction_expression_litterale_nD Fonction(std::initializer_list<const char*> args, const char* expression)
{
  // Tableau is numbered from 1, hence the start of i. The names must match those in the
  // expression, and commas in the expression give a result with several components.
  Tableau<std::string> noms(static_cast<int>(args.size()));
  int i = 1;
  for (const char* a : args) noms(i++) = a;
  return Fonction_expression_litterale_nD("f", noms, Tableau<Enum_GrandeurGlobale>(), Tableau<std::string>(),
                                          expression);
}

TEST_F(Point, FonctionDeGrandeursDuPoint)
{
  h.pt.Sig_equi()(1) = 7.;
  Fonction_expression_litterale_nD f = Fonction({"TEMP", "X1", "X3_t0", "contrainte_mises"},
                                                "TEMP + 10*X1 + 100*X3_t0 + 1000*contrainte_mises");
  // The weights differ by powers of ten so that exchanged arguments change the result; the Mises
  // stress contributes 1000 * 7 = 7000.
  const double attendu = Ttdt + 10. * Attendu(1.)(1) + 100. * Attendu(0.)(3) + 7000.;
  EXPECT_NEAR((*loi.Loi_comp_Valeur_FnD_Evoluee(&f, 1, ex, nullptr, nullptr, nullptr, nullptr, nullptr))(1), attendu,
              1e-9);
  // a given value wins, silently
  List_io<Ddl_etendu> donnes;
  // A temperature of 300 gives 300 / 100 = 3, whereas the interpolated one, 30, gives the 0.3
  // checked further down. The two results show which source was used.
  donnes.push_back(Ddl_etendu(Ddl_enum_etendu(TEMP), 300.));
  Fonction_expression_litterale_nD g = Fonction({"TEMP"}, "TEMP/100");
  std::string s = kvtest::CaptureCout([&] {
    EXPECT_NEAR((*loi.Loi_comp_Valeur_FnD_Evoluee(&g, 1, ex, nullptr, nullptr, &donnes, nullptr, nullptr))(1), 3.,
                1e-14);
  });
  EXPECT_EQ(s, "");
  EXPECT_NEAR((*loi.Loi_comp_Valeur_FnD_Evoluee(&g, 1, ex, nullptr, nullptr, nullptr, nullptr, nullptr))(1), 0.3,
              1e-14);
}

TEST_F(Point, FonctionAArgumentsTypesEtTailleDuResultat)
{
  Fonction_expression_litterale_nD f = Fonction({"E_YOUNG"}, "2*E_YOUNG");
  // E_YOUNG must be classed as a typed argument, otherwise the cases below would not exercise the
  // search through given quantities and records.
  ASSERT_EQ(f.Tab_enu_quelconque().Taille(), 1);
  KV_EXPECT_STOP(loi.Loi_comp_Valeur_FnD_Evoluee(&f, 1, ex, nullptr, nullptr, nullptr, nullptr, nullptr),
                 " les grandeurs ne sont pas disponibles, a priori ???  ");
  RecordCarte vide, plein;
  plein.carte.emplace(E_YOUNG, TypeQuelconque(TypeQuelconque_enum_etendu(E_YOUNG), EPS11, Grandeur_scalaire_double(21.)));
  // The empty record comes first on purpose: the search has to go past it to find 21, which gives
  // 2 * 21 = 42.
  std::list<Loi_comp_abstraite::SaveResul*> records{&vide, &plein};
  EXPECT_NEAR((*loi.Loi_comp_Valeur_FnD_Evoluee(&f, 1, ex, nullptr, nullptr, nullptr, nullptr, &records))(1), 42.,
              1e-14);
  // a given quantity comes before the records
  const TypeQuelconque donne(TypeQuelconque_enum_etendu(E_YOUNG), EPS11, Grandeur_scalaire_double(5.));
  // A null entry in the list must be skipped. The 5 that follows takes precedence over the 21 of
  // the record, hence 10.
  const List_io<const TypeQuelconque*> quelc{nullptr, &donne};
  EXPECT_NEAR((*loi.Loi_comp_Valeur_FnD_Evoluee(&f, 1, ex, nullptr, nullptr, nullptr, &quelc, &records))(1), 10.,
              1e-14);
  std::list<Loi_comp_abstraite::SaveResul*> sans{&vide};
  KV_EXPECT_STOP(loi.Loi_comp_Valeur_FnD_Evoluee(&f, 1, ex, nullptr, nullptr, nullptr, nullptr, &sans),
                 "E_YOUNG necessaire pour le calcul de la fonction nD  cette grandeur n'est pas disponible");

  Fonction_expression_litterale_nD trois = Fonction({"TEMP"}, "TEMP, 2*TEMP, 3*TEMP");
  KV_EXPECT_STOP(loi.Loi_comp_Valeur_FnD_Evoluee(&trois, 1, ex, nullptr, nullptr, nullptr, nullptr, nullptr),
                 "\nErreur : la fonction nD relative  f doit calculer 1 or le tableau de retour est de taille 3");
  // An expected size of 0 turns the size check off and the three components are returned; with 1,
  // as above, the mismatch stops the run.
  EXPECT_EQ(loi.Loi_comp_Valeur_FnD_Evoluee(&trois, 0, ex, nullptr, nullptr, nullptr, nullptr, nullptr)->Taille(), 3);
}

TEST_F(Point, NiveauDAffichageParUneFonctionDuPoint)
{
  struct Oubli  // the law forgets the functions before they go
  {
    LoiPoint& loi;
    ~Oubli() { loi.Affichage_par(nullptr); }
  } oubli{loi};
  Fonction_expression_litterale_nD f = Fonction({"TEMP", "X1_t0"}, "TEMP/10 + X1_t0 - X1_t0");
  loi.Affichage_par(&f);
  // 30 / 10 gives level 3. X1_t0 cancels out, but it still has to be evaluated, so a position is
  // fetched along with the temperature.
  EXPECT_EQ(loi.Permet_affichage(), 3);
  // a typed argument: the Mises stress at t
  h.pt.Sig_equi()(1) = 4.;
  // The function reads the stress at t, so the planted 4 has to be committed first; the level is
  // then 2 * 4 = 8.
  h.pt.TdtversT();
  Fonction_expression_litterale_nD g = Fonction({"CONTRAINTE_MISES_T"}, "2*CONTRAINTE_MISES_T");
  loi.Affichage_par(&g);
  EXPECT_EQ(loi.Permet_affichage(), 8);
  // a stress quantity needs a metric record, which the display level has not
  Fonction_expression_litterale_nD m = Fonction({"contrainte_mises"}, "contrainte_mises");
  loi.Affichage_par(&m);
  KV_EXPECT_STOP(loi.Permet_affichage(), "\n *** erreur : on a besoin de matrices de changement de base");
  // outside a point, a function of local arguments cannot be evaluated
  loi.Affichage_par(&f);
  // Function f worked above with the same arguments; removing the point is the only change, so the
  // stop comes from its absence.
  loi.Place(nullptr, nullptr);
  KV_EXPECT_STOP(loi.Permet_affichage(), "\n *** cas non prevu : aucun conteneur de point d'integration transmis ");
}

}  // namespace
