// Typed results of the hexahedra: the tensor quantities and particular quantities they
// offer, their values at the points of a homogeneous stretch, and their transfer to the
// nodes.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "SolideEssai.h"
#include "boundary/ElFrontiere.h"
#include "elements/LesChargeExtSurElement.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_proprietaire.h"

namespace {

using namespace hexatest;

using solidetest::F_essai;
using solidetest::Green_Lagrange;
using solidetest::Almansi;
using solidetest::Det;

// Element of kind g on the unit cube, deformed by F at t+dt and then computed. Deforme has to come
// first, since Calcul_implicit works on the current node positions. Nothing is carried over to
// time t here, so the tests built on this type read their values at TEMPS_tdt.
struct CalculeTensoriels : Element1
{
  CalculeTensoriels(const Genre& g, const M3& F) : Element1(g, Cube)
  {
    Deforme(F);
    el->Calcul_implicit(pa);
  }
};

// Linear search that returns the first entry whose enum is e. The result refers to the entry
// inside li, so a write through it changes the list the element is given next.
TypeQuelconque& Item(List_io<TypeQuelconque>& li, EnumTypeQuelconque e)
{
  for (TypeQuelconque& q : li)
    if (q.EnuTypeQuelconque().EnumTQ() == e) return q;
  // ADD_FAILURE is used because the fatal ASSERT macros need a function returning void. The test
  // is marked failed but goes on, so a reference still has to be returned: the object is static so
  // that it outlives the call.
  ADD_FAILURE() << "quantite absente " << NomTypeQuelconque(e);
  static TypeQuelconque vide;
  return vide;
}
// The cast is to a reference, so a quantity held in another container type throws std::bad_cast
// instead of being read as the wrong type. The helpers below rely on the same behaviour.
TenseurBB& TBB(List_io<TypeQuelconque>& li, EnumTypeQuelconque e)
{
  return dynamic_cast<Grandeur_TenseurBB&>(*Item(li, e).Grandeur_pointee()).RefConteneurTenseur();
}
TenseurHH& THH(List_io<TypeQuelconque>& li, EnumTypeQuelconque e)
{
  return dynamic_cast<Grandeur_TenseurHH&>(*Item(li, e).Grandeur_pointee()).RefConteneurTenseur();
}
Coordonnee& Co(List_io<TypeQuelconque>& li, EnumTypeQuelconque e)
{
  return dynamic_cast<Grandeur_coordonnee&>(*Item(li, e).Grandeur_pointee()).ConteneurCoordonnee();
}
// Returns the number by value, unlike Co and the tensor helpers: a value kept from one point does
// not follow the list when the next point is computed.
double Re(List_io<TypeQuelconque>& li, EnumTypeQuelconque e)
{
  return *dynamic_cast<Grandeur_scalaire_double&>(*Item(li, e).Grandeur_pointee()).ConteneurDouble();
}
int En(List_io<TypeQuelconque>& li, EnumTypeQuelconque e)
{
  return *dynamic_cast<Grandeur_scalaire_entier&>(*Item(li, e).Grandeur_pointee()).ConteneurEntier();
}
Tab_Grandeur_Coordonnee& Tab(List_io<TypeQuelconque>& li, EnumTypeQuelconque e)
{
  return dynamic_cast<Tab_Grandeur_Coordonnee&>(*Item(li, e).Grandeur_pointee());
}

// A template so that the same check serves TenseurBB and TenseurHH. Tensor indices start at 1 and
// those of M3 at 0, hence the shift. The ASSERT on the dimension leaves this function only, before
// an index could go out of range; the calling test continues.
template <class T>
void Compare(const T& t, const M3& attendu, double tol, const std::string& quoi)
{
  ASSERT_EQ(t.Dimension(), 3) << quoi;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) EXPECT_NEAR(t(i + 1, j + 1), attendu[i][j], tol) << quoi << " " << i << j;
}

// Keeps the order and any duplicates of the list, so comparing the result with an expected vector
// also checks the sequence of the quantities.
std::vector<EnumTypeQuelconque> Enums(const List_io<TypeQuelconque>& li)
{
  std::vector<EnumTypeQuelconque> v;
  for (const TypeQuelconque& q : li) v.push_back(q.EnuTypeQuelconque().EnumTQ());
  return v;
}

