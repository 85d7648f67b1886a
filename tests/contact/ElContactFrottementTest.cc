// Coulomb friction of a penalised contact element: the sticking factor follows the scales
// of the model, and a contact just made already holds its node along the boundary.

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/ElContact.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/friction/CompFrotCoulomb.h"

namespace {

using namespace hexatest;

// Contact control parameters read from a command file, active for the object's life.
class ControleFrot
{
 public:
  explicit ControleFrot(const std::string& lignes)
  {
    Dimension3();
    FichierCourbes f("controle\npara_contact\n" + lignes + "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] { pa.Lecture_paraAlgoControle(*f.lecteur); });
    ancien = ParaGlob::param->ParaAlgoControleActifs();
    ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
  }
  ~ControleFrot() { ParaGlob::param->ChangeParaAlgoControleActifs(ancien); }
  ParaAlgoControle pa;

 private:
  ParaAlgoControle* ancien = nullptr;
};

// A Coulomb law read from its command-file record.
struct Coulomb
{
  explicit Coulomb(double mu)
  {
    FichierCourbes f("mu_statique= " + std::to_string(mu) + "\n fin_loi_frottement_coulomb_\nsuite\n");
    loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions);
  }
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  CompFrotCoulomb loi;
};

double echelle_frot = 1.;
Coordonnee Ref_echelle(const Coordonnee& p) { return p * echelle_frot; }

// A master hexahedron of side 2 s (s = echelle_frot, centre 0) computed once at rest,
// carrying the law, and its face z = s as a master boundary.
struct MaitreFrot
{
  MaitreFrot(double s, CompFrotCoulomb& loi) : e(Genres()[0], Ref_echelle, DEFORMATION_STANDART, 1)
  {
    e.el->Calcul_implicit(e.pa);
    e.el->DefLoi(&loi);
    for (int f = 1; f <= 6 && !face; f++)
    {
      ElFrontiere* fr = e.el->Frontiere_surfacique(f, true);
      bool haut = true;
      for (int r = 1; r <= fr->TabNoeud().Taille(); r++)
        haut = haut && std::abs(fr->TabNoeud()(r)->Coord0()(3) - s) < 1e-12 * s;
      if (haut)
        face = std::make_unique<Front>(*fr, e.el.get(), f);
    }
  }
  Element1 e;
  std::unique_ptr<Front> face;
};

std::unique_ptr<Noeud> EsclaveFrot(const Coordonnee& X)
{
  Tableau<Ddl> ddl(3);
  for (int i = 1; i <= 3; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X(i), LIBRE);
  return std::make_unique<Noeud>(100, X, X, X, ddl, 2);
}

void ProjetteFrot(ElContact& el)
{
  Coordonnee P(3);
  ASSERT_TRUE(el.Elfront()->Eleme()->Projection_normale(*el.Esclave()->Coord2(), P));
  el.Mtdt_() = P;
}

// A slave node of the face z = 1 of the unit master, moved to height z at t+dt, in an
// element by penalty with Coulomb friction (tangential penalty pT), its contact started
// (with the time running from 0 by steps of 1 when pas_unite).
struct ContactFrotte
{
  ContactFrotte(double pT, double mu, double z, bool pas_unite)
      : c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 1\nPENALISATION_PENETRATION 1000"
          "\nTYPE_PENALISATION_TANGENTIELLE 1\nPENALISATION_TANGENTIELLE " + std::to_string(pT)),
        coulomb(mu), m((echelle_frot = 1., 1.), coulomb.loi), n(EsclaveFrot(Coordonnee(0.2, 0.1, 1.05)))
  {
    if (pas_unite) c.pa.Modif_temps(0., 1.);
    n->Change_coord2(Coordonnee(0.2, 0.1, z));
    if (m.face) el = std::make_unique<ElContact>(m.face.get(), n.get(), fct);
    debute = el && el->Contact(true);
  }
  ControleFrot c;
  Coulomb coulomb;
  MaitreFrot m;
  std::unique_ptr<Noeud> n;
  ElContact::Fct_nD_contact fct;
  std::unique_ptr<ElContact> el;
  bool debute = false;
};

