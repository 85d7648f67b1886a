// Contact element: the glued tangent against central differences, a whole residual and
// tangent without allocation, the tangential penalty factor, contact type 4 and the rigid
// sides in the residual.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "EtatParaGlob.h"
#include "FichierCourbes.h"
#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/ElContact.h"
#include "nodes/Condilineaire.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "nodes/Noeud.h"
#include "enums/Enum_GrandeurGlobale.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace elcontact_complements
{
using namespace hexatest;

Coordonnee Cube_centre(const Coordonnee& p) { return p; }  // side 2, centre 0

// Contact control parameters read from a command file, active for the object's life.
class ParaContact
{
 public:
  explicit ParaContact(const std::string& lignes)
  {
    Dimension3();
    FichierCourbes f("controle\npara_contact\n" + lignes + "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] { pa.Lecture_paraAlgoControle(*f.lecteur); });
    ancien = ParaGlob::param->ParaAlgoControleActifs();
    ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
  }
  ~ParaContact() { ParaGlob::param->ChangeParaAlgoControleActifs(ancien); }
  ParaAlgoControle pa;

 private:
  ParaAlgoControle* ancien = nullptr;
};

// A master hexahedron computed once at rest, and its face z = +1 as a master boundary.
struct HexaMaitre
{
  Element1 e;
  std::unique_ptr<Front> face;
  explicit HexaMaitre(Coordonnee (*initial)(const Coordonnee&)) : e(Genres()[0], initial, DEFORMATION_STANDART, 1)
  {
    e.el->Calcul_implicit(e.pa);
    for (int f = 1; f <= 6 && !face; f++)
    {
      ElFrontiere* fr = e.el->Frontiere_surfacique(f, true);
      bool haut = true;
      for (int r = 1; r <= fr->TabNoeud().Taille(); r++) haut = haut && std::abs(fr->TabNoeud()(r)->Coord0()(3) - 1.) < 1e-12;
      if (haut)
        face = std::make_unique<Front>(*fr, e.el.get(), f);
    }
  }
};

std::unique_ptr<Noeud> NoeudEsclave(const Coordonnee& X, int num = 100)
{
  Tableau<Ddl> ddl(3);
  for (int i = 1; i <= 3; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X(i), LIBRE);
  return std::make_unique<Noeud>(num, X, X, X, ddl, 2);
}

// Moves the master nodes of the element off the plane z = 1 (a warped face).
void Gauchit(ElContact& el)
{
  const double dz[4] = {0.03, -0.02, 0.05, 0.01};
  for (int r = 2; r <= 5; r++)
  {
    Noeud* n = el.Const_TabNoeud()(r);
    Coordonnee x = *n->Coord2();
    x(3) += dz[r - 2];
    x(1) += 0.5 * dz[r - 2];
    n->Change_coord2(x);
  }
}

// The boundary's current point at the normal projection of the slave node, made the
// contact point of t+dt.
void ProjetteEsclave(ElContact& el)
{
  Coordonnee P(3);
  ASSERT_TRUE(el.Elfront()->Eleme()->Projection_normale(*el.Esclave()->Coord2(), P));
  el.Mtdt_() = P;
}

// Largest gap between the tangent and the central differences of the residual over
// every unknown of the node table, relative to the largest tangent term.
double EcartDifferencesCentrees(ElContact& el)
{
  const ElContact::ResRaid rr = el.SM_K_charge_contact();
  const Mat_pleine K(*rr.raid);
  const int nb = K.Nb_ligne();
  const double h = 1e-6;
  double ecart = 0., maxi = 0.;
  for (int r = 1; r <= el.Const_TabNoeud().Taille(); r++)
    for (int i = 1; i <= 3; i++)
    {
      Noeud* n = el.Const_TabNoeud()(r);
      auto bouge = [&](double dx) {
        Coordonnee x = *n->Coord2();
        x(i) += dx;
        n->Change_coord2(x);
      };
      bouge(h);
      const Vecteur Rp(*el.SM_charge_contact());
      bouge(-2. * h);
      const Vecteur Rm(*el.SM_charge_contact());
      bouge(h);
      const int l = 3 * (r - 1) + i;
      for (int k = 1; k <= nb; k++)
      {
        const double df = -(Rp(k) - Rm(k)) / (2. * h);
        ecart = std::max(ecart, std::abs(df - K(k, l)));
        maxi = std::max(maxi, std::abs(K(k, l)));
      }
    }
  return maxi > 0. ? ecart / maxi : 1.;
}

// ------------------------------------------------------------------ glued contact

// A glued slave node displaced along the warped face from where the contact began: the
// tangential penalty pulls it back, and the tangent is the derivative of the residual.
TEST(ElContactComplements, TangenteColleeEgaleDifferencesCentrees)
{
  ParaContact c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 1\nPENALISATION_PENETRATION 1000"
                "\nTYPE_PENALISATION_TANGENTIELLE 1\nPENALISATION_TANGENTIELLE 500");
  HexaMaitre m(Cube_centre);
  auto s = NoeudEsclave(Coordonnee(0.2, 0.1, 1.05));
  s->Change_coord2(Coordonnee(0.2, 0.1, 0.99));
  ElContact::Fct_nD_contact fct;
  ElContact el(m.face.get(), s.get(), fct, nullptr, 1);
  ASSERT_TRUE(el.Contact(true));
  el.TdtversT();
  Gauchit(el);
  s->Change_coord2(Coordonnee(0.23, 0.08, 0.99));
  ProjetteEsclave(el);
  el.SM_charge_contact();
  ASSERT_LT(el.Gaptdt(), 0.);
  ASSERT_GT(el.F_T_MAX(), 0.);
  EXPECT_LT(EcartDifferencesCentrees(el), 1e-6);
}

// The face x_i = +1 of the master hexahedron, on the nodes of its other faces.
std::unique_ptr<Front> Face(HexaMaitre& m, int i)
{
  for (int f = 1; f <= 6; f++)
  {
    ElFrontiere* fr = m.e.el->Frontiere_surfacique(f, true);
    bool dessus = true;
    for (int r = 1; r <= fr->TabNoeud().Taille(); r++)
      dessus = dessus && std::abs(fr->TabNoeud()(r)->Coord0()(i) - 1.) < 1e-12;
    if (dessus)
      return std::make_unique<Front>(*fr, m.e.el.get(), f);
  }
  return nullptr;
}

// A glued node whose contact began on the top face near its edge x = 1, then taken onto
// the side face x = 1 that shares that edge: its anchor stays on the top face, and the
// tangent, which reads the anchor's shape values on the two nodes the faces share, is the
// derivative of the residual over the nodes of the side face.
TEST(ElContactComplements, TangenteColleeAncreSurLaFaceVoisine)
{
  ParaContact c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 1\nPENALISATION_PENETRATION 1000"
                "\nTYPE_PENALISATION_TANGENTIELLE 1\nPENALISATION_TANGENTIELLE 500");
  HexaMaitre m(Cube_centre);
  std::unique_ptr<Front> cote = Face(m, 1);
  ASSERT_TRUE(cote);
  auto s = NoeudEsclave(Coordonnee(0.9, 0.1, 1.05));
  s->Change_coord2(Coordonnee(0.9, 0.1, 0.99));
  ElContact::Fct_nD_contact fct;
  ElContact el(m.face.get(), s.get(), fct, nullptr, 1);
  ASSERT_TRUE(el.Contact(true));
  el.TdtversT();
  el.Change_frontiere(*cote);
  ASSERT_FALSE(el.Elfront()->MemeOrigine(*el.Elfront_initiale()));
  s->Change_coord2(Coordonnee(0.98, 0.15, 0.9));
  ProjetteEsclave(el);
  el.SM_charge_contact();
  ASSERT_LT(el.Gaptdt(), 0.);
  ASSERT_GT(el.F_T_MAX(), 0.);
  EXPECT_LT(EcartDifferencesCentrees(el), 1e-6);
}

