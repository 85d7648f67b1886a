// Scalar results of a mechanical element: the list of names offered, the invariant helpers,
// and the values at a point of a hexahedron under a known homogeneous deformation x = F X
// with a known stress, strain, increment and strain rate stored at the point.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "control/ParaAlgoControle.h"
#include "points/EnergieMeca.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"
#include "elements/ResultatsPtiMeca.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomQuadrangle.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

#include "KvTestSupport.h"

namespace {

using R = ResultatsPtiMeca;

// ====================================================================== the list

std::vector<std::string> Noms(const List_io<Ddl_enum_etendu>& li)
{
  std::vector<std::string> v;
  for (const Ddl_enum_etendu& d : li) v.push_back(d.Nom_plein());
  return v;
}

// Returns up to n names starting at the first one equal to premier. The end is clamped to the size
// of v, and an unknown name gives an empty vector, which makes the caller's comparison fail
// instead of reading out of range.
std::vector<std::string> Depuis(const std::vector<std::string>& v, const std::string& premier, int n)
{
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] == premier) return std::vector<std::string>(v.begin() + i, v.begin() + std::min(v.size(), i + n));
  return {};
}

// Compares whole names, so "SIG1" would not be found through "SIG11".
bool Contient(const std::vector<std::string>& v, const std::string& n)
{
  for (const std::string& s : v)
    if (s == n) return true;
  return false;
}

TEST(ResultatsListe, VolumeAvecDilatationErreurEtPrandtlReussOffre102Noms)
{
  // The arguments are, in order, the tensor dimension, the dilatation flag, the error flag, the
  // law name, the space dimension and the kind of geometry.
  const auto li = R::Liste_ddl_internes(3, true, true, "PRANDTL_REUSS", 3, VOLUME);
  const auto v = Noms(li);
  ASSERT_EQ(v.size(), 102u);
  // no name twice
  for (size_t i = 0; i < v.size(); ++i)
    for (size_t j = i + 1; j < v.size(); ++j) EXPECT_NE(v[i], v[j]);
  // The order of the shear components depends on the group: 12, 23, 13 here, but 12, 13, 23 for
  // Delta_def below. Code that finds a component by its offset from the first one has to respect
  // this.
  EXPECT_EQ(Depuis(v, "SIG11", 6), (std::vector<std::string>{"SIG11", "SIG22", "SIG33", "SIG12", "SIG23", "SIG13"}));
  // Each group of a three-dimensional tensor takes six places, hence the starts at 6, 12 and 18.
  EXPECT_EQ(v[6], "EPS11");
  EXPECT_EQ(v[12], "DEPS11");
  EXPECT_EQ(v[18], "Green-Lagrange11");
  EXPECT_EQ(Depuis(v, "Delta_def11", 6), (std::vector<std::string>{"Delta_def11", "Delta_def22", "Delta_def33",
                                                                   "Delta_def12", "Delta_def13", "Delta_def23"}));
  EXPECT_EQ(Depuis(v, "Almansi_totale11", 6),
            (std::vector<std::string>{"Almansi_totale11", "Almansi_totale22", "Almansi_totale33", "Almansi_totale12",
                                      "Almansi_totale23", "Almansi_totale13"}));
  EXPECT_EQ(Depuis(v, "vitesse_def_equivalente", 4),
            (std::vector<std::string>{"vitesse_def_equivalente", "ERREUR", "def_plastique_cumulee", "energie_elastique"}));
  // The coordinates come in decreasing order, just before the external pressure that closes the
  // list.
  EXPECT_EQ(std::vector<std::string>(v.end() - 4, v.end()), (std::vector<std::string>{"X3", "X2", "X1", "pression_ext"}));
  // the base degree of freedom of the derived names
  for (const Ddl_enum_etendu& d : li)
  {
    // Each derived name carries the enumerator of a basic degree of freedom, and it is not always
    // the one its name suggests: def_equivalente hangs on DEPS11.
    if (d.Nom() == "Cauchy_local23") { EXPECT_EQ(d.Enum(), SIG23); }
    if (d.Nom() == "logarithmique_totale13") { EXPECT_EQ(d.Enum(), EPS13); }
    if (d.Nom() == "def_equivalente") { EXPECT_EQ(d.Enum(), DEPS11); }
  }
}

// One call of Liste_ddl_internes with its expected outcome. The exact count catches an extra or
// lost name, while present and absent only sample the names that matter for the case.
struct CasListe
{
  const char* nom;
  // Tensor dimension, distinct from the space dimension dim below: a membrane in 3D has d = 2 and
  // dim = 3. The value 0 means that it is unknown.
  int d;
  bool dilatation, erreur;
  const char* loi;
  int dim;
  Enum_type_geom geom;
  size_t taille;
  std::vector<std::string> present, absent;
};