TEST(HexaTensoriels, QuantitesOffertes)
{
  // The identity leaves the cube undeformed: this test looks at which quantities are offered, not
  // at their values.
  CalculeTensoriels e(Genres()[0], Identite());
  const std::vector<EnumTypeQuelconque> attendu = {
      DEFORMATION_COURANTE, VITESSE_DEFORMATION_COURANTE, ALMANSI, GREEN_LAGRANGE, LOGARITHMIQUE, DELTA_DEF,
      CONTRAINTE_COURANTE, DEF_PRINCIPALES, SIGMA_PRINCIPALES, VIT_PRINCIPALES, POSITION_GEOMETRIQUE,
      VECT_PRESSION, VECT_FORCE_VOLUM, VECT_DIR_FIXE, VECT_SURF_SUIV, VECT_HYDRODYNA_Fn, VECT_HYDRODYNA_Ft,
      VECT_HYDRODYNA_T, VECT_LINE, VECT_LINE_SUIV, CONTRAINTE_MISES, CONTRAINTE_TRESCA, DEF_DUALE_MISES,
      DEF_DUALE_MISES_MAXI, DEF_EQUIVALENTE, ERREUR_Q, ERREUR_SIG_RELATIVE, SPHERIQUE_EPS, Q_EPS, COS3PHI_EPS,
      SPHERIQUE_SIG, Q_SIG, COS3PHI_SIG, SPHERIQUE_DEPS, Q_DEPS, COS3PHI_DEPS, REPERE_LOCAL_ORTHO, REPERE_LOCAL_H,
      REPERE_LOCAL_B, DIRECTIONS_PRINC_SIGMA, DIRECTIONS_PRINC_DEF, DIRECTIONS_PRINC_D};
  // The offer must be the same, in the same order, whether absolute or local axes are asked for.
  for (bool absolue : {true, false}) {
    List_io<TypeQuelconque> li = e.el->Les_type_evolues_internes(absolue);
    EXPECT_EQ(Enums(li), attendu) << absolue;
    // The containers must already have their full size in the offer, before any value has been
    // computed into them.
    EXPECT_EQ(TBB(li, ALMANSI).Dimension(), 3);
    EXPECT_EQ(Tab(li, REPERE_LOCAL_H).Taille(), 3);
  }
  // the element's own particular quantities close the offer, after the law's
  const List_io<TypeQuelconque> lp = e.el->Les_types_particuliers_internes(true);
  const std::vector<EnumTypeQuelconque> v = Enums(lp);
  const std::vector<EnumTypeQuelconque> fin = {
      MODULE_COMPRESSIBILITE_TOTAL, MODULE_CISAILLEMENT_TOTAL, VOLUME_ELEMENT, VOLUME_PTI, ENERGIE_HOURGLASS,
      PUISSANCE_BULK, ENERGIE_BULK, ENERGIE_STABMEMB_BIEL, FORCE_STABMEMB_BIEL, TEMPS_CPU_LOI_COMP,
      TEMPS_CPU_METRIQUE, NUM_ELEMENT, NUM_MAIL_ELEM, NUM_PTI};
  // Needed before the next line: with fewer entries than fin, v.end() - fin.size() would point
  // before the start of the vector, which is undefined behaviour.
  ASSERT_GE(v.size(), fin.size());
  EXPECT_EQ(std::vector<EnumTypeQuelconque>(v.end() - fin.size(), v.end()), fin);
}