// ------------------------------------------------------------------ allocation

// Once warm, a residual and tangent on a warped face (normal variations included)
// allocate nothing.
TEST(ElContactComplements, ResiduEtTangenteSansAllocation)
{
  ParaContact c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 1\nPENALISATION_PENETRATION 1000");
  HexaMaitre m(Cube_centre);
  auto s = NoeudEsclave(Coordonnee(0.3, -0.2, 0.98));
  ElContact::Fct_nD_contact fct;
  ElContact el(m.face.get(), s.get(), fct);
  Gauchit(el);
  ProjetteEsclave(el);
  ASSERT_NE(el.SM_K_charge_contact().raid, nullptr);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { el.SM_K_charge_contact(); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { el.SM_charge_contact(); }), 0);
}

// ------------------------------------------------------------------ rigid sides

// The residual of each rigid-side case holds the rows of the assembled nodes only, with
// the values of the element whose nodes all move; the tangent keeps the matching block.
TEST(ElContactComplements, CotesRigidesDansLeResiduEtLaTangente)
{
  ParaContact c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 1\nPENALISATION_PENETRATION 1000");
  struct Cas
  {
    bool esclave_fixe, maitre_fixe;
    int premiere_ligne;  // row of the complete element that the first assembled row is
    int nb_lignes;
  };
  const Cas cas[] = {{false, true, 1, 3}, {true, false, 4, 12}, {true, true, 1, 0}};
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(std::to_string(k.esclave_fixe) + " " + std::to_string(k.maitre_fixe));
    HexaMaitre m(Cube_centre);
    auto s = NoeudEsclave(Coordonnee(0.3, -0.2, 0.98));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct);
    Gauchit(el);
    ProjetteEsclave(el);
    const ElContact::ResRaid complet = el.SM_K_charge_contact();
    ASSERT_EQ(complet.res->Taille(), 15);
    const Vecteur R(*complet.res);
    const Mat_pleine K(*complet.raid);
    ASSERT_GT(R.Max_val_abs(), 0.);
    auto fixe = [](Noeud* n, bool f) {
      for (int i = 1; i <= 3; i++) n->Change_fixe(Enum_ddl(X1 + i - 1), f);
    };
    fixe(s.get(), k.esclave_fixe);
    for (int r = 2; r <= el.Const_TabNoeud().Taille(); r++) fixe(el.Const_TabNoeud()(r), k.maitre_fixe);
    const ElContact::ResRaid rr = el.SM_K_charge_contact();
    ASSERT_EQ(rr.res->Taille(), k.nb_lignes);
    ASSERT_EQ(el.TableauDdlCont().NbDdl(), k.nb_lignes);
    for (int i = 1; i <= k.nb_lignes; i++)
    {
      EXPECT_NEAR((*rr.res)(i), R(k.premiere_ligne + i - 1), 1e-12 * R.Max_val_abs()) << i;
      for (int j = 1; j <= k.nb_lignes; j++)
        EXPECT_NEAR((*rr.raid)(i, j), K(k.premiere_ligne + i - 1, k.premiere_ligne + j - 1),
                    1e-12 * (1. + std::abs(K(k.premiere_ligne + i - 1, k.premiere_ligne + j - 1))))
            << i << " " << j;
    }
  }
}

