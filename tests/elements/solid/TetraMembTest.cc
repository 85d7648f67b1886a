// The family base of the tetrahedra: reading the nodes, laws of other dimensions,
// completeness, construction on a node table, the loads on the faces, edges and volume
// (resultants in closed form, load stiffness against central differences), the hourglass
// control of the one-point kind, the kind's banner and the restart round trip.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "TetraEssai.h"
#include "blocks/Bloc.h"

namespace tetratest::memb {

namespace {

// Matches on the text of the name. An unknown name throws, so a misspelling makes the test fail
// instead of letting it run on another kind.
const Genre& Genre_nom(const std::string& nom)
{
  for (const Genre& g : Genres())
    if (nom == g.nom) return g;
  throw std::runtime_error("genre inconnu");
}

class MembParGenre : public ::testing::TestWithParam<Genre>
{
};

INSTANTIATE_TEST_SUITE_P(Tetraedres, MembParGenre, ::testing::ValuesIn(Genres()), NomGenre);

// A homogeneous deformation with stretch, shear and rotation.
const M3 F_essai = {{{1.10, 0.20, -0.05}, {0.05, 0.95, 0.10}, {-0.10, 0.08, 1.05}}};

// Cofactor expansion along the first row. For F_essai it gives 1.08845 - 0.0125 - 0.00495 = 1.071,
// so the load tests expect the volume to grow by 7.1 %.
double Det(const M3& a)
{
  return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
         a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// x -> F x applied to a vector.
Coordonnee Applique(const M3& F, const Coordonnee& v)
{
  Coordonnee w(3);
  // The matrix counts from 0 and Coordonnee from 1, hence the shift. The sum builds on the zero
  // components w starts with.
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) w(i + 1) += F[i][j] * v(j + 1);
  return w;
}

// Area vector (area times outward unit normal) of face f at 0 (F null) or after F, from its
// three vertices (the first three nodes of the face, turned outward by the element's
// centre).
Coordonnee Aire_vecteur(const Element1& e, int f, const M3* F)
{
  // The face table holds local node numbers from 1, while X0 is indexed from 0, hence the -1 on
  // each access below.
  const Tableau<int>& nf = e.el->ElementGeometrique_const().Nonf()(f);
  Coordonnee s[3];
  for (int k = 0; k < 3; k++) s[k] = F ? Applique(*F, e.X0[nf(k + 1) - 1]) : e.X0[nf(k + 1) - 1];
  const Coordonnee a = s[1] - s[0], b = s[2] - s[0];
  // Half the cross product of two sides is the area vector of a plane triangle. It equals that of
  // the whole face only when the edges are straight, which is why the callers use the affine
  // element; a homogeneous F keeps it so.
  Coordonnee n(a(2) * b(3) - a(3) * b(2), a(3) * b(1) - a(1) * b(3), a(1) * b(2) - a(2) * b(1));
  n *= 0.5;
  Coordonnee c(3);
  // The vertices are the first four nodes in the quadratic kinds too, so the middle nodes never
  // enter the centre.
  for (int r = 1; r <= 4; r++) c += F ? Applique(*F, e.X0[r - 1]) : e.X0[r - 1];
  c /= 4.;
  // A normal pointing away from the centre has a positive product with the vector from the centre
  // to the face. Flipping it otherwise makes the result independent of the order in which the face
  // lists its nodes.
  if (n * (s[0] - c) < 0.) n *= -1.;
  return n;
}

// Sum over the nodes of a residual with three components per node.
Coordonnee Somme(const Vecteur& R)
{
  Coordonnee s(3);
  // Entries run x, y, z node after node: r = 5 is the second node's y and goes to component 2.
  for (int r = 1; r <= R.Taille(); r++) s((r - 1) % 3 + 1) += R(r);
  return s;
}

void Expect_proches(const Coordonnee& a, const Coordonnee& b, double tol, const std::string& quoi)
{
  for (int i = 1; i <= 3; i++) EXPECT_NEAR(a(i), b(i), tol) << quoi << " component " << i;
}

BlocGen Bloc(const char* genre, double coef)
{
  BlocGen b(1, 1);
  b.Change_nom(1, genre);
  b.Change_val(1, coef);
  return b;
}

// A Hooke law of another space dimension.
class HookeDim : public Hooke
{
 public:
  // The base constructor runs first, then the dimension is overwritten; the rest of the law stays
  // that of Hooke, so DefLoi is tested on the dimension alone.
  explicit HookeDim(int dim) : Hooke(E_essai, nu_essai, DEFORMATION_STANDART) { dimension = dim; }
};

}  // namespace

// ------------------------------------------------------------------------ nodes, laws

TEST(TetraMemb, LectureDesNoeudsSurDeuxLignes)
{
  // The numbers are given in reverse and spread over several lines, so local node i has to be
  // number 5 - i. A reader that ignored the list and took the mesh in order would fail.
  FichierCourbes f("4 3 \n 2\n 1\n");
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Tableau<Noeud*> maillage(4);
  for (int r = 1; r <= 4; r++) {
    noeuds.push_back(std::make_unique<Noeud>(r, Coordonnee(0., 0., double(r)), 1));
    maillage(r) = noeuds.back().get();
  }
  std::unique_ptr<TetraMemb> el = Nouveau(Genres()[0], 3);
  ASSERT_TRUE(el);
  el->LectureDonneesParticulieres(f.lecteur.get(), &maillage);
  for (int i = 1; i <= 4; i++) EXPECT_EQ(el->Tab_noeud()(i)->Num_noeud(), 5 - i) << i;
  // The nodes were created without a list of degrees of freedom, so this checks that reading the
  // element gives them their position unknowns.
  for (int i = 1; i <= 4; i++) EXPECT_TRUE(maillage(i)->Existe_ici(X3));
}

TEST(TetraMemb, LoisAcceptees)
{
  Element1 e(Genres()[1], Affine);
  ASSERT_TRUE(e.el);
  KV_EXPECT_STOP(e.el->DefLoi(nullptr), "\n Erreur, la loi de comportement n'est pas definit ");
  HookeDim deux(2), quatre(4);
  KV_EXPECT_STOP(e.el->DefLoi(&deux), "\n Erreur, la loi de comportement a utiliser avec des TetraMemb"
                                      " doit etre de type 3D, \n ici elle est de type = 2D !!! ");
  // A law of dimension 4 is accepted where one of dimension 2 stops the run. The next check
  // compares addresses: the element refers to the caller's law object.
  e.el->DefLoi(&quatre);
  EXPECT_EQ(e.el->LoiDeComportement(), &quatre);
}

TEST(TetraMemb, CompletudeDesNoeuds)
{
  std::unique_ptr<TetraMemb> el = Nouveau(Genres()[0], 3);
  ASSERT_TRUE(el);
  const std::string sans_noeud = kvtest::CaptureCout([&] { EXPECT_EQ(el->TestComplet(), 0); });
  EXPECT_NE(sans_noeud.find("\n les noeuds de l'element tetraedre ne sont pas defini  \n"), std::string::npos);
  std::vector<std::unique_ptr<Noeud>> noeuds;
  // The nodes get X1 and X2 but not X3, which is enough to be incomplete. They are put straight
  // into the element's table, since reading or constructing on a node table would add the missing
  // unknown.
  for (int r = 1; r <= 4; r++) {
    Tableau<Ddl> ddl(2);
    ddl(1) = Ddl(X1, 0., LIBRE);
    ddl(2) = Ddl(X2, 0., LIBRE);
    noeuds.push_back(std::make_unique<Noeud>(r, Coordonnee(0., 0., 0.), ddl, 1));
    el->Tab_noeud()(r) = noeuds.back().get();
  }
  const std::string sans_x3 = kvtest::CaptureCout([&] { EXPECT_EQ(el->TestComplet(), 0); });
  EXPECT_NE(
      sans_x3.find("\n les ddls Xi  des noeuds  ne sont pas defini  \n \n utilisez TetraMemb::ConstTabDdl() pour completer "),
      std::string::npos);
}

TEST(TetraMemb, ConstructionSurUnTableauDeNoeuds)
{
  // The constructors are called directly below instead of through Nouveau, so the prototypes are
  // set up here, before the first element.
  Prototypes();
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Tableau<Noeud*> dix(10), neuf(9);
  for (int r = 1; r <= 10; r++) {
    noeuds.push_back(std::make_unique<Noeud>(r, Coordonnee(double(r), 0., 0.), 1));
    dix(r) = noeuds.back().get();
    if (r <= 9) neuf(r) = dix(r);
  }
  {
    TetraQ_15pti e(1, 4, dix);
    EXPECT_EQ(e.Tab_noeud()(10), dix(10));
    for (int r = 1; r <= 10; r++) EXPECT_TRUE(dix(r)->Existe_ici(X3));
    EXPECT_EQ(e.Pt_integ_meca().NbPti(), 15);
  }
  // The nine nodes are valid ones shared with the other table; only the size of the table is wrong
  // for a 10-node element.
  KV_EXPECT_STOP(TetraQ_15pti e(1, 4, neuf),
                 "\n erreur de dimensionnement du tableau de noeud \n"
                 " TetraQ_15pti::TetraQ_15pti (double epaiss,int num_mail,int num_id,const Tableau<Noeud *>& tab)\n");
}

// ------------------------------------------------------------------------ loads

// A uniform pressure p on each face sums to -p times the area vector, on the initial
// element (at t) and on the deformed one (at t+dt, explicit and implicit); a force per
// unit area to the force times the current area; per unit length, to the force times the
// current length of the edge; per unit volume, to the force times the volume.
TEST_P(MembParGenre, ChargesSommentALaResultante)
{
  Element1 e(GetParam(), Affine);
  ASSERT_TRUE(e.el);
  // Only the position at t+dt moves. The loads at t must therefore still give the initial area,
  // length and volume, and a method reading the wrong configuration shows up.
  e.Deforme(F_essai);
  const double p = 2.5;
  const Coordonnee F0(0.3, -1.2, 0.7);
  // Load vectors cover only the nodes of the loaded face or edge: 9 and 6 terms for the linear
  // kind, 18 and 9 for the quadratic ones.
  const int nS = 3 * (GetParam().nbne == 4 ? 3 : 6), nA = 3 * (GetParam().nbne == 4 ? 2 : 3);
  for (int f = 1; f <= 4; f++) {
    const Coordonnee A0 = Aire_vecteur(e, f, nullptr), A = Aire_vecteur(e, f, &F_essai);
    const std::string quoi = "face " + std::to_string(f);
    const Vecteur Rt = e.el->SM_charge_pression_E_t(p, nullptr, f, e.pa);
    ASSERT_EQ(Rt.Taille(), nS);
    // The shape functions sum to one at each point, so the nodal forces add up to the resultant.
    // The minus sign comes from a positive pressure pushing against the outward normal.
    Expect_proches(Somme(Rt), -p * A0, 1e-12, quoi + " at t");
    Expect_proches(Somme(e.el->SM_charge_pression_E_tdt(p, nullptr, f, e.pa)), -p * A, 1e-12, quoi + " at t+dt");
    const Element::ResRaid rr = e.el->SMR_charge_pression_I(p, nullptr, f, e.pa);
    Expect_proches(Somme(*rr.res), -p * A, 1e-12, quoi + " implicit");
    EXPECT_EQ(rr.raid->Nb_ligne(), nS);
    Expect_proches(Somme(e.el->SM_charge_surfacique_E_t(F0, nullptr, f, e.pa)), A0.Norme() * F0, 1e-12,
                   quoi + " force at t");
    Expect_proches(Somme(*e.el->SMR_charge_surfacique_I(F0, nullptr, f, e.pa).res), A.Norme() * F0, 1e-12,
                   quoi + " force implicit");
  }
  const Tableau<Tableau<int> >& nons = e.el->ElementGeometrique_const().NonS();
  for (int a = 1; a <= 6; a++) {
    // Last node minus first: entries 1 and 2 of a linear edge, 1 and 3 of a quadratic one, whose
    // middle node is skipped.
    const Coordonnee T = e.X0[nons(a)(nons(a).Taille()) - 1] - e.X0[nons(a)(1) - 1];
    const std::string quoi = "edge " + std::to_string(a);
    const Vecteur Rt = e.el->SM_charge_lineique_E_t(F0, nullptr, a, e.pa);
    ASSERT_EQ(Rt.Taille(), nA);
    Expect_proches(Somme(Rt), T.Norme() * F0, 1e-12, quoi + " at t");
    Expect_proches(Somme(e.el->SM_charge_lineique_E_tdt(F0, nullptr, a, e.pa)), Applique(F_essai, T).Norme() * F0,
                   1e-12, quoi + " at t+dt");
    Expect_proches(Somme(*e.el->SMR_charge_lineique_I(F0, nullptr, a, e.pa).res), Applique(F_essai, T).Norme() * F0,
                   1e-12, quoi + " implicit");
  }
  const double V0 = Volume_affine(), V = Det(F_essai) * V0;
  const Coordonnee g(0., 0., -9.81);
  Expect_proches(Somme(e.el->SM_charge_volumique_E_t(g, nullptr, e.pa, true)), V0 * g, 1e-12, "volume at t");
  Expect_proches(Somme(e.el->SM_charge_volumique_E_tdt(g, nullptr, e.pa, true)), V * g, 1e-12, "volume at t+dt");
  Expect_proches(Somme(*e.el->SMR_charge_volumique_I(g, nullptr, e.pa, true).res), V * g, 1e-12, "volume implicit");
}

// On a curved element the stiffness of a pressure is minus the derivative of its
// residual (central differences over the face's nodes).
TEST_P(MembParGenre, RaideurDePressionEgaleAuxDifferencesCentrees)
{
  Element1 e(GetParam(), Distordu);
  ASSERT_TRUE(e.el);
  e.Deforme(F_essai);
  const double h = 1e-6;
  for (int f = 1; f <= 4; f++) {
    const Tableau<int>& nf = e.el->ElementGeometrique_const().Nonf()(f);
    const Mat_pleine K(*e.el->SMR_charge_pression_I(2.5, nullptr, f, e.pa).raid);
    double ecart = 0., maxi = 0.;
    for (int k = 1; k <= nf.Taille(); k++)
      for (int i = 1; i <= 3; i++) {
        // Column of component i of the face's k-th node: k = 2, i = 3 gives 6. The stiffness is
        // numbered on the face's nodes, while Bouge takes the element's, counted from 0.
        const int l = 3 * (k - 1) + i;
        // The three moves are relative: +h, then -2h to reach -h, then +h to return. Without the
        // last one the next columns would be differentiated about another position.
        e.Bouge(nf(k) - 1, i, h);
        const Vecteur Rp(*e.el->SMR_charge_pression_I(2.5, nullptr, f, e.pa).res);
        e.Bouge(nf(k) - 1, i, -2. * h);
        const Vecteur Rm(*e.el->SMR_charge_pression_I(2.5, nullptr, f, e.pa).res);
        e.Bouge(nf(k) - 1, i, h);
        for (int c = 1; c <= K.Nb_ligne(); c++) {
          // The area vector multiplies only different components, so the pressure residual is
          // linear in any single coordinate. The central difference then has no truncation error,
          // only round-off.
          ecart = std::max(ecart, std::fabs(-(Rp(c) - Rm(c)) / (2. * h) - K(c, l)));
          maxi = std::max(maxi, std::fabs(K(c, l)));
        }
      }
    EXPECT_LT(ecart / maxi, 1e-6) << "face " << f;
  }
}

// ------------------------------------------------------------------------ hourglass

namespace {

// Eigenvalues of a symmetric matrix (cyclic Jacobi).
std::vector<double> ValeursPropres(const Mat_pleine& K)
{
  const int n = K.Nb_ligne();
  std::vector<std::vector<double>> a(n, std::vector<double>(n));
  // The rotations below hold for a symmetric matrix, so the round-off asymmetry of the stiffness
  // is averaged out first.
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++) a[i][j] = 0.5 * (K(i + 1, j + 1) + K(j + 1, i + 1));
  for (int balayage = 0; balayage < 100; balayage++) {
    double hors = 0.;
    for (int p = 0; p < n; p++)
      for (int q = p + 1; q < n; q++) hors += a[p][q] * a[p][q];
    // The bound on the sum of squares is absolute. If it is not reached, the loop ends after 100
    // sweeps and the diagonal is returned as it stands.
    if (hors < 1e-30) break;
    for (int p = 0; p < n; p++)
      for (int q = p + 1; q < n; q++) {
        // A term already zero needs no rotation and would divide by zero in theta.
        if (std::fabs(a[p][q]) < 1e-300) continue;
        const double theta = (a[q][q] - a[p][p]) / (2. * a[p][q]);
        // The smaller root of t^2 + 2 theta t - 1 = 0, so the angle never exceeds 45 degrees. For
        // the matrix (2 1; 1 2), theta = 0 and t = 1, and the diagonal becomes 1 and 3.
        const double t = (theta >= 0 ? 1. : -1.) / (std::fabs(theta) + std::sqrt(theta * theta + 1.));
        const double c = 1. / std::sqrt(t * t + 1.), s = t * c;
        // Columns first, then rows on the updated matrix: together they form the two-sided product
        // that keeps the eigenvalues. Both old values are saved because each new one needs them.
        for (int k = 0; k < n; k++) {
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        for (int k = 0; k < n; k++) {
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
      }
  }
  std::vector<double> v(n);
  for (int i = 0; i < n; i++) v[i] = a[i][i];
  return v;
}

int NbValeursNulles(const Mat_pleine& K)
{
  const std::vector<double> v = ValeursPropres(K);
  // The scale is the eigenvalue of largest magnitude, so the count does not depend on the units of
  // the stiffness, and a slightly negative round-off value still counts as zero.
  const double maxi =
      std::fabs(*std::max_element(v.begin(), v.end(), [](double x, double y) { return std::fabs(x) < std::fabs(y); }));
  return static_cast<int>(std::count_if(v.begin(), v.end(), [&](double x) { return std::fabs(x) < 1e-9 * maxi; }));
}

}  // namespace

// The one-point 10-node kind keeps the control through an internal TetraQ on its nodes:
// its stiffness then has exactly the six rigid modes; the other kinds end with the
// control off and no internal element.
TEST(TetraHourglass, SeulTetraQ_cm1ptiGardeLeControle)
{
  Element1 sans(Genre_nom("TetraQ_cm1pti"), Distordu);
  ASSERT_TRUE(sans.el);
  // One integration point supplies at most six independent strains, so the unstressed 30 by 30
  // stiffness has rank 6 at most and at least 24 zero modes.
  EXPECT_GT(NbValeursNulles(*sans.el->Calcul_implicit(sans.pa).raid), 6);
  Element1 avec(Genre_nom("TetraQ_cm1pti"), Distordu);
  ASSERT_EQ(avec.el->Complet_Hourglass(&avec.loi, Bloc("STABHOURGLASS_PAR_COMPORTEMENT", 0.05)), avec.el);
  EXPECT_EQ(avec.el->Type_stabHourglass(), STABHOURGLASS_PAR_COMPORTEMENT);
  const Tableau<ElemMeca*>& internes = avec.el->Elements_hourglass();
  ASSERT_EQ(internes.Taille(), 1);
  EXPECT_NE(dynamic_cast<TetraQ*>(internes(1)), nullptr);
  // Same node objects, not copies: the internal element follows each displacement of the outer
  // one.
  for (int r = 1; r <= 10; r++) EXPECT_EQ(internes(1)->Tab_noeud()(r), avec.el->Tab_noeud()(r));
  EXPECT_EQ(NbValeursNulles(*avec.el->Calcul_implicit(avec.pa).raid), 6);
  for (const char* nom : {"Tetra", "TetraQ", "TetraQ_15pti"}) {
    SCOPED_TRACE(nom);
    Element1 e(Genre_nom(nom), Distordu);
    ASSERT_TRUE(e.el);
    // The call still returns the element for these kinds, so its result does not tell whether the
    // control is on; the type and the empty table below do.
    ASSERT_EQ(e.el->Complet_Hourglass(&e.loi, Bloc("STABHOURGLASS_PAR_COMPORTEMENT", 0.05)), e.el);
    EXPECT_EQ(e.el->Type_stabHourglass(), STABHOURGLASS_NON_DEFINIE);
    EXPECT_EQ(e.el->Elements_hourglass().Taille(), 0);
  }
}

// ------------------------------------------------------------------------ banner, restart

TEST_P(MembParGenre, BanniereDuGenre)
{
  const Genre& g = GetParam();
  Element1 e(g, Affine);
  ASSERT_TRUE(e.el);
  e.Deforme(F_essai);
  e.el->Calcul_implicit(e.pa);
  Tableau<std::string> tab(1);
  tab(1) = "Cauchy_global";
  std::ostringstream s;
  e.el->AfficheVarDual(s, tab);
  const std::string etoiles(66, '*');
  // The two wordings differ down to the double space before "pts", and the text has to match
  // exactly.
  const std::string texte = g.nbne == 4 ? "(tetraedre trilineaire " + std::to_string(g.nbi) + " pt d'integration) "
                                        : "(tetraedre triquadratique " + std::to_string(g.nbi) + "  pts d'integration) ";
  const std::string banniere = "\n" + etoiles + "\n Element " + g.nom + " " + texte + "\n" + etoiles;
  // Only the beginning is compared; the values printed after the banner are left free.
  EXPECT_EQ(s.str().substr(0, banniere.size()), banniere);
}

TEST_P(MembParGenre, RedemarrageMemeResiduApresRelecture)
{
  const Genre& g = GetParam();
  const M3 F1 = {{{1.03, 0.01, 0.}, {0., 0.99, 0.02}, {0.01, 0., 1.02}}};
  const M3 F2 = {{{1.06, 0.02, 0.}, {0.01, 0.97, 0.03}, {0.02, 0., 1.03}}};
  auto ecrit = [](Element& el, int cas) {
    std::ostringstream s;
    el.Ecriture_base_info(s, cas);
    return s.str();
  };
  Element1 e(g, Distordu);
  ASSERT_TRUE(e.el);
  e.Deforme(F1);
  e.el->Calcul_implicit(e.pa);
  e.el->TdtversT();
  // The element's state and the nodes' positions are carried to t separately; both are needed for
  // the next step to start from the F1 configuration.
  for (auto& n : e.noeuds) n->Change_coord1(*n->Coord2());
  const std::string cas1 = ecrit(*e.el, 1), cas2 = ecrit(*e.el, 2);

  Tableau<Noeud*> maillage(g.nbne);
  // The reread element is built on the same nodes, so the later move to F2 applies to both
  // elements at once.
  for (int r = 1; r <= g.nbne; r++) maillage(r) = e.noeuds[r - 1].get();
  std::unique_ptr<TetraMemb> h = Nouveau(g, 1);
  ASSERT_TRUE(h);
  h->DefLoi(&e.loi);
  std::istringstream ent1(cas1), ent2(cas2);
  h->Lecture_base_info(ent1, &maillage, 1);
  h->Lecture_base_info(ent2, &maillage, 2);
  ASSERT_FALSE(ent2.fail());
  h->TversTdt();
  // Writing the reread element again must give the same text, which shows that nothing in the
  // record was lost or shifted on reading.
  EXPECT_EQ(ecrit(*h, 1), cas1);
  EXPECT_EQ(ecrit(*h, 2), cas2);

  e.Deforme(F2);
  // Residual and stiffness are copied before the other element computes, so the comparison does
  // not depend on storage the two might share.
  const Vecteur R(*e.el->Calcul_implicit(e.pa).res);
  const Mat_pleine K(*e.el->Calcul_implicit(e.pa).raid);
  const Element::ResRaid rr = h->Calcul_implicit(e.pa);
  for (int i = 1; i <= R.Taille(); i++) {
    // Exact equality is intended: both elements run the same arithmetic, so any digit of the state
    // at t lost in the record could show here.
    EXPECT_EQ((*rr.res)(i), R(i)) << i;
    for (int j = 1; j <= R.Taille(); j++) EXPECT_EQ((*rr.raid)(i, j), K(i, j)) << i << " " << j;
  }
}

}  // namespace tetratest::memb