TEST(HexaTensoriels, EtirementHomogeneValeursExactesEnAbsoluEtEnLocal)
{
  const M3 F = F_essai();
  for (int k : {0, 4, 8}) {  // Hexa, HexaQ, HexaQComp
    const Genre& g = Genres()[k];
    CalculeTensoriels e(g, F);
    const M3 S = Contrainte_Hooke(F, E_essai, nu_essai);
    const M3 A = Almansi(F), GL = Green_Lagrange(F);
    // von Mises from the deviator: sqrt(3/2 dev:dev)
    const double tr = S[0][0] + S[1][1] + S[2][2];
    // dd becomes dev:dev summed over the nine components, so each shear term counts twice. For a
    // uniaxial stress of 300, the deviator is (200, -100, -100), dd = 60000 and sqrt(1.5 * 60000)
    // gives back 300.
    double dd = 0.;
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) {
        const double d = S[i][j] - (i == j ? tr / 3. : 0.);
        dd += d * d;
      }
    const double mises = std::sqrt(1.5 * dd);
    kvtest::CoutCapture capture;  // the load vectors of the catalogue are warned about
    for (bool absolue : {true, false}) {
      List_io<TypeQuelconque> li = e.el->Les_type_evolues_internes(absolue);
      // The point number, the element number and the displacement are not among the quantities
      // offered by Les_type_evolues_internes, so they are appended; without them Item would report
      // them as absent below.
      li.push_back(TypeQuelconque(NUM_PTI, SIG11, Grandeur_scalaire_entier(0.)));
      li.push_back(TypeQuelconque(NUM_ELEMENT, SIG11, Grandeur_scalaire_entier(0.)));
      li.push_back(TypeQuelconque(DEPLACEMENT, SIG11, Grandeur_coordonnee(Coordonnee(3))));
      for (int p = 1; p <= g.nbi; p++) {
        const std::string ou = std::string(g.nom) + (absolue ? " abs " : " loc ") + std::to_string(p);
        // The same list is refilled at each point, so the references taken below are fetched again
        // inside the loop.
        e.el->ValTensorielle_a_diff_temps(absolue, TEMPS_tdt, li, p);
        Compare(THH(li, CONTRAINTE_COURANTE), S, 1e-10 * E_essai, ou + " sigma");
        // The current strain is expected to equal the Almansi strain, the same matrix as the
        // ALMANSI entry on the next line.
        Compare(TBB(li, DEFORMATION_COURANTE), A, 1e-12, ou + " eps");
        Compare(TBB(li, ALMANSI), A, 1e-12, ou + " almansi");
        Compare(TBB(li, GREEN_LAGRANGE), GL, 1e-12, ou + " green-lagrange");
        // principal stresses: invariants of S, and S d1 = s1 d1
        const Coordonnee& sp = Co(li, SIGMA_PRINCIPALES);
        ASSERT_EQ(sp.Dimension(), 3);
        EXPECT_NEAR(sp(1) + sp(2) + sp(3), tr, 1e-9 * E_essai) << ou;
        // The product of the three principal values is the determinant of S. It scales as a stress
        // cubed, hence the tolerance in E_essai to the power 3.
        EXPECT_NEAR(sp(1) * sp(2) * sp(3), Det(S), 1e-9 * std::pow(E_essai, 3)) << ou;
        // The principal stresses come in decreasing order. The Tresca check below depends on it,
        // as it takes sp(1) as the largest and sp(3) as the smallest.
        EXPECT_GE(sp(1), sp(2));
        EXPECT_GE(sp(2), sp(3));
        EXPECT_NEAR(Re(li, CONTRAINTE_MISES), mises, 1e-9 * E_essai) << ou;
        // The Tresca value is the maximum shear, half the spread of the principal stresses: (100,
        // 40, -20) would give 60, not 120.
        EXPECT_NEAR(Re(li, CONTRAINTE_TRESCA), 0.5 * (sp(1) - sp(3)), 1e-12 * E_essai) << ou;
        EXPECT_NEAR(Re(li, SPHERIQUE_SIG), tr / 3., 1e-10 * E_essai) << ou;
        // Q_SIG is the plain norm of the deviator, without the factor 3/2 of von Mises. In the
        // uniaxial case of 300 it is sqrt(60000), about 244.9.
        EXPECT_NEAR(Re(li, Q_SIG), std::sqrt(dd), 1e-9 * E_essai) << ou;
        const Tab_Grandeur_Coordonnee& dir = Tab(li, DIRECTIONS_PRINC_SIGMA);
        for (int a = 1; a <= 3; a++) {
          const Coordonnee& d = dir.Element(a).ConteneurCoordonnee_const();
          // The unit norm matters for the check that follows: a null vector would satisfy S d = s
          // d for any s.
          EXPECT_NEAR(d.Norme(), 1., 1e-12) << ou;
          for (int i = 0; i < 3; i++) {
            double Sd = 0.;
            for (int j = 0; j < 3; j++) Sd += S[i][j] * d(j + 1);
            // Tests the eigenvector relation rather than the components, because the sign of a
            // principal direction is arbitrary. It also proves that direction a goes with
            // principal value a.
            EXPECT_NEAR(Sd, sp(a) * d(i + 1), 1e-8 * E_essai) << ou << " direction " << a;
          }
        }
        // a volume element's local frame is the global axes
        const Tab_Grandeur_Coordonnee& rep = Tab(li, REPERE_LOCAL_ORTHO);
        for (int a = 1; a <= 3; a++)
          for (int i = 1; i <= 3; i++)
            EXPECT_NEAR(rep.Element(a).ConteneurCoordonnee_const()(i), a == i ? 1. : 0., 1e-14) << ou;
        const Coordonnee& x = Co(li, POSITION_GEOMETRIQUE);
        const Coordonnee& u = Co(li, DEPLACEMENT);
        for (int i = 0; i < 3; i++) {
          double x0 = 0.;  // the initial position from the current one
          for (int j = 0; j < 3; j++) x0 += Inverse(F)[i][j] * x(j + 1);
          // The cube was deformed by x = F x0, so the displacement must be x - F^-1 x. It is
          // compared with the DEPLACEMENT entry appended above.
          EXPECT_NEAR(u(i + 1), x(i + 1) - x0, 1e-12) << ou;
        }
        EXPECT_EQ(En(li, NUM_PTI), p);
        EXPECT_EQ(En(li, NUM_ELEMENT), 1);
      }
    }
  }
}