// ------------------------------------------------------------------ contact type 4

// Type 4 takes the normal force from the internal force held at the slave node: F_N = -(F
// . N) N on the slave, its share phi on each master node; the factor is |F . N| over the
// largest penetration.
TEST(ElContactComplements, Type4ForceDeLaForceInterneAuNoeud)
{
  ParaContact c("CONTACT_TYPE 4\nPENETRATION_CONTACT_MAXI 0.01");
  HexaMaitre m(Cube_centre);
  auto s = NoeudEsclave(Coordonnee(0.3, -0.2, 0.98));
  const TypeQuelconque tq(FORCE_GENE_INT, X1, Grandeur_coordonnee(Coordonnee(3)));
  s->AjoutUnTypeQuelconque(tq);
  const Coordonnee F_int(0.5, -0.25, 2.);
  {
    TypeQuelconque& q = s->ModifGrandeur_quelconque(TypeQuelconque_enum_etendu(FORCE_GENE_INT));
    static_cast<Grandeur_coordonnee*>(q.Grandeur_pointee())->ConteneurCoordonnee() = F_int;
  }
  // the iteration counter of the algorithm, at 0: type 4 itself
  ParaGlob& para = *ParaGlob::param;
  if (para.GrandeurGlobal(compteur_iteration_algo_global) != nullptr)
    para.Suppression_grandeur_consultable(compteur_iteration_algo_global);
  TypeQuelconque compteur(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_entier(0.));
  para.Ajout_grandeur_consultable(&compteur, compteur_iteration_algo_global);
  struct Retire
  {
    ParaGlob& p;
    ~Retire() { p.Suppression_grandeur_consultable(compteur_iteration_algo_global); }
  } retire{para};
  ElContact::Fct_nD_contact fct;
  ElContact el(m.face.get(), s.get(), fct);
  ASSERT_EQ(ElContact::Recup_et_mise_a_jour_type_contact(), 4);
  ProjetteEsclave(el);
  const ElContact::ResRaid rr = el.SM_K_charge_contact();
  ASSERT_NE(rr.res, nullptr);
  const Coordonnee& N = el.Normale_actuelle();
  ASSERT_NEAR(N.Norme(), 1., 1e-12);
  const double I = F_int * N;
  for (int i = 1; i <= 3; i++) EXPECT_NEAR((*rr.res)(i), -I * N(i), 1e-12);
  EXPECT_NEAR(el.F_N_MAX(), I, 1e-12);
  EXPECT_NEAR(el.Penalisation(), std::abs(I) / 0.01, 1e-9);
  // the master nodes take the opposite force, shared by the interpolation at the point
  Coordonnee somme(3);
  for (int r = 1; r <= 4; r++)
    for (int i = 1; i <= 3; i++) somme(i) += (*rr.res)(3 * r + i);
  for (int i = 1; i <= 3; i++) EXPECT_NEAR(somme(i), I * N(i), 1e-12);
}