TEST(ResultatsListe, TableDesCas)
{
  // The counts can be checked against each other. The volume with an error estimate has 83 names;
  // adding three groups of totals, 18 names, and the cumulated plastic strain gives the 102 of the
  // test above. Removing ERREUR and X3 from the 83 gives the 81 of the axisymmetric case.
  const std::vector<CasListe> cas = {
      {"barre en 3D", 1, false, false, "ISOELAS", 3, LIGNE, 25,
       {"SIG11", "Delta_def11", "Def_principaleI", "X3"},
       {"SIG22", "Spherique_eps", "Def_principaleII", "N_surf_1", "def_plastique_cumulee", "ERREUR"}},
      // a plane tensor offers the invariants of its 3D state
      {"membrane en 3D", 2, false, false, "ISOELAS", 3, SURFACE, 58,
       {"SIG12", "Sigma_principaleII", "N_surf_3_t0", "X3", "Q_sig", "Spherique_eps"},
       {"SIG33", "Sigma_principaleIII"}},
      {"membrane en 2D", 2, false, false, "ISOELAS", 2, SURFACE, 51, {"X2", "X1", "Cos3phi_eps"}, {"X3", "N_surf_1"}},
      {"axisymetrique en 2D", 3, false, false, "ISOELAS", 2, SURFACE, 81, {"SIG33", "Cos3phi_sig"}, {"N_surf_1", "X3"}},
      {"loi 1D de Prandtl-Reuss", 1, false, false, "PRANDTL_REUSS1D", 1, LIGNE, 24, {"def_plastique_cumulee", "X1"}, {"X2"}},
      {"apres une estimation d'erreur", 3, false, true, "ISOELAS", 3, VOLUME, 83, {"ERREUR"}, {"Almansi_totale11"}},
      {"dimension de tenseur inconnue", 0, true, false, "ISOELAS", 3, VOLUME, 13, {"contrainte_mises"}, {"SIG11"}},
  };
  for (const CasListe& c : cas)
  {
    // Adds the name of the case to each failure inside the loop, since the checks themselves do
    // not show which row they belong to.
    SCOPED_TRACE(c.nom);
    const auto v = Noms(R::Liste_ddl_internes(c.d, c.dilatation, c.erreur, c.loi, c.dim, c.geom));
    EXPECT_EQ(v.size(), c.taille);
    for (const std::string& n : c.present) EXPECT_TRUE(Contient(v, n)) << n;
    for (const std::string& n : c.absent) EXPECT_FALSE(Contient(v, n)) << n;
  }
  // the 2D totals come as 11, 12, 22; the other 2D groups as 11, 22, 12
  const auto v2 = Noms(R::Liste_ddl_internes(2, true, false, "ISOELAS", 3, SURFACE));
  EXPECT_EQ(Depuis(v2, "Almansi_totale11", 3),
            (std::vector<std::string>{"Almansi_totale11", "Almansi_totale12", "Almansi_totale22"}));
  EXPECT_EQ(Depuis(v2, "Almansi11", 3), (std::vector<std::string>{"Almansi11", "Almansi22", "Almansi12"}));
  // the error goes between the equivalents and the energies
  const auto ve = Noms(R::Liste_ddl_internes(3, false, true, "ISOELAS", 3, VOLUME));
  EXPECT_EQ(Depuis(ve, "vitesse_def_equivalente", 3),
            (std::vector<std::string>{"vitesse_def_equivalente", "ERREUR", "energie_elastique"}));
}

// ====================================================================== helpers

TEST(ResultatsOutils, MisesTrescaEtValeursPrincipales)
{
  // Half the sum of the squared differences: (2^2 + 3^2 + 5^2) / 2 = 19.
  EXPECT_NEAR(R::Mises(Coordonnee(3., 1., -2.)), std::sqrt(19.), 1e-14);
  // The result is half the gap between the largest and the smallest value, (3 + 2) / 2, not the
  // full gap.
  EXPECT_DOUBLE_EQ(R::Tresca(Coordonnee(3., 1., -2.)), 2.5);
  // a bar: (-4, 0, 0)
  EXPECT_DOUBLE_EQ(R::Mises(Coordonnee(-4.)), 4.);
  // The two values a bar does not store count as zeros, so the gap runs from -4 to 0.
  EXPECT_DOUBLE_EQ(R::Tresca(Coordonnee(-4.)), 2.);
  // plane stress (2, -1, 0), plane strain (1, 2, 4) with the stress across the plane
  EXPECT_NEAR(R::Mises(Coordonnee(2., -1.)), std::sqrt(7.), 1e-14);
  EXPECT_DOUBLE_EQ(R::Tresca(Coordonnee(2., -1.)), 1.5);
  // The second argument replaces the zero taken for the missing value: (1 + 4 + 9) / 2 = 7 for 1,
  // 2 and 4. For Tresca that value is also the largest, giving (4 - 1) / 2.
  EXPECT_NEAR(R::Mises(Coordonnee(1., 2.), 4.), std::sqrt(7.), 1e-14);
  EXPECT_DOUBLE_EQ(R::Tresca(Coordonnee(1., 2.), 4.), 1.5);
  // An empty vector of principal values is accepted and gives 0.
  EXPECT_DOUBLE_EQ(R::Mises(Coordonnee()), 0.);
  // Asking for a principal value beyond those stored gives 0 rather than an access out of range.
  EXPECT_DOUBLE_EQ(R::Principale(Coordonnee(2., -1.), 3), 0.);
  EXPECT_DOUBLE_EQ(R::Principale(Coordonnee(2., -1.), 2), -1.);
}

TEST(ResultatsOutils, Cos3phi)
{
  // uniaxial tension: deviator (2, -1, -1)/3
  const double Qu = std::sqrt(6.) / 3., IIIu = (8. - 1. - 1.) / 27.;
  // Q is the norm of the deviator, sqrt((4 + 1 + 1) / 9), and the third invariant is passed as the
  // sum of its cubes, 6 / 27. The last argument is the size of the whole tensor, against which the
  // deviator is judged.
  EXPECT_NEAR(R::Cos3phi(Qu, IIIu, 1.), 1., 1e-14);
  // pure shear: deviator (1, 0, -1)
  EXPECT_NEAR(R::Cos3phi(std::sqrt(2.), 0., std::sqrt(2.)), 0., 1e-15);
  // the same tension a million times smaller keeps its phase
  EXPECT_NEAR(R::Cos3phi(1e-6 * Qu, 1e-18 * IIIu, 1e-6), 1., 1e-14);
  // a deviator too small beside the tensor to have a direction
  EXPECT_EQ(R::Cos3phi(1e-9 * Qu, 1e-27 * IIIu, 1.), 0.);
}

// ====================================================================== values at a point

using M3 = std::array<std::array<double, 3>, 3>;