TEST(HexaTensoriels, QuantiteNonTraiteeRemiseAZeroEtCasRefuse)
{
  CalculeTensoriels e(Genres()[0], F_essai());
  List_io<TypeQuelconque> li;
  Coordonnee c(3);
  // A non-zero marker: after the call it tells a quantity that was reset (0) from one that was
  // left untouched (7).
  c(1) = 7.;
  li.push_back(TypeQuelconque(VECT_PRESSION, SIG11, Grandeur_coordonnee(c)));
  li.push_back(TypeQuelconque(NN_SURF, EPS11, Grandeur_coordonnee(c)));
  kvtest::CoutCapture capture;
  e.el->Valeurs_Tensorielles(true, TEMPS_tdt, li, 1, -1);
  // the load vector is reset with a warning; the normal of a volume element is left
  EXPECT_EQ(Co(li, VECT_PRESSION)(1), 0.);
  EXPECT_EQ(Co(li, NN_SURF)(1), 7.);
  const std::string s = capture.str();
  EXPECT_NE(s.find("\nWarning : attention cas non traite: "), std::string::npos) << s;
  EXPECT_NE(s.find(" le vecteur normal ne sera pas disponible"), std::string::npos) << s;
  // The last argument selects the case: -1 was accepted above, while 0 must end in a stop with its
  // message. ExecuteJusquArret runs the call up to that stop and returns the output for checking.
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { e.el->Valeurs_Tensorielles(true, TEMPS_tdt, li, 1, 0); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("\n *** cas non prevu cas = 0"), std::string::npos) << r.sortie;
}