// Contact force of a slave node pressed into the master face of side 2 s by g s and moved
// along x by d s from where the contact began.
Coordonnee ForceCollee(double s, double g, double d, const std::string& parametres)
{
  ControleFrot c("CONTACT_TYPE 2\n" + parametres);
  Coulomb coulomb(0.5);  // outlives the element
  echelle_frot = s;
  MaitreFrot m(s, coulomb.loi);
  EXPECT_TRUE(m.face);
  auto n = EsclaveFrot(Coordonnee(0.2 * s, 0.1 * s, 1.05 * s));
  n->Change_coord2(Coordonnee(0.2 * s, 0.1 * s, (1. - g) * s));
  ElContact::Fct_nD_contact fct;
  ElContact el(m.face.get(), n.get(), fct);
  EXPECT_TRUE(el.Contact(true));
  n->Change_coord2(Coordonnee((0.2 + d) * s, 0.1 * s, (1. - g) * s));
  ProjetteFrot(el);
  el.SM_charge_contact();
  EXPECT_LT(el.F_T_MAX(), 0.5 * std::abs(el.F_N_MAX()));  // sticking
  return el.Force_contact();
}

}  // namespace

// A model s times larger with the same material carries s^2 times the forces for the same
// relative motions: so does the sticking force, as the normal one, whatever the variant
// that scales the factors on the master element.
TEST(ElContactFrottement, ForceCollanteSuitLEchelleDuModele)
{
  const char* variantes[] = {"PENALISATION_PENETRATION 1\nPENALISATION_TANGENTIELLE 0.5",
                             "PENALISATION_PENETRATION 1\nTYPE_PENALISATION_TANGENTIELLE 5\nPENALISATION_TANGENTIELLE 0.5"};
  for (const char* v : variantes)
  {
    const double s = 10.;
    const Coordonnee f1 = ForceCollee(1., 1e-3, 1e-5, v);
    const Coordonnee fs = ForceCollee(s, 1e-3, 1e-5, v);
    ASSERT_GT(std::abs(f1(1)), 0.);
    EXPECT_NEAR(fs(3) / f1(3), s * s, 1e-9 * s * s) << v;
    EXPECT_NEAR(fs(1) / f1(1), s * s, 1e-9 * s * s) << v;
  }
}

// A contact just made, the node on the face with no slip: no force yet, but the tangent
// already holds the node along the face with the sticking factor (else a body held along
// the face by friction alone has no stiffness there at the first iteration).
TEST(ElContactFrottement, ContactNaissantRaideurCollante)
{
  const double pT = 1e4;
  ContactFrotte k(pT, 0.3, 1., false);
  ASSERT_TRUE(k.debute);
  ElContact& el = *k.el;
  ProjetteFrot(el);
  const ElContact::ResRaid rr = el.SM_K_charge_contact();
  ASSERT_NE(rr.raid, nullptr);
  EXPECT_NEAR(el.F_T_MAX(), 0., 1e-12);
  for (int i = 1; i <= 2; i++)
  {
    EXPECT_NEAR((*rr.raid)(i, i), pT, 1e-9 * pT) << i;
    // the master nodes take the opposite, shared by their shape functions
    double somme = 0.;
    for (int q = 1; q <= 4; q++)
      somme += (*rr.raid)(i, 3 * q + i);
    EXPECT_NEAR(somme, -pT, 1e-9 * pT) << i;
  }
}