// The braces set c to zero, which the accumulation below relies on.
M3 Mul(const M3& a, const M3& b)
{
  M3 c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
  return c;
}
M3 T(const M3& a)
{
  M3 c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) c[i][j] = a[j][i];
  return c;
}
// Inverse by cofactors over the determinant, without a test for a singular matrix. The matrices
// inverted here come from F, whose determinant is 1.2 * 0.9 * 1.1 = 1.188.
M3 Inv(const M3& a)
{
  M3 c{};
  const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                     a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      // The indices start from the transposed position, and their cyclic order supplies the
      // cofactor sign. For i = 0 and j = 1 they are i1 = 2, i2 = 0, j1 = 1, j2 = 2, which gives
      // a21 * a02 - a22 * a01.
      const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
      c[i][j] = (a[i1][j1] * a[i2][j2] - a[i1][j2] * a[i2][j1]) / det;
    }
  return c;
}
M3 Diag(double a, double b, double c) { return M3{{{a, 0., 0.}, {0., b, 0.}, {0., 0., c}}}; }
// Rotation by deg degrees about axis axe, numbered from 0. The two other axes are taken in cyclic
// order, so axis 2 turns axis 0 towards axis 1.
M3 Rot(int axe, double deg)
{
  const double c = std::cos(deg * M_PI / 180.), s = std::sin(deg * M_PI / 180.);
  const int i = (axe + 1) % 3, j = (axe + 2) % 3;
  M3 r = Diag(1., 1., 1.);
  r[i][i] = c; r[i][j] = -s; r[j][i] = s; r[j][j] = c;
  return r;
}
// Multiplies each component by x; nothing is symmetrised here, so the result is symmetric only if
// a is.
M3 Sym(const M3& a, double x) { M3 c{}; for (int i = 0; i < 3; ++i) for (int j = 0; j < 3; ++j) c[i][j] = x * a[i][j]; return c; }
M3 Moins(const M3& a, const M3& b) { M3 c{}; for (int i = 0; i < 3; ++i) for (int j = 0; j < 3; ++j) c[i][j] = a[i][j] - b[i][j]; return c; }

// The deformation: F = Rz(30) U, U = Rx(20) diag(1.2, 0.9, 1.1) Rx(20)^T; the reference cube
// [-1, 1]^3 is the element's reference element, so the natural base at 0 is the global one.
struct Cinematique
{
  // The members are initialised in the order of their declaration and each one uses those above
  // it, so they cannot be reordered freely.
  M3 Rz = Rot(2, 30.), Rx = Rot(0, 20.);
  M3 U = Mul(Mul(Rx, Diag(1.2, 0.9, 1.1)), T(Rx));
  M3 F = Mul(Rz, U);
  M3 C = Mul(T(F), F);
  M3 I = Diag(1., 1., 1.);
  M3 E = Sym(Moins(C, I), 0.5);                                            // Green-Lagrange
  // Pushes the Green-Lagrange strain forward. As the columns of F are the natural base at t+dt, E
  // holds the covariant components of this same tensor in that base.
  M3 Alm = Mul(Mul(T(Inv(F)), E), Inv(F));                                 // Almansi
  // V has the stretches of U along axes turned by Rz, so the logarithms sit on the axes Rz Rx.
  M3 Log = Mul(Mul(Mul(Rz, Rx), Diag(std::log(1.2), std::log(0.9), std::log(1.1))), T(Mul(Rz, Rx)));  // ln V
  M3 sigma = Mul(Mul(Rz, Diag(3., 1., -2.)), T(Rz));                       // Cauchy, Cartesian
  // Solves sigma = F S F^T for S, the contravariant components. No determinant of F enters, so
  // this is not the second Piola-Kirchhoff stress.
  M3 S = Mul(Mul(Inv(F), sigma), T(Inv(F)));                               // its natural components
  // Free values, but the matrix has to be symmetric, because Remplit reads only half of it.
  M3 K = {{{0.3, 0.1, -0.05}, {0.1, -0.2, 0.02}, {-0.05, 0.02, 0.1}}};     // natural strain rate
  M3 Dcart = Mul(Mul(T(Inv(F)), K), Inv(F));
};

// Stores a symmetric matrix as covariant components. Only the lower triangle of m is read, and the
// indices shift from 0-based to 1-based.
void Remplit(TenseurBB& t, const M3& m)
{
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) t.Coor(i, j) = m[i - 1][j - 1];
}
// The same for contravariant components; the type of the tensor chooses the overload, so a stress
// cannot be filled as a strain by mistake.
void Remplit(TenseurHH& t, const M3& m)
{
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) t.Coor(i, j) = m[i - 1][j - 1];
}

Tableau<Enum_variable_metrique> Toutes()
{
  // The enumerators serve directly as 1-based indices, so the table is sized by the last one that
  // the loop stores.
  Tableau<Enum_variable_metrique> t(id_gradVBB_tdt);
  for (int v = iM0; v <= id_gradVBB_tdt; v++) t(v) = static_cast<Enum_variable_metrique>(v);
  return t;
}

DdlElement Disposition(int nbne)
{
  DdlElement d(nbne, 3);
  // Each node gets three position unknowns. Adding i - 1 to X1 relies on the three enumerators
  // being consecutive.
  for (int r = 1; r <= nbne; r++)
    for (int i = 1; i <= 3; i++) d.Change_Enum(r, i, static_cast<Enum_ddl>(X1 + i - 1));
  return d;
}

// A hexahedron of 8 points under the deformation, with the state of point 3 set.
struct Hexa
{
  // Members are destroyed in reverse order, so the strain computer goes before the metric, the
  // metric before the nodes, and this object last. Moving a declaration changes that order.
  std::unique_ptr<ParaGlob> para;
  Cinematique k;
  GeomHexalin el{8};
  std::vector<std::unique_ptr<Noeud>> n;
  Tableau<Noeud*> tab;
  std::unique_ptr<Met_abstraite> met;
  std::unique_ptr<Deformation> def;
  std::unique_ptr<Deformation::SaveDefResul> save;
  LesPtIntegMecaInterne pti{8, 3};
  // The values at t+dt and at t differ, and point 3 gets a third set in the constructor, so
  // reading the wrong point or the wrong time shows in the result.
  Tableau<EnergieMeca> energ{8, EnergieMeca(1., 2., 3.)}, energ_t{8, EnergieMeca(4., 5., 6.)};
  // Not attached to etat by the constructor; the test of the errors does it itself, after checking
  // the result without them.
  double erreur = 0.7, erreur_rel = 0.07;
  R::Etat etat;