TEST(HexaTensoriels, GrandeursParticulieres)
{
  const M3 F = F_essai();
  CalculeTensoriels e(Genres()[0], F);
  List_io<TypeQuelconque> li = e.el->Les_types_particuliers_internes(true);
  // Only active quantities are filled. One is then made inactive with a stale value of 5, so that
  // finding 0 afterwards shows it was reset.
  for (TypeQuelconque& q : li) q.Active();
  Item(li, NUM_MAIL_ELEM).Inactive();
  *dynamic_cast<Grandeur_scalaire_entier&>(*Item(li, NUM_MAIL_ELEM).Grandeur_pointee()).ConteneurEntier() = 5;
  double somme = 0.;
  for (int p = 1; p <= 8; p++) {
    e.el->Grandeur_particuliere(true, li, p);
    EXPECT_NEAR(Re(li, VOLUME_ELEMENT), e.el->Volume(), 1e-15);
    somme += Re(li, VOLUME_PTI);
    EXPECT_EQ(En(li, NUM_PTI), p);
    EXPECT_EQ(En(li, NUM_ELEMENT), 1);
    EXPECT_EQ(En(li, NUM_MAIL_ELEM), 0);  // inactive: reset, not filled
    // The zero tolerance asks for the very number stored at the integration point, not a
    // recomputed one. The next line rules out the case where both would be 0.
    EXPECT_NEAR(Re(li, MODULE_COMPRESSIBILITE_TOTAL), e.el->Pt_integ_meca()(p).ModuleCompressibilite_const(), 0.);
    EXPECT_GT(Re(li, MODULE_COMPRESSIBILITE_TOTAL), 0.);
    EXPECT_EQ(Re(li, ENERGIE_STABMEMB_BIEL), 0.);
    EXPECT_EQ(Re(li, ENERGIE_HOURGLASS), 0.);
  }
  // The point volumes must add up to the deformed volume, which is det F because the initial cube
  // has volume 1.
  EXPECT_NEAR(somme, Det(F), 1e-12);
}

TEST(HexaTensoriels, TransfertAuxNoeudsDUnChampHomogene)
{
  const M3 F = F_essai();
  for (int k : {0, 4, 8, 2}) {
    const Genre& g = Genres()[k];
    CalculeTensoriels e(g, F);
    const M3 S = Contrainte_Hooke(F, E_essai, nu_essai);
    List_io<TypeQuelconque> modele;
    // Keeps one tensor and one vector quantity: the stress, constant over the element, and the
    // position, which varies linearly.
    for (const TypeQuelconque& q : e.el->Les_type_evolues_internes(true))
      if (q.EnuTypeQuelconque().EnumTQ() == CONTRAINTE_COURANTE || q.EnuTypeQuelconque().EnumTQ() == POSITION_GEOMETRIQUE)
        modele.push_back(q);
    // One list per integration point, each starting from the model, then filled at its own point
    // in the loop below.
    Tableau<List_io<TypeQuelconque> > tab(g.nbi, modele);
    Tableau<Tableau<double> > val(g.nbi);
    List_io<Ddl_enum_etendu> noms;
    noms.push_back(Ddl_enum_etendu(SIG11));
    noms.push_back(Ddl_enum_etendu(SIG23));
    for (int p = 1; p <= g.nbi; p++) {
      e.el->ValTensorielle_a_diff_temps(true, TEMPS_tdt, tab(p), p);
      val(p) = e.el->Valeur_a_diff_temps(true, TEMPS_tdt, noms, p);
    }
    for (auto& n : e.noeuds) {
      // The nodes get their receiving containers before the transfer is called, both for the typed
      // quantities and for the extended ddl.
      for (const TypeQuelconque& q : modele) n->AjoutUnTypeQuelconque(q);
      for (const Ddl_enum_etendu& d : noms) n->AjoutUnDdl_etendu(d);
    }
    // A separate working list is handed to the transfer, so modele stays available for the lookups
    // by type further down.
    List_io<TypeQuelconque> travail = modele;
    e.el->TransfertAjoutAuNoeuds(tab, travail, 1);
    e.el->TransfertAjoutAuNoeuds(noms, val, 1);
    for (int r = 1; r <= g.nbne; r++) {
      Noeud& n = *e.noeuds[r - 1];
      const TypeQuelconque& q = n.Grandeur_quelconque(Item(modele, CONTRAINTE_COURANTE).EnuTypeQuelconque());
      Compare(dynamic_cast<const Grandeur_TenseurHH&>(*q.Const_Grandeur_pointee()).RefConteneurTenseur(), S,
              1e-9 * E_essai, std::string(g.nom) + " noeud " + std::to_string(r));
      // the position is linear: extrapolated exactly onto the node's current position
      const TypeQuelconque& x = n.Grandeur_quelconque(Item(modele, POSITION_GEOMETRIQUE).EnuTypeQuelconque());
      const Coordonnee& xn = dynamic_cast<const Grandeur_coordonnee&>(*x.Const_Grandeur_pointee()).ConteneurCoordonnee_const();
      // Stricter than the stress check: a constant field only needs extrapolation weights that sum
      // to 1, whereas the position also needs them to reproduce a linear variation.
      for (int i = 1; i <= 3; i++) EXPECT_NEAR(xn(i), (*n.Coord2())(i), 1e-10) << g.nom << " " << r;
      EXPECT_NEAR(n.DdlEtendue(Ddl_enum_etendu(SIG11)).ConstValeur(), S[0][0], 1e-9 * E_essai);
      EXPECT_NEAR(n.DdlEtendue(Ddl_enum_etendu(SIG23)).ConstValeur(), S[1][2], 1e-9 * E_essai);
    }
  }
}