// ------------------------------------------------------------------ tangential factor

// The tangential penalty factor of each variant, G being the geometric factor of the
// master element (the one of the normal variant 2), P the tangential factor given, b the
// regularisation bound; the slope is that of the factor itself.
TEST(ElContactComplements, FacteurDePenalisationTangentielle)
{
  const double P = 500., b = 0.01;
  double G = 0.;
  {
    ParaContact c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 2\nPENALISATION_PENETRATION 1");
    HexaMaitre m(Cube_centre);
    auto s = NoeudEsclave(Coordonnee(0.2, 0.1, 0.99));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct);
    double d = 0.;
    G = el.CalFactPenal(-0.01, d, 2);
  }
  ASSERT_GT(G, 0.);
  ASSERT_NE(G, 1.);
  struct Cas
  {
    int type;
    double dep_T_t;  // tangential displacement at t (variant 4)
    double x;
    double attendu;  // factor / (G P), G taken as 1 for variants 0 and 1
  };
  const Cas cas[] = {{0, 0., 0.02, 1.},   {1, 0., 0.02, 1.},    {2, 0., 0.003, 1.},  {5, 0., 0.02, 1.},
                     {5, 0., 0., 0.25},   {7, 0., 0.005, 0.0625}, {6, 0., 0.02, 1.}, {6, 0., 0., 0.5},
                     {4, 0.3, 0.02, 2.},  {4, 0.05, 0.02, 1.},  {8, 0.3, 0., 0.5}};
  for (const Cas& k : cas)
  {
    SCOPED_TRACE("type " + std::to_string(k.type) + " x " + std::to_string(k.x));
    ParaContact c("CONTACT_TYPE 2\nTYPE_PENALISATION_TANGENTIELLE " + std::to_string(k.type) +
                  "\nPENALISATION_TANGENTIELLE 500\nTANGENTIELLE_BORNE_REGULARISATION 0.01"
                  "\nTANGENTIELLE_CONTACT_MAXI 0.1\nPENALISATION_PENETRATION 1");
    HexaMaitre m(Cube_centre);
    auto s = NoeudEsclave(Coordonnee(0.2, 0.1, 0.99));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct);
    el.Dep_T_t() = k.dep_T_t;
    double d = 0.;
    const double f = el.CalFactPenalTangentiel(k.x, d);
    const double g = k.type <= 1 ? 1. : G;
    EXPECT_NEAR(f, k.attendu * g * P, 1e-12 * g * P);
    // the slope against central differences
    const double h = 1e-7;
    double d1 = 0.;
    el.Dep_T_t() = k.dep_T_t;
    const double fp = el.CalFactPenalTangentiel(k.x + h, d1);
    el.Dep_T_t() = k.dep_T_t;
    const double fm = el.CalFactPenalTangentiel(k.x - h, d1);
    if (std::abs(k.x) > 2. * h && std::abs(std::abs(k.x) - b) > 2. * h)
    {
      EXPECT_NEAR(d, (fp - fm) / (2. * h), 1e-5 * g * P / b);
    }
  }
  // variant 3 does not exist
  ParaContact c("CONTACT_TYPE 2\nTYPE_PENALISATION_TANGENTIELLE 3\nPENALISATION_TANGENTIELLE 500");
  HexaMaitre m(Cube_centre);
  auto s = NoeudEsclave(Coordonnee(0.2, 0.1, 0.99));
  ElContact::Fct_nD_contact fct;
  ElContact el(m.face.get(), s.get(), fct);
  double d = 0.;
  KV_EXPECT_STOP(el.CalFactPenalTangentiel(0.01, d),
                 "\n **** erreur 2 cas d'un calcul du facteur de penalisation tangentiel non existant ");
}