  explicit Hexa(Enum_type_deformation mesure = DEFORMATION_STANDART)
  {
    if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
    tab.Change_taille(8);
    for (int r = 1; r <= 8; ++r)
    {
      const Coordonnee X = el.PtelemRef()(r);
      Coordonnee x(3);
      // x starts at zero and accumulates F X. The shift by 1 joins the 0-based matrix to the
      // 1-based coordinates.
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) x(i + 1) += k.F[i][j] * X(j + 1);
      Tableau<Ddl> ddl(3);
      for (int i = 1; i <= 3; i++) ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), X(i), LIBRE);
      n.push_back(std::make_unique<Noeud>(r, X, X, x, ddl, 1));
      tab(r) = n.back().get();
    }
    met = std::make_unique<Met_abstraite>(3, 3, Disposition(8), Toutes(), 8);
    def = std::make_unique<Deformation>(*met, tab, el.TaDphi(), el.TaPhi(), mesure);
    save.reset(def->New_et_Initialise());
    PtIntegMecaInterne& p = pti(3);
    M3 eps_nat = k.E;
    // The strain is stored by covariant components in the deformed base, hence F^T Log F.
    // Converting back with the inverse of F returns Log, which is what the tests compare with.
    if (mesure == DEFORMATION_LOGARITHMIQUE) eps_nat = Mul(Mul(T(k.F), k.Log), k.F);
    Remplit(p.EpsBB(), eps_nat);
    // The increment is half the strain, so it cannot be confused with the strain itself.
    Remplit(p.DeltaEpsBB(), Sym(eps_nat, 0.5));
    Remplit(p.DepsBB(), k.K);
    Remplit(p.SigHH(), k.S);
    // The four equivalents become 0.1, 0.2, 0.3 and 0.4; the last one feeds the equivalent strain
    // rate.
    for (int i = 1; i <= 4; ++i) p.Deformation_equi()(i) = 0.1 * i;
    energ(3) = EnergieMeca(1.5, 2.5, 3.5);
    // From here etat holds addresses of members of this object, so it is usable only as long as
    // the object stays alive and in place.
    etat.lesPtIntegMeca = &pti;
    etat.deformation = def.get();
    etat.metrique = met.get();
    etat.tab_energ = &energ;
    etat.tab_energ_t = &energ_t;
    etat.num_elt = 12;
    etat.premier_noeud = tab(1);
  }
  // Values of the names at point 3.
  Tableau<double> Valeurs(const std::vector<std::string>& noms, bool absolue = true, int cas = 1,
                          Enum_dure temps = TEMPS_tdt)
  {
    // The names are turned into a list in the order given, and the value of the i-th name is read
    // back at index i, counted from 1.
    List_io<Ddl_enum_etendu> li;
    for (const std::string& s : noms) li.push_back(Ddl_enum_etendu::RecupDdl_enum_etendu(s));
    return R::Valeur_multi(etat, absolue, temps, li, 3, cas);
  }
  // Position of point 3 at 0 and t+dt.
  Coordonnee X0() { def->ChangeNumInteg(3); Coordonnee c = def->Position_0(); return c; }
};

const char* const comp[6] = {"11", "22", "33", "12", "23", "13"};
// Row and column of each suffix in comp, counted from 0. The three arrays have to keep the same
// order: entry 4 is "23", thus row 1 and column 2.
const int ic[6] = {0, 1, 2, 0, 1, 0}, jc[6] = {0, 1, 2, 1, 2, 2};

// The six components of a group against a matrix.
void Compare(Hexa& h, const std::string& racine, const M3& attendu, bool absolue, double tol = 1e-12)
{
  // Asks for the six components in one call, so mixing them up inside a group is detected as well
  // as a wrong value.
  std::vector<std::string> noms;
  for (int c = 0; c < 6; ++c) noms.push_back(racine + comp[c]);
  const Tableau<double> v = h.Valeurs(noms, absolue);
  for (int c = 0; c < 6; ++c) EXPECT_NEAR(v(c + 1), attendu[ic[c]][jc[c]], tol) << racine << comp[c] << " absolue " << absolue;
}

TEST(ResultatsValeurs, ComposantesDansLesDeuxReperesDUnVolume)
{
  Hexa h;
  // a volume element's local frame is the global axes: both flags give the same numbers
  for (bool absolue : {true, false})
  {
    Compare(h, "SIG", h.k.sigma, absolue);
    Compare(h, "EPS", h.k.Alm, absolue);
    Compare(h, "Almansi", h.k.Alm, absolue);
    Compare(h, "Green-Lagrange", h.k.E, absolue);
    // The stored increment is half the strain, and the change of base is linear, so half the
    // Almansi strain is expected.
    Compare(h, "Delta_def", Sym(h.k.Alm, 0.5), absolue);
    Compare(h, "DEPS", h.k.Dcart, absolue);
    Compare(h, "Vit_def", h.k.Dcart, absolue);
    // The local names give the components as stored in the natural base, without any change to
    // Cartesian axes.
    Compare(h, "Cauchy_local", h.k.S, absolue);
    // The natural components of the Almansi strain at t+dt are those of Green-Lagrange, hence E
    // and not Alm.
    Compare(h, "Almansi_local", h.k.E, absolue);
    // the logarithmic strain is recomputed by the strain computer from the metric
    Compare(h, "logarithmique", h.k.Log, absolue, 1e-10);
  }
  // Computing another strain switches the measure of the strain computer for a while; it must be
  // back on its own afterwards.
  EXPECT_EQ(h.def->Type_de_deformation(), DEFORMATION_STANDART);
}