TEST(HexaTensoriels, ChargesEnregistreesPorteesAuxNoeuds)
{
  for (int k : {0, 4}) {
    const Genre& g = Genres()[k];
    Element1 e(g, Cube);
    ASSERT_TRUE(e.el);
    const Coordonnee F1(1., 2., 3.), F2(-4., 0.5, 2.);
    e.el->SM_charge_pression_E_t(1.5, nullptr, 3, e.pa);
    e.el->SM_charge_surfacique_E_t(F1, nullptr, 2, e.pa);
    e.el->SM_charge_volumique_E_t(F2, nullptr, e.pa, true);
    // The pressure vector recorded at point 1 of face 3 stands for the whole face, since the face
    // of the cube is flat and the pressure uniform.
    const Coordonnee P = (*e.el->Charges_ext_stockees().LesPressionsExternes())(3)(1).P;
    const Ddl_enum_etendu pression(std::string("pression_ext"));
    List_io<Ddl_enum_etendu> noms;
    noms.push_back(pression);
    List_io<TypeQuelconque> li;
    // Two of these match no recorded load: no line load was applied, and PRESSION_SCALAIRE is
    // reported as unavailable. They check what the nodes hold when there is nothing to carry.
    for (EnumTypeQuelconque q : {VECT_PRESSION, VECT_DIR_FIXE, VECT_FORCE_VOLUM, VECT_LINE, PRESSION_SCALAIRE})
      li.push_back(q == PRESSION_SCALAIRE ? TypeQuelconque(q, SIG11, Grandeur_scalaire_double(0.))
                                          : TypeQuelconque(q, SIG11, Grandeur_coordonnee(Coordonnee(3))));
    for (auto& n : e.noeuds) {
      for (const TypeQuelconque& q : li) n->AjoutUnTypeQuelconque(q);
      n->AjoutUnDdl_etendu(pression);
    }
    kvtest::CoutCapture capture;
    e.el->Accumul_aux_noeuds(noms, li, 1);
    // the quantity that is no recorded load is reported and left alone
    EXPECT_NE(capture.str().find("\n pas de grandeur PRESSION_SCALAIRE"), std::string::npos) << capture.str();
    const Tableau<Noeud*>& face3 = e.el->Frontiere_surfacique(3, false)->TabNoeud_const();
    const Tableau<Noeud*>& face2 = e.el->Frontiere_surfacique(2, false)->TabNoeud_const();
    // Compares addresses, so a node belongs to a face only if it is the same object as one in the
    // face's table.
    auto sur = [](const Tableau<Noeud*>& t, const Noeud* n) {
      for (int i = 1; i <= t.Taille(); i++)
        if (t(i) == n) return true;
      return false;
    };
    // The auto return type makes this lambda return a copy of the node's vector, not a reference
    // to it.
    auto vec = [&](const Noeud& n, EnumTypeQuelconque q) {
      return dynamic_cast<const Grandeur_coordonnee&>(*n.Grandeur_quelconque(Item(li, q).EnuTypeQuelconque()).Const_Grandeur_pointee())
          .ConteneurCoordonnee_const();
    };
    for (auto& np : e.noeuds) {
      const Noeud& n = *np;
      const std::string ou = std::string(g.nom) + " noeud " + std::to_string(n.Num_noeud());
      // The two flags are independent: a node on an edge common to both faces must receive both
      // loads, each in its own quantity.
      const bool s3 = sur(face3, &n), s2 = sur(face2, &n);
      for (int i = 1; i <= 3; i++) {
        // constant fields over their entity are carried exactly
        EXPECT_NEAR(vec(n, VECT_PRESSION)(i), s3 ? P(i) : 0., 1e-12) << ou;
        EXPECT_NEAR(vec(n, VECT_DIR_FIXE)(i), s2 ? F1(i) : 0., 1e-12) << ou;
        EXPECT_NEAR(vec(n, VECT_FORCE_VOLUM)(i), F2(i), 1e-12) << ou;
        EXPECT_EQ(vec(n, VECT_LINE)(i), 0.) << ou;
      }
      EXPECT_NEAR(n.DdlEtendue(pression).ConstValeur(), s3 ? 1.5 : 0., 1e-12) << ou;
      // The update counter separates a node that received nothing from one that received a null
      // vector: both read 0, but only the second has a non-zero count.
      EXPECT_EQ(n.Grandeur_quelconque_update(Item(li, VECT_LINE).EnuTypeQuelconque()), 0) << ou;
      EXPECT_EQ(n.Grandeur_quelconque_update(Item(li, VECT_PRESSION).EnuTypeQuelconque()), s3 ? 1 : 0) << ou;
    }
  }
}

