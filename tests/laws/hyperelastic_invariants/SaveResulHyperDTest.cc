// The point record of the invariant family: restart record written, read back and
// written again identical, commit and roll-back, copies; the outputs Q_EPS, COS3PHI_EPS,
// V_vol and POTENTIEL, and a request of one of them switching sortie_post on.

#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "HyperEssai.h"
#include "KvTestSupport.h"
#include "LoiHyperEssai.h"
#include "frame/ParaGlob.h"
#include "laws/hyperelastic_invariants/SaveResulHyperD.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"

namespace {

std::string EcritSR(SaveResulHyperD& s, int cas)
{
  std::ostringstream o;
  s.Ecriture_base_info(o, cas);
  return o.str();
}

SaveResulHyperD::Invariantpost3D PostSR(double V, double Q, double c, double w)
{
  SaveResulHyperD::Invariantpost3D p;
  p.V = V;
  p.Qeps = Q;
  p.cos3phi = c;
  p.potent = w;
  return p;
}

bool EgauxSR(const SaveResulHyperD::Invariantpost3D& a, const SaveResulHyperD::Invariantpost3D& b)
{
  return a.V == b.V && a.Qeps == b.Qeps && a.cos3phi == b.cos3phi && a.potent == b.potent;
}

double ValeurMap(SaveResulHyperD& s, EnumTypeQuelconque e)
{
  auto& g = dynamic_cast<Grandeur_scalaire_double&>(*s.map_type_quelconque.at(e).Grandeur_pointee());
  return *g.ConteneurDouble();
}

// The four outputs as Grandeur_particuliere gives them for the record s.
std::map<EnumTypeQuelconque, double> SortiesSR(const HyperD& loi, SaveResulHyperD& s)
{
  List_io<TypeQuelconque> li;
  loi.ListeGrandeurs_particulieres(false, li);
  std::list<int> decal(li.size(), 0);
  loi.Grandeur_particuliere(false, li, &s, decal);
  std::map<EnumTypeQuelconque, double> r;
  for (TypeQuelconque& q : li)
    r[q.EnuTypeQuelconque().EnumTQ()] = dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee())(1);
  return r;
}

}  // namespace

// Restart: the record's text, read back into a record with or without stored values, and
// written again identical; the values become those of t and of t+dt.
TEST(SaveResulHyperD, RepriseRelueEtReecriteIdentique)
{
  SaveResulHyperD avec(1), sans;
  *avec.post_tdt = PostSR(1.0123456789012345, 0.031415926535897931, -0.27182818284590451, 12.345678901234567);
  for (int cas : {1, 2})
  {
    const std::string t1 = EcritSR(avec, cas);
    EXPECT_EQ(t1.rfind("\n dat_sp_hyperelas:  1   V= ", 0), 0u) << t1;
    for (bool cible_avec : {false, true})
    {
      SaveResulHyperD lu = cible_avec ? SaveResulHyperD(1) : SaveResulHyperD();
      std::istringstream in(t1);
      lu.Lecture_base_info(in, cas);
      ASSERT_TRUE(lu.Avec_post());
      EXPECT_TRUE(EgauxSR(*lu.post_tdt, *avec.post_tdt));
      EXPECT_TRUE(EgauxSR(*lu.post_t, *avec.post_tdt));
      EXPECT_EQ(EcritSR(lu, cas), t1);
    }
    const std::string t0 = EcritSR(sans, cas);
    EXPECT_EQ(t0, "\n dat_sp_hyperelas:  0  ");
    SaveResulHyperD lu(1);
    std::istringstream in(t0);
    lu.Lecture_base_info(in, cas);
    EXPECT_FALSE(lu.Avec_post());
    EXPECT_EQ(EcritSR(lu, cas), t0);
  }
  std::istringstream faux(" dat_sp_hyper: 1 ");
  SaveResulHyperD lu;
  KV_EXPECT_STOP(lu.Lecture_base_info(faux, 1), "on ne trouve pas le mot cle: dat_sp_hyperelas: ");
}