TEST(ResultatsValeurs, InvariantsEtValeursPrincipales)
{
  Hexa h;
  const Tableau<double> v = h.Valeurs({"Sigma_principaleI", "Sigma_principaleII", "Sigma_principaleIII",
                                       "contrainte_mises", "contrainte_tresca", "Spherique_sig", "Q_sig",
                                       "Cos3phi_sig", "Def_principaleI", "Def_principaleII", "Def_principaleIII",
                                       "Spherique_eps", "Q_eps"});
  // The stress was built as a rotation of diag(3, 1, -2), so its principal values are known and
  // must come in decreasing order.
  EXPECT_NEAR(v(1), 3., 1e-10);
  EXPECT_NEAR(v(2), 1., 1e-10);
  EXPECT_NEAR(v(3), -2., 1e-10);
  EXPECT_NEAR(v(4), std::sqrt(19.), 1e-10);
  EXPECT_NEAR(v(5), 2.5, 1e-10);
  EXPECT_NEAR(v(6), 2. / 3., 1e-12);
  // The mean stress is 2/3 and the deviator (7, 1, -8) / 3. Its squares sum to (49 + 1 + 64) / 9
  // and its cubes to (343 + 1 - 512) / 27.
  const double Q = std::sqrt(114. / 9.), III = -168. / 27.;
  EXPECT_NEAR(v(7), Q, 1e-12);
  // For a tensor of zero trace the sum of the cubes is three times the determinant, hence the
  // division by 3.
  EXPECT_NEAR(v(8), 7.348469228349534 * (III / 3.) / (Q * Q * Q), 1e-12);
  // strain eigenvalues: (1 - 1/lambda_C) / 2 in decreasing order
  EXPECT_NEAR(v(9), 0.5 * (1. - 1. / 1.44), 1e-10);
  // The eigenvalues of C are the squares of the stretches: 1.44, 1.21 and 0.81. The last gives a
  // negative strain, about -0.117, and so comes third.
  EXPECT_NEAR(v(10), 0.5 * (1. - 1. / 1.21), 1e-10);
  EXPECT_NEAR(v(11), 0.5 * (1. - 1. / 0.81), 1e-10);
  const double tr = 0.5 * (3. - 1. / 1.44 - 1. / 1.21 - 1. / 0.81);
  EXPECT_NEAR(v(12), tr / 3., 1e-12);
  double II = 0.;
  // Removes the mean strain from each eigenvalue before squaring, so II is the squared norm of the
  // deviator.
  for (double l : {1.44, 1.21, 0.81}) II += std::pow(0.5 * (1. - 1. / l) - tr / 3., 2);
  EXPECT_NEAR(v(13), std::sqrt(II), 1e-12);
}

TEST(ResultatsValeurs, EquivalentsEnergiesPositionsErreur)
{
  Hexa h;
  // This call also moves the strain computer to point 3.
  const Coordonnee X0 = h.X0();
  Coordonnee x(3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) x(i + 1) += h.k.F[i][j] * X0(j + 1);
  const std::vector<std::string> noms = {"def_equivalente", "def_duale_mises", "def_duale_mises_maxi",
                                         "energie_elastique", "dissipation_plastique", "dissipation_visqueuse",
                                         "X1", "X3", "X2_t", "X3_t0", "UX", "UZ", "ERREUR", "ERREUR_RELATIVE"};
  Tableau<double> v = h.Valeurs(noms);
  EXPECT_DOUBLE_EQ(v(1), 0.1);
  EXPECT_DOUBLE_EQ(v(2), 0.2);
  EXPECT_DOUBLE_EQ(v(3), 0.3);
  EXPECT_DOUBLE_EQ(v(4), 1.5);
  EXPECT_DOUBLE_EQ(v(5), 2.5);
  EXPECT_DOUBLE_EQ(v(6), 3.5);
  EXPECT_NEAR(v(7), x(1), 1e-14);
  EXPECT_NEAR(v(8), x(3), 1e-14);
  EXPECT_NEAR(v(9), x(2), 1e-14);
  EXPECT_NEAR(v(10), X0(3), 1e-14);
  EXPECT_NEAR(v(11), x(1) - X0(1), 1e-14);
  EXPECT_NEAR(v(12), x(3) - X0(3), 1e-14);
  // no error estimate yet
  EXPECT_EQ(v(13), 0.);
  EXPECT_EQ(v(14), 0.);
  // energies at t for TEMPS_t and TEMPS_0
  for (Enum_dure t : {TEMPS_t, TEMPS_0})
  {
    // Both times read the table at t, which holds (4, 5, 6) at each point; the distinct values of
    // point 3 exist only at t+dt.
    const Tableau<double> w = h.Valeurs({"energie_elastique", "dissipation_visqueuse"}, true, 1, t);
    EXPECT_DOUBLE_EQ(w(1), 4.);
    EXPECT_DOUBLE_EQ(w(2), 6.);
  }
  // etat keeps the addresses, so the values come from the members of h when the results are asked
  // for.
  h.etat.erreur_sig = &h.erreur;
  h.etat.erreur_sig_relative = &h.erreur_rel;
  v = h.Valeurs({"ERREUR", "ERREUR_RELATIVE"});
  EXPECT_DOUBLE_EQ(v(1), 0.7);
  EXPECT_DOUBLE_EQ(v(2), 0.07);
}

TEST(ResultatsValeurs, VitesseDeDeformationEquivalente)
{
  Hexa h;
  {
    // pa is not passed to Valeurs, so the time step reaches the calculation through shared state.
    // That is why the step is set back to 0 at the end of the block.
    ParaAlgoControle pa;
    pa.Modif_temps(1., 0.5);
    // The fourth equivalent, 0.4, divided by the step 0.5.
    EXPECT_NEAR(h.Valeurs({"vitesse_def_equivalente"})(1), 0.8, 1e-15);
    // a null step: the inverse is 1e16
    pa.Modif_temps(1., 0.);
    EXPECT_DOUBLE_EQ(h.Valeurs({"vitesse_def_equivalente"})(1), 0.4e16);
    // a negative tiny step also says so
    pa.Modif_temps(1., -1e-20);
    // The tiny negative step gives the same positive result as the null step, so the sign is seen
    // only in the message.
    std::string s = kvtest::CaptureCout([&] { EXPECT_DOUBLE_EQ(h.Valeurs({"vitesse_def_equivalente"})(1), 0.4e16); });
    EXPECT_NE(s.find("\n le pas de temps est négatif !! "), std::string::npos);
    pa.Modif_temps(0., 0.);
  }
}

TEST(ResultatsValeurs, TotalesSeulementAvecDilatation)
{
  Hexa h;
  // Without the dilatation flag the name gets 0 and a message, although the strain itself is
  // available at the point.
  std::string s = kvtest::CaptureCout([&] { EXPECT_EQ(h.Valeurs({"Almansi_totale11"})(1), 0.); });
  EXPECT_NE(s.find("\n pas de ddl Almansi_totale11  dans l'element \n ou cas non implante pour l'instant\n"), std::string::npos) << s;
  h.etat.dilatation = true;
  Compare(h, "Almansi_totale", h.k.Alm, true);
  Compare(h, "Green_Lagrange_totale", h.k.E, true);
  Compare(h, "logarithmique_totale", h.k.Log, true, 1e-10);
  // The frame flag must not change these either, as the local frame of a volume is the global one.
  Compare(h, "Green_Lagrange_totale", h.k.E, false);
}