TEST(HexaTensoriels, GrandeursDesFacesChargees)
{
  Element1 e(Genres()[0], Cube);
  ASSERT_TRUE(e.el);
  e.Deforme(F_essai());
  // The load has to be computed before the face is queried: it records the pressure and prepares
  // the face's strain computer. The element is deformed first, so the position is compared at
  // TEMPS_tdt.
  e.el->SMR_charge_pression_I(1.5, nullptr, 3, e.pa);
  List_io<TypeQuelconque> li = e.el->Les_type_quelconque_de_face(true);
  ASSERT_EQ(li.size(), 17u);
  for (TypeQuelconque& q : li) q.Active();
  const int nbiS = e.el->Nombres()->nbiS;
  for (int p = 1; p <= nbiS; p++) {
    e.el->Grandeur_particuliere_face(true, li, 3, p);
    const Coordonnee P = (*e.el->Charges_ext_stockees().LesPressionsExternes())(3)(p).P;
    bool err = false;
    const Coordonnee M = e.el->CoordPtIntFace(3, TEMPS_tdt, p, err);
    ASSERT_FALSE(err);
    EXPECT_NEAR(Re(li, PRESSION_SCALAIRE), 1.5, 1e-15);
    EXPECT_EQ(En(li, NUM_FACE), 3);
    EXPECT_EQ(En(li, NUM_PTI), p);
    for (int i = 1; i <= 3; i++) {
      EXPECT_NEAR(Co(li, VECT_PRESSION)(i), P(i), 1e-15);
      // Recovers the unit normal from P = -1.5 n: with a normal of (0, 0, 1), P is (0, 0, -1.5)
      // and -P / 1.5 gives (0, 0, 1).
      EXPECT_NEAR(Co(li, NN_SURF)(i), -P(i) / 1.5, 1e-12);  // the pressure pushes against the normal
      EXPECT_NEAR(Co(li, POSITION_GEOMETRIQUE)(i), M(i), 1e-14);
    }
    EXPECT_NEAR(Co(li, NN_SURF_t0).Norme(), 1., 1e-14);
  }
  // a face without any load computed has no strain computer: every value is the default
  e.el->Grandeur_particuliere_face(true, li, 1, 1);
  // li still held the values of the last point of face 3, with NUM_FACE at 3, so these zeros show
  // that the call resets the entries rather than skipping them.
  EXPECT_EQ(Co(li, POSITION_GEOMETRIQUE).Norme(), 0.);
  EXPECT_EQ(Re(li, PRESSION_SCALAIRE), 0.);
  EXPECT_EQ(En(li, NUM_FACE), 0);
  EXPECT_EQ(e.el->Les_type_quelconque_de_arete(true).size(), 9u);
}

}  // namespace