// ------------------------------------------------------------------ axisymmetric condition

// Turned about X1 so that the face xi3 = +1 has the normal (0, 0.6, -0.8).
Coordonnee Cube_tourne(const Coordonnee& p)
{
  return Coordonnee(p(1), -0.8 * p(2) + 0.6 * p(3), -0.6 * p(2) - 0.8 * p(3));
}

// In axisymmetry (raised for this test only) X3 is no
// unknown: the linear condition of a contact holds X1 and X2 of each node only, the
// slave's larger normal component (X2) eliminated first.
TEST(ElContactAxisymetrie, ConditionLineaireSansX3)
{
  const EtatParaGlob etat;  // the axisymmetric flag raised below is lowered at the end
  ParaContact c("CONTACT_TYPE 1");
  const Coordonnee n(0., 0.6, -0.8);
  Element1 e(Genres()[0], Cube_tourne, DEFORMATION_STANDART, 1);
  e.el->Calcul_implicit(e.pa);
  std::unique_ptr<Front> face;
  for (int f = 1; f <= 6 && !face; f++)
  {
    ElFrontiere* fr = e.el->Frontiere_surfacique(f, true);
    bool dessus = true;
    for (int r = 1; r <= fr->TabNoeud().Taille(); r++) dessus = dessus && std::abs(fr->TabNoeud()(r)->Coord0() * n - 1.) < 1e-12;
    if (dessus)
      face = std::make_unique<Front>(*fr, e.el.get(), f);
  }
  ASSERT_TRUE(face);
  auto s = NoeudEsclave(n * 1.01 + Coordonnee(0.1, 0., 0.));
  ElContact::Fct_nD_contact fct;
  ElContact el(face.get(), s.get(), fct);
  ProjetteEsclave(el);
  for (int k = 1; k <= el.Const_TabNoeud().Taille(); k++)
  {
    Noeud* no = el.Const_TabNoeud()(k);
    no->Met_hors_service(X3);
    no->InitNouveauCasAssemb(1);
    no->Enreg_ordre_variable_ddl_actives(1);
    no->ChangePosiAssemb(2 * (k - 1), 1);
  }
  ParaGlob::Change_en_AxiSymetrie();
  const Condilineaire cl = el.ConditionLi(1);
  const Vecteur& phi = el.Elfront()->Eleme()->Phi();
  ASSERT_EQ(cl.Pt_t().Taille(), 10);
  EXPECT_EQ(cl.Tab_Enum()(1), X2);
  EXPECT_EQ(cl.Tab_Enum()(2), X1);
  EXPECT_EQ(cl.Pt_t()(1), 2);
  EXPECT_EQ(cl.Pt_t()(2), 1);
  EXPECT_GT(std::abs(cl.Val()(1)), 0.5);
  EXPECT_EQ(cl.Iddl(), 2);
  for (int mm = 1; mm <= 4; mm++)
    for (int i = 1; i <= 2; i++)
    {
      const int l = 2 + 2 * (mm - 1) + i;
      EXPECT_EQ(cl.Tab_Enum()(l), Enum_ddl(X1 + i - 1));
      EXPECT_EQ(cl.Pt_t()(l), 2 * mm + i);
      // the normal component of the slave entry of the same unknown, times -phi
      const double n_i = cl.Val()(i == 2 ? 1 : 2);
      EXPECT_NEAR(cl.Val()(l), -n_i * phi(mm), 1e-12);
    }
}

}  // namespace elcontact_complements