TEST(ResultatsValeurs, MesureLogarithmique)
{
  Hexa h(DEFORMATION_LOGARITHMIQUE);
  for (bool absolue : {true, false})
  {
    // The strain stored at the point is already logarithmic under this measure, so EPS and
    // logarithmique must agree.
    Compare(h, "EPS", h.k.Log, absolue, 1e-12);
    Compare(h, "logarithmique", h.k.Log, absolue, 1e-12);
    // the Almansi and Green-Lagrange strains come from the metric under the other measure
    Compare(h, "Almansi", h.k.Alm, absolue, 1e-12);
    Compare(h, "Green-Lagrange", h.k.E, absolue, 1e-12);
  }
  EXPECT_EQ(h.def->Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
  // the initial configuration has no strain: 0, the run goes on
  const Tableau<double> v = h.Valeurs({"Almansi11", "Green-Lagrange12", "EPS11"}, true, 1, TEMPS_0);
  EXPECT_EQ(v(1), 0.);
  EXPECT_EQ(v(2), 0.);
  // EPS reads the strain stored at the point, so it keeps its value even when time 0 is asked for,
  // whereas the two strains recomputed from the metric drop to 0.
  EXPECT_NEAR(v(3), h.k.Log[0][0], 1e-12);
  Hexa s;
  // The reverse case: under the standard measure it is the logarithmic strain that has to be
  // recomputed, and at time 0 it is 0 too.
  EXPECT_EQ(s.Valeurs({"logarithmique13"}, true, 1, TEMPS_0)(1), 0.);
}

TEST(ResultatsValeurs, NomsSansValeurAuPoint)
{
  Hexa h;
  std::string s;
  Tableau<double> v(0);
  // The five names go in one request, so a name without a value must not stop the treatment of
  // those after it.
  s = kvtest::CaptureCout([&] { v = h.Valeurs({"pression_ext", "V1", "def_plastique_cumulee", "N_surf_1", "N_surf_2_t"}); });
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(v(i), 0.);
  // the family of the coordinates goes on without "on retourne 0", the others with it
  EXPECT_NE(s.find("\n pas de ddl pression_ext  dans l'element \n ou cas non implante pour l'instant\n ElemMeca::Valeur_multi(...."),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("\n pas de ddl -  dans l'element \n ou cas non implante pour l'instant, on retourne 0"), std::string::npos) << s;
  // no law of the Prandtl-Reuss kind: no cumulated plastic strain, and the run goes on
  EXPECT_NE(s.find("\n pas de ddl def_plastique_cumulee  dans l'element "), std::string::npos) << s;
  // a volume element has no normal
  EXPECT_NE(s.find("\n *** attention il ne s'agit pas d'un element 2D, le vecteur normal ne sera pas disponible"),
            std::string::npos)
      << s;
  // the base at t is known only to the metric as held (cas -1, -2)
  EXPECT_NE(s.find("\n pas de ddl N_surf_2_t  dans l'element "), std::string::npos) << s;
  // no temperature at the first node
  EXPECT_EQ(h.Valeurs({"TEMP"})(1), 0.);
}

TEST(ResultatsValeurs, MetriqueDejaCalculee)
{
  Hexa h;
  // This call has to come first: it computes the metric at point 3, and the call with cas -1 then
  // uses what the metric still holds.
  const Tableau<double> v1 = h.Valeurs({"SIG12", "Almansi23", "X2"}, true, 1);
  const Tableau<double> v2 = h.Valeurs({"SIG12", "Almansi23", "X2"}, true, -1);
  // The frame flag is also changed here, which makes no difference for a volume element.
  const Tableau<double> v3 = h.Valeurs({"SIG12", "Almansi23", "X2"}, false, 11);
  const Tableau<double> v4 = h.Valeurs({"SIG12", "Almansi23", "X2"}, true, 2);
  for (int i = 1; i <= 3; ++i)
  {
    EXPECT_NEAR(v2(i), v1(i), 1e-13);
    EXPECT_NEAR(v3(i), v1(i), 1e-13);
    EXPECT_NEAR(v4(i), v1(i), 1e-13);
  }
  // Ties the first result to the known stress; without this, four equally wrong results would
  // agree.
  EXPECT_NEAR(v1(1), h.k.sigma[0][1], 1e-12);
  // the base at t is there for cas -1: a volume's base has three vectors, so 0 and a warning
  std::string s = kvtest::CaptureCout([&] { EXPECT_EQ(h.Valeurs({"N_surf_1_t"}, true, -1)(1), 0.); });
  EXPECT_NE(s.find("\n *** attention il ne s'agit pas d'une metrique 2D 2D,"), std::string::npos) << s;
}

TEST(ResultatsValeurs, ArretsEtListeVide)
{
  Hexa h;
  // A point other than the requested 3, so a call that failed to restore the point would be
  // noticed.
  const int avant = 2;
  h.def->ChangeNumInteg(avant);
  List_io<Ddl_enum_etendu> vide;
  EXPECT_EQ(R::Valeur_multi(h.etat, true, TEMPS_tdt, vide, 3, 1).Taille(), 0);
  // the strain computer is back on its point
  EXPECT_EQ(h.def->NumInteg(), avant);
  // The element has 8 points, so 9 is out of range; the check comes even though the list is empty.
  KV_EXPECT_STOP(R::Valeur_multi(h.etat, true, TEMPS_tdt, vide, 9, 1),
                 "\n erreur, les informations demandees au pti 9 ne sont pas disponibles ");
  KV_EXPECT_STOP(R::Valeur_multi(h.etat, true, TEMPS_tdt, vide, 3, 3), "\n *** cas non prevu cas = 3");
  // The two stops above must not leave the strain computer on another point either.
  EXPECT_EQ(h.def->NumInteg(), avant);
}

TEST(ResultatsValeurs, VarianteInterpolee)
{
  Hexa h;
  // This variant receives no point number: it works at the current point of the strain computer,
  // so the caller has to select it first.
  h.def->ChangeNumInteg(3);
  h.def->Mise_a_jour_data_specif(h.save.get());
  const Met_abstraite::InfoImp info = h.def->RemontImp();
  (void)info;
  Met_abstraite::Expli ex;
  // only the bases are read: take those of the metric
  const Met_abstraite::Umat_cont u = h.def->Remont_et_metrique_0_t_tdtSansCalMet();
  ex.giB_0 = u.giB_0;
  ex.giB_t = u.giB_tdt;
  List_io<Ddl_enum_etendu> li;
  // The first three names depend on positions; the last needs the stress of a point, which this
  // variant does not provide, so 0 and a message are expected.
  for (const char* s : {"X1", "UY", "X3_t0", "contrainte_mises"}) li.push_back(Ddl_enum_etendu::RecupDdl_enum_etendu(s));
  Tableau<double> v(0);
  const std::string s = kvtest::CaptureCout(
      [&] { v = R::Valeur_multi_interpoler_ou_calculer(h.etat, true, TEMPS_tdt, li, *h.def, nullptr, nullptr, &ex); });
  const Coordonnee X0 = h.X0();
  Coordonnee x(3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) x(i + 1) += h.k.F[i][j] * X0(j + 1);
  EXPECT_NEAR(v(1), x(1), 1e-14);
  EXPECT_NEAR(v(2), x(2) - X0(2), 1e-14);
  EXPECT_NEAR(v(3), X0(3), 1e-14);
  EXPECT_EQ(v(4), 0.);
  EXPECT_NE(s.find("\n pas de ddl contrainte_mises  dans l'element \n ou cas non implante pour l'instant\n "
                   "ElemMeca::Valeur_multi_interpoler_ou_calculer(..."),
            std::string::npos)
      << s;
  // The three null pointers stand for the metrics that can be passed; at least one is required.
  KV_EXPECT_STOP(R::Valeur_multi_interpoler_ou_calculer(h.etat, true, TEMPS_tdt, li, *h.def, nullptr, nullptr, nullptr),
                 "\n *** cas non prevu : aucune metrique transmise ");
}

}  // namespace