// Commit and roll-back move the values between t and t+dt and refresh the map; copies
// and assignment carry or drop the stored values.
TEST(SaveResulHyperD, ValidationRetourEtCopies)
{
  SaveResulHyperD s(0);
  s.map_type_quelconque.emplace(V_vol, TypeQuelconque(V_vol, EPS11, Grandeur_scalaire_double(0.)));
  *s.post_tdt = PostSR(1.1, 0.2, 0.3, 4.);
  s.TdtversT();
  EXPECT_TRUE(EgauxSR(*s.post_t, PostSR(1.1, 0.2, 0.3, 4.)));
  EXPECT_DOUBLE_EQ(ValeurMap(s, V_vol), 1.1);
  *s.post_tdt = PostSR(1.2, 0.5, 0.6, 7.);
  s.TversTdt();
  EXPECT_TRUE(EgauxSR(*s.post_tdt, PostSR(1.1, 0.2, 0.3, 4.)));
  EXPECT_DOUBLE_EQ(ValeurMap(s, V_vol), 1.1);

  std::unique_ptr<Loi_comp_abstraite::SaveResul> copie(s.Nevez_SaveResul());
  auto& c = dynamic_cast<SaveResulHyperD&>(*copie);
  ASSERT_TRUE(c.Avec_post());
  EXPECT_NE(c.post_tdt.get(), s.post_tdt.get());
  EXPECT_TRUE(EgauxSR(*c.post_tdt, *s.post_tdt));
  EXPECT_EQ(c.map_type_quelconque.size(), 1u);

  SaveResulHyperD vide;
  c = vide;  // a record without values deletes them
  EXPECT_FALSE(c.Avec_post());
  EXPECT_FALSE(static_cast<bool>(c.post_t));
  c = s;
  ASSERT_TRUE(c.Avec_post());
  EXPECT_TRUE(EgauxSR(*c.post_t, *s.post_t));

  EXPECT_NE(kvtest::CaptureCout([&] { vide.Affiche(); }).find(" aucun data sauvegarde "), std::string::npos);
  EXPECT_NE(kvtest::CaptureCout([&] { s.Affiche(); }).find("\n data specifiques hyperelastiques :   V= 1.1"),
            std::string::npos);
}

// The outputs: the four always listed (one more slot per call), requests of other
// identifiers ignored, values from the stored invariants of the last computation.
TEST(SaveResulHyperD, GrandeursParticulieres)
{
  ParaGlob para(3);
  LoiHyperEssai loi(true);
  List_io<TypeQuelconque> li;
  loi.ListeGrandeurs_particulieres(false, li);
  loi.ListeGrandeurs_particulieres(false, li);
  ASSERT_EQ(li.size(), 4u);
  for (TypeQuelconque& q : li)
    EXPECT_EQ(dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee()).Taille(), 2);

  std::list<EnumTypeQuelconque> demandes = {SPHERIQUE_EPS, V_vol, Q_EPS, V_vol};
  loi.Activation_stockage_grandeurs_quelconques(demandes);
  const std::list<EnumTypeQuelconque> attendu = {std::min(Q_EPS, V_vol), std::max(Q_EPS, V_vol)};
  EXPECT_EQ(loi.ListQuelc_mis_en_acces_localement(), attendu);

  // sortie_post 1: the point stores V, Qeps, cos3phi and w
  loi.Met_sortie_post(1);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi.New_et_Initialise());
  auto& rec = dynamic_cast<SaveResulHyperD&>(*s);
  const Mat3 F = GradientH(uniaxial, 1.2);
  PointHyper p(G_biais, F);
  loi.IndiqueSaveResult(&rec);
  Tenseur3HH sig;
  SigmaH(loi, p, sig);
  ASSERT_TRUE(rec.Avec_post());
  const SaveResulHyperD::Invariantpost3D post = *rec.post_tdt;
  EXPECT_NEAR(post.V, Det3H(F), 1e-14);
  const Mat3 e = AlmansiH(F);
  const double I = e[0][0] + e[1][1] + e[2][2];
  double q2 = 0.;
  for (int i = 0; i < 3; ++i)
    q2 += (e[i][i] - I / 3.) * (e[i][i] - I / 3.);
  EXPECT_NEAR(post.Qeps, std::sqrt(q2), 1e-14);
  EXPECT_NEAR(post.cos3phi, 1., 1e-12);  // uniaxial extension: phase of a traction
  EXPECT_NEAR(post.potent, loi.W(post.V, post.Qeps, post.cos3phi), 1e-10);
  // the map is refreshed by the commit; Grandeur_particuliere reads the record itself
  rec.TdtversT();
  EXPECT_DOUBLE_EQ(ValeurMap(rec, V_vol), post.V);
  const auto v = SortiesSR(loi, rec);
  EXPECT_DOUBLE_EQ(v.at(V_vol), post.V);
  EXPECT_DOUBLE_EQ(v.at(Q_EPS), post.Qeps);
  EXPECT_DOUBLE_EQ(v.at(COS3PHI_EPS), post.cos3phi);
  EXPECT_DOUBLE_EQ(v.at(POTENTIEL), post.potent);

  // at rest: the small-deviator branch stores (1, sqrt(2 delta), 0, w)
  PointHyper repos(G_biais, I3h);
  SigmaH(loi, repos, sig);
  EXPECT_DOUBLE_EQ(rec.post_tdt->V, 1.);
  EXPECT_DOUBLE_EQ(rec.post_tdt->Qeps, std::sqrt(2. * 3.6e-9));
  EXPECT_DOUBLE_EQ(rec.post_tdt->potent, 0.);
}