// A node sliding along x that turns a little aside: the friction force keeps opposing its
// slip from its anchor, at mu N, rather than swinging onto the last small motion of its
// contact point; after each kept step in which it slid the anchor follows it, to where the
// sticking spring gives mu N, and a step tried then given up (back to t) leaves it there.
TEST(ElContactFrottement, GlissementQuiTourneResteSurLeCone)
{
  const double pT = 1e4, mu = 0.3;
  ContactFrotte k(pT, mu, 0.99, true);
  ASSERT_TRUE(k.debute);
  ElContact& el = *k.el;
  Noeud* n = k.n.get();
  el.TdtversT();
  struct Cas
  {
    double dx, dy;
    bool essai_abandonne;  // first a step the other way, computed then given up
  };
  // along x well beyond the sticking slip, then aside by a hundredth of it
  const Cas pas[] = {{1e-3, 0., false}, {1e-3, 1e-5, true}};
  // the anchor in the plane of the face (flat), where the contact began
  double ax = 0.2, ay = 0.1;
  for (const Cas& p : pas)
  {
    if (p.essai_abandonne)
    {
      n->Change_coord2(Coordonnee(0.2 - 1e-3, 0.1, 0.99));
      ProjetteFrot(el);
      el.SM_charge_contact();
      el.TversTdt();
    }
    const double x = 0.2 + p.dx, y = 0.1 + p.dy;
    n->Change_coord2(Coordonnee(x, y, 0.99));
    ProjetteFrot(el);
    el.SM_charge_contact();
    const double FN = std::abs(el.F_N_MAX());
    ASSERT_GT(FN, 0.);
    EXPECT_NEAR(el.F_T_MAX(), mu * FN, 1e-9 * FN) << p.dy;
    const Coordonnee& F = el.Force_contact();
    const double sx = x - ax, sy = y - ay, s = std::hypot(sx, sy);
    ASSERT_GT(pT * s, mu * FN) << p.dy;  // beyond the sticking slip: it slides
    EXPECT_NEAR(F(1), -mu * FN * sx / s, 1e-7 * FN) << p.dy;
    EXPECT_NEAR(F(2), -mu * FN * sy / s, 1e-7 * FN) << p.dy;
    el.TdtversT();
    ax = x - mu * FN / pT * sx / s;
    ay = y - mu * FN / pT * sy / s;
  }
}

// The anchor a slipping step moved goes through the restart record: an element read back
// from it gives the same friction force at the next step as the one that slid.
TEST(ElContactFrottement, AncreDeplaceeDansLEnregistrement)
{
  const double pT = 1e4, mu = 0.3;
  ContactFrotte k(pT, mu, 0.99, true);
  ASSERT_TRUE(k.debute);
  ElContact& el = *k.el;
  Noeud* n = k.n.get();
  el.TdtversT();
  const Vecteur phi_debut = el.Phi_theta_0();
  n->Change_coord2(Coordonnee(0.201, 0.1, 0.99));
  ProjetteFrot(el);
  el.SM_charge_contact();
  el.TdtversT();
  double ecart = 0.;
  for (int q = 1; q <= phi_debut.Taille(); q++)
    ecart = std::max(ecart, std::abs(el.Phi_theta_0()(q) - phi_debut(q)));
  ASSERT_GT(ecart, 0.);  // the slip moved the anchor
  std::stringstream enr;
  enr.precision(17);
  el.Ecri_base_info_ElContact(enr);
  ElContact lu(k.m.face.get(), n, k.fct);
  ASSERT_TRUE(lu.Contact(true));
  lu.Lec_base_info_ElContact(enr);
  ASSERT_EQ(lu.Phi_theta_0().Taille(), el.Phi_theta_0().Taille());
  for (int q = 1; q <= el.Phi_theta_0().Taille(); q++)
    EXPECT_DOUBLE_EQ(lu.Phi_theta_0()(q), el.Phi_theta_0()(q)) << q;
  // back along -x by less than the elastic slip: both unload alike, sticking
  n->Change_coord2(Coordonnee(0.201 - 1e-4, 0.1, 0.99));
  for (ElContact* e : {&el, &lu})
  {
    ProjetteFrot(*e);
    e->SM_charge_contact();
  }
  const double FN = std::abs(el.F_N_MAX());
  EXPECT_LT(el.F_T_MAX(), mu * FN);
  for (int i = 1; i <= 3; i++)
    EXPECT_NEAR(lu.Force_contact()(i), el.Force_contact()(i), 1e-12 * FN) << i;
}

