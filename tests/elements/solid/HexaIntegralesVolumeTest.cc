// Volume and volume-and-time integrals of a distorted hexahedron, given as element
// complements and computed by the residual and stiffness loops: the integral of 1 is the
// element volume, the integral of a linear field is exact (against a 3-point Gauss rule on
// the trilinear map), the time integral adds dt times the volume integral once per
// increment however many evaluations the increment takes, commit and roll-back.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "blocks/Bloc.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "quantities/TypeQuelconque.h"

namespace {

using hexatest::M3;

// Current time and increment for the life of the object (process-wide variables, which
// every new ParaAlgoControle resets).
class Temps
{
 public:
  Temps(double t, double dt) { pa.Modif_temps(t, dt); }
  ~Temps() { pa.Modif_temps(0., 0.); }

 private:
  ParaAlgoControle pa;
};

// The functions of the integrals: 1; three components of which one depends on the
// Mises stress.
struct Fonctions
{
  explicit Fonctions(const std::string& autres = "")
      : fichier("les_fonctions_nD\n"
                "un FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1\nfin_parametres_fonction_expression_litterale_\n"
                "trois FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= contrainte_mises\n"
                "  fct= 1, -2, 3*contrainte_mises\nfin_parametres_fonction_expression_litterale_\n"
                "constante FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 2.5\nfin_parametres_fonction_expression_litterale_\n"
                "position FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X1\n"
                "  fct= 2*X1\nfin_parametres_fonction_expression_litterale_\n" +
                autres + "resultats\n"),
        fonctions(&courbes)
  {
    kvtest::CaptureCout([&] { fonctions.Lecture(*fichier.lecteur); });
  }
  FichierCourbes fichier;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions;
};

BlocGen Integrale(const char* mot, const char* genre, const char* quoi, const char* nom, double index)
{
  BlocGen b(4, 1);
  b.Change_nom(1, mot);
  b.Change_nom(2, genre);
  b.Change_nom(3, quoi);
  b.Change_nom(4, nom);
  b.Change_val(1, index);
  return b;
}

// The element completed with the integral block.
Element* Complete(hexatest::Element1& e, Fonctions& f, const char* mot, const char* genre, const char* quoi,
                  const char* nom, double index)
{
  BlocGen b = Integrale(mot, genre, quoi, nom, index);
  return e.el->Complete(b, &f.fonctions);
}

double Valeur(const Tableau<TypeQuelconque>* t, int i, int composante = 1)
{
  return (*t)(i).Const_Grandeur_pointee()->GrandeurNumOrdre(composante);
}

// Volume and integral of X1 over the trilinear map of the 8 corners at t+dt, by a 3-point
// Gauss rule in each direction.
std::array<double, 2> Reference_trilineaire(const hexatest::Element1& e)
{
  const Tableau<Coordonnee>& ref = e.el->ElementGeometrique_const().PtelemRef();
  const double xg[3] = {-std::sqrt(0.6), 0., std::sqrt(0.6)};
  const double wg[3] = {5. / 9., 8. / 9., 5. / 9.};
  double V = 0., I = 0.;
  for (int a = 0; a < 3; a++)
    for (int b = 0; b < 3; b++)
      for (int c = 0; c < 3; c++) {
        const double xi[3] = {xg[a], xg[b], xg[c]};
        double x1 = 0., J[3][3] = {};
        for (int r = 1; r <= 8; r++) {
          double f[3], df[3];
          for (int k = 0; k < 3; k++) {
            f[k] = 0.5 * (1. + xi[k] * ref(r)(k + 1));
            df[k] = 0.5 * ref(r)(k + 1);
          }
          const Coordonnee& x = *e.noeuds[r - 1]->Coord2();
          x1 += f[0] * f[1] * f[2] * x(1);
          const double dN[3] = {df[0] * f[1] * f[2], f[0] * df[1] * f[2], f[0] * f[1] * df[2]};
          for (int i = 0; i < 3; i++)
            for (int k = 0; k < 3; k++) J[i][k] += x(i + 1) * dN[k];
        }
        const double det = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
                           J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
                           J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
        const double w = wg[a] * wg[b] * wg[c] * det;
        V += w;
        I += w * x1;
      }
  return {V, I};
}

const M3 F1 = {{{1.04, 0.1, 0.}, {-0.03, 0.98, 0.05}, {0.02, 0., 1.01}}};
const M3 F2 = {{{1.08, 0.15, 0.02}, {-0.05, 0.95, 0.07}, {0.03, 0.01, 1.03}}};

// Deformed at t+dt by F, then one corner moved so that the map is not affine.
void Deforme_non_affine(hexatest::Element1& e, const M3& F)
{
  e.Deforme(F);
  e.Bouge(7, 2, 0.04);
  e.Bouge(2, 3, -0.03);
}

// The integral of 1 is the volume the loops computed, for every kind; the integral of
// X1 is exact for the trilinear kinds whose rule integrates cubics.
TEST(HexaIntegralesVolume, UnDonneLeVolumeEtUnChampLineaireEstExact)
{
  Fonctions f;
  for (const hexatest::Genre& g : hexatest::Genres_constructibles()) {
    SCOPED_TRACE(g.nom);
    hexatest::Element1 e(g, hexatest::Distordu);
    ASSERT_NE(e.el, nullptr);
    ASSERT_EQ(Complete(e, f, "integrale_sur_volume_", "une_fonction_nD_", "un", "volume", 1), e.el.get());
    Complete(e, f, "integrale_sur_volume_", "un_ddl_etendu_", "X1", "x1", 2);
    Deforme_non_affine(e, F1);
    e.el->Calcul_implicit(e.pa);
    const Tableau<TypeQuelconque>* vol = e.el->Integ_vol_typeQuel();
    ASSERT_NE(vol, nullptr);
    EXPECT_NEAR(Valeur(vol, 1), e.el->Volume(), 1e-14);
    if (g.interpol == LINEAIRE && g.nbi >= 8) {
      const std::array<double, 2> r = Reference_trilineaire(e);
      EXPECT_NEAR(Valeur(vol, 1), r[0], 1e-13);
      EXPECT_NEAR(Valeur(vol, 2), r[1], 1e-13);
      EXPECT_GT(std::fabs(Valeur(vol, 2) - 0.5 * r[0]), 1e-3);  // the field is not its mean
    }
  }
}

// A function of three components: each integrated on its own; the component of the Mises
// stress matches the integral of that degree of freedom.
TEST(HexaIntegralesVolume, FonctionATroisComposantes)
{
  Fonctions f;
  hexatest::Element1 e(hexatest::Genres()[0], hexatest::Distordu);
  Complete(e, f, "integrale_sur_volume_", "une_fonction_nD_", "trois", "trois", 1);
  Complete(e, f, "integrale_sur_volume_", "un_ddl_etendu_", "contrainte_mises", "mises", 2);
  Deforme_non_affine(e, F1);
  for (int explicite = 0; explicite < 2; explicite++) {
    SCOPED_TRACE(explicite);
    if (explicite)
      e.el->CalculResidu_tdt(e.pa);
    else
      e.el->Calcul_implicit(e.pa);
    const Tableau<TypeQuelconque>* vol = e.el->Integ_vol_typeQuel();
    const double V = e.el->Volume();
    EXPECT_EQ((*vol)(1).Const_Grandeur_pointee()->NbMaxiNumeroOrdre(), 3);
    EXPECT_NEAR(Valeur(vol, 1, 1), V, 1e-14);
    EXPECT_NEAR(Valeur(vol, 1, 2), -2. * V, 1e-14);
    EXPECT_GT(Valeur(vol, 2), 0.);
    EXPECT_NEAR(Valeur(vol, 1, 3), 3. * Valeur(vol, 2), 1e-12 * Valeur(vol, 2));
  }
}

// A function of a coordinate and of the exact trilinear integral; a function of typed
// arguments (a position coordinate, a stress component) mixed with a scalar one: each
// component matches the integral of the same quantities given as degrees of freedom,
// implicit and explicit.
TEST(HexaIntegralesVolume, FonctionDArgumentsTypes)
{
  hexatest::Element1 e(hexatest::Genres()[0], hexatest::Distordu);
  // read in 3D (after the element): a tensor component needs the space dimension
  Fonctions f("typee FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X2 un_argument= SIG12 un_argument= Q_sig\n"
              "  fct= X2, SIG12, X2*SIG12+Q_sig\nfin_parametres_fonction_expression_litterale_\n");
  ASSERT_EQ(Complete(e, f, "integrale_sur_volume_", "une_fonction_nD_", "position", "p", 1), e.el.get());
  Complete(e, f, "integrale_sur_volume_", "une_fonction_nD_", "typee", "typee", 2);
  Complete(e, f, "integrale_sur_volume_", "un_ddl_etendu_", "X2", "x2", 3);
  Complete(e, f, "integrale_sur_volume_", "un_ddl_etendu_", "SIG12", "sig12", 4);
  Complete(e, f, "integrale_sur_volume_", "un_ddl_etendu_", "Q_sig", "q_sig", 5);
  Deforme_non_affine(e, F1);
  const std::array<double, 2> r = Reference_trilineaire(e);
  for (int explicite = 0; explicite < 2; explicite++) {
    SCOPED_TRACE(explicite);
    if (explicite)
      e.el->CalculResidu_tdt(e.pa);
    else
      e.el->Calcul_implicit(e.pa);
    const Tableau<TypeQuelconque>* vol = e.el->Integ_vol_typeQuel();
    EXPECT_NEAR(Valeur(vol, 1), 2. * r[1], 1e-13);
    EXPECT_GT(std::fabs(Valeur(vol, 3)), 1e-3);
    EXPECT_GT(std::fabs(Valeur(vol, 4)), 1e-6);
    EXPECT_NEAR(Valeur(vol, 2, 1), Valeur(vol, 3), 1e-14);
    EXPECT_NEAR(Valeur(vol, 2, 2), Valeur(vol, 4), 1e-12 * std::fabs(Valeur(vol, 4)));
    EXPECT_GT(std::fabs(Valeur(vol, 2, 3) - Valeur(vol, 5)), 1e-9);  // X2*SIG12 adds its part
  }
}

// Time integral: value at t plus dt times the volume integral, the same whatever the
// number of evaluations of the increment; commit, then roll-back restores the time
// integral at t and leaves the volume integral; an inactive entry keeps its value.
TEST(HexaIntegralesVolume, IntegraleEnTempsValidationEtRetour)
{
  Fonctions f;
  hexatest::Element1 e(hexatest::Genres()[0], hexatest::Distordu);
  Temps temps(1., 0.1);  // after the element: a new control-parameter set resets the increment
  Complete(e, f, "integrale_sur_volume_", "un_ddl_etendu_", "X1", "x1", 1);
  Complete(e, f, "integrale_sur_vol_et_temps_", "un_ddl_etendu_", "X1", "x1", 1);
  Complete(e, f, "integrale_sur_vol_et_temps_", "une_fonction_nD_", "un", "temps_volume", 2);
  const Tableau<TypeQuelconque>* vol = e.el->Integ_vol_typeQuel();
  const Tableau<TypeQuelconque>* vol_t = e.el->Integ_vol_t_typeQuel();

  // increment 1, three evaluations
  Deforme_non_affine(e, F1);
  const std::array<double, 2> r1 = Reference_trilineaire(e);
  for (int n = 0; n < 3; n++) {
    if (n == 1)
      e.el->CalculResidu_tdt(e.pa);
    else
      e.el->Calcul_implicit(e.pa);
    EXPECT_NEAR(Valeur(vol, 1), r1[1], 1e-13);
    EXPECT_NEAR(Valeur(vol_t, 1), 0.1 * r1[1], 1e-14);
    EXPECT_NEAR(Valeur(vol_t, 2), 0.1 * r1[0], 1e-14);
  }
  e.el->TdtversT();

  // increment 2
  Deforme_non_affine(e, F2);
  const std::array<double, 2> r2 = Reference_trilineaire(e);
  e.el->Calcul_implicit(e.pa);
  e.el->Calcul_implicit(e.pa);
  EXPECT_NEAR(Valeur(vol, 1), r2[1], 1e-13);
  EXPECT_NEAR(Valeur(vol_t, 1), 0.1 * (r1[1] + r2[1]), 1e-14);
  EXPECT_NEAR(Valeur(vol_t, 2), 0.1 * (r1[0] + r2[0]), 1e-14);

  // the increment is redone: the time integrals go back to t, the volume integral stays
  e.el->TversTdt();
  EXPECT_NEAR(Valeur(vol_t, 1), 0.1 * r1[1], 1e-14);
  EXPECT_NEAR(Valeur(vol_t, 2), 0.1 * r1[0], 1e-14);
  EXPECT_NEAR(Valeur(vol, 1), r2[1], 1e-13);

  // made inactive (index 0): the entries keep their values through the next evaluations
  Complete(e, f, "integrale_sur_volume_", "un_ddl_etendu_", "X1", "x1", 0);
  Complete(e, f, "integrale_sur_vol_et_temps_", "un_ddl_etendu_", "X1", "x1", 0);
  Deforme_non_affine(e, F1);
  e.el->Calcul_implicit(e.pa);
  EXPECT_NEAR(Valeur(vol, 1), r2[1], 1e-13);
  EXPECT_NEAR(Valeur(vol_t, 1), 0.1 * r1[1], 1e-14);
  EXPECT_NEAR(Valeur(vol_t, 2), 0.1 * (r1[0] + r1[0]), 1e-14);  // still active
}

// A point dropped for its negative Jacobian adds nothing: the integral of 1 stays the
// volume the loop kept.
TEST(HexaIntegralesVolume, PointSansJacobienNAjouteRien)
{
  Fonctions f;
  hexatest::Element1 e(hexatest::Genres()[0], hexatest::Distordu);
  Complete(e, f, "integrale_sur_volume_", "une_fonction_nD_", "un", "volume", 1);
  // corner 1 pushed through the opposite faces: the Jacobian of its point turns negative
  e.Deforme(hexatest::Identite());
  e.Bouge(1, 1, 0.9);
  e.Bouge(1, 2, 0.9);
  e.Bouge(1, 3, 0.9);
  ASSERT_EQ(e.pa.JabobienNegatif(), 1);  // the default drops the point and goes on
  kvtest::CaptureCout([&] { e.el->Calcul_implicit(e.pa); });
  const double V = e.el->Volume();
  EXPECT_NEAR(Valeur(e.el->Integ_vol_typeQuel(), 1), V, 1e-14);
  const std::array<double, 2> r = Reference_trilineaire(e);
  EXPECT_GT(std::fabs(V - r[0]), 1e-3);  // a point was dropped
}

// The integral of a constant c is c V on a distorted element, for every kind, V the
// volume the loop computed, in the implicit and the explicit loops.
TEST(HexaIntegralesVolume, ConstanteFoisVolume)
{
  Fonctions f;
  for (const hexatest::Genre& g : hexatest::Genres_constructibles()) {
    SCOPED_TRACE(g.nom);
    hexatest::Element1 e(g, hexatest::Distordu);
    ASSERT_NE(e.el, nullptr);
    Complete(e, f, "integrale_sur_volume_", "une_fonction_nD_", "constante", "c", 1);
    Deforme_non_affine(e, F2);
    for (int explicite = 0; explicite < 2; explicite++) {
      if (explicite)
        e.el->CalculResidu_tdt(e.pa);
      else
        e.el->Calcul_implicit(e.pa);
      const double V = e.el->Volume();
      EXPECT_GT(std::fabs(V - 1.), 1e-2);  // not the unit cube
      EXPECT_NEAR(Valeur(e.el->Integ_vol_typeQuel(), 1), 2.5 * V, 1e-13);
    }
  }
}

// Restart of an element that does not hold the integrals its record carries: the
// integral of a scalar quantity is rebuilt (active, index -1) with its value at t and then
// integrates as the original; that of a function cannot be rebuilt and stops the reading.
TEST(HexaIntegralesVolume, RepriseDIntegralesNonDeclarees)
{
  Fonctions f;
  Temps temps(1., 0.1);
  const hexatest::Genre& g = hexatest::Genres()[0];
  hexatest::Element1 e(g, hexatest::Distordu);
  Complete(e, f, "integrale_sur_volume_", "un_ddl_etendu_", "X1", "x1", 1);
  Complete(e, f, "integrale_sur_vol_et_temps_", "un_ddl_etendu_", "X1", "x1", 1);
  Deforme_non_affine(e, F1);
  e.el->Calcul_implicit(e.pa);
  e.el->TdtversT();
  std::ostringstream sort;
  e.el->Ecriture_base_info(sort, 2);

  hexatest::Element1 lu(g, hexatest::Distordu);
  ASSERT_EQ(lu.el->Integ_vol_typeQuel(), nullptr);
  Tableau<Noeud*> noeuds(static_cast<int>(lu.noeuds.size()));
  for (int r = 1; r <= noeuds.Taille(); r++) noeuds(r) = lu.noeuds[r - 1].get();
  std::istringstream ent(sort.str());
  lu.el->Lecture_base_info(ent, &noeuds, 2);
  for (bool vol : {true, false}) {
    SCOPED_TRACE(vol);
    const Tableau<TypeQuelconque>* t = vol ? lu.el->Integ_vol_typeQuel() : lu.el->Integ_vol_t_typeQuel();
    const Tableau<int>* index = vol ? lu.el->Index_Integ_vol_typeQuel() : lu.el->Index_Integ_vol_t_typeQuel();
    const Tableau<TypeQuelconque>* origine = vol ? e.el->Integ_vol_typeQuel() : e.el->Integ_vol_t_typeQuel();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Taille(), 1);
    EXPECT_EQ((*index)(1), -1);
    EXPECT_TRUE((*t)(1).EnuTypeQuelconque() == (*origine)(1).EnuTypeQuelconque());
    EXPECT_NEAR(Valeur(t, 1), Valeur(origine, 1), 1e-15);
  }
  // the next increment: both elements integrate alike
  Deforme_non_affine(e, F2);
  Deforme_non_affine(lu, F2);
  e.el->Calcul_implicit(e.pa);
  lu.el->Calcul_implicit(lu.pa);
  EXPECT_NEAR(Valeur(lu.el->Integ_vol_typeQuel(), 1), Valeur(e.el->Integ_vol_typeQuel(), 1), 1e-14);
  EXPECT_NEAR(Valeur(lu.el->Integ_vol_t_typeQuel(), 1), Valeur(e.el->Integ_vol_t_typeQuel(), 1), 1e-14);

  // an integral of a function
  Complete(e, f, "integrale_sur_volume_", "une_fonction_nD_", "un", "volume", 1);
  std::ostringstream sort2;
  e.el->Ecriture_base_info(sort2, 2);
  hexatest::Element1 lu2(g, hexatest::Distordu);
  std::istringstream ent2(sort2.str());
  KV_EXPECT_STOP(lu2.el->Lecture_base_info(ent2, &noeuds, 2), "ne peut etre reconstruite");
}

}  // namespace