namespace {

// ====================================================================== a membrane in 3D

// A flat square [-1, 1]^2 of the plane z = 0 carried by x = F X into a tilted plane: tensor
// dimension 2 in a space of dimension 3.
struct Membrane
{
  std::unique_ptr<ParaGlob> para;
  // Only the first two columns act, because the square lies in z = 0. The stretches 1.2 and 0.9
  // are in its plane, and the rotations tilt it out of the global axes.
  M3 F = Mul(Mul(Rot(2, 30.), Rot(0, 20.)), Diag(1.2, 0.9, 1.));
  GeomQuadrangle el{4, 4, 0};
  std::vector<std::unique_ptr<Noeud>> n;
  Tableau<Noeud*> tab{4};
  std::unique_ptr<Met_abstraite> met;
  std::unique_ptr<Deformation> def;
  LesPtIntegMecaInterne pti{4, 2};
  R::Etat etat;
  // natural components (2 x 2) of the stress, the strain and the strain rate
  double S[2][2] = {{1.0, 0.3}, {0.3, -0.5}};
  // E is left unset here and filled by the constructor from the metric, while K is a free
  // symmetric matrix.
  double E[2][2], K[2][2] = {{0.2, -0.1}, {-0.1, 0.05}};
  // The first index is the base vector and the second the Cartesian component, the transpose of
  // the layout of F.
  double g[2][3];  // covariant base at t+dt
  double gH[2][3]; // its dual

  Membrane()
  {
    if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
    for (int r = 1; r <= 4; ++r)
    {
      const Coordonnee X(el.PtelemRef()(r)(1), el.PtelemRef()(r)(2), 0.);
      Coordonnee x(3);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) x(i + 1) += F[i][j] * X(j + 1);
      Tableau<Ddl> ddl(3);
      for (int i = 1; i <= 3; i++) ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), X(i), LIBRE);
      n.push_back(std::make_unique<Noeud>(r, X, X, x, ddl, 1));
      tab(r) = n.back().get();
    }
    // Three space dimensions but two base vectors; this difference is what the membrane tests
    // exercise.
    met = std::make_unique<Met_abstraite>(3, 2, Disposition(4), Toutes(), 4);
    def = std::make_unique<Deformation>(*met, tab, el.TaDphi(), el.TaPhi(), DEFORMATION_STANDART);
    double c[2][2], ci[2][2];
    for (int a = 0; a < 2; ++a)
      for (int i = 0; i < 3; ++i) g[a][i] = F[i][a];
    for (int a = 0; a < 2; ++a)
      for (int b = 0; b < 2; ++b)
      {
        // c is the metric at t+dt, the products of the base vectors. The base at 0 is the unit
        // one, so subtracting 1 on the diagonal and halving gives the strain.
        c[a][b] = 0.;
        for (int i = 0; i < 3; ++i) c[a][b] += g[a][i] * g[b][i];
        E[a][b] = 0.5 * (c[a][b] - (a == b ? 1. : 0.));
      }
    // The 2 x 2 inverse of the metric raises the index: each dual vector combines both base
    // vectors so that its product with g is 1 for the same index and 0 for the other.
    const double det = c[0][0] * c[1][1] - c[0][1] * c[1][0];
    ci[0][0] = c[1][1] / det; ci[1][1] = c[0][0] / det; ci[0][1] = ci[1][0] = -c[0][1] / det;
    for (int a = 0; a < 2; ++a)
      for (int i = 0; i < 3; ++i) gH[a][i] = ci[a][0] * g[0][i] + ci[a][1] * g[1][i];
    // Only point 1 receives a state, so it is the one Valeurs has to ask for.
    PtIntegMecaInterne& p = pti(1);
    for (int a = 1; a <= 2; ++a)
      for (int b = 1; b <= a; ++b)
      {
        p.SigHH().Coor(a, b) = S[a - 1][b - 1];
        p.EpsBB().Coor(a, b) = E[a - 1][b - 1];
        p.DepsBB().Coor(a, b) = K[a - 1][b - 1];
      }
    etat.lesPtIntegMeca = &pti;
    etat.deformation = def.get();
    etat.metrique = met.get();
  }
  // Cartesian component (i, j) of sum T(a, b) v_a v_b for a base v.
  double Cart(const double T[2][2], const double v[2][3], int i, int j) const
  {
    // The base must match the variance of T: g for the contravariant stress, the dual gH for the
    // covariant strain and strain rate.
    double s = 0.;
    for (int a = 0; a < 2; ++a)
      for (int b = 0; b < 2; ++b) s += T[a][b] * v[a][i] * v[b][j];
    return s;
  }
  Tableau<double> Valeurs(std::initializer_list<const char*> noms, bool absolue)
  {
    List_io<Ddl_enum_etendu> li;
    for (const char* s : noms) li.push_back(Ddl_enum_etendu::RecupDdl_enum_etendu(s));
    return R::Valeur_multi(etat, absolue, TEMPS_tdt, li, 1, 1);
  }
};