// The box of the element's boundary, that of the search which made it, goes through the
// restart record: it bounds the iterations of the path's intersection with the boundary, so
// that an element read back from it would follow otherwise than the one written.
TEST(ElContactFrottement, BoiteDeLaFrontiereDansLEnregistrement)
{
  ContactFrotte k(1e4, 0.3, 0.99, true);
  ASSERT_TRUE(k.debute);
  ElContact& el = *k.el;
  el.TdtversT();
  Front& f = *el.Elfront();
  const Coordonnee mini(-0.3, -0.2, 0.9), maxi(1.4, 1.3, 1.1);
  ASSERT_NE(f.Encom_mini_FR(), mini);  // a box no reading of the face's geometry gives
  f.Encom_mini_FR() = mini;
  f.Encom_maxi_FR() = maxi;
  std::stringstream enr;
  enr.precision(17);
  el.Ecri_base_info_ElContact(enr);
  ElContact lu(k.m.face.get(), k.n.get(), k.fct);
  ASSERT_TRUE(lu.Contact(true));
  lu.Lec_base_info_ElContact(enr);
  EXPECT_EQ(lu.Elfront()->Encom_mini_FR(), mini);
  EXPECT_EQ(lu.Elfront()->Encom_maxi_FR(), maxi);
  // and a record without it, of an older build, leaves the box of the face
  std::string ancien = enr.str();
  ancien.erase(ancien.find(" boite_front="));
  std::istringstream lu_ancien(ancien);
  ElContact vieux(k.m.face.get(), k.n.get(), k.fct);
  ASSERT_TRUE(vieux.Contact(true));
  const Coordonnee mini_face = vieux.Elfront()->Encom_mini_FR();
  vieux.Lec_base_info_ElContact(lu_ancien);
  EXPECT_EQ(vieux.Elfront()->Encom_mini_FR(), mini_face);
}

// A sticking node pressed at t whose gap opens within the step while it springs back along
// the face past its anchor: under the release rule of implicit dynamics the element gives
// the bodies back the energy its normal and sticking springs held at t, no more (the force
// of t over the whole step would give back more), and exerts no tangential force at t+dt.
TEST(ElContactFrottement, LiberationRendLEnergieDesDeuxRessorts)
{
  const double pT = 1e4, mu = 0.3;
  ContactFrotte k(pT, mu, 0.999, true);  // pressed by 1e-3 where the contact began
  ASSERT_TRUE(k.debute);
  ElContact& el = *k.el;
  Noeud* n = k.n.get();
  el.Liberation_bornee(true);
  // at t: slid 1e-5 along x from the anchor, sticking
  const Coordonnee X_t(0.2 + 1e-5, 0.1, 0.999);
  n->Change_coord1(X_t);
  n->Change_coord2(X_t);
  ProjetteFrot(el);
  el.SM_charge_contact();
  ASSERT_GT(el.F_T_MAX(), 0.);
  ASSERT_LT(el.F_T_MAX(), mu * std::abs(el.F_N_MAX()));
  const double stockee = el.EnergiePenalisation();
  // the sticking spring's energy is booked with the normal one
  EXPECT_NEAR(stockee, 0.5 * std::abs(el.F_N_MAX()) * 1e-3 + 0.5 * el.F_T_MAX() * el.F_T_MAX() / pT, 1e-9 * stockee);
  const Coordonnee F_t = el.Force_contact();
  el.TdtversT();
  // at t+dt: off the face by 1e-6, back along x by ten times the slip
  const Coordonnee X_tdt(0.2 - 9e-5, 0.1, 1. + 1e-6);
  n->Change_coord2(X_tdt);
  ProjetteFrot(el);
  el.SM_charge_contact();
  EXPECT_TRUE(el.Force_de_liberation());
  EXPECT_EQ(el.F_T_MAX(), 0.);
  const Coordonnee F_tdt = el.Force_contact();
  double rendue = 0.;
  for (int i = 1; i <= 3; i++)
    rendue += 0.5 * (F_t(i) + F_tdt(i)) * (X_tdt(i) - X_t(i));
  EXPECT_NEAR(rendue, stockee, 1e-9 * stockee);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { el.SM_charge_contact(); }), 0);
}