// A request of an output switches sortie_post to 1 with the warning, so that the points
// store what is asked instead of giving zeros; a law read with sortie_post 1 says
// nothing. An output asked by the output files switches it on the same way.
TEST(SaveResulHyperD, DemandeDeSortieActiveSortiePost)
{
  ParaGlob para(3);
  para.Change_niveau_impression(2);
  const Mat3 F = GradientH(cisaillement, 0.3);
  {
    LoiHyperEssai loi;
    std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi.New_et_Initialise());
    auto& rec = dynamic_cast<SaveResulHyperD&>(*s);
    PointHyper p(I3h, F);
    loi.IndiqueSaveResult(&rec);
    Tenseur3HH sig;
    SigmaH(loi, p, sig);
    EXPECT_EQ(loi.Sortie_post(), 0);
    EXPECT_TRUE(EgauxSR(*rec.post_tdt, PostSR(0., 0., 0., 0.)));
    // an output asked (as the Gmsh output asks) switches sortie_post on with the warning:
    // nothing was stored before, what follows is
    std::map<EnumTypeQuelconque, double> sorties;
    const std::string texte = kvtest::CaptureCout([&] { sorties = SortiesSR(loi, rec); });
    for (const auto& v : sorties) EXPECT_EQ(v.second, 0.);
    EXPECT_NE(texte.find(" or on n'a pas demande sortie_post_ different de 0  on met arbitrairement "
                         "sortie_post_ = 1 "),
              std::string::npos)
        << texte;
    EXPECT_EQ(loi.Sortie_post(), 1);
    SigmaH(loi, p, sig);
    rec.TdtversT();
    EXPECT_DOUBLE_EQ(SortiesSR(loi, rec).at(V_vol), 1.);  // simple shear keeps the volume
    EXPECT_GT(SortiesSR(loi, rec).at(Q_EPS), 0.2);
  }
  for (bool etat_neuf : {true, false})
  {
    SCOPED_TRACE(etat_neuf ? "record of New_et_Initialise" : "record without values");
    LoiHyperEssai loi;
    std::list<EnumTypeQuelconque> demandes = {V_vol};
    loi.Activation_stockage_grandeurs_quelconques(demandes);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> s;
    const std::string texte = kvtest::CaptureCout([&] {
      if (etat_neuf)
        s.reset(loi.New_et_Initialise());
      else
      {
        s.reset(new SaveResulHyperD);
        loi.Insertion_conteneur_dans_save_result(s.get());
      }
    });
    EXPECT_NE(texte.find("\n *** warning: on demande pour une loi hyper elastique, l'utilisation de la grandeur "
                         "V_vol or on n'a pas demande sortie_post_ different de 0  on met arbitrairement "
                         "sortie_post_ = 1 "),
              std::string::npos)
        << texte;
    EXPECT_EQ(loi.Sortie_post(), 1);
    auto& rec = dynamic_cast<SaveResulHyperD&>(*s);
    ASSERT_TRUE(rec.Avec_post());
    PointHyper p(I3h, F);
    loi.IndiqueSaveResult(&rec);
    Tenseur3HH sig;
    SigmaH(loi, p, sig);
    rec.TdtversT();
    EXPECT_DOUBLE_EQ(ValeurMap(rec, V_vol), 1.);  // simple shear keeps the volume
    EXPECT_GT(SortiesSR(loi, rec).at(Q_EPS), 0.2);
    // a second point: already on, no second warning
    std::unique_ptr<Loi_comp_abstraite::SaveResul> s2;
    EXPECT_EQ(kvtest::CaptureCout([&] { s2.reset(loi.New_et_Initialise()); }), "");
  }
  LoiHyperEssai loi;
  loi.Met_sortie_post(1);
  std::list<EnumTypeQuelconque> demandes = {Q_EPS};
  loi.Activation_stockage_grandeurs_quelconques(demandes);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s;
  EXPECT_EQ(kvtest::CaptureCout([&] { s.reset(loi.New_et_Initialise()); }), "");
  EXPECT_EQ(dynamic_cast<SaveResulHyperD&>(*s).map_type_quelconque.count(Q_EPS), 1u);
}