TEST(ResultatsMembrane, ComposantesCartesiennesEtLocales)
{
  Membrane m;
  // global frame: the Cartesian components of the space, zz included
  const Tableau<double> a = m.Valeurs({"SIG11", "SIG33", "SIG23", "EPS13", "EPS22", "DEPS33", "DEPS12"}, true);
  // The tilted plane gives the stress components along z as well, so SIG33 is not zero here,
  // unlike in the local frame further down.
  EXPECT_NEAR(a(1), m.Cart(m.S, m.g, 0, 0), 1e-13);
  EXPECT_NEAR(a(2), m.Cart(m.S, m.g, 2, 2), 1e-13);
  EXPECT_NEAR(a(3), m.Cart(m.S, m.g, 1, 2), 1e-13);
  EXPECT_NEAR(a(4), m.Cart(m.E, m.gH, 0, 2), 1e-13);
  EXPECT_NEAR(a(5), m.Cart(m.E, m.gH, 1, 1), 1e-13);
  EXPECT_NEAR(a(6), m.Cart(m.K, m.gH, 2, 2), 1e-13);
  EXPECT_NEAR(a(7), m.Cart(m.K, m.gH, 0, 1), 1e-13);
  // local frame: in-plane orthonormal components, whose invariants are the principal values
  const Tableau<double> l = m.Valeurs({"SIG11", "SIG22", "SIG12", "Sigma_principaleI", "Sigma_principaleII",
                                       "Sigma_principaleIII", "contrainte_mises", "contrainte_tresca", "EPS11",
                                       "EPS22", "EPS12", "Def_principaleI", "Def_principaleII", "Green-Lagrange11",
                                       "Green-Lagrange22", "Green-Lagrange12"},
                                      false);
  // The trace and, on the next line, the determinant do not depend on the axes chosen in the
  // plane, so the test need not know how the local frame is turned.
  EXPECT_NEAR(l(1) + l(2), l(4) + l(5), 1e-13);
  EXPECT_NEAR(l(1) * l(2) - l(3) * l(3), l(4) * l(5), 1e-13);
  EXPECT_EQ(l(6), 0.);
  // The third principal stress is 0, which leaves the squares of the two others next to that of
  // their difference.
  EXPECT_NEAR(l(7), std::sqrt(((l(4) - l(5)) * (l(4) - l(5)) + l(4) * l(4) + l(5) * l(5)) / 2.), 1e-13);
  // The determinant of S is negative, -0.5 - 0.09, so the two stresses have opposite signs. The
  // zero one lies between them and does not enter the largest gap.
  EXPECT_NEAR(l(8), (l(4) - l(5)) / 2., 1e-13);
  EXPECT_NEAR(l(9) + l(10), l(12) + l(13), 1e-13);
  EXPECT_NEAR(l(9) * l(10) - l(11) * l(11), l(12) * l(13), 1e-13);
  // Green-Lagrange in the local frame at 0, here the plane z = 0: the natural components
  // up to a rotation of the plane
  EXPECT_NEAR(l(14) + l(15), m.E[0][0] + m.E[1][1], 1e-13);
  EXPECT_NEAR(l(14) * l(15) - l(16) * l(16), m.E[0][0] * m.E[1][1] - m.E[0][1] * m.E[0][1], 1e-13);
  // Cauchy_local gives the stored components whatever the frame
  for (bool absolue : {true, false})
  {
    const Tableau<double> c = m.Valeurs({"Cauchy_local11", "Cauchy_local12", "Almansi_local22"}, absolue);
    // The comparison is exact because the stored component is returned without any calculation.
    EXPECT_EQ(c(1), m.S[0][0]);
    EXPECT_EQ(c(2), m.S[0][1]);
    EXPECT_EQ(c(3), m.E[1][1]);
  }
  // a component the local frame lacks is 0, and the others keep their values
  const Tableau<double> seule = m.Valeurs({"SIG11", "EPS11"}, false);
  // The two missing components are placed between the others, so a shift of the results would
  // change the values at 1 and 4.
  const Tableau<double> avec = m.Valeurs({"SIG11", "SIG33", "EPS23", "EPS11"}, false);
  EXPECT_NE(seule(1), 0.);
  EXPECT_EQ(avec(1), seule(1));
  EXPECT_EQ(avec(2), 0.);
  EXPECT_EQ(avec(3), 0.);
  EXPECT_EQ(avec(4), seule(2));
}

TEST(ResultatsMembrane, Normales)
{
  Membrane m;
  const Tableau<double> v = m.Valeurs({"N_surf_1", "N_surf_2", "N_surf_3", "N_surf_1_t0", "N_surf_2_t0", "N_surf_3_t0"}, true);
  // Cross product of the two base vectors, in the order g1 then g2, which fixes the side the
  // normal points to.
  double N[3] = {m.g[0][1] * m.g[1][2] - m.g[0][2] * m.g[1][1], m.g[0][2] * m.g[1][0] - m.g[0][0] * m.g[1][2],
                 m.g[0][0] * m.g[1][1] - m.g[0][1] * m.g[1][0]};
  const double no = std::sqrt(N[0] * N[0] + N[1] * N[1] + N[2] * N[2]);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(v(i + 1), N[i] / no, 1e-14);
  // At time 0 the square lies in the plane z = 0, so the same order of the vectors gives +z.
  EXPECT_NEAR(v(4), 0., 1e-15);
  EXPECT_NEAR(v(5), 0., 1e-15);
  EXPECT_NEAR(v(6), 1., 1e-15);
}

}  // namespace
